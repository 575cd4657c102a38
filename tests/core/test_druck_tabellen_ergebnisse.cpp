// The team tables and team results printouts.
#include <gtest/gtest.h>

#include "data/text_feld.h"
#include "druck_hilfen.h"
#include "print/druck_ausgaben.h"
#include "store_laden.h"

namespace {

const Druckdatum datum{7, 3, 2004};
constexpr const char* kopf = R"({"kopfdaten": {"bezeichnung": "Kreisliga", "disziplin_name": ["LG", "", ""],
    "anz_disziplinen": 1}, "termine": {"saison": ["2026/27", "", ""]}})";

void klasse_anhaengen(uint16_t nr, const std::string& name, std::vector<int16_t> teams) {
  auto k = leerer_satz<tav_win_msch_klassen_daten>();
  k.klassen_nr = nr;
  feld_setzen(k.klassen_name, name);
  for (std::size_t i = 0; i < teams.size(); ++i) k.mannschaft_nr[i] = teams[i];
  tav_win_daten.msch_klassen_liste[0].anhaengen(k);
}

void mannschaft_anhaengen(int16_t nr, int16_t klasse, std::vector<int16_t> ringe, int16_t plus = 0,
                          int16_t minus = 0) {
  auto m = leerer_satz<tav_win_mannschafts_erg>();
  m.mannschaft_nr = nr;
  m.klassen_nr = klasse;
  for (std::size_t i = 0; i < ringe.size(); ++i) m.ringe[i] = ringe[i];
  m.pluspunkte[0] = plus;
  m.minuspunkte[0] = minus;
  tav_win_daten.mannschafts_erg_liste[0].anhaengen(m);
}

int anzahl_seiten_texte(const Aufzeichnung& a, const std::string& text) {
  int n = 0;
  for (const auto& op : texte(a)) n += op.text == text;
  return n;
}

}  // namespace

TEST(DruckTabellenErgebnisse, TabellenRowsOfTheLeftAndRightHalf) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Aufzeichnung a(4800, 6600);
  druck_mannschaftstabellen(a, tav_win_daten, datum);
  // Table top 272 + 2v = 474; pair top 474 + v/2 = 524; rows from floor(524 + 1.2v) = 645.
  const Druckoperation klasse_a = text_op(a, "Klasse A");
  EXPECT_EQ(std::vector<int>({klasse_a.x1, klasse_a.y1, klasse_a.punkte}), std::vector<int>({384, 524, 10}));
  EXPECT_TRUE(klasse_a.fett);
  EXPECT_EQ(text_op(a, "Klasse B").x1, 56 * 48);
  EXPECT_EQ(zeile(a, 1, 645), std::vector<std::string>({"SV Tell I   ", "  4", ":", "  2", "   735", "   367.5",
                                                        "SV Tell II  ", "  4", ":", "  2", "  1057", "   352.3"}));
  std::vector<int> xs;
  for (const auto& op : texte(a))
    if (op.y1 == 645) xs.push_back(op.x1);
  EXPECT_EQ(xs, std::vector<int>({480, 1440, 1560, 1584, 1824, 2112, 2784, 3744, 3864, 3888, 4128, 4416}));
  EXPECT_FALSE(text_op(a, "SV Tell I   ").fett);

  // Third class alone under a second rule half a line below the lower half;
  // the divider ends half a line below its last row.
  const auto l = linien(a);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(std::vector<int>({l[0].x1, l[0].y1, l[0].x2, l[0].y2}), std::vector<int>({288, 474, 4656, 474}));
  EXPECT_EQ(l[1].y1, 847 + 101 + 50);
  EXPECT_EQ(text_op(a, "Klasse C").y1, 998 + 50);
  EXPECT_EQ(std::vector<int>({l[2].x1, l[2].y1, l[2].x2, l[2].y2}), std::vector<int>({2544, 474, 2544, 1320}));
}

TEST(DruckTabellenErgebnisse, TabellenMissingRecordsLeaveNoGapAndNoRingsAverageZero) {
  ASSERT_TRUE(store_laden(kopf));
  klasse_anhaengen(1, "A", {501, 5, 502, 503});
  mannschaft_anhaengen(5, 1, {300}, 9);  // a non-team id ranked first
  mannschaft_anhaengen(501, 1, {}, 2);
  mannschaft_anhaengen(503, 1, {370, 0, 365}, 1);
  Aufzeichnung a(4800, 6600);
  druck_mannschaftstabellen(a, tav_win_daten, datum);
  EXPECT_EQ(zeile(a, 1, 645), std::vector<std::string>({"  2", ":", "  0", "     0", "     0.0"}));
  EXPECT_EQ(zeile(a, 1, 746), std::vector<std::string>({"  1", ":", "  0", "   735", "   367.5"}));
  EXPECT_TRUE(zeile(a, 1, 847).empty());
}

