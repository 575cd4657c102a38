/*
 * Turns a league's result lists into feed entries and calendar dates. An Ankuendigung is built
 * with the comparison to an earlier state, if there is one; disziplin is then called for each
 * discipline and collects entries and dates, and feed puts the collected entries into one Atom
 * text. The helpers find columns by their titles and cells by those columns, so the texts depend
 * on the exact German headings of the tables. frueherer_stand looks for the earlier state in a
 * folder of result files.
 */
#include "export/ankuendigung.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "format/datei_laden.h"
#include "export/zeilenquelle.h"
#include "vergleich/liga_stand.h"

namespace {

// Blanks around the heading are ignored and the first match wins. A missing column is no error:
// zelle turns the empty result into an empty text, and the callers then skip the row or leave the
// part out.
std::optional<std::size_t> spalte(const Tabelle& t, std::string_view titel) {
  for (std::size_t i = 0; i < t.spalten.size(); ++i)
    if (getrimmt(t.spalten[i]) == titel) return i;
  return std::nullopt;
}

// A cell as running text: the blanks that align the list's columns fall away.
std::string zelle(const Tabelle::Zeile& z, std::optional<std::size_t> i) {
  // A row may have fewer cells than the table has columns.
  if (!i || *i >= z.zellen.size()) return {};
  std::string text;
  // Within the trimmed cell, a run of blanks shrinks to one: "SV   Adler" becomes "SV Adler".
  for (const char c : getrimmt(z.zellen[*i]))
    if (c != ' ' || text.empty() || text.back() != ' ') text += c;
  return text;
}

// Per class the team at the top of its table, with its points.
std::string tabellenfuehrer(const Tabelle& t) {
  const auto klasse = spalte(t, "Klasse"), mannschaft = spalte(t, "Mannschaft"), punkte = spalte(t, "Punkte");
  std::string text;
  for (const auto& z : t.zeilen) {
    // The class cell picks the leader: rows without a class name are passed over, so the result
    // depends on the table naming the class in its top team's row. Two classes read like "A: Adler
    // (12); B: Falke (10)".
    if (z.marke != 0 || zelle(z, klasse).empty() || zelle(z, mannschaft).empty()) continue;
    text += (text.empty() ? "" : "; ") + zelle(z, klasse) + ": " + zelle(z, mannschaft);
    if (!zelle(z, punkte).empty()) text += " (" + zelle(z, punkte) + ")";
  }
  return text;
}

// The round's three best individual results; `anzahl` says how many were found.
std::string beste_schuetzen(const Tabelle& t, int& anzahl) {
  const auto name = spalte(t, "Name"), ringe = spalte(t, "Ringe");
  std::string text;
  anzahl = 0;
  for (const auto& z : t.zeilen) {
    // Rows count in table order without sorting, so the table must already have the best results
    // first.
    if (z.marke != 0 || zelle(z, name).empty()) continue;
    text += (text.empty() ? "" : "; ") + zelle(z, name) + " " + zelle(z, ringe);
    if (++anzahl == 3) break;
  }
  return text;
}

// Only the top of a round's list is read: its first rows are made, and the
// whole list only when they hold fewer than three named results.
std::string beste_schuetzen(Zeilenquelle& quelle, int kampf) {
  constexpr std::size_t anfang = 50;
  const Tabelle oben = quelle.einzel_anfang(kampf, 0, 1, anfang);
  int anzahl = 0;
  std::string text = beste_schuetzen(oben, anzahl);
  // Fewer than 50 rows mean the list ended there and a full read would find nothing more. With 50
  // rows and two names the full list is made; with 30 rows and two names it is not.
  if (anzahl < 3 && oben.zeilen.size() == anfang) text = beste_schuetzen(quelle.einzel(kampf, 0, 1), anzahl);
  return text;
}

// The round's pairings, class by class: "Klasse A: Heim – Gast".
std::string paarungen(const Tabelle& t) {
  const auto klasse = spalte(t, "Klasse"), heim = spalte(t, "Heimmannschaft"), gast = spalte(t, "Gastmannschaft");
  std::string text, aktuelle_klasse;
  for (const auto& z : t.zeilen) {
    // Remembered before the row may be skipped, so a row that names just the class still sets it
    // for the pairings below.
    if (!zelle(z, klasse).empty()) aktuelle_klasse = zelle(z, klasse);
    if (z.marke != 0 || zelle(z, heim).empty() || zelle(z, gast).empty()) continue;
    text += (text.empty() ? "" : "\n") + std::string("Klasse ") + aktuelle_klasse + ": " + zelle(z, heim) + " – " +
            zelle(z, gast);
  }
  return text;
}

}  // namespace

