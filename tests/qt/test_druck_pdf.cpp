// The Qt printer canvas: the font it uses, and a printout written as PDF and read back.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "format/store_json.h"
#include "data/tav_win_daten.h"
#include "print/druck_ausgaben.h"
#include "qt/qt_leinwand.h"

namespace {

// Fonts and PDF output need a QGuiApplication, and a process can have just one. An existing one is
// reused; a new one is never deleted and lasts until the process ends.
void gui_anwendung() {
  if (QCoreApplication::instance() != nullptr) return;
  // Static because QGuiApplication keeps referring to argc and argv after the constructor returns.
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

void liga_laden() {
  // Clears the global store so that nothing from an earlier test ends up in the printout.
  tav_win_daten = TavWinDaten{};
  std::string fehler;
  ASSERT_TRUE(store_aus_json_datei(std::string(RWK_FIXTURES) + "/druck/liga.json", tav_win_daten, fehler)) << fehler;
}

}  // namespace

TEST(DruckPdf, SchriftTimesNewRomanIsMetricCompatible) {
  gui_anwendung();
  QFont schrift = druckschrift("Times New Roman");
  schrift.setPointSize(13);
  const QString familie = QFontInfo(schrift).family();
  // Where Times New Roman is not installed, Liberation Serif may replace it: its glyphs have the
  // same widths, so line layout stays the same.
  EXPECT_TRUE(familie == "Times New Roman" || familie == "Liberation Serif") << familie.toStdString();
}

TEST(DruckPdf, TeamTablesReadBackFromA4Pdf) {
  gui_anwendung();
  liga_laden();
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString pfad = ordner.filePath("tabellen.pdf");
  {
    // The inner block destroys the canvas and then the writer, which completes the PDF before
    // pdftotext opens it.
    auto schreiber = a4_pdf_schreiber(pfad);
    QtLeinwand leinwand(*schreiber);
    // A4 less 5 mm a side at 600 dpi: 200 x 287 mm, give or take Qt's rounding.
    EXPECT_NEAR(leinwand.seitenbreite(), 4724, 4);
    // 287 mm / 25.4 * 600 gives 6779.5 dots; the width likewise gives 200 / 25.4 * 600 = 4724.4.
    EXPECT_NEAR(leinwand.seitenhoehe(), 6780, 4);
    druck_mannschaftstabellen(leinwand, tav_win_daten, Druckdatum{7, 3, 2004});
    EXPECT_TRUE(leinwand.fehlerfrei());
  }
  QProcess pdftotext;
  // "-" sends the text to standard output, and "-layout" keeps table columns side by side.
  pdftotext.start("pdftotext", {"-layout", pfad, "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  ASSERT_EQ(pdftotext.exitCode(), 0);
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  for (const char* erwartet :
       {"Rundenwettkampf-Ergebnisse Kreisliga Süd Saison 2026/27", "Mannschaftstabellen Luftgewehr", "Klasse A",
        "Klasse B", "SG Mühlbach I", "367.5", "07/03/2004",
        "Wettkampfleiter: Hans Gruber, Fax: 07071 1234, Mail: gruber@example.org", "Quobrantix"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
  }
  // One page.
  EXPECT_EQ(text.count('\f'), 1);
}

TEST(DruckPdf, FileThatCannotBeCreatedIsReported) {
  gui_anwendung();
  liga_laden();
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("fehlt/einzel.pdf");  // a folder that does not exist
  auto schreiber = a4_pdf_schreiber(pfad);
  QtLeinwand leinwand(*schreiber);
  druck_mannschaftstabellen(leinwand, tav_win_daten, Druckdatum{7, 3, 2004});
  // The missing folder causes no exception or crash; the canvas reports the failure after
  // printing.
  EXPECT_FALSE(leinwand.fehlerfrei());
}
