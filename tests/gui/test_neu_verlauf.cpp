// What is new since the data shown before, and the course dialogs, driven
// through the real window: opening a later file of the same league marks
// exactly the new rows of every tab, the marks survive a restart.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "../core/liga_runden.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "app/neu_dialog.h"
#include "app/verlauf_dialog.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"

namespace {

ListenModell& modell(TForm1& f, const char* name) {
  auto* l = f.findChild<Listenansicht*>(name);
  EXPECT_NE(l, nullptr) << name;
  return *l->modell();
}

QComboBox* auswahl(TForm1& f, const char* name) { return f.findChild<QComboBox*>(name); }

// Brings a tab to the front, as a click on it does: the window builds the rows
// of a tab only once it is shown.
void vorn(TForm1& f, Tab tab) { f.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab_index(tab)); }

std::string getrimmt(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// The marked rows of a list, checked against what the model paints for them.
std::vector<int> markierte_zeilen(ListenModell& m) {
  std::vector<int> zeilen;
  for (int z = 0; z < m.rowCount(); ++z) {
    const QString erste = m.index(z, 0).data().toString();
    const QVariant tipp = m.index(z, 0).data(Qt::ToolTipRole);
    EXPECT_EQ(m.zeile_neu(z), erste.startsWith("● ")) << z;
    EXPECT_EQ(m.zeile_neu(z), tipp.isValid() && tipp.toString().startsWith("neu seit ")) << z;
    if (m.zeile_neu(z)) zeilen.push_back(z);
  }
  return zeilen;
}

class NeuVerlauf : public GuiTest {
 protected:
  void oeffnen(TForm1& f, const QString& datei) {
    waechter_.antworten([datei](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->findChild<QLineEdit*>("fileNameEdit")->setText(datei);
      static_cast<QDialog*>(d)->accept();
    });
    f.findChild<QAction*>("ffnen1")->trigger();
    ASSERT_EQ(waechter_.offene_antworten(), 0);
  }

  // Which rows ought to be marked after the round with index 3 came in.
  bool mannschaft_neu(const std::string& zelle, int kampf) {
    const int32_t nr = mannschaft_nach_name(neu_, 0, getrimmt(zelle));
    if (nr == 0) return false;
    for (const auto& m : neu_.mannschafts_erg_liste[0])
      if (m.mannschaft_nr == nr) return (kampf == 0 || kampf == 4) && m.ringe[3] > 0;
    return false;
  }
  bool schuetze_neu(const std::string& zelle, int kampf) {
    const std::string nr = getrimmt(zelle);
    if (nr.empty()) return false;
    for (const auto& e : neu_.schuetz_erg_liste)
      if (std::to_string(e.schuetzen_nr) == nr) return (kampf == 0 || kampf == 4) && e.ringe[0][3] > 0;
    return false;
  }

  TavWinDaten neu_ = liga_runden::demo_liga();
  TavWinDaten alt_ = liga_runden::vor_runde(neu_, 3);
};

}  // namespace

