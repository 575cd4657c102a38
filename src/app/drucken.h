#pragma once
// The print command of the main window ("&Drucken"): the printer dialog,
// titled after the tab shown, then the tab's printout on the chosen printer.
// The printer comes from module rwk-druck (module/druck_modul.h).

#include <QString>
#include <optional>

#include "bedienung/bedienelemente.h"
#include "data/tav_win_daten.h"
#include "module/druck_modul.h"
#include "views/tab.h"

class QWidget;
class DruckbereichDialog;

// The application's printer, its module opened on the first print; nullptr
// after a message box over `eltern` said why it cannot be had.
Drucker* drucker_laden(QWidget* eltern);

// Test seam, beside the message boxes' (meldung.h): every print goes to this
// printer instead of the module's; nullptr opens the module again.
void drucker_einsetzen(Drucker* drucker);

// The PDF file a print of the tab offers first, named after the tab.
QString ausgabedatei_name(Tab tab);

// Without a printer the dialog prints to a PDF file: offers `dateiname` in
// the folder of the last print, else the start directory.
void pdf_name_vorschlagen(Drucker& drucker, const QString& dateiname);
// After a print without error: the status bar's line when it went to a file
// (whose folder is remembered for the next print), else empty.
QString druck_bestaetigung(Drucker& drucker);

// What Drucken1Click runs: prints the tab shown from the controls' selections;
// with no page shown the printer dialog comes without a title and prints nothing.
// Returns the line for the status bar: where a printout to a file went, else empty.
QString druckbefehl_ausfuehren(QWidget* eltern, std::optional<Tab> tab, TavWinDaten& liga, const Bedienelemente& elemente,
                                DruckbereichDialog& bereich);
