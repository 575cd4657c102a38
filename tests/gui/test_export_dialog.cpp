// "Datei > Exportieren...": the dialog's folder and formats reach the export,
// the outcome is reported, index.html is offered, and the league and the
// window stay as they were.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "app/export_dialog.h"
#include "app/fenster.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

// Fills the export dialog as the user would and presses "Exportieren"; the
// workbook's writer is the module's unless `xlsx_oeffnen` stands in for it.
std::function<void(QWidget*)> dialog_ausfuellen(const QString& ordner, bool xlsx,
                                                XlsxMappeOeffnen xlsx_oeffnen = {}) {
  return [ordner, xlsx, xlsx_oeffnen](QWidget* w) {
    auto* d = qobject_cast<ExportDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Exportieren");
    d->xlsx_oeffnen_setzen(xlsx_oeffnen);
    d->findChild<QLineEdit*>("EditOrdner")->setText(ordner);
    d->findChild<QCheckBox*>("CheckXlsx")->setChecked(xlsx);
    d->findChild<QPushButton*>("ButtonOK")->click();
  };
}

// Every test of this file starts as the GUI tests do (see gui_hilfe.h).
class Exportieren : public GuiTest {};

TEST_F(Exportieren, ExportierenSchreibtDieWebseitenUndBietetIndexAn) {
  programmstart(tav_win_daten);
  tav_win_daten = liga();
  Fenster f;
  f.Form1.show();
  const TavWinDaten vorher = tav_win_daten;
  QString geoeffnet;
  f.Form1.browser_setzen([&geoeffnet](const QString& datei) { geoeffnet = datei; });

  // The item stands in the file menu before "Beenden".
  auto* datei = f.Form1.findChild<QMenu*>("Exit1");
  ASSERT_NE(datei, nullptr);
  const auto aktionen = datei->actions();
  auto* exportieren = f.Form1.findChild<QAction*>("Exportieren1");
  ASSERT_NE(exportieren, nullptr);
  EXPECT_EQ(exportieren->text(), "Exportieren...");
  EXPECT_LT(aktionen.indexOf(exportieren), aktionen.indexOf(f.Form1.findChild<QAction*>("Beenden1")));

  waechter_.antworten(dialog_ausfuellen(pfad("site"), true));
  meldung_naechste_antwort(QMessageBox::Yes);
  exportieren->trigger();

  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_EQ(meldung_offene_antworten(), 0);
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  const QString frage = waechter_.meldungen[0].text;
  EXPECT_EQ(waechter_.meldungen[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(frage.contains("exportiert")) << frage.toStdString();
  EXPECT_TRUE(frage.contains("index.html im Browser öffnen?"));
  EXPECT_EQ(geoeffnet, pfad("site/index.html"));
  EXPECT_TRUE(QFile::exists(pfad("site/index.html")));
  EXPECT_TRUE(QFile::exists(pfad("site/liga.xlsx")));
  EXPECT_FALSE(QFile::exists(pfad("site/liga.json")));
  EXPECT_TRUE(tav_win_daten == vorher);

  // Declining leaves the browser closed; a folder of other files is refused with a message.
  geoeffnet.clear();
  waechter_.meldungen.clear();
  waechter_.antworten(dialog_ausfuellen(pfad("site"), false));
  meldung_naechste_antwort(QMessageBox::No);
  exportieren->trigger();
  EXPECT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_TRUE(geoeffnet.isEmpty());
  EXPECT_FALSE(QFile::exists(pfad("site/liga.xlsx")));

  QFile brief(pfad("fremd/brief.txt"));
  ASSERT_TRUE(QDir().mkpath(pfad("fremd")));
  ASSERT_TRUE(brief.open(QIODevice::WriteOnly));
  brief.close();
  waechter_.meldungen.clear();
  waechter_.antworten(dialog_ausfuellen(pfad("fremd"), false));
  exportieren->trigger();
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_TRUE(waechter_.meldungen[0].text.contains("keinen früheren Export"));
  EXPECT_FALSE(QFile::exists(pfad("fremd/index.html")));
  EXPECT_TRUE(tav_win_daten == vorher);
}

// A workbook writer that cannot be opened (the module missing, damaged or of
// another build) is reported in a message box; a new folder does not appear,
// a previous export and the league stay as they were.
TEST_F(Exportieren, OhneArbeitsmappenModulEineMeldung) {
  programmstart(tav_win_daten);
  tav_win_daten = liga();
  Fenster f;
  f.Form1.show();
  const TavWinDaten vorher = tav_win_daten;
  auto* exportieren = f.Form1.findChild<QAction*>("Exportieren1");
  ASSERT_NE(exportieren, nullptr);
  const QString grund = "Das Modul rwk-xlsx.so lässt sich nicht laden: weder neben dem Programm noch in /x";
  const XlsxMappeOeffnen fehlt = [grund](const std::string&, std::string& fehler) -> std::unique_ptr<XlsxMappe> {
    fehler = grund.toStdString();
    return nullptr;
  };

  waechter_.antworten(dialog_ausfuellen(pfad("neu"), true, fehlt));
  exportieren->trigger();
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_EQ(waechter_.meldungen[0].text, grund);
  EXPECT_FALSE(QFile::exists(pfad("neu")));
  EXPECT_EQ(QDir(pfad("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).filter("neu").size(), 0);

  waechter_.meldungen.clear();
  waechter_.antworten(dialog_ausfuellen(pfad("site"), false));
  meldung_naechste_antwort(QMessageBox::No);
  exportieren->trigger();
  ASSERT_TRUE(QFile::exists(pfad("site/index.html")));
  QFile index(pfad("site/index.html"));
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  const QByteArray index_vorher = index.readAll();
  index.close();

  waechter_.meldungen.clear();
  waechter_.antworten(dialog_ausfuellen(pfad("site"), true, fehlt));
  exportieren->trigger();
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_EQ(waechter_.meldungen[0].text, grund);
  EXPECT_FALSE(QFile::exists(pfad("site/liga.xlsx")));
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  EXPECT_EQ(index.readAll(), index_vorher);
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_EQ(meldung_offene_antworten(), 0);
  EXPECT_TRUE(tav_win_daten == vorher);
}

}  // namespace
