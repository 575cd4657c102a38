#pragma once
// The league's web site and data files, written from the tabs' own rows:
// index.html, per named discipline a folder with the five pages under the
// names of the settings block, aufstellungen.html, vereine/<nr>.html and the
// results file; with the options tidy tables as CSV and one XLSX, and the
// league as data in one JSON file (export/liga_daten.h).

#include <functional>
#include <string>

#include "data/tav_win_daten.h"
#include "export/xlsx_mappe.h"

struct ExportOptionen {
  bool csv = false;
  bool xlsx = false;
  bool json = false;
  std::string stand;         // date of export, TT.MM.JJJJ; today when empty
  std::string ergebnisdatei;  // a results file to copy as it is; else the store is written
  XlsxMappeOeffnen xlsx_oeffnen;  // the program's workbook writer, needed with `xlsx`
  // The browser viewer's files (`make web`); empty: beside the program, where there.
  std::string ansicht_ordner;
  std::size_t seitengrenze = 2'000'000;  // bytes; a larger page is written in parts
};

enum class ExportStatus {
  fertig,
  nicht_schreibbar,  // nothing changed
  kein_export,       // the target exists and is not a previous export; nothing changed
  ohne_xlsx,         // no workbook writer could be opened; nothing changed
};

struct ExportErgebnis {
  ExportStatus status = ExportStatus::fertig;
  std::string meldung;  // German; warnings too when done
  int seiten = 0;       // pages written
};

// Called after each page or data file: done so far, expected in all.
using ExportFortschritt = std::function<void(int erledigt, int gesamt)>;

// Exports the league; it is only read.
ExportErgebnis liga_exportieren(const TavWinDaten& liga, const std::string& ordner, const ExportOptionen& optionen,
                                const ExportFortschritt& fortschritt = {});

// Today's local date as TT.MM.JJJJ.
std::string heutiges_datum();
