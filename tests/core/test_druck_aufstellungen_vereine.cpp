// The team line-ups and club results printouts.
#include <gtest/gtest.h>

#include "bedienung/speicher_elemente.h"
#include "data/text_feld.h"
#include "druck_hilfen.h"
#include "print/druck_anzeige.h"
#include "print/druck_ausgaben.h"
#include "store_laden.h"
#include "views/auswahl_texte.h"

namespace {

const Druckdatum datum{7, 3, 2004};

// Collects the y of each text that starts exactly at x, so one column can be checked as a list of
// rows. The page is not looked at: on a printout of several pages the positions of all pages end
// up in one list.
std::vector<int> zeilen_y(const Aufzeichnung& a, int x) {
  std::vector<int> ys;
  for (const auto& op : texte(a))
    if (op.x1 == x) ys.push_back(op.y1);
  return ys;
}

}  // namespace

// The expected positions are built from two units. The x unit is a hundredth of the width, 48
// here, so 624 is 13 units and 2640 is 55. The y unit is the row height of 101: rows step 1361,
// 1462, 1563, 1664, and the larger gaps are one and a half rows cut to 151.
TEST(DruckAufstellungenVereine, AufstellungenPairingBlock) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Aufzeichnung a(4800, 6600);
  // The round is a zero-based index while the title counts from one, so 2 prints as "Wettkampf Nr.
  // 3". The last argument is the index of the class.
  druck_mannschaftsaufstellungen(a, tav_win_daten, datum, 2, 0);
  // Head: y0 151, y1 302, y2 453, class at 604, names line 5 lines below.
  EXPECT_EQ(text_op(a, "Mannschaftsaufstellungen vom Wettkampf Nr. 3 am 29.10.2026").y1, 302);
  EXPECT_EQ(text_op(a, "Luftgewehr").y1, 453);
  EXPECT_EQ(text_op(a, "Klasse A").y1, 604);
  EXPECT_EQ(text_op(a, "Klasse A").punkte, 13);
  const Druckoperation heim = text_op(a, "SV Tell I   ");
  const Druckoperation gast = text_op(a, "SG Mühlbach I   ");
  EXPECT_EQ(std::vector<int>({heim.x1, heim.y1, heim.punkte}), std::vector<int>({624, 1109, 13}));
  EXPECT_EQ(std::vector<int>({gast.x1, gast.y1, gast.punkte}), std::vector<int>({2640, 1109, 13}));
  // Places 1 to 4, the sum block, then the fifth place; a shooter without
  // result record (12005) prints number and name only.
  EXPECT_EQ(zeilen_y(a, 15 * 48), std::vector<int>({1361, 1462, 1563, 1664, 1966}));
  // A row holds the home side's number, name and rings, then the same three for the guest, all at
  // one y.
  EXPECT_EQ(zeile(a, 1, 1361), std::vector<std::string>({"12001", "Meier, Anna", "   92", "13001", "Roth, Paul", "   90"}));
  EXPECT_EQ(zeile(a, 1, 1966), std::vector<std::string>({"12005", "Ernst, Ida"}));
  // The sums stand 151 below the fourth place (1664 + 151 = 1815), and the fifth place another 151
  // below them at 1966, so its rings are set apart from the total.
  EXPECT_EQ(zeile(a, 1, 1815), std::vector<std::string>({"  365", "  360"}));
  EXPECT_EQ(text_op(a, "  365").x1, 43 * 48);
  EXPECT_EQ(text_op(a, "  360").x1, 85 * 48);
  const auto l = linien(a);
  // An assertion that ends the test, because the checks below index into the list.
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(std::vector<int>({l[0].x1, l[0].y1, l[0].x2, l[0].y2}), std::vector<int>({528, 1260, 4560, 1260}));
  // The short rules lie 25 above the sums at 1815 and run from 42 to 48 units, and from 84 to 90,
  // over the totals that start at 43 and 85.
  EXPECT_EQ(std::vector<int>({l[1].x1, l[1].y1, l[1].x2, l[1].y2}), std::vector<int>({2016, 1790, 2304, 1790}));
  EXPECT_EQ(std::vector<int>({l[2].x1, l[2].y1, l[2].x2, l[2].y2}), std::vector<int>({4032, 1790, 4320, 1790}));
  EXPECT_EQ(std::vector<int>({l[3].x1, l[3].y1, l[3].x2, l[3].y2}), std::vector<int>({2544, 1109, 2544, 2572}));
  // The pairing against no team is not printed; the date is in 10 points.
  EXPECT_TRUE(text_op(a, "BSV Eiche I   ").text.empty());
  EXPECT_EQ(text_op(a, "07/03/2004").punkte, 10);
}