TEST_F(NeuVerlauf, SpaetereDateiMarkiertGenauDieNeuenZeilenJedesTabs) {
  programmstart(tav_win_daten);
  const QString alt = lgd_schreiben("alt.lgd", alt_);
  const QString neu = lgd_schreiben("neu.lgd", neu_);
  std::vector<int> tabellen_marken, schnitt_marken;
  std::string bericht;
  {
    Fenster f;
    f.Form1.show();
    oeffnen(f.Form1, alt);
    EXPECT_TRUE(f.Form1.neu_marken().leer());  // nothing shown before: nothing to compare
    oeffnen(f.Form1, neu);
    EXPECT_TRUE(waechter_.meldungen.empty());

    int mannschaften = 0, einzel = 0;
    for (const auto& m : neu_.mannschafts_erg_liste[0]) mannschaften += m.ringe[3] > 0;
    for (const auto& e : neu_.schuetz_erg_liste) einzel += e.ringe[0][3] > 0;
    EXPECT_EQ(f.Form1.statuszeile(), QString("Neu: Wettkampf Nr. 4, %1 Mannschafts- und %2 Einzelergebnisse")
                                         .arg(mannschaften)
                                         .arg(einzel));

    // Team tables: the teams that shot round 4.
    ListenModell& l1 = modell(f.Form1, "ListView1");
    std::vector<int> erwartet;
    for (int z = 0; z < l1.rowCount(); ++z)
      if (l1.zeilenmarke(z) == 0 && mannschaft_neu(l1.zellen(z)[1], 0)) erwartet.push_back(z);
    EXPECT_FALSE(erwartet.empty());
    tabellen_marken = markierte_zeilen(l1);
    EXPECT_EQ(tabellen_marken, erwartet);

    // Each round of the round selectors, and the rankings by average.
    struct Fall {
      Tab seite;
      const char* liste;
      const char* auswahlliste;
      int eintrag;
      int kampf;
    };
    const Tab m = Tab::mannschaftsergebnisse, a = Tab::mannschaftsaufstellungen, e = Tab::einzelergebnisse;
    const Fall faelle[] = {
        {m, "ListView2", "ComboBoxKampNrM", 0, 0}, {m, "ListView2", "ComboBoxKampNrM", 4, 4},
        {m, "ListView2", "ComboBoxKampNrM", 2, 2}, {a, "ListView5", "ComboBoxKnrMa", 3, 4},
        {a, "ListView5", "ComboBoxKnrMa", 0, 1},   {e, "ListView3", "ComboBoxKampNrE", 4, 4},
        {e, "ListView3", "ComboBoxKampNrE", 1, 1}, {e, "ListView3", "ComboBoxKampNrE", 0, 0},
    };
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.liste) + " Eintrag " + std::to_string(fall.eintrag));
      vorn(f.Form1, fall.seite);
      auswahl(f.Form1, fall.auswahlliste)->setCurrentIndex(fall.eintrag);
      ListenModell& m = modell(f.Form1, fall.liste);
      erwartet.clear();
      for (int z = 0; z < m.rowCount(); ++z) {
        const std::vector<std::string> c = m.zellen(z);
        const auto zelle = [&c](std::size_t i) { return i < c.size() ? c[i] : std::string(); };
        bool neu = false;
        if (std::string(fall.liste) == "ListView2")
          neu = m.zeilenmarke(z) == 0 && (mannschaft_neu(zelle(1), fall.kampf) || (fall.kampf > 0 && mannschaft_neu(zelle(4), fall.kampf)));
        else if (std::string(fall.liste) == "ListView5")
          neu = m.zeilenmarke(z) == 1 ? mannschaft_neu(zelle(1), fall.kampf) || mannschaft_neu(zelle(5), fall.kampf)
                                      : schuetze_neu(zelle(0), fall.kampf) || schuetze_neu(zelle(4), fall.kampf);
        else
          neu = schuetze_neu(zelle(1), fall.kampf);
        if (neu) erwartet.push_back(z);
      }
      if (fall.kampf == 0 || fall.kampf == 4) {
        EXPECT_FALSE(erwartet.empty());
      } else {
        EXPECT_TRUE(erwartet.empty());
      }
      const std::vector<int> markiert = markierte_zeilen(m);
      EXPECT_EQ(markiert, erwartet);
      if (fall.liste == std::string("ListView3") && fall.kampf == 0) schnitt_marken = markiert;
    }

    // Clubs: every club's shooters with a result in round 4.
    vorn(f.Form1, Tab::vereine);
    QComboBox* vereine = auswahl(f.Form1, "ComboBoxVereine");
    int markierte_schuetzen = 0;
    for (int v = 0; v < vereine->count(); ++v) {
      vereine->setCurrentIndex(v);
      ListenModell& l4 = modell(f.Form1, "ListView4");
      erwartet.clear();
      for (int z = 0; z < l4.rowCount(); ++z)
        if (schuetze_neu(l4.zellen(z)[0], 0)) erwartet.push_back(z);
      EXPECT_EQ(markierte_zeilen(l4), erwartet) << v;
      markierte_schuetzen += static_cast<int>(erwartet.size());
    }
    EXPECT_EQ(markierte_schuetzen, einzel);

    bericht = f.Form1.neu_marken().bericht;
    EXPECT_NE(bericht.find("Neu: Wettkampf Nr. 4"), std::string::npos);
    auswahl(f.Form1, "ComboBoxKampNrE")->setCurrentIndex(0);
    f.Form1.close();
  }

  // A restart shows the same marks, until the next file is loaded.
  programmstart(tav_win_daten);
  ASSERT_TRUE(interndaten_geladen);
  {
    Fenster f;
    f.Form1.show();
    EXPECT_EQ(markierte_zeilen(modell(f.Form1, "ListView1")), tabellen_marken);
    vorn(f.Form1, Tab::einzelergebnisse);
    auswahl(f.Form1, "ComboBoxKampNrE")->setCurrentIndex(0);
    EXPECT_EQ(markierte_zeilen(modell(f.Form1, "ListView3")), schnitt_marken);
    EXPECT_EQ(f.Form1.neu_marken().bericht, bericht);

    // Loading the same data again: nothing is new any more, and that is kept too.
    oeffnen(f.Form1, neu);
    EXPECT_TRUE(f.Form1.neu_marken().leer());
    EXPECT_TRUE(markierte_zeilen(modell(f.Form1, "ListView1")).empty());
    EXPECT_EQ(f.Form1.statuszeile(), tagline_text);
    f.Form1.close();
  }
  programmstart(tav_win_daten);
  Fenster f;
  EXPECT_TRUE(markierte_zeilen(modell(f.Form1, "ListView1")).empty());
}

