/*
 * Turns a league comparison into headed text: discipline, then round, then kind of change, then
 * single entries. disziplin_gliedern first collects the changes in a map by round, then walks that
 * map to build one section per round, and appends the table moves as a last section. Groups go
 * through gruppe, which drops empty ones and puts the count into the title. The result holds its
 * own strings and doesn't point into the comparison.
 */
#include "vergleich/neu_gliederung.h"

#include <algorithm>
#include <map>

namespace {

std::string ergebnis(const MannschaftsErgebnis& e) {
  return std::to_string(e.ringe) + " Ringe, " + std::to_string(e.plus) + ":" + std::to_string(e.minus);
}

// A missing place becomes a dash: a team that enters a table at third reads "Platz – → 3.".
std::string platz(const std::optional<int>& p) { return p ? std::to_string(*p) + "." : std::string("–"); }

std::string schuetze(int32_t nr, std::string_view name) {
  return std::string(name) + " (" + std::to_string(nr) + ")";
}

// The groups of one round, by kind; a kind without entries has no group.
struct Runde {
  std::vector<NeuEintrag> mannschaften, einzel, korrekturen, entfernt;
};

void gruppe(std::vector<NeuGruppe>& gruppen, std::vector<NeuEintrag> eintraege, const char* einzahl,
            const char* mehrzahl) {
  if (eintraege.empty()) return;
  // Braces evaluate from left to right, so the size is read before the list is moved away.
  gruppen.push_back({anzahl_text(eintraege.size(), einzahl, mehrzahl), std::move(eintraege)});
}

NeuDisziplin disziplin_gliedern(const DisziplinVergleich& d) {
  // Ordered by round, so the sections come out ascending whatever order the changes arrive in.
  // Corrections and removals list teams before shooters because the team loop runs first.
  std::map<int, Runde> runden;
  for (const auto& m : d.mannschaftsergebnisse) {
    const NeuZiel ziel{Tab::mannschaftsergebnisse, m.kampf, 0, m.mannschaft};
    Runde& r = runden[m.kampf];
    // Both values make a correction, only the new one an added result, only the old one a removal.
    if (m.alt && m.neu)
      r.korrekturen.push_back({m.mannschaft + ": " + ergebnis(*m.alt) + " → " + ergebnis(*m.neu), ziel});
    else if (m.neu)
      r.mannschaften.push_back({m.mannschaft + ": " + ergebnis(*m.neu), ziel});
    else if (m.alt)
      r.entfernt.push_back({m.mannschaft + ": " + ergebnis(*m.alt) + " entfernt", ziel});
  }
  for (const auto& e : d.einzelergebnisse) {
    const NeuZiel ziel{Tab::einzelergebnisse, e.kampf, e.schuetzen_nr, {}};
    const std::string wer = schuetze(e.schuetzen_nr, e.name);
    Runde& r = runden[e.kampf];
    if (e.alt && e.neu)
      r.korrekturen.push_back({wer + ": " + std::to_string(*e.alt) + " → " + std::to_string(*e.neu) + " Ringe", ziel});
    else if (e.neu)
      r.einzel.push_back({wer + ": " + std::to_string(*e.neu) + " Ringe", ziel});
    else if (e.alt)
      r.entfernt.push_back({wer + ": " + std::to_string(*e.alt) + " Ringe entfernt", ziel});
  }
  // Indexing creates an absent entry, so a round listed as gained or lost gets its heading even
  // without a single result under it.
  for (const int k : d.neue_kaempfe) runden[k];
  for (const int k : d.entfernte_kaempfe) runden[k];

  NeuDisziplin aus;
  aus.slot = d.slot;
  aus.titel = "Disziplin " + d.name;
  for (auto& [kampf, r] : runden) {
    NeuAbschnitt a;
    a.kampf = kampf;
    a.titel = "Wettkampf Nr. " + std::to_string(kampf);
    if (std::find(d.neue_kaempfe.begin(), d.neue_kaempfe.end(), kampf) != d.neue_kaempfe.end()) a.titel += " (neu)";
    if (std::find(d.entfernte_kaempfe.begin(), d.entfernte_kaempfe.end(), kampf) != d.entfernte_kaempfe.end())
      a.titel += " (entfernt)";
    gruppe(a.gruppen, std::move(r.mannschaften), "neues Mannschaftsergebnis", "neue Mannschaftsergebnisse");
    gruppe(a.gruppen, std::move(r.einzel), "neues Einzelergebnis", "neue Einzelergebnisse");
    gruppe(a.gruppen, std::move(r.korrekturen), "Korrektur", "Korrekturen");
    gruppe(a.gruppen, std::move(r.entfernt), "entferntes Ergebnis", "entfernte Ergebnisse");
    aus.abschnitte.push_back(std::move(a));
  }

  NeuAbschnitt tabellen;
  tabellen.titel = "Tabellen";
  std::vector<NeuEintrag> plaetze, schnitt;
  for (const auto& t : d.tabellen)
    plaetze.push_back({t.mannschaft + " (Klasse " + t.klasse + "): Platz " + platz(t.platz_alt) + " → " + platz(t.platz_neu),
                       {Tab::mannschaftstabellen, 0, 0, t.mannschaft}});
  for (const auto& s : d.einzel_schnitt)
    schnitt.push_back({schuetze(s.schuetzen_nr, s.name) + ": Platz " + platz(s.platz_alt) + " → " + platz(s.platz_neu),
                       {Tab::einzelergebnisse, 0, s.schuetzen_nr, {}}});
  gruppe(tabellen.gruppen, std::move(plaetze), "Mannschaft mit neuem Tabellenplatz", "Mannschaften mit neuem Tabellenplatz");
  gruppe(tabellen.gruppen, std::move(schnitt), "Schütze mit neuem Platz nach Ringschnitt",
         "Schützen mit neuem Platz nach Ringschnitt");
  // Unlike a round, the tables get no section when neither list has an entry.
  if (!tabellen.gruppen.empty()) aus.abschnitte.push_back(std::move(tabellen));
  return aus;
}

}  // namespace

// Anything but 1 takes the plural, 0 included.
std::string anzahl_text(std::size_t anzahl, const std::string& einzahl, const std::string& mehrzahl) {
  return std::to_string(anzahl) + " " + (anzahl == 1 ? einzahl : mehrzahl);
}

bool aelterer_stand(const LigaVergleich& v) {
  bool entfernt = false;
  for (const auto& d : v.disziplinen) {
    // One gained round in any discipline settles it. A lost round can't, as a later discipline may
    // still have gained one, so the loss is only noted and the loop goes on.
    if (!d.neue_kaempfe.empty()) return false;
    entfernt = entfernt || !d.entfernte_kaempfe.empty();
  }
  return entfernt;
}

std::vector<NeuDisziplin> neu_gliedern(const LigaVergleich& v) {
  std::vector<NeuDisziplin> aus;
  for (const auto& d : v.disziplinen) aus.push_back(disziplin_gliedern(d));
  return aus;
}
