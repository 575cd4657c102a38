#include "cli/ansicht_optionen.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "views/ansicht.h"
#include "views/auswahl_texte.h"
#include "views/tabs.h"

namespace {

struct AnsichtEintrag {
  Tab ansicht;
  const char* name;
  std::set<std::string> optionen;
};

const AnsichtEintrag ansichten[] = {
    {Tab::mannschaftstabellen, "tabellen", {"--disziplin"}},
    {Tab::mannschaftsergebnisse, "ergebnisse", {"--disziplin", "--kampf", "--schnitt"}},
    {Tab::mannschaftsaufstellungen, "aufstellungen", {"--disziplin", "--kampf", "--klasse"}},
    {Tab::einzelergebnisse, "einzel", {"--disziplin", "--kampf", "--schnitt", "--jahrgangsklasse", "--mindest"}},
    {Tab::vereine, "vereine", {"--disziplin", "--verein", "--filter"}},
};

// A whole decimal number, nothing before or after it.
bool zahl_lesen(const std::string& text, long long& zahl) {
  if (text.empty() || text.size() > 18) return false;
  char* ende = nullptr;
  errno = 0;
  zahl = std::strtoll(text.c_str(), &ende, 10);
  return errno == 0 && ende != nullptr && *ende == '\0' && text.find_first_of(" \t") == std::string::npos;
}

bool bereich_pruefen(const std::string& option, long long wert, long long von, long long bis, std::string& fehler) {
  if (wert >= von && wert <= bis) return true;
  fehler = "Wert außerhalb der Liste: " + option + " " + std::to_string(wert) + " (erlaubt " + std::to_string(von) +
           " bis " + std::to_string(bis) + ")";
  return false;
}

// Picks an entry as the user would and runs the list's change handler, which
// rebuilds the tab, here without its rows.
void waehlen(Auswahlliste& liste, int index, Tab tab, Bedienelemente& b) {
  liste.item_index_setzen(index);
  tab_anzeigen(b, tav_win_daten, tab, Aufbau::ohne_zeilen);
}

}  // namespace

const char* ansicht_name(Tab ansicht) {
  for (const auto& a : ansichten)
    if (a.ansicht == ansicht) return a.name;
  return "";
}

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

void ansicht_zeilen(Tab ansicht, SpeicherElemente& elemente, const std::function<void(const Tabelle::Zeile&)>& ziel) {
  const std::size_t spalten = ansicht_liste(ansicht, elemente).spalten.size();
  Tabelle::Zeile zeile;
  zeile.zellen.resize(spalten);
  tab_ausgeben(ansicht, tav_win_daten, auswahl_lesen(elemente.elemente()), [&](const TabZeile& gebaut) {
    zeile.marke = gebaut.zeilenmarke;
    for (std::size_t s = 0; s < spalten; ++s) {
      if (s < gebaut.texte.size())
        zeile.zellen[s] = gebaut.texte[s];
      else
        zeile.zellen[s].clear();
    }
    ziel(zeile);
  });
}

void ansicht_argumente_einrichten(CLI::App& befehl, AnsichtArgumente& a) {
  befehl.add_option("DATEI", a.datei, "Ergebnisdatei (.lgd) oder Tavint.rid; - liest die Standardeingabe")
      ->required()
      ->type_name("");
  befehl.add_option("ANSICHT", a.ansicht, "tabellen, ergebnisse, aufstellungen, einzel oder vereine")
      ->required()
      ->type_name("");
  struct Beschreibung {
    const char* name;
    const char* wert;
    const char* text;
  };
  const Beschreibung beschreibungen[] = {
      {"--disziplin", "D", "Disziplin D (0 bis 2) wie im Menü \"Disziplin\""},
      {"--kampf", "N", "Kampf Nr. N (1 bis 10)"},
      {"--schnitt", "", "nach Ringschnitt sortiert"},
      {"--klasse", "N", "die N-te Mannschaftsklasse"},
      {"--jahrgangsklasse", "N", "Jahrgangsklasse N, 0 alle"},
      {"--mindest", "N", "Mindestanzahl Ergebnisse N (1 bis 10)"},
      {"--verein", "NR", "Verein mit der Nummer NR"},
      {"--filter", "F", "Filterung F (0 bis 5)"},
  };
  for (const auto& b : beschreibungen) {
    std::string& wert = a.werte[b.name];
    a.optionen[b.name] = *b.wert == '\0' ? befehl.add_flag(b.name)->description(b.text)
                                         : befehl.add_option(b.name, wert, b.text)->type_name(b.wert);
  }
}