// The items of a tree, depth-first, indented by two blanks per level.
QStringList baum(QTreeWidget* liste, bool nur_sichtbare = false) {
  QStringList aus;
  std::function<void(QTreeWidgetItem*, int)> gehen = [&](QTreeWidgetItem* e, int tiefe) {
    if (nur_sichtbare && e->isHidden()) return;
    aus << QString(2 * tiefe, ' ') + e->text(0);
    for (int i = 0; i < e->childCount(); ++i) gehen(e->child(i), tiefe + 1);
  };
  for (int i = 0; i < liste->topLevelItemCount(); ++i) gehen(liste->topLevelItem(i), 0);
  return aus;
}

TEST_F(NeuVerlauf, WasIstNeuGliedertNachRundeUndArtUndStehtVorBeenden) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  oeffnen(f.Form1, lgd_schreiben("alt.lgd", alt_));
  oeffnen(f.Form1, lgd_schreiben("neu.lgd", neu_));

  QMenu* datei = f.Form1.findChild<QMenu*>("Exit1");
  ASSERT_NE(datei, nullptr);
  QStringList punkte;
  for (QAction* a : datei->actions())
    if (!a->isSeparator()) punkte << a->text();
  EXPECT_EQ(punkte.indexOf("Was ist neu?") + 1, punkte.indexOf("Beenden")) << punkte.join("|").toStdString();

  int mannschaften = 0, einzel = 0;
  for (const auto& m : neu_.mannschafts_erg_liste[0]) mannschaften += m.ringe[3] > 0;
  for (const auto& e : neu_.schuetz_erg_liste) einzel += e.ringe[0][3] > 0;
  QStringList inhalt, gefiltert;
  QString kopf;
  waechter_.antworten([&](QWidget* w) {
    auto* d = qobject_cast<NeuDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Was ist neu?");
    auto* liste = d->findChild<QTreeWidget*>("Liste");
    inhalt = baum(liste);
    kopf = d->findChild<QLabel*>("Kopf")->text();
    d->findChild<QLineEdit*>("Filter")->setText("vogel");
    gefiltert = baum(liste, true);
    d->accept();
  });
  f.Form1.findChild<QAction*>("WasIstNeu1")->trigger();
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_TRUE(kopf.startsWith("Neu seit ")) << kopf.toStdString();
  ASSERT_GE(inhalt.size(), 4);
  EXPECT_TRUE(inhalt[0].startsWith("Disziplin ")) << inhalt[0].toStdString();
  EXPECT_EQ(inhalt[1], "  Wettkampf Nr. 4 (neu)");
  EXPECT_EQ(inhalt[2], QString("    %1 neue Mannschaftsergebnisse").arg(mannschaften));
  EXPECT_TRUE(inhalt.contains(QString("    %1 neue Einzelergebnisse").arg(einzel)));
  EXPECT_TRUE(inhalt.contains("  Tabellen"));
  // The filter leaves the entries naming the shooter, under their groups.
  EXPECT_TRUE(gefiltert.size() >= 4 && gefiltert.size() < inhalt.size()) << gefiltert.join("|").toStdString();
  for (const QString& zeile : gefiltert)
    if (zeile.startsWith("      ")) {
      EXPECT_TRUE(zeile.contains("Vogel")) << zeile.toStdString();
    }
}

