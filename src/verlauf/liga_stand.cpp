/*
 * Takes a snapshot of a league's data as a LigaStand: UTF-8 texts, results per round, class tables
 * and ranks by average. Each discipline with a name is captured on its own, the ranking parts
 * through ranglisten_zugang, which works on the global store and therefore needs the data
 * writable. What has no structured form in the snapshot is packed into labelled byte strings,
 * where equal content gives equal bytes. Fixed field widths and separators keep neighbouring
 * values apart in them.
 */
#include "verlauf/liga_stand.h"

#include <unordered_map>
#include <unordered_set>

#include "data/text_feld.h"
#include "verlauf/ranglisten_zugang.h"

namespace {

// The results file writer drops trailing blanks, so they carry no meaning here.
template <std::size_t W>
std::string ohne_blanks(const char (&feld)[W]) {
  std::string text = feld_text(feld);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Appends the bytes of the number as they lie in memory, without a separator: the width follows
// from the type, so an int16_t always takes two bytes.
template <typename T>
void zahl_anhaengen(std::string& blob, T wert) {
  blob.append(reinterpret_cast<const char*>(&wert), sizeof wert);
}

// The closing NUL keeps field borders visible: "AB", "C" and "A", "BC" would otherwise both give
// "ABC".
template <std::size_t W>
void text_anhaengen(std::string& blob, const char (&feld)[W]) {
  blob += ohne_blanks(feld);
  blob.push_back('\0');
}

// Collects teams and shooters first, then fills in their names, then adds tables and ranks.
// `daten` is not const because ranglisten_zugang swaps it into the global store for the length of
// each call.
DisziplinStand disziplin_erfassen(TavWinDaten& daten, int d) {
  DisziplinStand stand;
  stand.slot = d;
  stand.name = nach_utf8(ohne_blanks(daten.kopfdaten.disziplin_name[d]));

  std::unordered_set<int32_t> gesehen;
  for (const auto& m : daten.mannschafts_erg_liste[d]) {
    const int32_t nr = m.mannschaft_nr;
    // For a number listed twice the first entry counts and later ones are dropped.
    if (!gesehen.insert(nr).second) continue;
    MannschaftsStand ms;
    ms.nr = nr;
    for (int r = 0; r < 10; ++r) ms.runden[static_cast<std::size_t>(r)] = {m.ringe[r], m.pluspunkte[r], m.minuspunkte[r]};
    stand.mannschaften.push_back(std::move(ms));
  }
  gesehen.clear();
  // Shooters are not filtered by discipline: whoever is in the list gets an entry, with the rings
  // of discipline d only.
  for (const auto& erg : daten.schuetz_erg_liste) {
    const int32_t nr = erg.schuetzen_nr;
    if (!gesehen.insert(nr).second) continue;
    SchuetzenStand ss;
    ss.nr = nr;
    for (int r = 0; r < 10; ++r) ss.ringe[static_cast<std::size_t>(r)] = erg.ringe[d][r];
    stand.schuetzen.push_back(std::move(ss));
  }

  // One name comes back per number and in the same order, so namen[i] belongs to mannschaften[i].
  std::vector<int32_t> ids;
  for (const auto& ms : stand.mannschaften) ids.push_back(ms.nr);
  const std::vector<std::string> namen = ranglisten_zugang::mannschaftsnamen(daten, d, ids);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    std::string name = namen[i];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    stand.mannschaften[i].name = nach_utf8(name);
  }
  // emplace keeps the first shooter of a repeated number, as the lists above do. The pointers into
  // schuetzen_liste are used up before the next ranglisten_zugang call swaps `daten`.
  std::unordered_map<int32_t, const tav_win_schuetzen_daten*> schuetzen;
  for (const auto& s : daten.schuetzen_liste) schuetzen.emplace(static_cast<int32_t>(s.schuetzen_nr), &s);
  for (auto& ss : stand.schuetzen) {
    const auto gefunden = schuetzen.find(ss.nr);
    // A shooter with results but no entry in schuetzen_liste gets no name here.
    if (gefunden != schuetzen.end()) ss.name = nach_utf8(ohne_blanks(gefunden->second->name));
  }

  // The tables come in the order of msch_klassen_liste[d], so index k finds the class name for
  // table k.
  std::vector<std::vector<int32_t>> tabellen = ranglisten_zugang::klassentabellen(daten, d);
  for (std::size_t k = 0; k < tabellen.size(); ++k) {
    KlassenStand ks;
    ks.name = nach_utf8(ohne_blanks(daten.msch_klassen_liste[d][k].klassen_name));
    ks.tabelle = std::move(tabellen[k]);
    stand.klassen.push_back(std::move(ks));
  }
  // Two parallel lists: the same index gives a shooter and that shooter's rank.
  for (const auto& p : ranglisten_zugang::einzel_nach_schnitt(daten, d)) {
    stand.schnitt_nr.push_back(p.schuetzen_nr);
    stand.schnitt_platz.push_back(p.platz);
  }
  return stand;
}

// Each blob is stored under its German label. Changing what goes into a blob, or its order, makes
// snapshots of the same data differ from earlier ones.
void weiteres_erfassen(const TavWinDaten& daten, LigaStand& stand) {
  const auto& kopf = daten.kopfdaten;
  std::string blob;
  for (const auto& name : kopf.jahrgangsklasse_name) text_anhaengen(blob, name);
  stand.weiteres.emplace_back("Jahrgangsklassen", std::move(blob));

  // The string was moved from, so its content is unspecified until clear() makes it empty again.
  blob.clear();
  for (const auto& leiter : kopf.wettkampfleiter) {
    text_anhaengen(blob, leiter.name);
    text_anhaengen(blob, leiter.fax);
    text_anhaengen(blob, leiter.mail);
  }
  stand.weiteres.emplace_back("Wettkampfleiter", std::move(blob));

  blob.clear();
  for (const auto& disziplin : daten.termine.kampf_datum)
    for (const auto& datum : disziplin) text_anhaengen(blob, datum);
  stand.weiteres.emplace_back("Termine", std::move(blob));

  blob.clear();
  for (const auto& verein : daten.vereins_liste) {
    zahl_anhaengen(blob, verein.vereins_nr);
    text_anhaengen(blob, verein.vereins_name);
  }
  stand.weiteres.emplace_back("Vereine", std::move(blob));

  blob.clear();
  for (const auto& liste : daten.msch_klassen_liste) {
    for (const auto& klasse : liste) {
      zahl_anhaengen(blob, klasse.klassen_nr);
      text_anhaengen(blob, klasse.klassen_name);
      for (const int16_t nr : klasse.mannschaft_nr) zahl_anhaengen(blob, nr);
    }
    // Ends the list even when it is empty, so a class that moves from one list to the next changes
    // the bytes.
    blob.push_back('|');
  }
  stand.weiteres.emplace_back("Klassen", std::move(blob));

  blob.clear();
  for (const auto& liste : daten.gegner_liste) {
    for (const auto& gegner : liste) blob.append(reinterpret_cast<const char*>(gegner.begegnung), sizeof gegner.begegnung);
    blob.push_back('|');
  }
  stand.weiteres.emplace_back("Begegnungen", std::move(blob));

  // What surrounds the results of a round: the line-up of each team, then each shooter's class,
  // team and reserve entry. The rings are not in here. All three slots are filled, including those
  // without a discipline name.
  for (int d = 0; d < 3; ++d) {
    for (int r = 0; r < 10; ++r) {
      std::string& runde = stand.runden_weiteres[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)];
      for (const auto& m : daten.mannschafts_erg_liste[d]) {
        zahl_anhaengen(runde, m.mannschaft_nr);
        runde.append(reinterpret_cast<const char*>(m.schuetzen_nr[r]), sizeof m.schuetzen_nr[r]);
      }
      for (const auto& erg : daten.schuetz_erg_liste) {
        zahl_anhaengen(runde, erg.schuetzen_nr);
        text_anhaengen(runde, erg.klassen_name[d][r]);
        zahl_anhaengen(runde, erg.mannschaft[d][r]);
        zahl_anhaengen(runde, erg.reserve[d][r]);
      }
    }
  }
}

}  // namespace

LigaStand liga_stand_erfassen(TavWinDaten& daten) {
  LigaStand stand;
  stand.bezeichnung = nach_utf8(ohne_blanks(daten.kopfdaten.bezeichnung));
  for (int d = 0; d < 3; ++d) stand.saison[static_cast<std::size_t>(d)] = nach_utf8(ohne_blanks(daten.termine.saison[d]));
  // Unnamed slots are skipped, so an index into disziplinen is not a slot: with only slots 0 and 2
  // named, disziplinen[1] has slot 2.
  for (int d = 0; d < 3; ++d)
    if (!feld_text(daten.kopfdaten.disziplin_name[d]).empty()) stand.disziplinen.push_back(disziplin_erfassen(daten, d));
  // Three parallel lists, one entry per shooter in the order of schuetzen_liste; repeated numbers
  // are kept here.
  for (const auto& s : daten.schuetzen_liste) {
    stand.schuetzen.push_back(s.schuetzen_nr);
    stand.schuetzen_namen.push_back(nach_utf8(ohne_blanks(s.name)));
    stand.schuetzen_jahrgangsklasse.push_back(s.jahrgangsklasse);
  }
  weiteres_erfassen(daten, stand);
  return stand;
}
