// The boxes of a failed open or save keep their text and name the file and
// the reason below it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include "app/fenster.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

class Meldungsgruende : public GuiTest {};

TEST_F(Meldungsgruende, OeffnenNenntDateiUndGrund) {
  programmstart(tav_win_daten);
  const QString gut = lgd_schreiben("gut.lgd", liga());
  const QString fremd = pfad("fremd.lgd");
  const QString gekuerzt = pfad("gekuerzt.lgd");
  {
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Dies ist keine Ergebnisdatei, auch wenn sie so heisst.");
    QFile g(gut);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    QFile k(gekuerzt);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(g.read(g.size() / 2));
  }
  ASSERT_TRUE(QDir(ordner_.path()).mkdir("ordner.lgd"));

  const struct Fall {
    QString datei;
    const char* grund;
  } faelle[] = {
      {fremd, "keine Ergebnisdatei (unbekannte Kennung am Dateianfang)"},
      {gekuerzt, "Datei endet vorzeitig bei Eintrag "},
      {pfad("fehlt.lgd"), "Datei nicht gefunden"},
      {pfad("ordner.lgd"), "ist ein Verzeichnis"},
  };
  Fenster f;
  f.Form1.show();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.datei.toStdString());
    waechter_.meldungen.clear();
    f.Form1.datei_oeffnen(fall.datei);
    ASSERT_EQ(waechter_.meldungen.size(), 1u);
    EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
    EXPECT_EQ(waechter_.meldungen[0].text, "Fehler beim Einlesen der Datei");
    EXPECT_TRUE(waechter_.meldungen[0].detail.startsWith(fall.datei + ": " + fall.grund))
        << waechter_.meldungen[0].detail.toStdString();
  }
}

TEST_F(Meldungsgruende, SpeichernNenntDateiUndGrund) {
  programmstart(tav_win_daten);
  tav_win_daten = liga();
  Fenster f;
  f.Form1.show();
  // No file can be made in /proc, whoever runs the test.
  waechter_.antworten([](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setDirectory("/proc");
    d->findChild<QLineEdit*>("fileNameEdit")->setText("kopie.lgd");
    static_cast<QDialog*>(d)->accept();
  });
  f.Form1.findChild<QAction*>("Speichernunter1")->trigger();
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].text, "Fehler beim Schreiben der Datei");
  const QString detail = waechter_.meldungen[0].detail;
  EXPECT_TRUE(detail.startsWith("/proc/kopie.lgd: ")) << detail.toStdString();
  EXPECT_GT(detail.size(), QString("/proc/kopie.lgd: ").size()) << "kein Grund genannt";
}

}  // namespace