namespace {
// The outer lists are disciplines, and the inner index 0 is an empty first round, so the data is
// only reached with round index 1. Of the six teams paired there, only 11 has a result record,
// which lets one block show a side with a total beside a side without.
constexpr const char* drei_paarungen = R"({"kopfdaten": {"disziplin_name": ["LG", "", ""]},
    "vereins_liste": [{"vereins_nr": 1, "vereins_name": "Eins"}, {"vereins_nr": 2, "vereins_name": "Zwei"}],
    "msch_klassen_liste": [[{"klassen_nr": 1, "klassen_name": "A"}], [], []],
    "mannschafts_erg_liste": [[{"mannschaft_nr": 11, "ringe": [0, 1100],
        "schuetzen_nr": [[], [1001, 1002, 1003, 1004]]}], [], []],
    "gegner_liste": [[{"begegnung": [[], [[11, 21], [12, 22], [13, 23]]]}], [], []]})";
}

TEST(DruckAufstellungenVereine, AufstellungenThreePairingsThreeLinesApartAndEmptyPlaces) {
  ASSERT_TRUE(store_laden(drei_paarungen));
  Aufzeichnung a(4800, 6600);
  druck_mannschaftsaufstellungen(a, tav_win_daten, datum, 1, 0);
  // Names lines 604 + 5v, then every 14.5v + 3v of the block.
  EXPECT_EQ(zeilen_y(a, 13 * 48), std::vector<int>({1109, 2875, 4641}));
  EXPECT_EQ(zeilen_y(a, 55 * 48), std::vector<int>({1109, 2875, 4641}));
  // Four shooters, unknown to the shooter list: numbers only; the team
  // without record (21) prints no total; the last block ends above the footer.
  EXPECT_EQ(zeilen_y(a, 15 * 48), std::vector<int>({1361, 1462, 1563, 1664}));
  // The only total is that of team 11, the home side of the first block; the guest column at 85
  // units stays empty.
  EXPECT_EQ(zeilen_y(a, 43 * 48), std::vector<int>({1815}));
  EXPECT_TRUE(zeilen_y(a, 85 * 48).empty());
  // A block is 1463 high, as the dividing rule from 1109 to 2572 shows in the pairing test. The
  // third one starts at 4641 and so ends near 6104, still on the first page.
  EXPECT_EQ(a.seiten(), 1);
  EXPECT_TRUE(nichts_ueber_dem_fuss(a));
}

TEST(DruckAufstellungenVereine, AufstellungenNoMatchingClassPrintsHeadAndFooterOnly) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  // An index past the end of the class list and the "nothing selected" index must behave alike.
  for (int klasse : {7, -1}) {
    Aufzeichnung a(4800, 6600);
    druck_mannschaftsaufstellungen(a, tav_win_daten, datum, 0, klasse);
    EXPECT_EQ(texte(a).size(), 3u + 3u);
    // Nothing printed: the date keeps 13 points.
    EXPECT_EQ(text_op(a, "07/03/2004").punkte, 13);
  }
  // No round selected: no date text, no blocks.
  Aufzeichnung a(4800, 6600);
  // The title number is the index plus one, so -1 gives "Nr. 0", and the title ends after "am "
  // because there is no date to add.
  druck_mannschaftsaufstellungen(a, tav_win_daten, datum, -1, 0);
  // A text that is not found comes back with page 0 and an empty text, so a page other than 0
  // means it was drawn.
  EXPECT_NE(text_op(a, "Mannschaftsaufstellungen vom Wettkampf Nr. 0 am ").seite, 0);
  EXPECT_TRUE(text_op(a, "Klasse A").text.empty());
}

TEST(DruckAufstellungenVereine, AufstellungenDuplicateClassNumbersContinueOnAFurtherPage) {
  ASSERT_TRUE(store_laden(drei_paarungen));
  // This must be a copy: through a reference, the renaming below would change the first class too.
  // The copy keeps class number 1, so index 0 selects both entries and the same three pairings are
  // printed twice.
  auto zweite = tav_win_daten.msch_klassen_liste[0][0];
  feld_setzen(zweite.klassen_name, "A2");
  tav_win_daten.msch_klassen_liste[0].anhaengen(zweite);
  Aufzeichnung a(4800, 6600);
  druck_mannschaftsaufstellungen(a, tav_win_daten, datum, 1, 0);
  EXPECT_EQ(a.seiten(), 2);
  EXPECT_TRUE(nichts_ueber_dem_fuss(a));
  // The second class starts the new page below the same head lines.
  EXPECT_EQ(text_op(a, "Klasse A2").seite, 2);
  EXPECT_EQ(text_op(a, "Klasse A2").y1, 604);
  int koepfe = 0;
  // Each match adds one, so the sum counts the pages that repeat the discipline line at its head
  // position.
  for (const auto& op : texte(a)) koepfe += op.text == "LG" && op.y1 == 453;
  EXPECT_EQ(koepfe, 2);
}

