// rwk export FILE DIR [--csv] [--xlsx] [--json]: the league's web site, and
// with the options its tidy tables as CSV files and one workbook, one JSON file.
#include <iostream>
#include <memory>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "export/liga_export.h"
#include "xlsx/xlsx_modul.h"

namespace {

struct Argumente {
  std::string datei, ordner;
  ExportOptionen optionen;
};

int exportieren(Argumente& a) {
  ExportOptionen& optionen = a.optionen;
  Ladeergebnis geladen;
  if (!befehl_datei_laden(a.datei, geladen)) return rwk_datei_fehler;
  // A results file is published as it is; a state file's league (and what
  // came on standard input) is written as one.
  if (geladen.art != Dateiart::interndaten && a.datei != "-") optionen.ergebnisdatei = a.datei;
  // The workbook's writer is a module; only --xlsx opens it.
  optionen.xlsx_oeffnen = xlsx_mappe_aus_modul;

  const ExportErgebnis ergebnis = liga_exportieren(tav_win_daten, a.ordner, optionen);
  if (!ergebnis.meldung.empty())
    fehler_melden(ergebnis.meldung.ends_with('\n') ? ergebnis.meldung.substr(0, ergebnis.meldung.size() - 1)
                                                   : ergebnis.meldung);
  switch (ergebnis.status) {
    case ExportStatus::fertig:
      return rwk_ok;
    case ExportStatus::kein_export:
    case ExportStatus::ohne_xlsx:
      return rwk_falscher_aufruf;
    case ExportStatus::nicht_schreibbar:
      break;
  }
  return rwk_datei_fehler;
}

Ausfuehrung export_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  eingabe_argument(befehl, a->datei);
  befehl.add_option("ORDNER", a->ordner, "Ordner der Webseiten (neu oder ein früherer Export)")
      ->required()
      ->type_name("");
  befehl.add_flag("--csv", a->optionen.csv, "dazu Tabellen für Tabellenkalkulationen als CSV-Dateien");
  befehl.add_flag("--xlsx", a->optionen.xlsx, "dazu eine XLSX-Arbeitsmappe");
  befehl.add_flag("--json", a->optionen.json, "dazu eine JSON-Datei");
  return [a] { return exportieren(*a); };
}

const BefehlRegistrierung registrierung{
    "export", {"Webseiten der Liga, dazu CSV, XLSX, JSON", export_einrichten}};

}  // namespace
