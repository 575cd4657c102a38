/*
 * Turns a view's name and text options into selections in the views' own lists, then builds the
 * view's rows from those selections. ansicht_optionen_pruefen comes first and needs no league: it
 * fills AnsichtOptionen and refuses what is wrong for every file. ansicht_optionen_anwenden then
 * checks the rest against the loaded league and leaves its result in the selections of
 * SpeicherElemente. ansicht_spalten and ansicht_zeilen read that state and take no options, so
 * they belong after it.
 */
#include "export/ansicht_wahl.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include "views/ansicht.h"
#include "views/auswahl_texte.h"
#include "views/tabs.h"

namespace {

struct AnsichtEintrag {
  Tab ansicht;
  const char* name;
  std::set<std::string> optionen;
};

// An option allowed here also needs a row in `bereiche` or a branch of its own; without one its
// number is read and dropped without a message. The message for an unknown view repeats these
// names and must be kept in step.
const AnsichtEintrag ansichten[] = {
    {Tab::mannschaftstabellen, "tabellen", {"--disziplin"}},
    {Tab::mannschaftsergebnisse, "ergebnisse", {"--disziplin", "--kampf", "--schnitt"}},
    {Tab::mannschaftsaufstellungen, "aufstellungen", {"--disziplin", "--kampf", "--klasse"}},
    {Tab::einzelergebnisse, "einzel", {"--disziplin", "--kampf", "--schnitt", "--jahrgangsklasse", "--mindest"}},
    {Tab::vereine, "vereine", {"--disziplin", "--verein", "--filter"}},
};

// A whole decimal number, nothing before or after it.
bool zahl_lesen(const std::string& text, long long& zahl) {
  // The longest text let through, eighteen nines, still fits a long long, so strtoll cannot
  // overflow.
  if (text.empty() || text.size() > 18) return false;
  char* ende = nullptr;
  errno = 0;
  zahl = std::strtoll(text.c_str(), &ende, 10);
  // strtoll skips leading blanks by itself, so " 3" would pass without the search for them. A sign
  // is accepted; the range checks deal with negative values.
  return errno == 0 && ende != nullptr && *ende == '\0' && text.find_first_of(" \t") == std::string::npos;
}

bool bereich_pruefen(const std::string& option, long long wert, long long von, long long bis, std::string& fehler) {
  if (wert >= von && wert <= bis) return true;
  fehler = "Wert außerhalb der Liste: " + option + " " + std::to_string(wert) + " (erlaubt " + std::to_string(von) +
           " bis " + std::to_string(bis) + ")";
  return false;
}

// One numeric option into its field; values whose list is fixed are checked
// here, the others (classes, age classes, clubs) once the file is loaded.
bool zahl_uebernehmen(const std::string& option, long long zahl, AnsichtOptionen& o, std::string& fehler) {
  struct Bereich {
    const char* option;
    long long von, bis;
    std::optional<int> AnsichtOptionen::*feld;
  };
  // The member pointer lets one loop fill different fields: "--mindest" with 3 finds the range 1
  // to anzahl_kaempfe and sets o.mindest to 3. The limit for --klasse only keeps the number within
  // int; aufstellungen_waehlen compares it with the real count of classes.
  static const Bereich bereiche[] = {
      {"--disziplin", 0, anzahl_disziplinen - 1, &AnsichtOptionen::disziplin},
      {"--kampf", 1, anzahl_kaempfe, &AnsichtOptionen::kampf},
      {"--mindest", 1, anzahl_kaempfe, &AnsichtOptionen::mindest},
      {"--filter", 0, 5, &AnsichtOptionen::filter},
      {"--klasse", 1, 1000000, &AnsichtOptionen::klasse},
      {"--jahrgangsklasse", 0, anzahl_jahrgangsklassen, &AnsichtOptionen::jahrgangsklasse},
  };
  // A club number is a long long and has no fixed range, so it stays out of the table;
  // vereine_waehlen finds out whether the club exists.
  if (option == "--verein") {
    o.verein = zahl;
    return true;
  }
  for (const Bereich& b : bereiche) {
    if (option != b.option) continue;
    if (!bereich_pruefen(option, zahl, b.von, b.bis, fehler)) return false;
    o.*b.feld = static_cast<int>(zahl);
  }
  return true;
}

// Picks an entry as the user would and runs the list's change handler, which
// rebuilds the tab, here without its rows.
void waehlen(Auswahlliste& liste, int index, Tab tab, Bedienelemente& b, TavWinDaten& daten) {
  // The entry must be set before the rebuild, which works from the current selections.
  liste.item_index_setzen(index);
  tab_anzeigen(b, daten, tab, Aufbau::ohne_zeilen);
}

bool aufstellungen_waehlen(const AnsichtOptionen& o, SpeicherElemente& e, TavWinDaten& daten, std::string& fehler) {
  Bedienelemente& b = e.elemente();
  // Checked before the first selection, so a refused class leaves this tab's lists as they were.
  if (o.klasse && *o.klasse > e.ComboBoxMkl.anzahl()) {
    fehler = "Wert außerhalb der Liste: --klasse " + std::to_string(*o.klasse) + " (die Disziplin hat " +
             std::to_string(e.ComboBoxMkl.anzahl()) + " Mannschaftsklassen)";
    return false;
  }
  // This round list starts with round 1, so round 3 is index 2, unlike the lists of the two
  // results tabs, where it is index 3.
  if (o.kampf) waehlen(e.ComboBoxKnrMa, *o.kampf - 1, Tab::mannschaftsaufstellungen, b, daten);
  if (o.klasse) waehlen(e.ComboBoxMkl, *o.klasse - 1, Tab::mannschaftsaufstellungen, b, daten);
  return true;
}

bool einzel_waehlen(const AnsichtOptionen& o, SpeicherElemente& e, TavWinDaten& daten, std::string& fehler) {
  Bedienelemente& b = e.elemente();
  // Entry 0 stands for all age classes: a list of 6 entries has 5 classes, and 5 is the highest
  // number accepted.
  if (o.jahrgangsklasse && *o.jahrgangsklasse >= e.ComboBoxJKL.anzahl()) {
    fehler = "Wert außerhalb der Liste: --jahrgangsklasse " + std::to_string(*o.jahrgangsklasse) + " (es gibt " +
             std::to_string(e.ComboBoxJKL.anzahl() - 1) + " Jahrgangsklassen)";
    return false;
  }
  // Entry 0 of this list is the average, which leaves round N at index N. At most one of --kampf
  // and --schnitt is set once the options have passed the check.
  if (o.kampf) waehlen(e.ComboBoxKampNrE, *o.kampf, Tab::einzelergebnisse, b, daten);
  if (o.schnitt) waehlen(e.ComboBoxKampNrE, 0, Tab::einzelergebnisse, b, daten);
  if (o.jahrgangsklasse) waehlen(e.ComboBoxJKL, *o.jahrgangsklasse, Tab::einzelergebnisse, b, daten);
  if (o.mindest) waehlen(e.ComboBoxAnzErg, *o.mindest - 1, Tab::einzelergebnisse, b, daten);
  return true;
}

bool vereine_waehlen(const AnsichtOptionen& o, SpeicherElemente& e, TavWinDaten& daten, std::string& fehler) {
  Bedienelemente& b = e.elemente();
  if (o.verein) {
    // The club's number is read out of each entry's text, and the first match ends the search; -1
    // means that no entry carries it.
    int index = -1;
    for (int i = 0; i < e.ComboBoxVereine.anzahl() && index < 0; ++i)
      if (vereins_nr_aus_eintrag(e.ComboBoxVereine.eintraege[static_cast<std::size_t>(i)]) == *o.verein) index = i;
    if (index < 0) {
      fehler = "Kein Verein mit der Nummer " + std::to_string(*o.verein);
      return false;
    }
    waehlen(e.ComboBoxVereine, index, Tab::vereine, b, daten);
  }
  if (o.filter) waehlen(e.ComboBoxVrEa, *o.filter, Tab::vereine, b, daten);
  return true;
}

}  // namespace

