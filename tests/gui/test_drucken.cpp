// The print command end to end: printing to a PDF file through the menu, the
// print-range dialog's fields, its corrections and its error message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "app/druckbereich_dialog.h"
#include "app/drucken.h"
#include "app/fenster.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "format/store_json.h"
#include "gui_hilfe.h"
#include "print/druck_zeilen.h"

namespace {

QString text_von(QWidget* w, const char* name) {
  if (auto* l = w->findChild<QLabel*>(name)) return l->text();
  if (auto* e = w->findChild<QLineEdit*>(name)) return e->text();
  ADD_FAILURE() << name;
  return {};
}

QString pdf_text(const QString& pfad) {
  QProcess p;
  p.start("pdftotext", {"-layout", pfad, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A field of `pdfinfo` ("Pages", "Title"), empty when the file cannot be read.
QString pdf_info(const QString& pfad, const QString& feld) {
  QProcess p;
  p.start("pdfinfo", {pfad});
  p.waitForFinished(30000);
  for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (zeile.startsWith(feld + ":")) return zeile.mid(feld.size() + 1).trimmed();
  return {};
}

// Starts the program on the printout fixture, as from a state file.
void druckliga_starten() {
  TavWinDaten store;
  std::string fehler;
  ASSERT_TRUE(store_aus_json_datei(RWK_FIXTURES "/druck/liga.json", store, fehler)) << fehler;
  ASSERT_TRUE(interndaten_schreiben("Tavint.rid", store));
  programmstart(tav_win_daten);
}

// The printer dialog confirmed with output to a PDF file, as without a printer.
struct PdfDrucker {
  explicit PdfDrucker(QString pfad) : vorher(druckdialog()) {
    druckdialog() = [this, pfad](QPrinter& drucker, const QString& t, QWidget*) {
      titel = t;
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(pfad);
      return true;
    };
  }
  ~PdfDrucker() { druckdialog() = vorher; }
  Druckdialog vorher;
  QString titel;
};

}  // namespace

// Every test of this file starts as the GUI tests do (see gui_hilfe.h).
class Drucken : public GuiTest {};

TEST_F(Drucken, DruckenInEinePdfDatei) {
  druckliga_starten();
  Fenster f;
  f.Form1.show();
  auto* seiten = f.Form1.findChild<QTabWidget*>("PageControl1");
  auto* drucken = f.Form1.findChild<QAction*>("Drucken1");

  const QString tabellen = pfad("tabellen.pdf");
  {
    PdfDrucker drucker(tabellen);
    seiten->setCurrentIndex(tab_index(Tab::mannschaftstabellen));
    drucken->trigger();
    EXPECT_EQ(drucker.titel, "Mannschaftstabelle drucken");
  }
  const QString text = pdf_text(tabellen);
  EXPECT_TRUE(text.contains("Mannschaftstabellen Luftgewehr")) << text.toStdString();
  EXPECT_TRUE(text.contains("Quobrantix"));

  // The individual results ask for the range first: 8 rows of round 3; print ranks 2 and 3.
  const QString einzel = pfad("einzel.pdf");
  {
    PdfDrucker drucker(einzel);
    seiten->setCurrentIndex(tab_index(Tab::einzelergebnisse));
    waechter_.antworten([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Druckbereich");
      EXPECT_EQ(text_von(d, "StaticText1"), "8");
      EXPECT_EQ(text_von(d, "StaticText7"), "55");
      EXPECT_EQ(text_von(d, "Edit1"), "1");
      EXPECT_EQ(text_von(d, "Edit2"), "8");
      EXPECT_EQ(text_von(d, "StaticText8"), "1");
      d->findChild<QLineEdit*>("Edit1")->setText("2");
      d->findChild<QLineEdit*>("Edit2")->setText("3");
      QTest::mouseClick(d->findChild<QAbstractButton*>("ButtonOK"), Qt::LeftButton);
    });
    drucken->trigger();
    EXPECT_EQ(drucker.titel, "Einzelergebnisse drucken");
  }
  const QString zeilen = pdf_text(einzel);
  EXPECT_TRUE(zeilen.contains("Einzelergebnisse Luftgewehr vom Wettkampf Nr. 3 am 29.10.2026"));
  EXPECT_EQ(zeilen.count("SV Tell") + zeilen.count("SG Mühlbach"), 2) << zeilen.toStdString();

  // Cancelling the range dialog, or a range field that is no number, prints nothing.
  const QString nichts = pfad("nichts.pdf");
  {
    PdfDrucker drucker(nichts);
    waechter_.antworten([](QWidget* d) {
      QTest::mouseClick(d->findChild<QAbstractButton*>("ButtonCancel"), Qt::LeftButton);
    });
    drucken->trigger();
    waechter_.antworten([](QWidget* d) {
      d->findChild<QLineEdit*>("Edit2")->setText("acht");
      QTest::keyClick(d->findChild<QLineEdit*>("Edit2"), Qt::Key_Return);
    });
    drucken->trigger();
  }
  EXPECT_FALSE(QFile::exists(nichts));
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_EQ(waechter_.meldungen[0].text, "'acht' ist keine gültige ganze Zahl.");
  EXPECT_EQ(waechter_.meldungen[0].icon, QMessageBox::Critical);
}

TEST_F(Drucken, DruckerdialogUndFehlendeAusgabedatei) {
  druckliga_starten();
  Fenster f;
  f.Form1.show();
  auto* drucken = f.Form1.findChild<QAction*>("Drucken1");
  // The real printer dialog, titled after the tab shown; cancelled. Without
  // a printer it offers a PDF file in the start directory.
  const bool ohne_drucker = QPrinterInfo::availablePrinterNames().isEmpty();
  anwendungsdrucker().setOutputFileName(QString());  // as on the first print of a run
  waechter_.antworten([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Mannschaftstabelle drucken");
    static_cast<QDialog*>(d)->reject();
  });
  drucken->trigger();
  EXPECT_TRUE(waechter_.meldungen.empty());
  if (ohne_drucker) {
    EXPECT_EQ(anwendungsdrucker().outputFileName(),
              QDir(QString::fromStdString(startverzeichnis)).filePath("Mannschaftstabellen.pdf"));
  }
  // A PDF that cannot be created: the print fails with a message.
  {
    PdfDrucker drucker(pfad("fehlt/aus.pdf"));
    drucken->trigger();
  }
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].text, "Die Datei " + pfad("fehlt/aus.pdf") + " kann nicht geschrieben werden.");
}

TEST_F(Drucken, DruckbereichKorrigiertBeimVerlassenDerFelder) {
  TForm3 dialog;
  EXPECT_EQ(dialog.size(), QSize(341, 226));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit1")->maxLength(), 4);
  dialog.druck_zeilen_gesamt = 120;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* edit1 = dialog.findChild<QLineEdit*>("Edit1");
  auto* edit2 = dialog.findChild<QLineEdit*>("Edit2");
  // Edit1 takes digits only.
  edit1->setFocus();
  edit1->clear();
  QTest::keyClicks(edit1, "5a0-0");
  EXPECT_EQ(edit1->text(), "500");
  edit2->setText("60");
  // Leaving Edit1 with 500 of 120: it becomes 120 and Edit2 follows; 1 page.
  edit2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit1->text(), "120");
  EXPECT_EQ(edit2->text(), "120");
  EXPECT_EQ(text_von(&dialog, "StaticText8"), "1");
  // Leaving Edit2 with 10 while Edit1 holds 30: Edit2 becomes 30.
  edit1->setText("30");
  edit2->setText("10");
  edit1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit2->text(), "30");
  // An emptied Edit1: the error message, the fields keep their texts.
  edit1->clear();
  edit2->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].text, "'' ist keine gültige ganze Zahl.");
  EXPECT_EQ(edit1->text(), "");
  EXPECT_EQ(edit2->text(), "30");
  dialog.hide();
}

