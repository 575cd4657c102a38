// The window that grows: the laid-out size is the default and the smallest,
// extra room goes to the contact line and the lists, every other control
// keeps its place, and each list keeps a margin on its tab. Size, place and
// the folders of the file dialogs are remembered in the desktop's settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>

#include "../core/liga_runden.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

class Fenstergroesse : public GuiTest {};

const char* const listen[] = {"ListView1", "ListView2", "ListView5", "ListView3", "ListView4"};

// Every child's place in window coordinates, by object name.
std::map<QString, QRect> lagen(QWidget& fenster) {
  std::map<QString, QRect> aus;
  for (QWidget* w : fenster.findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
      aus[w->objectName()] = QRect(w->mapTo(&fenster, QPoint(0, 0)), w->size());
  return aus;
}

// Each list on its tab: room below it, within the page.
void rand_unten_pruefen(TForm1& f) {
  auto* seiten = f.findChild<QTabWidget*>("PageControl1");
  for (int i = 0; i < seiten->count(); ++i) {
    seiten->setCurrentIndex(i);
    auto* liste = f.findChild<Listenansicht*>(listen[i]);
    const QWidget* seite = liste->parentWidget();
    EXPECT_GE(seite->height() - liste->geometry().bottom() - 1, 4) << listen[i] << " page " << seite->height();
    EXPECT_LE(liste->geometry().right(), seite->width()) << listen[i];
  }
}

TEST_F(Fenstergroesse, GroesseresFensterGibtDenListenDenPlatz) {
  programmstart(tav_win_daten);
  tav_win_daten = liga_runden::demo_liga();
  Fenster f;
  f.Form1.show();
  QWidget* flaeche = f.Form1.centralWidget();
  EXPECT_EQ(flaeche->size(), QSize(629, 453));
  EXPECT_EQ(f.Form1.minimumSize(), f.Form1.size());
  rand_unten_pruefen(f.Form1);
  const auto vorher = lagen(f.Form1);
  const QSize grund = f.Form1.size();

  f.Form1.resize(grund.width() * 3 / 2, grund.height() * 3 / 2);
  QApplication::processEvents();
  const int dx = flaeche->width() - 629, dy = flaeche->height() - 453;
  ASSERT_GT(dx, 0);
  ASSERT_GT(dy, 0);
  rand_unten_pruefen(f.Form1);
  const auto nachher = lagen(f.Form1);
  const QStringList wachsen{"Wettkampfleiter", "StaticText3", "PageControl1", "ListView1", "ListView2",
                            "ListView3",       "ListView4",   "ListView5"};
  for (const auto& [name, lage] : vorher) {
    if (name == "Flaeche" || name == "StatusBar1" || name == "StatusPanel" || name == "MainMenu1") continue;
    if (!nachher.count(name) || lage.width() == 0) continue;
    const QRect jetzt = nachher.at(name);
    SCOPED_TRACE(name.toStdString());
    if (name.startsWith("TabSheet")) continue;  // the pages follow their tab control
    EXPECT_EQ(jetzt.topLeft(), lage.topLeft());
    if (wachsen.contains(name)) {
      EXPECT_EQ(jetzt.width(), lage.width() + dx);
    } else {
      EXPECT_EQ(jetzt.size(), lage.size());
    }
  }
  for (const char* liste : listen) EXPECT_EQ(nachher.at(liste).height(), vorher.at(liste).height() + dy) << liste;

  // Smaller than the layout it does not get.
  f.Form1.resize(300, 200);
  EXPECT_EQ(f.Form1.size(), grund);
}

TEST_F(Fenstergroesse, LageUndOrdnerBleibenInDenEinstellungen) {
  programmstart(tav_win_daten);
  tav_win_daten = liga_runden::demo_liga();
  const QString unter = pfad("ligen");
  ASSERT_TRUE(QDir().mkpath(unter));
  const QString datei = lgd_schreiben("ligen/liga.lgd", tav_win_daten);
  QRect lage;
  {
    Fenster f;
    f.Form1.show();
    f.Form1.resize(900, 700);
    QApplication::processEvents();
    lage = f.Form1.geometry();
    waechter_.antworten([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->findChild<QLineEdit*>("fileNameEdit")->setText(datei);
      static_cast<QDialog*>(d)->accept();
    });
    f.Form1.findChild<QAction*>("ffnen1")->trigger();
    f.Form1.close();
  }
  // Beside the state file nothing of it: the desktop's settings hold it.
  QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, "rwk-ergebnisse", "rwk-ergebnisse");
  EXPECT_TRUE(einstellungen.fileName().startsWith(ordner_.path())) << einstellungen.fileName().toStdString();
  EXPECT_EQ(einstellungen.value("ordner/oeffnen").toString(), unter);

  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  EXPECT_EQ(f.Form1.size(), lage.size());
  QString angeboten;
  waechter_.antworten([&](QWidget* w) {
    angeboten = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
    static_cast<QDialog*>(w)->reject();
  });
  f.Form1.findChild<QAction*>("ffnen1")->trigger();
  EXPECT_EQ(angeboten, unter);
}

// The first start: one line of help in the empty lists, no lone comma above them.
TEST_F(Fenstergroesse, ErsterStartZeigtWieManZuEinerLigaKommt) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  EXPECT_EQ(f.Form1.findChild<QLabel*>("StaticText3")->text().trimmed(), "");
  for (const char* name : listen) {
    auto* liste = f.Form1.findChild<Listenansicht*>(name);
    EXPECT_EQ(liste->leerhinweis(), "Liga öffnen: Strg+O, herunterladen: F2") << name;
    EXPECT_EQ(liste->accessibleDescription(), liste->leerhinweis()) << name;
  }
  f.Form1.datei_oeffnen(lgd_schreiben("liga.lgd", liga_runden::demo_liga()));
  for (const char* name : listen) EXPECT_EQ(f.Form1.findChild<Listenansicht*>(name)->leerhinweis(), "") << name;
  EXPECT_NE(f.Form1.findChild<QLabel*>("StaticText3")->text().trimmed(), "");
}

}  // namespace