// Gives an empty text, not null, for a tab without an entry in the table.
const char* ansicht_name(Tab ansicht) {
  for (const auto& a : ansichten)
    if (a.ansicht == ansicht) return a.name;
  return "";
}

// The team tables leave the switch and share the last return, so a value outside the enum also
// gets a list.
SpeicherListe& ansicht_liste(Tab ansicht, SpeicherElemente& e) {
  switch (ansicht) {
    case Tab::mannschaftsergebnisse:
      return e.ListView2;
    case Tab::mannschaftsaufstellungen:
      return e.ListView5;
    case Tab::einzelergebnisse:
      return e.ListView3;
    case Tab::vereine:
      return e.ListView4;
    case Tab::mannschaftstabellen:
      break;
  }
  return e.ListView1;
}

std::vector<std::string> ansicht_spalten(Tab ansicht, SpeicherElemente& elemente) {
  std::vector<std::string> spalten;
  for (const auto& spalte : ansicht_liste(ansicht, elemente).spalten) spalten.push_back(spalte.titel);
  return spalten;
}

// One row object serves all calls: `ziel` must copy whatever it wants to keep, as the next row
// overwrites it.
void ansicht_zeilen(Tab ansicht, SpeicherElemente& elemente, const TavWinDaten& daten,
                    const std::function<void(const Tabelle::Zeile&)>& ziel) {
  const std::size_t spalten = ansicht_liste(ansicht, elemente).spalten.size();
  Tabelle::Zeile zeile;
  zeile.zellen.resize(spalten);
  tab_ausgeben(ansicht, daten, auswahl_lesen(elemente.elemente()), [&](const TabZeile& gebaut) {
    zeile.marke = gebaut.zeilenmarke;
    for (std::size_t s = 0; s < spalten; ++s) {
      // Cells past the row's own texts have to be emptied, or they would still show the row
      // before. With 8 columns and 3 texts, cells 3 to 7 are cleared; texts beyond the last column
      // are dropped.
      if (s < gebaut.texte.size())
        zeile.zellen[s] = gebaut.texte[s];
      else
        zeile.zellen[s].clear();
    }
    ziel(zeile);
  });
}

