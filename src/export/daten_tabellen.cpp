#include "export/daten_tabellen.h"

#include <algorithm>
#include <set>

#include "data/text_feld.h"
#include "export/web_tabelle.h"
#include "views/auswahl_texte.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/verzeichnis.h"

namespace {

template <std::size_t N>
std::string text_von(const char (&feld)[N]) {
  return std::string(getrimmt(feld_utf8(feld)));
}

std::string zahl(long long wert) { return std::to_string(wert); }

std::string mannschaft_text(long long nr, const Verzeichnis& v) {
  return std::string(getrimmt(nach_utf8(mannschaftsname(nr, v))));
}

std::string verein_text(long long nr, const Verzeichnis& v) {
  const tav_win_vereins_daten* verein = v.verein(nr);
  return verein != nullptr ? text_von(verein->vereins_name) : std::string();
}

bool ist_mannschaft(const Verzeichnis& v, long long nr) { return nr > 10 && v.mannschaft(nr) != nullptr; }

// An average with one decimal as the tab writes it; empty where that is no number.
std::string schnitt_text(float schnitt, bool zwei_stellen) {
  std::string text;
  if (zwei_stellen) zwei_stellen_rechts(text, schnitt, 0);
  else eine_stelle_rechts(text, schnitt, 0);
  const bool zahl = text.find_first_not_of("-0123456789.") == std::string::npos && text.find('.') != std::string::npos;
  return zahl ? text : std::string();
}

Tabelle tabellen(const Verzeichnis& v, const Tabelle& ansicht) {
  Tabelle t{.spalten = {"Klassen-Nr.", "Klasse", "Platz", "Mannschafts-Nr.", "Mannschaft", "Vereins-Nr.", "Verein",
                        "Pluspunkte", "Minuspunkte", "Ringe", "Kämpfe", "Schnitt"}};
  const std::vector<int> plaetze = web_klassenplaetze(ansicht);
  std::size_t zeile = 0;
  std::set<long long> gesehen;
  // The tab gives a class its teams, then a separator row.
  for (const auto& klasse : v.daten().msch_klassen_liste[v.disziplin()]) {
    const bool neu = gesehen.insert(klasse.klassen_nr).second;
    for (const int32_t nr : klassentabelle_ordnen(klasse.klassen_nr, v)) {
      const int platz = zeile < plaetze.size() ? plaetze[zeile] : 0;
      ++zeile;
      if (!neu || !ist_mannschaft(v, nr)) continue;
      const MannschaftSummen s = mannschaft_summen(*v.mannschaft(nr));
      t.zeilen.push_back({.zellen = {zahl(klasse.klassen_nr), text_von(klasse.klassen_name),
                                     platz > 0 ? zahl(platz) : "", zahl(nr), mannschaft_text(nr, v), zahl(nr / 10),
                                     verein_text(nr / 10, v), zahl(s.pluspunkte), zahl(s.minuspunkte), zahl(s.ringe),
                                     zahl(s.kaempfe), schnitt_text(s.schnitt, false)}});
    }
    ++zeile;
  }
  return t;
}

void seite_anhaengen(std::vector<std::string>& zellen, const Verzeichnis& v, long long nr, int runde) {
  if (!ist_mannschaft(v, nr)) {
    zellen.insert(zellen.end(), 4, std::string());
    return;
  }
  const tav_win_mannschafts_erg& m = *v.mannschaft(nr);
  zellen.insert(zellen.end(), {zahl(nr), mannschaft_text(nr, v), zahl(m.ringe[runde]), zahl(m.pluspunkte[runde])});
}

Tabelle begegnungen(const Verzeichnis& v, std::vector<int> runden) {
  Tabelle t{.spalten = {"Kampf", "Klassen-Nr.", "Klasse", "Heim-Nr.", "Heim", "Heim-Ringe", "Heim-Punkte", "Gast-Nr.",
                        "Gast", "Gast-Ringe", "Gast-Punkte"}};
  std::sort(runden.begin(), runden.end());
  const auto& klassen = v.daten().msch_klassen_liste[v.disziplin()];
  const auto& gegner = v.daten().gegner_liste[v.disziplin()];
  for (const int kampf : runden)
    for (std::size_t c = 0; c < klassen.size() && c < gegner.size(); ++c)
      for (const tav_win_begegnung& paar : gegner[c].begegnung[kampf - 1]) {
        if (!ist_mannschaft(v, paar.heim_nr) && !ist_mannschaft(v, paar.gast_nr)) continue;
        Tabelle::Zeile z{.zellen = {zahl(kampf), zahl(klassen[c].klassen_nr), text_von(klassen[c].klassen_name)}};
        seite_anhaengen(z.zellen, v, paar.heim_nr, kampf - 1);
        seite_anhaengen(z.zellen, v, paar.gast_nr, kampf - 1);
        t.zeilen.push_back(std::move(z));
      }
  return t;
}

// The teams a shooter shot for in the discipline, by their names.
std::string mannschaften_des_schuetzen(const tav_win_schuetz_erg& erg, const Verzeichnis& v) {
  std::set<int> teams;
  for (int r = 0; r < anzahl_kaempfe; ++r)
    if (const int team = erg.mannschaft[v.disziplin()][r] % 10; team >= 1) teams.insert(team);
  std::string aus;
  for (const int team : teams) {
    const std::string name = mannschaft_text(erg.schuetzen_nr / 1000 * 10 + team, v);
    if (!name.empty()) aus += (aus.empty() ? "" : ", ") + name;
  }
  return aus;
}

Tabelle schuetzen(const Verzeichnis& v) {
  Tabelle t{.spalten = {"Schützen-Nr.", "Name", "Vereins-Nr.", "Verein", "Jahrgangsklasse", "Mannschaften"}};
  for (int r = 1; r <= anzahl_kaempfe; ++r) t.spalten.push_back("E" + std::to_string(r));
  t.spalten.insert(t.spalten.end(), {"Kämpfe", "Ringe", "Schnitt"});
  const int d = v.disziplin();
  for (const SchuetzeMitErgebnis& s : schuetzen_mit_ergebnis(v)) {
    const long long nr = s.schuetze->schuetzen_nr;
    Tabelle::Zeile z{.zellen = {zahl(nr), text_von(s.schuetze->name), zahl(nr / 1000), verein_text(nr / 1000, v),
                                std::string(getrimmt(jahrgangsklasse_text(v.daten().kopfdaten,
                                                                          s.schuetze->jahrgangsklasse))),
                                mannschaften_des_schuetzen(*s.ergebnis, v)}};
    for (int r = 0; r < anzahl_kaempfe; ++r)
      z.zellen.push_back(s.ergebnis->ringe[d][r] > 0 ? zahl(s.ergebnis->ringe[d][r]) : "");
    const SchuetzeSummen summen = schuetze_summen(*s.ergebnis, d);
    z.zellen.insert(z.zellen.end(),
                    {zahl(summen.kaempfe), zahl(summen.ringe), schnitt_text(summen.schnitt, true)});
    t.zeilen.push_back(std::move(z));
  }
  return t;
}

// Each side's line-up as the pairing's record holds it, every slot with a shooter.
void aufstellung_anhaengen(Tabelle& t, const Verzeichnis& v, int kampf, const tav_win_msch_klassen_daten& klasse,
                           long long mannschaft) {
  const tav_win_mannschafts_erg* m = v.mannschaft(mannschaft);
  if (m == nullptr) return;
  const int d = v.disziplin();
  for (int platz = 0; platz < aufstellungsplaetze; ++platz) {
    const int32_t nr = m->schuetzen_nr[kampf - 1][platz];
    if (nr % 1000 < 1) continue;
    const tav_win_schuetzen_daten* schuetze = v.schuetze(nr);
    const tav_win_schuetz_erg* erg = v.schuetz_erg(nr);
    const int ringe = erg != nullptr ? erg->ringe[d][kampf - 1] : 0;
    t.zeilen.push_back({.zellen = {zahl(kampf), zahl(klasse.klassen_nr), text_von(klasse.klassen_name),
                                   zahl(mannschaft), mannschaft_text(mannschaft, v), zahl(platz + 1), zahl(nr),
                                   schuetze != nullptr ? text_von(schuetze->name) : "", ringe > 0 ? zahl(ringe) : "",
                                   erg != nullptr && erg->reserve[d][kampf - 1] != 0 ? "ja" : ""}});
  }
}

Tabelle aufstellungen(const Verzeichnis& v) {
  Tabelle t{.spalten = {"Kampf", "Klassen-Nr.", "Klasse", "Mannschafts-Nr.", "Mannschaft", "Position", "Schützen-Nr.",
                        "Name", "Ringe", "Reserve"}};
  const auto& klassen = v.daten().msch_klassen_liste[v.disziplin()];
  const auto& gegner = v.daten().gegner_liste[v.disziplin()];
  for (int kampf = 1; kampf <= anzahl_kaempfe; ++kampf)
    for (std::size_t c = 0; c < klassen.size() && c < gegner.size(); ++c)
      for (const tav_win_begegnung& paar : gegner[c].begegnung[kampf - 1]) {
        // The tab shows a pairing's line-ups only when both sides are teams.
        if (paar.heim_nr <= 10 || paar.gast_nr <= 10) continue;
        aufstellung_anhaengen(t, v, kampf, klassen[c], paar.heim_nr);
        aufstellung_anhaengen(t, v, kampf, klassen[c], paar.gast_nr);
      }
  return t;
}

}  // namespace