// Searches the folder and its direct subfolders, not deeper, and returns the state of the first
// result file that loads, or nothing when none does. Symbolic links are left out.
std::optional<LigaStand> frueherer_stand(const std::string& ordner) {
  namespace fs = std::filesystem;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  std::error_code fehler;
  std::vector<fs::path> kandidaten;
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) {
    if (eintrag.is_regular_file(fehler) && !eintrag.is_symlink(fehler)) kandidaten.push_back(eintrag.path());
  }
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) {
    if (!eintrag.is_directory(fehler) || eintrag.is_symlink(fehler)) continue;
    for (const auto& innen : fs::directory_iterator(eintrag.path(), fehler))
      if (innen.is_regular_file(fehler) && !innen.is_symlink(fehler)) kandidaten.push_back(innen.path());
  }
  // Directory order is unspecified; sorting by path makes the choice of file repeatable.
  std::sort(kandidaten.begin(), kandidaten.end());
  for (const auto& pfad : kandidaten) {
    const Dateiart art = dateiart_erkennen(pfad.string());
    if (art != Dateiart::ergebnisdatei_v0401 && art != Dateiart::ergebnisdatei_v1100) continue;
    // Each candidate gets a fresh store, so a failed load leaves no remains for the next one.
    auto daten = std::make_unique<TavWinDaten>();
    if (datei_laden(pfad.string(), *daten).geladen) return liga_stand_erfassen(*daten);
  }
  return std::nullopt;
}

Ankuendigung::Ankuendigung(std::string liga, std::time_t jetzt, std::optional<LigaVergleich> vergleich,
                           std::string frueherer_feed)
    : liga_(std::move(liga)), jetzt_(jetzt), frueherer_feed_(std::move(frueherer_feed)) {
  // A comparison with another league is dropped here, and the object then behaves as if there had
  // been none: disziplin announces all given rounds.
  if (vergleich && vergleich->gleiche_liga) vergleich_ = std::move(vergleich);
}

void Ankuendigung::disziplin(const AnkuendigungsDisziplin& dz, Zeilenquelle& quelle) {
  const std::string wer = liga_ + (liga_.empty() ? "" : " – ") + dz.name;
  // Without a comparison all of the discipline's rounds count as new. With one, just those it
  // lists for this slot do, and a slot it does not mention gets no entries.
  std::vector<int> neue = dz.runden;
  if (vergleich_) {
    neue.clear();
    for (const auto& v : vergleich_->disziplinen)
      if (v.slot == dz.slot) neue = v.neue_kaempfe;
  }
  if (!neue.empty()) {
    // The tables are fetched once and only when there is a new round; all entries of this call
    // share the same leaders.
    const std::string fuehrer = tabellenfuehrer(quelle.tabellen());
    for (const int kampf : neue) {
      FeedEintrag e;
      // Built from league, season, slot and round, not from time or results, so a later run forms
      // the id of the same round from the same text. The line breaks keep neighbouring numbers
      // apart.
      e.id = stabile_id(liga_ + "\n" + dz.saison + "\n" + std::to_string(dz.slot) + "\n" + std::to_string(kampf));
      e.titel = "Neue Ergebnisse: " + wer + ", Kampf Nr. " + std::to_string(kampf);
      e.verweis = dz.seite;
      e.aktualisiert = rfc3339(jetzt_);
      const std::string beste = beste_schuetzen(quelle, kampf);
      if (!fuehrer.empty()) e.text = "Tabellenführer: " + fuehrer + ".";
      if (!beste.empty()) e.text += (e.text.empty() ? "" : " ") + std::string("Beste Einzelergebnisse: ") + beste + ".";
      eintraege_.push_back(std::move(e));
    }
  }
  // Dates are collected for every round, whether or not it has new results. Rounds count from 1,
  // the array from 0.
  for (int kampf = 1; kampf <= anzahl_kaempfe; ++kampf) {
    const std::string datum(getrimmt(dz.kampf_daten[kampf - 1]));
    if (datum.empty()) continue;
    const auto tag = kalendertag_lesen(datum);
    if (!tag) {
      // A date that cannot be read is counted and skipped; the other rounds still get theirs.
      ++unlesbar_;
      continue;
    }
    // The "termin" prefix keeps this id's source text apart from that of the round's feed entry.
    // substr drops the first nine characters and would throw on a shorter id.
    termine_.push_back({.uid = stabile_id("termin\n" + liga_ + "\n" + dz.saison + "\n" + std::to_string(dz.slot) +
                                          "\n" + std::to_string(kampf))
                                   .substr(9) +
                               "@rwk-ergebnisse",
                        .titel = wer + ": Kampf Nr. " + std::to_string(kampf),
                        .beschreibung = paarungen(quelle.ergebnisse(kampf)),
                        .tag = *tag});
  }
}

std::string Ankuendigung::feed() const {
  Feed f;
  f.titel = liga_.empty() ? "Rundenwettkampf-Ergebnisse" : liga_;
  f.id = stabile_id("feed\n" + liga_);
  f.aktualisiert = rfc3339(jetzt_);
  // Copied rather than moved, so feed can be called again and gives the same entries.
  f.eintraege = eintraege_;
  // Another league in the same folder starts a feed of its own.
  if (vergleich_) f.fruehere = feed_eintraege_lesen(frueherer_feed_);
  return atom_feed(f);
}
