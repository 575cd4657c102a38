// What the desktop program makes only when it is first needed: its dialogs,
// the printer of the print module, which the other GUI tests replace by the
// module's code linked into them, and the workbook writer of the export.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "app/export_dialog.h"
#include "app/fenster.h"
#include "app/meldung.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"
#include "qt/qt_leinwand.h"
#include "module/druck_modul.h"
#include "module/modul_laden.h"

extern "C" Drucker* rwk_drucker();

class ErstBeiBedarf : public GuiTest {};

// No dialog exists at start; each is made on its first showing and then kept.
TEST_F(ErstBeiBedarf, DialogeEntstehenBeimErstenZeigen) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  EXPECT_TRUE(f.Form1.findChildren<QDialog*>().isEmpty());
  EXPECT_FALSE(f.Form2.erzeugt());
  EXPECT_FALSE(f.Form3.erzeugt());
  EXPECT_FALSE(f.DownloadBox.erzeugt());
  EXPECT_FALSE(f.TavInfoDlg.erzeugt());

  // menu command | the dialog it shows
  const std::pair<const char*, const char*> faelle[] = {{"Einstellungen2", "Form2"}, {"Info1", "TavInfoDlg"}};
  for (const auto& [befehl, name] : faelle) {
    QDialog* gezeigt[2] = {nullptr, nullptr};
    for (QDialog*& dialog : gezeigt) {
      waechter_.antworten([&dialog](QWidget* d) {
        dialog = static_cast<QDialog*>(d);
        dialog->reject();
      });
      auto* a = f.Form1.findChild<QAction*>(befehl);
      ASSERT_NE(a, nullptr) << befehl;
      a->trigger();
    }
    ASSERT_NE(gezeigt[0], nullptr) << befehl;
    EXPECT_EQ(gezeigt[0]->objectName(), name);
    EXPECT_EQ(gezeigt[1], gezeigt[0]) << befehl << ": made once, then kept";
    EXPECT_EQ(gezeigt[0]->parent(), &f.Form1);
  }
  EXPECT_TRUE(f.Form2.erzeugt());
  EXPECT_TRUE(f.TavInfoDlg.erzeugt());
  EXPECT_FALSE(f.Form3.erzeugt());
  EXPECT_FALSE(f.DownloadBox.erzeugt());
  EXPECT_EQ(waechter_.offene_antworten(), 0);
}

// The module rwk-druck as the program opens it: its printer draws a PDF file.
TEST_F(ErstBeiBedarf, DruckmodulDrucktInEinePdfDatei) {
  std::string fehler;
  const auto holen = modul_funktion<DruckerHolen>(druck_modul, drucker_holen_name, fehler);
  ASSERT_NE(holen, nullptr) << fehler;
  Drucker* drucker = holen();
  ASSERT_NE(drucker, nullptr);
  EXPECT_NE(drucker, rwk_drucker()) << "the module's own printer, not the one linked into the tests";
  const QString datei = pfad("modul.pdf");
  drucker->ausgabedatei_setzen(datei);
  EXPECT_TRUE(drucker->pdf_ausgabe());
  EXPECT_EQ(drucker->ausgabedatei(), datei);
  {
    QtLeinwand leinwand(drucker->geraet());
    leinwand.druck_beginnen();
    leinwand.text(100, 100, "Modul");
    leinwand.druck_beenden();
    EXPECT_TRUE(leinwand.fehlerfrei());
  }
  QFile pdf(datei);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// Whether a library is in the process, found by the name it was loaded under.
bool geladen(const std::string& bibliothek) {
  void* h = ::dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h != nullptr) ::dlclose(h);
  return h != nullptr;
}

// The export opens the module rwk-xlsx, and with it libxlsxwriter, only when
// a workbook is asked for.
TEST_F(ErstBeiBedarf, ArbeitsmappenModulErstBeimExportMitXlsx) {
  const std::string modul = RWK_BIN "/rwk-xlsx.so";
  if (geladen(modul))
    GTEST_SKIP() << "an earlier test of this process opened the module already; ctest runs this test alone";
  EXPECT_FALSE(geladen("libxlsxwriter.so.4"));

  programmstart(tav_win_daten);
  tav_win_daten = liga();
  Fenster f;
  f.Form1.show();
  auto* exportieren = f.Form1.findChild<QAction*>("Exportieren1");
  ASSERT_NE(exportieren, nullptr);
  for (const bool xlsx : {false, true}) {
    waechter_.antworten([this, xlsx](QWidget* w) {
      auto* d = qobject_cast<ExportDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->findChild<QLineEdit*>("EditOrdner")->setText(pfad("site"));
      d->findChild<QCheckBox*>("CheckCsv")->setChecked(true);
      d->findChild<QCheckBox*>("CheckJson")->setChecked(true);
      d->findChild<QCheckBox*>("CheckXlsx")->setChecked(xlsx);
      d->findChild<QPushButton*>("ButtonOK")->click();
    });
    meldung_naechste_antwort(QMessageBox::No);
    exportieren->trigger();
    ASSERT_EQ(waechter_.meldungen.size(), 1u);
    EXPECT_TRUE(waechter_.meldungen.back().text.contains("exportiert")) << waechter_.meldungen.back().text.toStdString();
    waechter_.meldungen.clear();
    EXPECT_EQ(QFile::exists(pfad("site/liga.xlsx")), xlsx);
    EXPECT_EQ(geladen(modul), xlsx) << (xlsx ? "with" : "without") << " XLSX";
    EXPECT_EQ(geladen("libxlsxwriter.so.4"), xlsx) << (xlsx ? "with" : "without") << " XLSX";
  }
}