// The real printer dialog, printing to a PDF file: no page range can be
// chosen, the copy count makes copies, the file carries the dialog's title
// and is named after the tab in the folder of the last print.
TEST_F(Drucken, DruckerdialogKopienTitelUndDateiname) {
  druckliga_starten();
  Fenster f;
  f.Form1.show();
  auto* seiten = f.Form1.findChild<QTabWidget*>("PageControl1");
  auto* drucken = f.Form1.findChild<QAction*>("Drucken1");
  QPrinter& drucker = anwendungsdrucker();
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(QString());
  drucker.setCopyCount(1);

  const QString start = QDir(QString::fromStdString(startverzeichnis)).filePath("Mannschaftstabellen.pdf");
  seiten->setCurrentIndex(tab_index(Tab::mannschaftstabellen));
  waechter_.antworten([&](QWidget* d) {
    auto* dialog = qobject_cast<QPrintDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(d->findChild<QAbstractButton*>("printAll")->isChecked());
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printCurrentPage", "printSelection"}) {
      QWidget* w = d->findChild<QWidget*>(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_FALSE(w->isEnabled()) << name;
    }
    EXPECT_EQ(d->findChild<QLineEdit*>("filename")->text(), start);
    dialog->accept();
  });
  drucken->trigger();
  EXPECT_TRUE(waechter_.meldungen.empty());
  const int einmal = pdf_info(start, "Pages").toInt();
  ASSERT_GT(einmal, 0);
  EXPECT_EQ(pdf_info(start, "Title"), "Mannschaftstabelle drucken");
  EXPECT_EQ(f.Form1.statuszeile(), "Ausdruck gespeichert in " + start);
  EXPECT_EQ(drucker.printRange(), QPrinter::AllPages);

  // Two copies into another folder: twice the pages.
  ASSERT_TRUE(QDir(ordner_.path()).mkdir("ablage"));
  const QString kopien = pfad("ablage/kopien.pdf");
  waechter_.antworten([&](QWidget* d) {
    d->findChild<QLineEdit*>("filename")->setText(kopien);
    d->findChild<QSpinBox*>("copies")->setValue(2);
    static_cast<QDialog*>(d)->accept();
  });
  drucken->trigger();
  EXPECT_EQ(drucker.copyCount(), 2);
  EXPECT_EQ(pdf_info(kopien, "Pages").toInt(), 2 * einmal);
  EXPECT_EQ(pdf_info(kopien, "Title"), "Mannschaftstabelle drucken");
  EXPECT_EQ(pdf_text(kopien).count("Quobrantix"), 2 * pdf_text(start).count("Quobrantix"));

  // The next tab's printout is offered beside the last one, under its own name.
  seiten->setCurrentIndex(tab_index(Tab::mannschaftsergebnisse));
  waechter_.antworten([&](QWidget* d) {
    EXPECT_EQ(d->findChild<QLineEdit*>("filename")->text(), pfad("ablage/Mannschaftsergebnisse.pdf"));
    static_cast<QDialog*>(d)->reject();
  });
  drucken->trigger();
  EXPECT_FALSE(QFile::exists(pfad("ablage/Mannschaftsergebnisse.pdf")));
  drucker.setCopyCount(1);
  drucker.setOutputFileName(QString());
}
