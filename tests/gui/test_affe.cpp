// The main window under random use: tabs, selection lists, keys, list rows,
// the discipline menu, dialogs opened and answered, and files opened from a
// small pool of good, cut and foreign ones. A fixed seed makes a failure
// repeatable; RWK_AFFE_AKTIONEN and RWK_AFFE_SAAT set a longer or other run.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/fenster.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"
#include "module/druck_modul.h"

namespace {

long umgebung(const char* name, long vorgabe) {
  const char* wert = std::getenv(name);
  return wert != nullptr && *wert != '\0' ? std::strtol(wert, nullptr, 10) : vorgabe;
}

// The printer dialog confirmed with output to one PDF file, which each print overwrites.
struct PdfDrucker {
  explicit PdfDrucker(QString pfad) : vorher(druckdialog()) {
    druckdialog() = [pfad](QPrinter& drucker, const QString&, QWidget*) {
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(pfad);
      return true;
    };
  }
  ~PdfDrucker() { druckdialog() = vorher; }
  Druckdialog vorher;
};

// A command of the menu that opens a modal dialog, and how the user leaves it.
struct Dialogbefehl {
  const char* aktion;
  bool bestaetigen;  // OK where the dialog has it; else cancelled
};
constexpr Dialogbefehl dialogbefehle[] = {
    {"Info1", false},        {"Einstellungen2", false},     {"WasIstNeu1", false},
    {"Exportieren1", false}, {"Speichernunter1", false},    {"ffnen1", false},
    {"Drucken1", true},      {"VerlaufSchuetze1", false}, {"VerlaufMannschaft1", false},
    {"Veroeffentlichen1", false},
};

// Keys a user presses in a list or a selection list; no shortcut that leaves
// the test's machine (F2 downloads).
constexpr Qt::Key tasten[] = {Qt::Key_Down, Qt::Key_Up,  Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home,
                              Qt::Key_End,  Qt::Key_Tab, Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Space};

class Affe : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    const TavWinDaten gut = liga();
    pool_.push_back(lgd_schreiben("gut.lgd", gut));
    QFile ganz(pool_.back());
    ASSERT_TRUE(ganz.open(QIODevice::ReadOnly));
    const QByteArray bytes = ganz.readAll();
    schreiben("halb.lgd", bytes.left(bytes.size() / 2));
    schreiben("kopf.lgd", bytes.left(20));
    schreiben("fremd.lgd", QByteArray("PK\3\4 keine Ergebnisdatei, sondern etwas anderes", 48));
    schreiben("leer.lgd", QByteArray());
    pool_.push_back(pfad("fehlt.lgd"));
    ASSERT_TRUE(interndaten_schreiben("Tavint.rid", gut));
  }

  void schreiben(const QString& name, const QByteArray& inhalt) {
    QFile datei(pfad(name));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
    pool_.push_back(datei.fileName());
  }

  std::vector<QString> pool_;
};