TEST(DruckTabellenErgebnisse, TabellenPairWhoseLeftClassHasNoTeam) {
  ASSERT_TRUE(store_laden(kopf));
  klasse_anhaengen(1, "X", {});
  klasse_anhaengen(2, "Y", {501});
  klasse_anhaengen(3, "Z1", {});
  klasse_anhaengen(4, "Z2", {});
  klasse_anhaengen(5, "W", {502});
  mannschaft_anhaengen(501, 2, {370});
  mannschaft_anhaengen(502, 5, {360});
  Aufzeichnung a(4800, 6600);
  druck_mannschaftstabellen(a, tav_win_daten, datum);
  // The right class opens its pair under a rule at the table top, like a left one.
  const auto l = linien(a);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].y1, 474);
  EXPECT_EQ(text_op(a, "Klasse Y").x1, 56 * 48);
  EXPECT_EQ(text_op(a, "Klasse Y").y1, 524);
  EXPECT_EQ(zeile(a, 1, 645).size(), 5u);  // no club, no name
  // The empty pair takes no space; the next pair follows half a line below.
  EXPECT_EQ(l[1].y1, 746 + 50);
  EXPECT_EQ(text_op(a, "Klasse W").x1, 8 * 48);
  EXPECT_EQ(text_op(a, "Klasse W").y1, 796 + 50);
  EXPECT_EQ(std::vector<int>({l[2].y1, l[2].y2}), std::vector<int>({474, 967 + 101 + 50}));
  EXPECT_TRUE(text_op(a, "Klasse Z1").text.empty());
}

TEST(DruckTabellenErgebnisse, TabellenManyClassesContinueOnAFurtherPage) {
  ASSERT_TRUE(store_laden(kopf));
  for (int k = 0; k < 20; ++k) {
    std::vector<int16_t> teams;
    for (int t = 1; t <= 6; ++t) {
      const auto nr = static_cast<int16_t>((100 + k) * 10 + t);
      teams.push_back(nr);
      mannschaft_anhaengen(nr, static_cast<int16_t>(k + 1), {static_cast<int16_t>(300 + t)});
    }
    klasse_anhaengen(static_cast<uint16_t>(k + 1), "K" + std::to_string(k + 1), teams);
  }
  Aufzeichnung a(4800, 6600);
  druck_mannschaftstabellen(a, tav_win_daten, datum);
  EXPECT_EQ(a.seiten(), 2);
  EXPECT_TRUE(nichts_ueber_dem_fuss(a));
  EXPECT_EQ(anzahl_seiten_texte(a, "Mannschaftstabellen LG"), 2);
  // Every class once, with all its six rows on the page of its heading.
  for (int k = 1; k <= 20; ++k) {
    const Druckoperation h = text_op(a, "Klasse K" + std::to_string(k));
    ASSERT_NE(h.seite, 0) << k;
    int zeilen = 0;
    for (const auto& op : texte(a))
      if (op.seite == h.seite && op.text == ":" && op.x1 == h.x1 + 24 * 48 + 24 && op.y1 > h.y1 &&
          op.y1 <= h.y1 + 121 + 5 * 101)
        ++zeilen;
    EXPECT_EQ(zeilen, 6) << k;
  }
  // Page 2 starts its tables at the same top, with a divider of its own.
  int teiler = 0;
  for (const auto& op : linien(a))
    if (op.x1 == 53 * 48 && op.x2 == 53 * 48 && op.y1 == 474) ++teiler;
  EXPECT_EQ(teiler, 2);
}

TEST(DruckTabellenErgebnisse, ErgebnisseRankedFormRanksAndBlanks) {
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"bezeichnung": "Kreisliga", "disziplin_name": ["LG", "", ""]},
      "vereins_liste": [{"vereins_nr": 50, "vereins_name": "SV Nord"}],
      "msch_klassen_liste": [[{"klassen_nr": 1, "klassen_name": "A"}], [], []],
      "mannschafts_erg_liste": [[
        {"mannschaft_nr": 501, "klassen_nr": 1, "ringe": [381, 380]},
        {"mannschaft_nr": 502, "klassen_nr": 9, "ringe": [379, 379, 380, 379]},
        {"mannschaft_nr": 503, "klassen_nr": 1, "ringe": [380, 381]}], [], []]})"));
  Aufzeichnung a(4800, 6600);
  druck_mannschaftsergebnisse(a, tav_win_daten, datum, 0);
  // Heads at y = 474 + v/3, the rule a line below, rows from 474 + 33 + 101 + 50.
  EXPECT_EQ(text_op(a, "Nr.").x1, 11 * 48);
  EXPECT_EQ(text_op(a, "Nr.").y1, 507);
  EXPECT_EQ(text_op(a, "Nr.").punkte, 8);
  EXPECT_EQ(zeile(a, 1, 658), std::vector<std::string>({"SV Nord I   ", "A", "  380.50", "   1"}));
  EXPECT_EQ(zeile(a, 1, 759), std::vector<std::string>({"SV Nord III ", "A", "  380.50"}));
  // A team whose class is unknown prints no class.
  EXPECT_EQ(zeile(a, 1, 860), std::vector<std::string>({"SV Nord II  ", "  379.25", "   3"}));
  EXPECT_EQ(text_op(a, "   3").x1, 10 * 48);
  // One column: no divider, only the head rules and the footer's.
  EXPECT_EQ(linien(a).size(), 4u);
}

