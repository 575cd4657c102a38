// Copies and page order made by the program for devices that make none.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "druck_hilfen.h"
#include "print/aufzeichnung.h"
#include "print/druck_ausgaben.h"
#include "print/mehrfachdruck.h"
#include "store_laden.h"

namespace {

// Three pages; page 2 switches to bold 20 pt, page 3 back to normal, so a
// page drawn out of order shows whether it kept its own settings.
void drei_seiten(Leinwand& l) {
  l.schriftart_setzen("Times New Roman");
  l.schriftgroesse_setzen(10);
  l.fett_setzen(false);
  l.druck_beginnen();
  l.text(1, 1, "S1");
  l.linie(0, 0, 5, 5);
  l.neue_seite();
  l.fett_setzen(true);
  l.schriftgroesse_setzen(20);
  l.text(2, 2, "S2");
  l.neue_seite();
  l.fett_setzen(false);
  l.schriftgroesse_setzen(10);
  l.text(3, 3, "S3");
  l.druck_beenden();
}

// The page texts in printed order, "S2" standing for the second page.
std::vector<std::string> seitenfolge(const Aufzeichnung& a) {
  std::vector<std::string> aus;
  for (const auto& op : texte(a)) aus.push_back(op.text);
  return aus;
}

}  // namespace

TEST(Mehrfachdruck, CopiesAndOrderAsChosen) {
  struct Fall {
    Kopienwahl wahl;
    std::vector<std::string> folge;
  };
  const Fall faelle[] = {
      {{1, true, false}, {"S1", "S2", "S3"}},
      {{2, true, false}, {"S1", "S2", "S3", "S1", "S2", "S3"}},
      {{2, false, false}, {"S1", "S1", "S2", "S2", "S3", "S3"}},
      {{1, true, true}, {"S3", "S2", "S1"}},
      {{2, true, true}, {"S3", "S2", "S1", "S3", "S2", "S1"}},
      {{3, false, true}, {"S3", "S3", "S3", "S2", "S2", "S2", "S1", "S1", "S1"}},
      {{0, true, false}, {"S1", "S2", "S3"}},  // no copy count is one copy
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.wahl.anzahl << " sortiert " << f.wahl.sortiert << " rückwärts " << f.wahl.rueckwaerts);
    Aufzeichnung a(4800, 6600);
    Mehrfachdruck m(a, f.wahl);
    drei_seiten(m);
    EXPECT_EQ(seitenfolge(a), f.folge);
    EXPECT_EQ(a.seiten(), static_cast<int>(f.folge.size()));
    EXPECT_EQ(a.beendete_jobs(), 1);
    // Every page is on a page of its own and keeps the settings it was drawn with.
    const auto t = texte(a);
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].seite, static_cast<int>(i) + 1);
      EXPECT_EQ(t[i].fett, t[i].text == "S2") << i;
      EXPECT_EQ(t[i].punkte, t[i].text == "S2" ? 20 : 10) << i;
      EXPECT_EQ(t[i].schrift, "Times New Roman");
    }
  }
}

TEST(Mehrfachdruck, SecondCopyOfARealPrintoutIsTheFirst) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  const Druckdatum datum{7, 3, 2004};
  Aufzeichnung einmal(4800, 6600);
  druck_mannschaftstabellen(einmal, tav_win_daten, datum);
  ASSERT_GT(einmal.seiten(), 0);

  Aufzeichnung zweimal(4800, 6600);
  Mehrfachdruck m(zweimal, {2, true, false});
  druck_mannschaftstabellen(m, tav_win_daten, datum);
  ASSERT_EQ(zweimal.seiten(), 2 * einmal.seiten());
  ASSERT_EQ(zweimal.operationen().size(), 2 * einmal.operationen().size());
  const std::size_t n = einmal.operationen().size();
  for (std::size_t i = 0; i < 2 * n; ++i) {
    const Druckoperation& soll = einmal.operationen()[i % n];
    const Druckoperation& ist = zweimal.operationen()[i];
    EXPECT_EQ(ist.seite, soll.seite + (i < n ? 0 : einmal.seiten())) << i;
    EXPECT_EQ(ist.text, soll.text) << i;
    EXPECT_EQ(std::tie(ist.x1, ist.y1, ist.x2, ist.y2, ist.punkte, ist.fett, ist.schrift),
              std::tie(soll.x1, soll.y1, soll.x2, soll.y2, soll.punkte, soll.fett, soll.schrift)) << i;
  }
}

TEST(Mehrfachdruck, AJobThatNeverBeganPrintsNothing) {
  Aufzeichnung a(4800, 6600);
  Mehrfachdruck m(a, {3, true, false});
  m.text(1, 1, "vorher");
  m.druck_beenden();
  EXPECT_TRUE(a.operationen().empty());
  EXPECT_EQ(a.beendete_jobs(), 0);
}
