/*
 * Takes a view from the command line to filled controls in three steps.
 * ansicht_argumente_einrichten registers the arguments before parsing, ansicht_optionen_lesen
 * collects and checks the given ones after it, and ansicht_herstellen loads the file and applies
 * them. CLI11 writes into the AnsichtArgumente by reference, so that object must outlive the
 * parsing.
 */
#include "cli/ansicht_optionen.h"

#include "cli/befehl.h"
#include "cli/befehl_laden.h"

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
    // Creates the entry for flags as well, whose value stays empty; ansicht_optionen_lesen looks
    // it up with at(), which throws for a missing key.
    std::string& wert = a.werte[b.name];
    // An empty `wert` in the table makes a flag, as for --schnitt; the others take a value.
    a.optionen[b.name] = *b.wert == '\0' ? befehl.add_flag(b.name)->description(b.text)
                                         : befehl.add_option(b.name, wert, b.text)->type_name(b.wert);
  }
}

bool ansicht_optionen_lesen(const AnsichtArgumente& argumente, AnsichtOptionen& optionen, std::string& fehler) {
  // Only options that were given get in, so "--jahrgangsklasse 0" differs from leaving it out.
  std::map<std::string, std::string> gegeben;
  for (const auto& [option, schalter] : argumente.optionen)
    if (schalter->count() != 0) gegeben[option] = argumente.werte.at(option);
  return ansicht_optionen_pruefen(argumente.ansicht, gegeben, optionen, fehler);
}

// Returns the exit code: a file that does not load and options that cannot be applied have
// different ones, with the reason in `fehler`.
int ansicht_herstellen(const std::string& datei, const AnsichtOptionen& o, SpeicherElemente& e, std::string& fehler) {
  const Ladeergebnis geladen = befehl_laden(datei);
  if (!geladen.geladen) {
    fehler = geladen.meldung;
    return rwk_datei_fehler;
  }
  return ansicht_optionen_anwenden(o, e, tav_win_daten, fehler) ? rwk_ok : rwk_falscher_aufruf;
}