// A width of 4700 is chosen because the cell step of 4.5 units is then not whole: 211.5, cut to
// 211. The tenth cell lands at 2491 + 9 * 211 = 4390, where multiplying first would give 4394. At
// 48 units the step is exactly 216 and both ways agree.
TEST(DruckAufstellungenVereine, VereineCellsAtAccumulatedPositions) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Aufzeichnung a(4700, 6600);  // u = 47
  druck_vereinsergebnisse(a, tav_win_daten, datum, "   12   SV Tell", 0);
  const int y = text_op(a, " 12001").y1;
  std::vector<int> xs;
  // Cells start at 53 units; the limit leaves out the number, name and age class in front of them.
  for (const auto& op : texte(a))
    if (op.y1 == y && op.x1 >= 53 * 47) xs.push_back(op.x1);
  EXPECT_EQ(xs, std::vector<int>({2491, 2702, 2913, 3124, 3335, 3546, 3757, 3968, 4179, 4390}));
}

TEST(DruckAufstellungenVereine, VereineHeadAndFilters) {
  // The thousands of a shooter number name the club: 12001 belongs to 12, but 112001 to 112,
  // although it ends in the same digits. 12002 has no result record.
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"disziplin_name": ["LG", "", ""], "jahrgangsklasse_name": ["Herren"]},
      "vereins_liste": [{"vereins_nr": 12, "vereins_name": "SV Tell"}],
      "schuetzen_liste": [{"schuetzen_nr": 12001, "name": "Meier"}, {"schuetzen_nr": 112001, "name": "Fremd"},
                          {"schuetzen_nr": 12002, "name": "Ohne"}, {"schuetzen_nr": 12003, "name": "Wechsel"}],
      "schuetz_erg_liste": [
        {"schuetzen_nr": 12001, "ringe": [[385, 0, 379, 370]], "mannschaft": [[1, 1, 0, 2]],
         "reserve": [[0, 0, 1, 0]], "klassen_name": [["A", "", "B"]]},
        {"schuetzen_nr": 112001, "ringe": [[300]]},
        {"schuetzen_nr": 12003, "ringe": [[360, 361, 362]], "mannschaft": [[1, 1, 2]]}]})"));
  struct Fall {
    int filter;
    const char* zeile;
    std::vector<std::string> meier;
    std::vector<std::string> wechsel;
  };
  // A shooter whose rounds are all filtered out still gets a row, made of ten dots.
  const std::vector<std::string> punkte(10, ".");
  auto mit = [&](std::vector<std::string> anfang) {
    anfang.resize(10, ".");
    return anfang;
  };
  // In round 2 Meier is in team 1 but has 0 rings. The ring filters therefore show a dot there,
  // while filter 3 shows " 1", since it goes by the team number alone. Filter 2 keeps only round
  // 3, the reserve round. An index of -1 prints the same as 0.
  const Fall faelle[] = {
      {0, "Alle Ring-Ergebnisse", mit({"385", ".", "379", "370"}), mit({"360", "361", "362"})},
      {1, "Ring-Ergebnisse der Mannschaftsschützen", mit({"385", ".", ".", "370"}), mit({"360", "361", "362"})},
      {2, "Ring-Ergebnisse der Reserveschützen", mit({".", ".", "379"}), punkte},
      {3, "Mannschaft-Nummern", mit({" 1", " 1", ".", " 2"}), mit({" 1", " 1", " 2"})},
      {4, "Mannschafts-Klassen", mit({"A", ".", "B"}), punkte},
      // 1, 1, reserve, 2: the reserve round breaks the chain; 1, 1, 2 changes.
      {5, "Mannschaftsschützen mit Mannschaftswechsel", punkte, mit({" 1", " 1", " 2"})},
      {-1, "Alle Ring-Ergebnisse", mit({"385", ".", "379", "370"}), mit({"360", "361", "362"})},
  };
  for (const Fall& f : faelle) {
    Aufzeichnung a(4800, 6600);
    druck_vereinsergebnisse(a, tav_win_daten, datum, "   12   SV Tell", f.filter);
    // Head: club at y1 302, subtitle 453, rule 756, filter line 857, rule 958, rows from 1059.
    EXPECT_EQ(text_op(a, "SV Tell").y1, 302);
    EXPECT_EQ(text_op(a, "Einzelergebnisse  LG").y1, 453);
    EXPECT_EQ(text_op(a, f.zeile).y1, 857) << f.filter;
    auto zeile_1 = zeile(a, 1, 1059);
    auto zeile_2 = zeile(a, 1, 1160);
    // Three leading columns plus ten rounds; the slices below rely on this size.
    ASSERT_EQ(zeile_1.size(), 13u);
    ASSERT_EQ(zeile_2.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(zeile_1.begin(), zeile_1.begin() + 3),
              std::vector<std::string>({" 12001", "Meier", "Herren"}));
    EXPECT_EQ(std::vector<std::string>(zeile_1.begin() + 3, zeile_1.end()), f.meier) << f.filter;
    EXPECT_EQ(std::vector<std::string>(zeile_2.begin() + 3, zeile_2.end()), f.wechsel) << f.filter;
    // A shooter without result record and one of another club print no row.
    EXPECT_TRUE(zeile(a, 1, 1261).empty());
  }
}