std::vector<SchuetzeMitErgebnis> schuetzen_mit_ergebnis(const Verzeichnis& v) {
  std::vector<SchuetzeMitErgebnis> aus;
  std::set<long long> gesehen;
  const int d = v.disziplin();
  for (const auto& s : v.daten().schuetzen_liste) {
    if (s.schuetzen_nr % 1000 == 0 || !gesehen.insert(s.schuetzen_nr).second) continue;
    const tav_win_schuetz_erg* erg = v.schuetz_erg(s.schuetzen_nr);
    if (erg == nullptr || std::none_of(std::begin(erg->ringe[d]), std::end(erg->ringe[d]), [](int r) { return r > 0; }))
      continue;
    aus.push_back({&s, erg});
  }
  return aus;
}

std::vector<DatenTabelle> daten_tabellen(const TavWinDaten& liga, int slot, const Tabelle& tabellen_ansicht,
                                         const std::vector<int>& mannschaftsrunden) {
  const Verzeichnis v(liga, slot);
  std::vector<DatenTabelle> aus;
  aus.push_back({"tabellen", "Tabellen", tabellen(v, tabellen_ansicht)});
  aus.push_back({"begegnungen", "Begegnungen", begegnungen(v, mannschaftsrunden)});
  aus.push_back({"schuetzen", "Schützen", schuetzen(v)});
  aus.push_back({"aufstellungen", "Aufstellungen", aufstellungen(v)});
  return aus;
}
