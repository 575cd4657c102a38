#pragma once
// The print command of the main window ("&Drucken"): the printer dialog,
// titled after the tab shown, then the tab's printout on the chosen printer.

#include <QString>
#include <functional>
#include <optional>

#include "bedienung/bedienelemente.h"
#include "views/tab.h"

class QPrinter;
class QWidget;
class DruckbereichDialog;

// Shows the printer dialog with the given title; true when confirmed. The
// desktop program shows QPrintDialog; tests put a stand-in here.
using Druckdialog = std::function<bool(QPrinter& drucker, const QString& titel, QWidget* eltern)>;
Druckdialog& druckdialog();

// The application's printer: the dialog's choices (printer, copies, file)
// stay for the next print command.
QPrinter& anwendungsdrucker();

// The PDF file a print of the tab offers first, named after the tab.
QString ausgabedatei_name(Tab tab);

// What Drucken1Click runs: prints the tab shown from the controls' selections;
// with no page shown the printer dialog comes without a title and prints nothing.
// Returns the line for the status bar: where a printout to a file went, else empty.
QString druckbefehl_ausfuehren(QWidget* eltern, std::optional<Tab> tab, const Bedienelemente& elemente, DruckbereichDialog& bereich);
