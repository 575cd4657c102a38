/*
 * Builds four tables of one discipline for spreadsheet export. A single directory object over the
 * league's records is passed to four builders, and each lays down its column captions first and
 * then appends rows whose cells must follow in the same order. Numbers travel as text, and a
 * missing value becomes an empty cell instead of a shorter row. The builders don't depend on one
 * another's results; only the final step ties them to their file and sheet names, by position.
 */
#include "export/daten_tabellen.h"

#include <algorithm>
#include <set>

#include "export/daten_saetze.h"
#include "views/auswahl_texte.h"

namespace {

std::string zahl(long long wert) { return std::to_string(wert); }

std::string mannschaft_text(long long nr, const Verzeichnis& v) {
  return std::string(getrimmt(nach_utf8(mannschaftsname(nr, v))));
}

// An unknown club yields an empty name; callers still write its number in the cell before.
std::string verein_text(long long nr, const Verzeichnis& v) {
  const tav_win_vereins_daten* verein = v.verein(nr);
  return verein != nullptr ? feld_getrimmt(verein->vereins_name) : std::string();
}

Tabelle tabellen_der_klassen(const Verzeichnis& v, const Tabelle& ansicht) {
  Tabelle t{.spalten = {"Klassen-Nr.", "Klasse", "Platz", "Mannschafts-Nr.", "Mannschaft", "Vereins-Nr.", "Verein",
                        "Pluspunkte", "Minuspunkte", "Ringe", "Kämpfe", "Schnitt"}};
  for (const Tabellenzeile& z : tabellenzeilen(v, ansicht)) {
    const MannschaftSummen& s = z.summen;
    // Dropping the last digit of a team number gives its club: team 123 belongs to club 12. A
    // place of 0 or less is left blank.
    t.zeilen.push_back({.zellen = {zahl(z.klasse->klassen_nr), feld_getrimmt(z.klasse->klassen_name),
                                   z.platz > 0 ? zahl(z.platz) : "", zahl(z.mannschaft),
                                   mannschaft_text(z.mannschaft, v), zahl(z.mannschaft / 10),
                                   verein_text(z.mannschaft / 10, v), zahl(s.pluspunkte), zahl(s.minuspunkte),
                                   zahl(s.ringe), zahl(s.kaempfe), schnitt_text(s.schnitt, 1)}});
  }
  return t;
}

// Adds exactly four cells for one side of a pairing, with or without a team. `runde` counts from
// 0, as the record's arrays do.
void seite_anhaengen(std::vector<std::string>& zellen, const Verzeichnis& v, long long nr, int runde) {
  if (!ist_mannschaft(v, nr)) {
    // Four blanks keep the row at its 11 cells (3 + 4 + 4); with fewer, the guest's values would
    // slide under the home captions.
    zellen.insert(zellen.end(), 4, std::string());
    return;
  }
  const tav_win_mannschafts_erg& m = *v.mannschaft(nr);
  zellen.insert(zellen.end(), {zahl(nr), mannschaft_text(nr, v), zahl(m.ringe[runde]), zahl(m.pluspunkte[runde])});
}

Tabelle begegnungen(const Verzeichnis& v, const std::vector<int>& runden) {
  Tabelle t{.spalten = {"Kampf", "Klassen-Nr.", "Klasse", "Heim-Nr.", "Heim", "Heim-Ringe", "Heim-Punkte", "Gast-Nr.",
                        "Gast", "Gast-Ringe", "Gast-Punkte"}};
  for (const Paarung& p : paarungen(v, runden, PaarungenMit::einer_mannschaft)) {
    Tabelle::Zeile z{.zellen = {zahl(p.kampf), zahl(p.klasse->klassen_nr), feld_getrimmt(p.klasse->klassen_name)}};
    // Home goes before guest, as in the captions; round 1 is read from index 0.
    seite_anhaengen(z.zellen, v, p.heim, p.kampf - 1);
    seite_anhaengen(z.zellen, v, p.gast, p.kampf - 1);
    t.zeilen.push_back(std::move(z));
  }
  return t;
}

// The teams a shooter shot for in the discipline, by their names.
std::string mannschaften_des_schuetzen(const tav_win_schuetz_erg& erg, const Verzeichnis& v) {
  // The set drops repeats over the rounds and sorts the teams by their digit.
  std::set<int> teams;
  // Only the last digit counts as the team; a remainder of 0 means no team in that round.
  for (int r = 0; r < anzahl_kaempfe; ++r)
    if (const int team = erg.mannschaft[v.disziplin()][r] % 10; team >= 1) teams.insert(team);
  std::string aus;
  for (const int team : teams) {
    // Rebuilds the full team number from club and digit: shooter 12345 with team 2 gives 12345 /
    // 1000 * 10 + 2 = 122.
    const std::string name = mannschaft_text(erg.schuetzen_nr / 1000 * 10 + team, v);
    if (!name.empty()) aus += (aus.empty() ? "" : ", ") + name;
  }
  return aus;
}

Tabelle schuetzen(const Verzeichnis& v) {
  Tabelle t{.spalten = {"Schützen-Nr.", "Name", "Vereins-Nr.", "Verein", "Jahrgangsklasse", "Mannschaften"}};
  // One caption per round, E1 onwards; the ring cells below run over the same count, so both must
  // change together.
  for (int r = 1; r <= anzahl_kaempfe; ++r) t.spalten.push_back("E" + std::to_string(r));
  t.spalten.insert(t.spalten.end(), {"Kämpfe", "Ringe", "Schnitt"});
  const int d = v.disziplin();
  for (const SchuetzeMitErgebnis& s : schuetzen_mit_ergebnis(v)) {
    const long long nr = s.schuetze->schuetzen_nr;
    Tabelle::Zeile z{.zellen = {zahl(nr), feld_getrimmt(s.schuetze->name), zahl(nr / 1000), verein_text(nr / 1000, v),
                                std::string(getrimmt(jahrgangsklasse_text(v.daten().kopfdaten,
                                                                          s.schuetze->jahrgangsklasse))),
                                mannschaften_des_schuetzen(*s.ergebnis, v)}};
    // A round without rings still adds an empty cell, so later rounds and the totals stay under
    // their captions.
    for (int r = 0; r < anzahl_kaempfe; ++r)
      z.zellen.push_back(s.ergebnis->ringe[d][r] > 0 ? zahl(s.ergebnis->ringe[d][r]) : "");
    const SchuetzeSummen summen = schuetze_summen(*s.ergebnis, d);
    z.zellen.insert(z.zellen.end(),
                    {zahl(summen.kaempfe), zahl(summen.ringe), schnitt_text(summen.schnitt, 2)});
    t.zeilen.push_back(std::move(z));
  }
  return t;
}

// Each side's line-up as the pairing's record holds it, every slot with a shooter.
void aufstellung_anhaengen(Tabelle& t, const Verzeichnis& v, int kampf, const tav_win_msch_klassen_daten& klasse,
                           long long mannschaft) {
  // A side without a team record adds no rows, so a pairing may list one line-up only.
  const tav_win_mannschafts_erg* m = v.mannschaft(mannschaft);
  if (m == nullptr) return;
  const int d = v.disziplin();
  for (int platz = 0; platz < aufstellungsplaetze; ++platz) {
    const int32_t nr = m->schuetzen_nr[kampf - 1][platz];
    // The last three digits number the shooter within the club; a slot holding 0 or 12000 names
    // nobody and is skipped.
    if (nr % 1000 < 1) continue;
    const tav_win_schuetzen_daten* schuetze = v.schuetze(nr);
    const tav_win_schuetz_erg* erg = v.schuetz_erg(nr);
    // Without a result record the rings count as 0 and appear blank, but the shooter's row is
    // still written.
    const int ringe = erg != nullptr ? erg->ringe[d][kampf - 1] : 0;
    t.zeilen.push_back({.zellen = {zahl(kampf), zahl(klasse.klassen_nr), feld_getrimmt(klasse.klassen_name),
                                   zahl(mannschaft), mannschaft_text(mannschaft, v), zahl(platz + 1), zahl(nr),
                                   schuetze != nullptr ? feld_getrimmt(schuetze->name) : "", ringe > 0 ? zahl(ringe) : "",
                                   erg != nullptr && erg->reserve[d][kampf - 1] != 0 ? "ja" : ""}});
  }
}

Tabelle aufstellungen(const Verzeichnis& v) {
  Tabelle t{.spalten = {"Kampf", "Klassen-Nr.", "Klasse", "Mannschafts-Nr.", "Mannschaft", "Position", "Schützen-Nr.",
                        "Name", "Ringe", "Reserve"}};
  // Takes all rounds, numbered from 1, whereas the pairings table covers just the rounds its
  // caller chose.
  std::vector<int> alle(anzahl_kaempfe);
  for (int k = 0; k < anzahl_kaempfe; ++k) alle[k] = k + 1;
  for (const Paarung& p : paarungen(v, alle, PaarungenMit::zwei_mannschaften)) {
    aufstellung_anhaengen(t, v, p.kampf, *p.klasse, p.heim);
    aufstellung_anhaengen(t, v, p.kampf, *p.klasse, p.gast);
  }
  return t;
}

}  // namespace

std::vector<DatenTabelle> daten_tabellen(const TavWinDaten& liga, int slot, const Tabelle& tabellen_ansicht,
                                         const std::vector<int>& mannschaftsrunden) {
  const Verzeichnis v(liga, slot);
  std::vector<DatenTabelle> aus;
  // The order here must match `daten_tabellen_namen`: the loop below pairs both by index, so a
  // swap would put a table under another's file name.
  Tabelle tabellen[] = {tabellen_der_klassen(v, tabellen_ansicht), begegnungen(v, mannschaftsrunden), schuetzen(v),
                       aufstellungen(v)};
  for (std::size_t i = 0; i < std::size(tabellen); ++i)
    aus.push_back({daten_tabellen_namen[i].datei, daten_tabellen_namen[i].blatt, std::move(tabellen[i])});
  return aus;
}
