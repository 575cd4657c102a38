// The settings and info dialogs, shown through the main window's menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "app/fenster.h"
#include "format/programmstart.h"
#include "data/text_feld.h"
#include "gui_hilfe.h"
#include "rwk_version.h"

namespace {
QLineEdit* adressfeld(QWidget* dialog) { return dialog->findChild<QLineEdit*>("Edit1"); }
std::string gespeicherte_adresse() { return feld_utf8(tav_win_daten.einstellungen.download_url); }

void einstellungen_zeigen(Fenster& f) {
  f.Form1.findChild<QAction*>("Einstellungen2")->trigger();
}
}  // namespace

// Every test of this file starts as the GUI tests do (see gui_hilfe.h).
class Dialoge : public GuiTest {};

TEST_F(Dialoge, EinstellungenSpeichernNurMitOkOderEnter) {
  programmstart(tav_win_daten);
  const std::string alt = gespeicherte_adresse();
  ASSERT_FALSE(alt.empty());  // the default address
  const QString neu = "  http://neu.example.org/liga.lgd ";

  struct Fall {
    const char* name;
    std::function<void(QWidget*)> schliessen;
    bool gespeichert;      // download_url takes the new text
    bool feld_behaelt;     // the field still shows it at the next opening
  };
  const Fall faelle[] = {
      {"OK", [](QWidget* d) { QTest::mouseClick(d->findChild<QAbstractButton*>("ButtonOK"), Qt::LeftButton); },
       true, true},
      {"Enter", [](QWidget* d) { QTest::keyClick(adressfeld(d), Qt::Key_Return); }, true, true},
      {"Abbrechen",
       [](QWidget* d) { QTest::mouseClick(d->findChild<QAbstractButton*>("ButtonCancel"), Qt::LeftButton); },
       false, false},
      {"Escape", [](QWidget* d) { QTest::keyClick(adressfeld(d), Qt::Key_Escape); }, false, true},
      {"Schliessknopf", [](QWidget* d) { d->close(); }, false, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    feld_setzen(tav_win_daten.einstellungen.download_url, nach_cp1252(alt));
    Fenster f;  // a new run: the dialog reads the address when created
    f.Form1.show();

    waechter_.antworten([&](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Einstellungen");
      EXPECT_EQ(f.Form1.statuszeile(), tagline_text);
      EXPECT_EQ(adressfeld(d)->text().toStdString(), alt);
      adressfeld(d)->clear();
      QTest::keyClicks(adressfeld(d), neu);
      fall.schliessen(d);
    });
    einstellungen_zeigen(f);
    EXPECT_EQ(gespeicherte_adresse(), fall.gespeichert ? neu.toStdString() : alt);

    // Next opening: what does the field show? OK then stores exactly that.
    QString beim_oeffnen;
    waechter_.antworten([&](QWidget* d) {
      beim_oeffnen = adressfeld(d)->text();
      d->findChild<QAbstractButton*>("ButtonOK")->click();
    });
    einstellungen_zeigen(f);
    EXPECT_EQ(beim_oeffnen, fall.feld_behaelt ? neu : QString::fromStdString(alt));
    EXPECT_EQ(gespeicherte_adresse(), beim_oeffnen.toStdString());
  }
}

TEST_F(Dialoge, EinstellungenBegrenzenDieAdresseAuf1023Zeichen) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  const QString lang(1500, QChar('a'));
  QString hinweis;
  waechter_.antworten([&](QWidget* d) {
    QLineEdit* feld = adressfeld(d);
    feld->clear();
    QApplication::clipboard()->setText(lang);
    feld->paste();
    EXPECT_EQ(feld->text().size(), 1023);
    hinweis = QToolTip::isVisible() ? QToolTip::text() : feld->toolTip();
    d->findChild<QAbstractButton*>("ButtonOK")->click();
  });
  einstellungen_zeigen(f);
  EXPECT_TRUE(hinweis.contains("1023")) << hinweis.toStdString();
  const auto& url = tav_win_daten.einstellungen.download_url;
  EXPECT_EQ(feld_text(url), std::string(1023, 'a'));
  EXPECT_EQ(url[1023], '\0');
}

TEST_F(Dialoge, InfoZeigtDenHilfetextOhneUmbruchNurZumLesen) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  waechter_.antworten([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Info");
    EXPECT_EQ(d->findChild<QLabel*>("StaticText2")->text(), tagline_start);
    auto* memo = d->findChild<QPlainTextEdit*>("Memo1");
    const QStringList zeilen = memo->toPlainText().split('\n');
    ASSERT_EQ(zeilen.size(), 22);
    EXPECT_EQ(zeilen[0], QString("Programmbeschreibung rwk-ergebnisse ") + rwk_version + " Version 10/2003:");
    EXPECT_EQ(zeilen[9], "gespeichert werden.");
    EXPECT_EQ(zeilen[17], "");
    EXPECT_EQ(zeilen[21], "rwk@example.org");
    // Each line was broken by hand: none wraps again, and all are in view.
    int sichtbar = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
      EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
      sichtbar += b.layout()->lineCount();
    }
    EXPECT_EQ(sichtbar, 22);
    EXPECT_LE(memo->document()->size().height() * memo->fontMetrics().lineSpacing(),
              memo->viewport()->height() + 0.0);
    // Typing changes nothing; Enter in the text closes the dialog.
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " Notiz");
    EXPECT_TRUE(memo->toPlainText().endsWith("rwk@example.org"));
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    if (d->isVisible()) d->close();
  });
  f.Form1.findChild<QAction*>("Info1")->trigger();
}

// The seam answers the program's boxes: a queued answer closes the next box
// before it is shown, whether or not the boxes are recorded.
TEST_F(Dialoge, MeldungenNehmenDieEingereihteAntwortOhneAnzeige) {
  meldungen_aufzeichnen(nullptr);
  meldung_naechste_antwort(QMessageBox::Ok);
  meldung_naechste_antwort(QMessageBox::Ok);
  EXPECT_EQ(meldung_offene_antworten(), 2);
  fehler_melden(nullptr, "erste");  // a box shown here would be an unexpected dialog
  EXPECT_EQ(meldung_offene_antworten(), 1);

  meldungen_aufzeichnen(&waechter_.meldungen);
  hinweis_melden(nullptr, "zweite");
  EXPECT_EQ(meldung_offene_antworten(), 0);
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Meldung");
  EXPECT_EQ(waechter_.meldungen[0].text, "zweite");
  EXPECT_EQ(waechter_.meldungen[0].icon, QMessageBox::Information);
  EXPECT_EQ(waechter_.meldungen[0].knoepfe, QMessageBox::Ok);
}
