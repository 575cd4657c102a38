// rwk show FILE VIEW [options]: the list of one tab as the desktop program shows it.
#include <iostream>
#include <map>
#include <string>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"
#include "export/tabellen_formate.h"
#include "export/zeilenquelle.h"

namespace {

// `--format`: the forms of the rows, TSV the default.
const std::map<std::string, std::string (*)(const Tabelle&)> formate = {
    {"tsv", als_tsv},
    {"csv", [](const Tabelle& t) { return als_csv(t); }},
    {"json", [](const Tabelle& t) { return als_json(t) + "\n"; }},
    {"html", als_html},
};

int show(const std::vector<std::string>& argumente) {
  if (argumente.size() < 2) {
    std::cerr << "Aufruf: rwk show DATEI ANSICHT [OPTIONEN]\n";
    return rwk_falscher_aufruf;
  }
  AnsichtOptionen optionen;
  std::map<std::string, std::string> zusatz;
  std::string fehler;
  if (!ansicht_optionen_lesen({argumente.begin() + 1, argumente.end()}, {{"--format", true}}, optionen, zusatz,
                              fehler)) {
    std::cerr << fehler << "\n";
    return rwk_falscher_aufruf;
  }
  const auto format = formate.find(zusatz.count("--format") ? zusatz["--format"] : "tsv");
  if (format == formate.end()) {
    std::cerr << "Unbekanntes Format: " << zusatz["--format"] << " (tsv, csv, json, html)\n";
    return rwk_falscher_aufruf;
  }
  SpeicherElemente elemente;
  const int ergebnis = ansicht_herstellen(argumente[0], optionen, elemente, fehler);
  if (ergebnis != rwk_ok) {
    std::cerr << fehler << "\n";
    return ergebnis;
  }
  std::cout << format->second(tabelle_aus_liste(ansicht_liste(optionen.ansicht, elemente)));
  std::cout.flush();
  return std::cout ? rwk_ok : rwk_datei_fehler;
}

const BefehlRegistrierung registrierung{
    "show", {"show DATEI ANSICHT [OPTIONEN] [--format tsv|csv|json|html]   Liste eines Reiters (tabellen, "
             "ergebnisse, aufstellungen, einzel, vereine)",
             show}};

}  // namespace
