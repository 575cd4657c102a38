// Module rwk-druck: the printer dialog and the application's printer (Qt
// Print Support).
#include "module/druck_modul.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "module/modul.h"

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

class QtDrucker : public Drucker {
 public:
  bool pdf_ausgabe() const override { return drucker().outputFormat() == QPrinter::PdfFormat; }
  QString ausgabedatei() const override { return drucker().outputFileName(); }
  void ausgabedatei_setzen(const QString& pfad) override { drucker().setOutputFileName(pfad); }
  void dokumentname_setzen(const QString& name) override { drucker().setDocName(name); }
  bool dialog_zeigen(const QString& titel, QWidget* eltern) override { return druckdialog()(drucker(), titel, eltern); }
  void alle_seiten_waehlen() override {
    drucker().setPrintRange(QPrinter::AllPages);
    drucker().setFromTo(0, 0);
    drucker().setPageRanges(QPageRanges());
  }
  // A PDF file gets a single copy in printed order from Qt whatever the dialog said.
  Kopienwahl kopienwahl() const override {
    const QPrinter& d = drucker();
    Kopienwahl wahl;
    const bool pdf = d.outputFormat() == QPrinter::PdfFormat;
    if (pdf || !d.supportsMultipleCopies()) {
      wahl.anzahl = d.copyCount();
      wahl.sortiert = d.collateCopies();
    }
    if (pdf) wahl.rueckwaerts = d.pageOrder() == QPrinter::LastPageFirst;
    return wahl;
  }
  QPaintDevice& geraet() override { return drucker(); }

 private:
  static QPrinter& drucker() { return anwendungsdrucker(); }
};

}  // namespace

Druckdialog& druckdialog() {
  static Druckdialog dialog = druckdialog_zeigen;
  return dialog;
}

QPrinter& anwendungsdrucker() {
  static QPrinter drucker(QPrinter::HighResolution);
  return drucker;
}

RWK_MODUL_EINTRAG Drucker* rwk_drucker() {
  static QtDrucker drucker;
  return &drucker;
}
