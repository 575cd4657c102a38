#include "app/drucken.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "app/meldung.h"
#include "data/programmstart.h"
#include "print/druck_anzeige.h"
#include "print/druck_rahmen.h"
#include "print/mehrfachdruck.h"
#include "qt/qt_leinwand.h"

namespace {

// The printouts have no page range: every choice of one stays disabled, also
// where the platform's dialog enables it despite the options.
class Druckerdialog : public QPrintDialog {
 public:
  Druckerdialog(QPrinter* drucker, QWidget* eltern) : QPrintDialog(drucker, eltern) {
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintToFile, true);
    // Choosing another printer lets the dialog set up its options again.
    if (auto* drucker = findChild<QComboBox*>("printers"))
      connect(drucker, &QComboBox::currentIndexChanged, this, [this] { QTimer::singleShot(0, this, [this] { seitenwahl_sperren(); }); });
  }

 protected:
  void showEvent(QShowEvent* ereignis) override {
    QPrintDialog::showEvent(ereignis);
    seitenwahl_sperren();
  }

 private:
  void seitenwahl_sperren() {
    if (auto* alle = findChild<QAbstractButton*>("printAll")) alle->setChecked(true);
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printCurrentPage", "printSelection"})
      if (auto* w = findChild<QWidget*>(name)) w->setEnabled(false);
  }
};

bool druckdialog_zeigen(QPrinter& drucker, const QString& titel, QWidget* eltern) {
  Druckerdialog dialog(&drucker, eltern);
  dialog.setObjectName("PrintDialog1");
  // PrintDialog1Show: the title names the printout.
  dialog.setWindowTitle(titel);
  return dialog.exec() == QDialog::Accepted;
}

// Copies and page order that the device leaves to the program: a PDF file
// gets a single copy in printed order from Qt whatever the dialog said.
Kopienwahl kopienwahl(const QPrinter& drucker) {
  Kopienwahl wahl;
  const bool pdf = drucker.outputFormat() == QPrinter::PdfFormat;
  if (pdf || !drucker.supportsMultipleCopies()) {
    wahl.anzahl = drucker.copyCount();
    wahl.sortiert = drucker.collateCopies();
  }
  if (pdf) wahl.rueckwaerts = drucker.pageOrder() == QPrinter::LastPageFirst;
  return wahl;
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

QString ausgabedatei_name(Tab tab) {
  switch (tab) {
    case Tab::mannschaftstabellen: return "Mannschaftstabellen.pdf";
    case Tab::mannschaftsergebnisse: return "Mannschaftsergebnisse.pdf";
    case Tab::mannschaftsaufstellungen: return "Mannschaftsaufstellungen.pdf";
    case Tab::einzelergebnisse: return "Einzelergebnisse.pdf";
    case Tab::vereine: return "Vereine.pdf";
  }
  return "Ausdruck.pdf";
}

QString druckbefehl_ausfuehren(QWidget* eltern, std::optional<Tab> tab, const Bedienelemente& elemente, DruckbereichDialog& bereich) {
  QPrinter& drucker = anwendungsdrucker();
  // Without a printer the dialog prints to a PDF file: offer one named after
  // the tab, in the folder of the last print or else the start directory, so
  // that one printout does not overwrite the other.
  if (tab && drucker.outputFormat() == QPrinter::PdfFormat) {
    const QString ordner = drucker.outputFileName().isEmpty() ? QString::fromStdString(startverzeichnis)
                                                              : QFileInfo(drucker.outputFileName()).absolutePath();
    drucker.setOutputFileName(QDir(ordner).filePath(ausgabedatei_name(*tab)));
  }
  const QString titel = QString::fromStdString(tab ? druckdialog_titel(*tab, tav_win_daten, elemente) : std::string());
  // The job carries the dialog's title; a PDF file gets it as its title.
  drucker.setDocName(titel);
  if (!druckdialog()(drucker, titel, eltern)) return {};
  // Whatever a dialog let through, the printouts always print every page.
  drucker.setPrintRange(QPrinter::AllPages);
  drucker.setFromTo(0, 0);
  drucker.setPageRanges(QPageRanges());
  // Print to a file when no printer is installed: a PDF needs a name.
  if (drucker.outputFormat() == QPrinter::PdfFormat && drucker.outputFileName().isEmpty()) {
    fehler_melden(eltern, "Kein Drucker und keine Ausgabedatei gewählt.");
    return {};
  }
  if (!tab) return {};
  QtLeinwand leinwand(drucker);
  const Kopienwahl wahl = kopienwahl(drucker);
  Mehrfachdruck mehrfach(leinwand, wahl);
  Leinwand& ziel = wahl.anzahl > 1 || wahl.rueckwaerts ? static_cast<Leinwand&>(mehrfach) : leinwand;
  const DruckErgebnis ergebnis = druck_anzeige(*tab, tav_win_daten, elemente, ziel, bereich, druckdatum_heute());
  if (!ergebnis.fehler.empty()) {
    fehler_melden(eltern, QString::fromStdString(ergebnis.fehler));
  } else if (!leinwand.fehlerfrei()) {
    fehler_melden(eltern, drucker.outputFormat() == QPrinter::PdfFormat
                              ? QString("Die Datei %1 kann nicht geschrieben werden.").arg(drucker.outputFileName())
                              : QString("Der Druck konnte nicht ausgeführt werden."));
  } else if (ergebnis.gedruckt && drucker.outputFormat() == QPrinter::PdfFormat) {
    return QString("Ausdruck gespeichert in %1").arg(QDir::toNativeSeparators(drucker.outputFileName()));
  }
  return {};
}