bool ansicht_optionen_pruefen(const std::string& ansicht, const std::map<std::string, std::string>& gegeben,
                              AnsichtOptionen& optionen, std::string& fehler) {
  const AnsichtEintrag* eintrag = nullptr;
  for (const auto& a : ansichten)
    if (ansicht == a.name) eintrag = &a;
  if (eintrag == nullptr) {
    fehler = "Unbekannte Ansicht: " + ansicht + " (tabellen, ergebnisse, aufstellungen, einzel, vereine)";
    return false;
  }
  // Options left from an earlier call are reset here, but only once the view is known; an unknown
  // view leaves `optionen` untouched.
  optionen = AnsichtOptionen{};
  optionen.ansicht = eintrag->ansicht;

  for (const auto& [option, wert] : gegeben) {
    if (eintrag->optionen.count(option) == 0) {
      fehler = "Die Option " + option + " gehört nicht zur Ansicht " + eintrag->name;
      return false;
    }
    // A switch without a value: whatever text came with it is ignored.
    if (option == "--schnitt") {
      optionen.schnitt = true;
      continue;
    }
    long long zahl = 0;
    if (!zahl_lesen(wert, zahl)) {
      fehler = "Keine ganze Zahl: " + option + " " + wert;
      return false;
    }
    if (!zahl_uebernehmen(option, zahl, optionen, fehler)) return false;
  }
  // Both pick an entry of the same list, so the second would silently undo the first.
  if (optionen.kampf && optionen.schnitt) {
    fehler = "--kampf und --schnitt schließen einander aus";
    return false;
  }
  return true;
}

bool ansicht_optionen_anwenden(const AnsichtOptionen& o, SpeicherElemente& e, TavWinDaten& daten,
                               std::string& fehler) {
  Bedienelemente& b = e.elemente();
  spalten_einrichten(b);
  ansicht_aktualisieren(b, daten, Aufbau::ohne_zeilen);

  if (o.disziplin) {
    bool vorhanden = false;
    // Compared by slot, not by position: a slot within 0 to 2 can still be absent from the menu.
    for (const auto& punkt : e.Disziplin1.eintraege) vorhanden = vorhanden || punkt.slot == *o.disziplin;
    if (!vorhanden) {
      fehler = "Die Disziplin " + std::to_string(*o.disziplin) + " hat keinen Namen und keinen Menüpunkt";
      return false;
    }
    disziplin_waehlen(b, daten, *o.disziplin, Aufbau::ohne_zeilen);
  }

  // These choices follow the discipline because the lists they pick from, such as the team
  // classes, depend on it.
  switch (o.ansicht) {
    case Tab::mannschaftstabellen:
      return true;
    case Tab::mannschaftsergebnisse:
      if (o.kampf) waehlen(e.ComboBoxKampNrM, *o.kampf, Tab::mannschaftsergebnisse, b, daten);
      if (o.schnitt) waehlen(e.ComboBoxKampNrM, 0, Tab::mannschaftsergebnisse, b, daten);
      return true;
    case Tab::mannschaftsaufstellungen:
      return aufstellungen_waehlen(o, e, daten, fehler);
    case Tab::einzelergebnisse:
      return einzel_waehlen(o, e, daten, fehler);
    case Tab::vereine:
      return vereine_waehlen(o, e, daten, fehler);
  }
  return true;
}