bool ansicht_optionen_lesen(const AnsichtArgumente& argumente, AnsichtOptionen& optionen, std::string& fehler) {
  const AnsichtEintrag* eintrag = nullptr;
  for (const auto& a : ansichten)
    if (argumente.ansicht == a.name) eintrag = &a;
  if (eintrag == nullptr) {
    fehler = "Unbekannte Ansicht: " + argumente.ansicht + " (tabellen, ergebnisse, aufstellungen, einzel, vereine)";
    return false;
  }
  optionen = AnsichtOptionen{};
  optionen.ansicht = eintrag->ansicht;

  for (const auto& [option, schalter] : argumente.optionen) {
    if (schalter->count() == 0) continue;
    const std::string& wert = argumente.werte.at(option);
    if (eintrag->optionen.count(option) == 0) {
      fehler = "Die Option " + option + " gehört nicht zur Ansicht " + eintrag->name;
      return false;
    }
    if (option == "--schnitt") {
      optionen.schnitt = true;
      continue;
    }
    long long zahl = 0;
    if (!zahl_lesen(wert, zahl)) {
      fehler = "Keine ganze Zahl: " + option + " " + wert;
      return false;
    }
    // Values whose list is fixed are checked here; the others (classes, age
    // classes, clubs) once the file is loaded.
    if (option == "--disziplin") {
      if (!bereich_pruefen(option, zahl, 0, 2, fehler)) return false;
      optionen.disziplin = static_cast<int>(zahl);
    } else if (option == "--kampf") {
      if (!bereich_pruefen(option, zahl, 1, 10, fehler)) return false;
      optionen.kampf = static_cast<int>(zahl);
    } else if (option == "--mindest") {
      if (!bereich_pruefen(option, zahl, 1, 10, fehler)) return false;
      optionen.mindest = static_cast<int>(zahl);
    } else if (option == "--filter") {
      if (!bereich_pruefen(option, zahl, 0, 5, fehler)) return false;
      optionen.filter = static_cast<int>(zahl);
    } else if (option == "--klasse") {
      if (!bereich_pruefen(option, zahl, 1, 1000000, fehler)) return false;
      optionen.klasse = static_cast<int>(zahl);
    } else if (option == "--jahrgangsklasse") {
      if (!bereich_pruefen(option, zahl, 0, 68, fehler)) return false;
      optionen.jahrgangsklasse = static_cast<int>(zahl);
    } else if (option == "--verein") {
      optionen.verein = zahl;
    }
  }
  if (optionen.kampf && optionen.schnitt) {
    fehler = "--kampf und --schnitt schließen einander aus";
    return false;
  }
  return true;
}

int ansicht_herstellen(const std::string& datei, const AnsichtOptionen& o, SpeicherElemente& e, std::string& fehler) {
  const Ladeergebnis geladen = befehl_laden(datei);
  if (!geladen.geladen) {
    fehler = geladen.meldung;
    return rwk_datei_fehler;
  }
  Bedienelemente& b = e.elemente();
  spalten_einrichten(b);
  ansicht_aktualisieren(b, tav_win_daten, Aufbau::ohne_zeilen);

  if (o.disziplin) {
    bool vorhanden = false;
    for (const auto& punkt : e.Disziplin1.eintraege) vorhanden = vorhanden || punkt.slot == *o.disziplin;
    if (!vorhanden) {
      fehler = "Die Disziplin " + std::to_string(*o.disziplin) + " hat keinen Namen und keinen Menüpunkt";
      return rwk_falscher_aufruf;
    }
    disziplin_waehlen(b, tav_win_daten, *o.disziplin, Aufbau::ohne_zeilen);
  }

  switch (o.ansicht) {
    case Tab::mannschaftstabellen:
      break;
    case Tab::mannschaftsergebnisse:
      if (o.kampf) waehlen(e.ComboBoxKampNrM, *o.kampf, Tab::mannschaftsergebnisse, b);
      if (o.schnitt) waehlen(e.ComboBoxKampNrM, 0, Tab::mannschaftsergebnisse, b);
      break;
    case Tab::mannschaftsaufstellungen:
      if (o.klasse && *o.klasse > e.ComboBoxMkl.anzahl()) {
        fehler = "Wert außerhalb der Liste: --klasse " + std::to_string(*o.klasse) + " (die Disziplin hat " +
                 std::to_string(e.ComboBoxMkl.anzahl()) + " Mannschaftsklassen)";
        return rwk_falscher_aufruf;
      }
      if (o.kampf) waehlen(e.ComboBoxKnrMa, *o.kampf - 1, Tab::mannschaftsaufstellungen, b);
      if (o.klasse) waehlen(e.ComboBoxMkl, *o.klasse - 1, Tab::mannschaftsaufstellungen, b);
      break;
    case Tab::einzelergebnisse:
      if (o.jahrgangsklasse && *o.jahrgangsklasse >= e.ComboBoxJKL.anzahl()) {
        fehler = "Wert außerhalb der Liste: --jahrgangsklasse " + std::to_string(*o.jahrgangsklasse) + " (es gibt " +
                 std::to_string(e.ComboBoxJKL.anzahl() - 1) + " Jahrgangsklassen)";
        return rwk_falscher_aufruf;
      }
      if (o.kampf) waehlen(e.ComboBoxKampNrE, *o.kampf, Tab::einzelergebnisse, b);
      if (o.schnitt) waehlen(e.ComboBoxKampNrE, 0, Tab::einzelergebnisse, b);
      if (o.jahrgangsklasse) waehlen(e.ComboBoxJKL, *o.jahrgangsklasse, Tab::einzelergebnisse, b);
      if (o.mindest) waehlen(e.ComboBoxAnzErg, *o.mindest - 1, Tab::einzelergebnisse, b);
      break;
    case Tab::vereine:
      if (o.verein) {
        int index = -1;
        for (int i = 0; i < e.ComboBoxVereine.anzahl() && index < 0; ++i)
          if (vereins_nr_aus_eintrag(e.ComboBoxVereine.eintraege[static_cast<std::size_t>(i)]) == *o.verein) index = i;
        if (index < 0) {
          fehler = "Kein Verein mit der Nummer " + std::to_string(*o.verein);
          return rwk_falscher_aufruf;
        }
        waehlen(e.ComboBoxVereine, index, Tab::vereine, b);
      }
      if (o.filter) waehlen(e.ComboBoxVrEa, *o.filter, Tab::vereine, b);
      break;
  }
  return rwk_ok;
}