TEST_F(NeuVerlauf, DoppelklickImWasIstNeuGehtZurZeile) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  oeffnen(f.Form1, lgd_schreiben("alt.lgd", alt_));
  oeffnen(f.Form1, lgd_schreiben("neu.lgd", neu_));
  vorn(f.Form1, Tab::vereine);
  QString gewaehlt;
  waechter_.antworten([&](QWidget* w) {
    auto* liste = w->findChild<QTreeWidget*>("Liste");
    const auto treffer = liste->findItems("Vogel, Sabine (101001): ", Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_FALSE(treffer.empty());
    gewaehlt = treffer.front()->text(0);
    liste->setCurrentItem(treffer.front());
    QTest::keyClick(liste, Qt::Key_Return);  // the keyboard's double-click
  });
  f.Form1.findChild<QAction*>("WasIstNeu1")->trigger();
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_EQ(f.Form1.aktive_seite(), Tab::einzelergebnisse);
  auto* l3 = f.Form1.findChild<Listenansicht*>("ListView3");
  ASSERT_TRUE(l3->currentIndex().isValid()) << gewaehlt.toStdString();
  EXPECT_EQ(getrimmt(l3->modell()->zellen(l3->currentIndex().row())[1]), "101001");
  EXPECT_EQ(auswahl(f.Form1, "ComboBoxKampNrE")->currentIndex(), 4);
}

// An older file is said to be older; an empty comparison says why.
TEST_F(NeuVerlauf, AeltererStandUndLeererVergleichSagenWarum) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  const QString neu = lgd_schreiben("neu.lgd", neu_);
  const struct Fall {
    QString datei;
    const char* status;  // nullptr: not checked
    const char* kopf;
  } faelle[] = {
      {neu, nullptr, "Vor dieser Liga war keine angezeigt: es gibt noch nichts zu vergleichen."},
      {neu, nullptr, "Der geladene Stand gleicht dem zuvor angezeigten: nichts ist neu."},
      {lgd_schreiben("alt.lgd", alt_), "Älterer Stand geladen: Wettkampf Nr. 4 entfernt", "Älterer Stand geladen"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.kopf);
    oeffnen(f.Form1, fall.datei);
    if (fall.status != nullptr) {
      EXPECT_EQ(f.Form1.statuszeile(), fall.status);
    }
    QString kopf;
    waechter_.antworten([&](QWidget* w) {
      kopf = w->findChild<QLabel*>("Kopf")->text();
      static_cast<QDialog*>(w)->accept();
    });
    f.Form1.findChild<QAction*>("WasIstNeu1")->trigger();
    EXPECT_TRUE(kopf.startsWith(fall.kopf)) << kopf.toStdString();
    EXPECT_FALSE(kopf.startsWith("Neu")) << kopf.toStdString();
  }
}