TEST(DruckAufstellungenVereine, VereineUnknownClubAndManyShooters) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  {
    Aufzeichnung a(4800, 6600);
    // An empty selector text names no club, so both the name line and the first row stay empty.
    druck_vereinsergebnisse(a, tav_win_daten, datum, "", 0);
    EXPECT_TRUE(zeile(a, 1, 302).empty());
    EXPECT_TRUE(zeile(a, 1, 1059).empty());
  }
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"disziplin_name": ["LG", "", ""]},
      "vereins_liste": [{"vereins_nr": 7, "vereins_name": "Gross"}]})"));
  // A row needs a shooter record and a result record, so both are appended under the same number.
  for (int i = 1; i <= 60; ++i) {
    auto s = leerer_satz<tav_win_schuetzen_daten>();
    s.schuetzen_nr = 7000 + i;
    tav_win_daten.schuetzen_liste.anhaengen(s);
    auto e = leerer_satz<tav_win_schuetz_erg>();
    e.schuetzen_nr = 7000 + i;
    e.ringe[0][0] = static_cast<int16_t>(300 + i);
    tav_win_daten.schuetz_erg_liste.anhaengen(e);
  }
  Aufzeichnung a(4800, 6600);
  druck_vereinsergebnisse(a, tav_win_daten, datum, "    7   Gross", 0);
  // 51 rows on the first page and 9 on the second. The 51st sits at 1059 + 50 * 101 = 6109.
  EXPECT_EQ(a.seiten(), 2);
  EXPECT_TRUE(nichts_ueber_dem_fuss(a));
  // 51 rows fit between 10.5v and the footer rule; the rest continues under the same head.
  EXPECT_EQ(text_op(a, "  7051").seite, 1);
  EXPECT_EQ(text_op(a, "  7052").seite, 2);
  EXPECT_EQ(text_op(a, "  7052").y1, 1059);
  int koepfe = 0;
  for (const auto& op : texte(a)) koepfe += op.text == "Gross" && op.y1 == 302;
  EXPECT_EQ(koepfe, 2);
}

// The club selector writes signed numbers ("%5d"); the printout and the
// printer dialog's title must read club -5 back as -5, as the tab does, not
// as club 0 with the shooters below 1000.
TEST(DruckAufstellungenVereine, VereineAClubWithANegativeNumberPrintsItsOwnShooters) {
  // Shooter 7 has no thousands and so belongs to club 0, while -5001 belongs to club -5. If the
  // sign were lost in reading the entry, the wrong one of the two would be printed.
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"disziplin_name": ["LG", "", ""]},
      "vereins_liste": [{"vereins_nr": 0, "vereins_name": "Null"}, {"vereins_nr": -5, "vereins_name": "Minus"}],
      "schuetzen_liste": [{"schuetzen_nr": 7, "name": "Nullmann"}, {"schuetzen_nr": -5001, "name": "Minusmann"}],
      "schuetz_erg_liste": [{"schuetzen_nr": 7, "ringe": [[90], [], []]},
                            {"schuetzen_nr": -5001, "ringe": [[80], [], []]}]})"));
  // The number is padded to five places with the sign inside them, followed by three blanks and
  // the name. The printout gets this same text, so writing and reading are tested together.
  const std::string eintrag = vereins_eintrag(tav_win_daten.vereins_liste[1]);
  EXPECT_EQ(eintrag, "   -5   Minus");
  Aufzeichnung a(4800, 6600);
  druck_vereinsergebnisse(a, tav_win_daten, datum, eintrag, 0);
  EXPECT_EQ(text_op(a, "Minus").seite, 1);
  EXPECT_EQ(text_op(a, " -5001").seite, 1);
  // Page 0 means not drawn: neither club 0 nor its shooter may appear.
  EXPECT_EQ(text_op(a, "Nullmann").seite, 0);
  EXPECT_EQ(text_op(a, "Null").seite, 0);

  SpeicherElemente e;
  e.ComboBoxVereine.eintraege = {vereins_eintrag(tav_win_daten.vereins_liste[0]), eintrag};
  // Selects the second entry, club -5, so a title naming "Null" would show that the sign was
  // dropped here too.
  e.ComboBoxVereine.index = 1;
  EXPECT_EQ(druckdialog_titel(Tab::vereine, tav_win_daten, e.elemente()), "Rundwettkampfschützen Minus drucken");
}
