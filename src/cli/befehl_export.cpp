// rwk export FILE DIR [--csv] [--xlsx] [--json]: the league's web site, and
// with the options its views as CSV files, one workbook, one JSON file.
#include <iostream>
#include <set>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "export/liga_export.h"

namespace {

int exportieren(const std::vector<std::string>& argumente) {
  std::vector<std::string> dateien;
  ExportOptionen optionen;
  std::set<std::string> gesehen;
  for (const auto& a : argumente) {
    if (!a.starts_with("--")) {
      dateien.push_back(a);
      continue;
    }
    if (a != "--csv" && a != "--xlsx" && a != "--json") {
      std::cerr << "Unbekannte Option: " << a << "\n";
      return rwk_falscher_aufruf;
    }
    if (!gesehen.insert(a).second) {
      std::cerr << "Option doppelt angegeben: " << a << "\n";
      return rwk_falscher_aufruf;
    }
    (a == "--csv" ? optionen.csv : a == "--xlsx" ? optionen.xlsx : optionen.json) = true;
  }
  if (dateien.size() != 2) {
    std::cerr << "Aufruf: rwk export DATEI ORDNER [--csv] [--xlsx] [--json]\n";
    return rwk_falscher_aufruf;
  }
  Ladeergebnis geladen;
  if (!befehl_datei_laden(dateien[0], geladen)) return rwk_datei_fehler;
  // A results file is published as it is; a state file's league is written as one.
  if (geladen.art != Dateiart::interndaten) optionen.ergebnisdatei = dateien[0];

  const ExportErgebnis ergebnis = liga_exportieren(dateien[1], optionen);
  if (!ergebnis.meldung.empty()) std::cerr << ergebnis.meldung << (ergebnis.meldung.ends_with('\n') ? "" : "\n");
  switch (ergebnis.status) {
    case ExportStatus::fertig:
      return rwk_ok;
    case ExportStatus::kein_export:
      return rwk_falscher_aufruf;
    case ExportStatus::nicht_schreibbar:
      break;
  }
  return rwk_datei_fehler;
}

const BefehlRegistrierung registrierung{
    "export", {"export DATEI ORDNER [--csv] [--xlsx] [--json]   Webseiten der Liga, dazu CSV, XLSX, JSON", exportieren}};

}  // namespace