TEST_F(NeuVerlauf, KaputteMarkendateiStartetOhneMarken) {
  programmstart(tav_win_daten);
  {
    QFile kaputt(QString::fromStdString(neu_marken_pfad()));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("RWK-Neu 1\nm\t7\tx\n");
  }
  {
    Fenster f;
    f.Form1.show();
    oeffnen(f.Form1, lgd_schreiben("neu.lgd", neu_));
    f.Form1.close();
  }
  QFile kaputt(QString::fromStdString(neu_marken_pfad()));
  ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
  kaputt.write("RWK-Neu 1\ne\t0\t4\t101001\nm\t9\t4\t1011\tSV\n");
  kaputt.close();
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  EXPECT_TRUE(f.Form1.neu_marken().leer());
  EXPECT_TRUE(markierte_zeilen(modell(f.Form1, "ListView1")).empty());
  EXPECT_TRUE(waechter_.meldungen.empty());
}

TEST_F(NeuVerlauf, DoppelklickOeffnetDenVerlaufMitPdf) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  oeffnen(f.Form1, lgd_schreiben("neu.lgd", neu_));

  // A shooter in the individual results (by average), then a team in the tables.
  auswahl(f.Form1, "ComboBoxKampNrE")->setCurrentIndex(0);
  ListenModell& l3 = modell(f.Form1, "ListView3");
  int zeile = -1;
  for (int z = 0; z < l3.rowCount(); ++z)
    if (getrimmt(l3.zellen(z)[1]) == "101001") zeile = z;
  ASSERT_GE(zeile, 0);

  QString titel;
  bool bild = false;
  waechter_.antworten([&](QWidget* w) {
    auto* d = qobject_cast<VerlaufDialog*>(w);
    ASSERT_NE(d, nullptr);
    titel = d->windowTitle();
    auto* seite = d->findChild<QLabel*>("Seite");
    bild = seite != nullptr && !seite->pixmap().isNull();
    d->reject();
  });
  f.Form1.zeile_doppelklick(Tab::einzelergebnisse, zeile, 2);
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_EQ(titel, "Verlauf – Vogel, Sabine");
  EXPECT_TRUE(bild);

  // The same page as PDF through the print path's writer.
  const QString pdf = pfad("verlauf.pdf");
  const SchuetzenVerlauf verlauf = schuetzen_verlauf(tav_win_daten, 0, 101001);
  VerlaufDialog dialog(&f.Form1, "Vogel, Sabine", [verlauf](Leinwand& l) { verlauf_drucken(l, tav_win_daten, Druckdatum{}, verlauf); });
  waechter_.antworten([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->findChild<QLineEdit*>("fileNameEdit")->setText(pdf);
    static_cast<QDialog*>(d)->accept();
  });
  dialog.PdfSpeichern();
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  QFile datei(pdf);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_TRUE(datei.read(5) == "%PDF-");
  EXPECT_TRUE(waechter_.meldungen.empty());

  ListenModell& l1 = modell(f.Form1, "ListView1");
  zeile = -1;
  for (int z = 0; z < l1.rowCount() && zeile < 0; ++z)
    if (getrimmt(l1.zellen(z)[1]) == "BSV Hohenstein I") zeile = z;
  ASSERT_GE(zeile, 0);
  titel.clear();
  waechter_.antworten([&](QWidget* w) {
    titel = w->windowTitle();
    static_cast<QDialog*>(w)->reject();
  });
  f.Form1.zeile_doppelklick(Tab::mannschaftstabellen, zeile, 1);
  EXPECT_EQ(titel, "Verlauf – BSV Hohenstein I");

  // A separator row opens nothing.
  for (int z = 0; z < l1.rowCount(); ++z)
    if (l1.zeilenmarke(z) == 1) {
      f.Form1.zeile_doppelklick(Tab::mannschaftstabellen, z, 1);
      break;
    }
  EXPECT_EQ(waechter_.offene_antworten(), 0);
}