TEST(DruckTabellenErgebnisse, ErgebnisseSecondColumnAndFurtherPage) {
  for (int teams : {60, 120}) {
    ASSERT_TRUE(store_laden(kopf));
    for (int t = 0; t < teams; ++t) mannschaft_anhaengen(static_cast<int16_t>(1001 + t * 10), 1, {static_cast<int16_t>(400 - t)});
    Aufzeichnung a(4800, 6600);
    druck_mannschaftsergebnisse(a, tav_win_daten, datum, -1);
    EXPECT_TRUE(nichts_ueber_dem_fuss(a));
    // Team 56 heads the second column at the first row's height.
    const Druckoperation r56 = text_op(a, "  56");
    EXPECT_EQ(std::vector<int>({r56.seite, r56.x1, r56.y1}), std::vector<int>({1, 58 * 48, 658}));
    EXPECT_EQ(text_op(a, "  55").y1, 658 + 54 * 101);
    int koepfe = 0;
    for (const auto& op : texte(a))
      if (op.text == "Nr." && op.seite == 1) koepfe += op.x1 == 59 * 48 && op.y1 == 507;
    EXPECT_EQ(koepfe, 1);
    // The divider runs from the table top to the first column's bottom.
    int teiler = 0;
    for (const auto& op : linien(a))
      if (op.x1 == 55 * 48 && op.seite == 1) teiler += op.y1 == 474 && op.y2 == 658 + 55 * 101;
    EXPECT_EQ(teiler, 1);
    if (teams == 120) {
      EXPECT_EQ(a.seiten(), 2);
      const Druckoperation r111 = text_op(a, " 111");
      EXPECT_EQ(std::vector<int>({r111.seite, r111.x1, r111.y1}), std::vector<int>({2, 10 * 48, 658}));
      EXPECT_EQ(text_op(a, " 120").y1, 658 + 9 * 101);
    } else {
      EXPECT_EQ(a.seiten(), 1);
      EXPECT_EQ(text_op(a, "  60").y1, 658 + 4 * 101);
    }
  }
}

TEST(DruckTabellenErgebnisse, ErgebnisseRoundFormPairings) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Aufzeichnung a(4800, 6600);
  druck_mannschaftsergebnisse(a, tav_win_daten, datum, 3);
  EXPECT_EQ(text_op(a, "Mannschaftsergebnisse Luftgewehr vom Wettkampf Nr. 3 am 29.10.2026").x1, 13 * 48);
  // Class block: rule at 474, then pairings from 474 + v/2.
  EXPECT_EQ(zeile(a, 1, 524),
            std::vector<std::string>({"Klasse A", "SV Tell I   ", "- SG Mühlbach I   ", "365", "-", "360"}));
  // Rings of 0 or less print "_____"; a team without record prints none.
  EXPECT_EQ(zeile(a, 1, 625), std::vector<std::string>({"BSV Eiche I   ", "- ", "_____", "-"}));
  EXPECT_EQ(zeile(a, 1, 726), std::vector<std::string>({"- ", "-"}));
  std::vector<int> xs;
  for (const auto& op : texte(a))
    if (op.y1 == 524) xs.push_back(op.x1);
  EXPECT_EQ(xs, std::vector<int>({15 * 48, 31 * 48, 50 * 48, 72 * 48, 77 * 48, 79 * 48}));
  // The next class block starts half a line below the third pairing.
  EXPECT_EQ(text_op(a, "Klasse B").y1, 726 + 101 + 50 + 50);
}

TEST(DruckTabellenErgebnisse, ErgebnisseRoundFormManyClassesContinue) {
  ASSERT_TRUE(store_laden(kopf));
  for (int k = 0; k < 20; ++k) {
    klasse_anhaengen(static_cast<uint16_t>(k + 1), "K" + std::to_string(k + 1), {});
    auto g = leerer_satz<tav_win_gegner_daten>();
    g.begegnung[0][0] = {static_cast<int16_t>(1001 + k * 10), static_cast<int16_t>(2001 + k * 10)};
    tav_win_daten.gegner_liste[0].anhaengen(g);
  }
  Aufzeichnung a(4800, 6600);
  druck_mannschaftsergebnisse(a, tav_win_daten, datum, 1);
  EXPECT_EQ(a.seiten(), 2);
  EXPECT_TRUE(nichts_ueber_dem_fuss(a));
  for (int k = 1; k <= 20; ++k) EXPECT_NE(text_op(a, "Klasse K" + std::to_string(k)).seite, 0) << k;
  EXPECT_EQ(text_op(a, "Klasse K15").seite, 2);
  EXPECT_EQ(text_op(a, "Klasse K15").y1, 524);
}