// Every action returns within 5 s, no dialog stays open without its answer,
// and what the window writes when it closes reads back whole.
TEST_F(Affe, ZufaelligeBedienungOhneAbsturzHaengerOderOffenenDialog) {
  const long aktionen = umgebung("RWK_AFFE_AKTIONEN", 400);
  const auto saat = static_cast<std::mt19937::result_type>(umgebung("RWK_AFFE_SAAT", 20261218));
  std::mt19937 zufall(saat);
  const auto wuerfeln = [&zufall](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall); };
  PdfDrucker drucker(pfad("druck.pdf"));
  programmstart(tav_win_daten);
  {
    Fenster f;
    f.Form1.show();
    auto* seiten = f.Form1.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(seiten, nullptr);
    std::string zuletzt;
    int dialoge = 0;
    for (long schritt = 0; schritt < aktionen; ++schritt) {
      QElapsedTimer uhr;
      uhr.start();
      // Any step may open a dialog (a key on a row opens its course): it is
      // left, or confirmed where the command is the printout, and so are the
      // dialogs it opens (the print range). Answers no dialog took are dropped.
      int beantwortet = 0;
      bool bestaetigen = false;
      const std::function<void(QWidget*)> antwort = [&beantwortet, &bestaetigen](QWidget* d) {
        ++beantwortet;
        auto* dialog = static_cast<QDialog*>(d);
        if (bestaetigen) dialog->accept();
        else dialog->reject();
      };
      for (int i = 0; i < 3; ++i) waechter_.antworten(antwort);
      switch (wuerfeln(8)) {
        case 0:
          zuletzt = "Seite";
          seiten->setCurrentIndex(static_cast<int>(wuerfeln(static_cast<std::size_t>(seiten->count()))));
          break;
        case 1: {
          zuletzt = "Auswahlliste";
          std::vector<QComboBox*> sichtbar;
          for (QComboBox* c : f.Form1.findChildren<QComboBox*>())
            if (c->isVisible() && c->isEnabled()) sichtbar.push_back(c);
          if (!sichtbar.empty()) QTest::keyClick(sichtbar[wuerfeln(sichtbar.size())], tasten[wuerfeln(6)]);
          break;
        }
        case 2: {
          zuletzt = "Liste";
          std::vector<QTableView*> sichtbar;
          for (QTableView* l : f.Form1.findChildren<QTableView*>())
            if (l->isVisible()) sichtbar.push_back(l);
          if (sichtbar.empty()) break;
          QTableView* liste = sichtbar[wuerfeln(sichtbar.size())];
          liste->setFocus();
          QTest::keyClick(liste, tasten[wuerfeln(std::size(tasten))]);
          break;
        }
        case 3: {
          const QString datei = pool_[wuerfeln(pool_.size())];
          zuletzt = "Öffnen " + datei.toStdString();
          f.Form1.datei_oeffnen(datei);
          break;
        }
        case 4: {
          zuletzt = "Disziplin";
          std::vector<QAction*> disziplinen;
          for (QAction* a : f.Form1.findChild<QMenu*>("Disziplin1")->actions())
            if (a->isEnabled() && a->isVisible()) disziplinen.push_back(a);
          if (!disziplinen.empty()) disziplinen[wuerfeln(disziplinen.size())]->trigger();
          break;
        }
        case 5: {
          zuletzt = "Taste im Fenster";
          // Where the main window has the focus: a closed dialog's button may keep it.
          QWidget* fokus = QApplication::focusWidget();
          if (fokus == nullptr || !fokus->isVisible() || fokus->window() != &f.Form1) fokus = &f.Form1;
          QTest::keyClick(fokus, tasten[wuerfeln(std::size(tasten))]);
          break;
        }
        default: {
          const Dialogbefehl& befehl = dialogbefehle[wuerfeln(std::size(dialogbefehle))];
          zuletzt = befehl.aktion;
          auto* a = f.Form1.findChild<QAction*>(befehl.aktion);
          ASSERT_NE(a, nullptr) << befehl.aktion;
          if (!a->isEnabled()) break;
          bestaetigen = befehl.bestaetigen;
          a->trigger();
          break;
        }
      }
      QApplication::processEvents();
      EXPECT_EQ(beantwortet + waechter_.antworten_verwerfen(), 3) << zuletzt;
      dialoge += beantwortet;
      ASSERT_LT(uhr.elapsed(), 5000) << "Schritt " << schritt << " (" << zuletzt << ") hing, Saat " << saat;
      ASSERT_EQ(QApplication::activeModalWidget(), nullptr)
          << "Schritt " << schritt << " (" << zuletzt << ") ließ einen Dialog offen, Saat " << saat;
    }
    // The run reached the dialogs and the bad files, not only the lists.
    EXPECT_GT(dialoge, aktionen / 10) << "Saat " << saat;
    EXPECT_GT(waechter_.meldungen.size(), static_cast<std::size_t>(aktionen / 50)) << "Saat " << saat;
    std::printf("%ld Aktionen, %d Dialoge beantwortet, %zu Meldungen\n", aktionen, dialoge, waechter_.meldungen.size());
    f.Form1.close();
  }
  TavWinDaten zurueck;
  ASSERT_TRUE(interndaten_lesen("Tavint.rid", zurueck)) << "Saat " << saat;
  EXPECT_TRUE(zurueck == tav_win_daten) << "Saat " << saat;
}

}  // namespace
