#include "app/drucken.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include "app/meldung.h"
#include "data/programmstart.h"
#include "print/druck_anzeige.h"
#include "print/druck_rahmen.h"
#include "qt/qt_leinwand.h"

namespace {

bool druckdialog_zeigen(QPrinter& drucker, const QString& titel, QWidget* eltern) {
  QPrintDialog dialog(&drucker, eltern);
  dialog.setObjectName("PrintDialog1");
  // PrintDialog1Show: the title names the printout. No page-range choice.
  dialog.setWindowTitle(titel);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

Druckdialog& druckdialog() {
  static Druckdialog dialog = druckdialog_zeigen;
  return dialog;
}

QPrinter& anwendungsdrucker() {
  static QPrinter drucker(QPrinter::HighResolution);
  return drucker;
}

void druckbefehl_ausfuehren(QWidget* eltern, std::optional<Tab> tab, const Bedienelemente& elemente, DruckbereichDialog& bereich) {
  QPrinter& drucker = anwendungsdrucker();
  // Without a printer the dialog prints to a PDF file; offer one in the
  // start directory rather than a bare folder.
  if (drucker.outputFormat() == QPrinter::PdfFormat && drucker.outputFileName().isEmpty())
    drucker.setOutputFileName(QDir(QString::fromStdString(startverzeichnis)).filePath("Ausdruck.pdf"));
  const QString titel = QString::fromStdString(tab ? druckdialog_titel(*tab, tav_win_daten, elemente) : std::string());
  if (!druckdialog()(drucker, titel, eltern)) return;
  // Print to a file when no printer is installed: a PDF needs a name.
  if (drucker.outputFormat() == QPrinter::PdfFormat && drucker.outputFileName().isEmpty()) {
    fehler_melden(eltern, "Kein Drucker und keine Ausgabedatei gewählt.");
    return;
  }
  if (!tab) return;
  QtLeinwand leinwand(drucker);
  const DruckErgebnis ergebnis = druck_anzeige(*tab, tav_win_daten, elemente, leinwand, bereich, druckdatum_heute());
  if (!ergebnis.fehler.empty()) {
    fehler_melden(eltern, QString::fromStdString(ergebnis.fehler));
  } else if (!leinwand.fehlerfrei()) {
    fehler_melden(eltern, drucker.outputFormat() == QPrinter::PdfFormat
                              ? QString("Die Datei %1 kann nicht geschrieben werden.").arg(drucker.outputFileName())
                              : QString("Der Druck konnte nicht ausgeführt werden."));
  }
}
