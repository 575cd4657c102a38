#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "data/text_feld.h"
#include "store_laden.h"
#include "views/rangliste.h"

namespace {

// The exchange exactly as written, quadratic: the reference for the fast one.
std::vector<int32_t> austausch_wortwoertlich(const std::vector<int64_t>& schluessel) {
  std::vector<RangEintrag> e;
  for (std::size_t i = 0; i < schluessel.size(); ++i) e.push_back({static_cast<int32_t>(i), schluessel[i]});
  for (std::size_t i = 0; i < e.size(); ++i)
    for (std::size_t j = 0; j <= i; ++j)
      if (e[i].schluessel > e[j].schluessel) std::swap(e[i], e[j]);
  std::vector<int32_t> positionen;
  for (const auto& x : e) positionen.push_back(x.position);
  return positionen;
}

std::vector<int32_t> austausch_schnell(const std::vector<int64_t>& schluessel) {
  std::vector<RangEintrag> e;
  for (std::size_t i = 0; i < schluessel.size(); ++i) e.push_back({static_cast<int32_t>(i), schluessel[i]});
  austauschordnung(e);
  std::vector<int32_t> positionen;
  for (const auto& x : e) positionen.push_back(x.position);
  return positionen;
}

}  // namespace

TEST(Rangliste, AustauschordnungEqualKeysEndInTheExchangeOrder) {
  struct Fall {
    std::vector<int64_t> schluessel;
    std::vector<int32_t> erwartet;
  };
  const Fall faelle[] = {
      {{2, 2, 3}, {2, 1, 0}},
      {{3, 2, 2, 4}, {3, 0, 2, 1}},
      {{5, 5, 5}, {0, 1, 2}},
      {{1, 2, 3}, {2, 1, 0}},
      {{}, {}},
      {{7}, {0}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(austausch_schnell(f.schluessel), f.erwartet);
    EXPECT_EQ(austausch_wortwoertlich(f.schluessel), f.erwartet);
  }
}

TEST(Rangliste, AustauschordnungMatchesTheLiteralExchangeOnManyTies) {
  std::mt19937 zufall(4711);
  for (int lauf = 0; lauf < 440; ++lauf) {
    // Short runs of ties are lined up by insertion, runs of more than 1024 by counting.
    const bool lang = lauf >= 400;
    const int m = lang ? 1100 + static_cast<int>(zufall() % 900) : static_cast<int>(zufall() % 60);
    const int spanne = 1 + static_cast<int>(zufall() % (lang ? 2 : 6));  // few keys: long runs of ties
    std::vector<int64_t> schluessel(m);
    // Keys in a narrow band, and the same spread far apart (a band too wide to count).
    const int64_t abstand = lauf % 2 == 0 ? 100 : int64_t{1} << 40;
    for (auto& s : schluessel) s = static_cast<int64_t>(zufall() % spanne) * abstand + 35000;
    ASSERT_EQ(austausch_schnell(schluessel), austausch_wortwoertlich(schluessel)) << "Lauf " << lauf;
  }
}

TEST(Rangliste, SchnittSchluesselTruncatedHundredthsInExtendedPrecision) {
  struct Fall {
    int64_t ringe;
    int32_t kaempfe;
    int64_t schluessel;
  };
  const Fall faelle[] = {
      {21, 5, 419},  // double precision would give 420
      {1433, 4, 35825}, {1000, 3, 33333}, {380, 1, 38000}, {2227, 6, 37116}, {-7, 2, -350},
  };
  for (const Fall& f : faelle) EXPECT_EQ(schnitt_schluessel(f.ringe, f.kaempfe), f.schluessel) << f.ringe << "/" << f.kaempfe;
}

TEST(Rangliste, MannschaftsnameSuffixAndTrimmedClubName) {
  ASSERT_TRUE(store_laden(R"({"vereins_liste": [
      {"vereins_nr": 1, "vereins_name": "SV Tell"},
      {"vereins_nr": 2, "vereins_name": "SG Mühlbach   "},
      {"vereins_nr": 3, "vereins_name": "    "},
      {"vereins_nr": 4, "vereins_name": ""},
      {"vereins_nr": 1, "vereins_name": "Zweiter Eintrag"},
      {"vereins_nr": 5, "vereins_name": "Schützengilde Oberwaldbach"}]})"));
  struct Fall {
    long long nr;
    std::string name;  // UTF-8
  };
  const Fall faelle[] = {
      {10, ""},
      {11, "SV Tell I   "},
      {20, "SG Mühlbach     "},
      {23, "SG Mühlbach III "},
      {38, "  VIII"},
      {49, " IX  "},
      {61, ""},  // no club 6
      {-11, ""},
      {57, "Schützengilde Oberwaldbach VII "},
  };
  for (const Fall& f : faelle) EXPECT_EQ(nach_utf8(mannschaftsname(f.nr, aktuelles_verzeichnis())), f.name) << f.nr;
}

TEST(Rangliste, SummenTeamAndShooterTotals) {
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"akt_disziplin": 1},
      "mannschafts_erg_liste": [[], [
        {"mannschaft_nr": 11, "ringe": [370, 0, 365], "pluspunkte": [2, 0, 2], "minuspunkte": [0, 2, 0]},
        {"mannschaft_nr": 12}], []],
      "schuetz_erg_liste": [{"schuetzen_nr": 1001, "ringe": [[], [0, 380], []]}]})"));
  const MannschaftSummen a = mannschaft_summen(tav_win_daten.mannschafts_erg_liste[1][0]);
  EXPECT_EQ(a.ringe, 735);
  EXPECT_EQ(a.kaempfe, 2);
  EXPECT_EQ(a.pluspunkte, 4);
  EXPECT_EQ(a.minuspunkte, 2);
  EXPECT_FLOAT_EQ(a.schnitt, 367.5f);
  const MannschaftSummen b = mannschaft_summen(tav_win_daten.mannschafts_erg_liste[1][1]);
  EXPECT_EQ(b.kaempfe, 0);
  EXPECT_EQ(b.schnitt, 0.0f);
  const SchuetzeSummen s = schuetze_summen(tav_win_daten.schuetz_erg_liste[0], aktuelle_disziplin(tav_win_daten));
  EXPECT_EQ(s.ringe, 380);
  EXPECT_EQ(s.kaempfe, 1);
  EXPECT_EQ(s.schnitt, 380.0f);
}

TEST(Rangliste, KlassentabellePointsThenRingsThenSlotOrder) {
  // 12:4 with 735 rings, 12:4 with 740, 14:2, a slot without a team record,
  // and another 12:4 with 740 in a later slot.
  ASSERT_TRUE(store_laden(R"({
      "msch_klassen_liste": [[{"klassen_nr": 1, "mannschaft_nr": [11, 21, 31, 41, 51, 0]},
                              {"klassen_nr": 1, "mannschaft_nr": [11, 0, 0, 0, 0, 0]}], [], []],
      "mannschafts_erg_liste": [[
        {"mannschaft_nr": 11, "ringe": [735], "pluspunkte": [12], "minuspunkte": [4]},
        {"mannschaft_nr": 21, "ringe": [740], "pluspunkte": [12], "minuspunkte": [4]},
        {"mannschaft_nr": 31, "ringe": [700], "pluspunkte": [14], "minuspunkte": [2]},
        {"mannschaft_nr": 51, "ringe": [740], "pluspunkte": [12], "minuspunkte": [4]},
        {"mannschaft_nr": 21, "ringe": [999], "pluspunkte": [99]}], [], []]})"));
  EXPECT_EQ(klassentabelle_ordnen(1, aktuelles_verzeichnis()), (std::vector<int32_t>{31, 21, 51, 11}));
  EXPECT_TRUE(klassentabelle_ordnen(2, aktuelles_verzeichnis()).empty());
}

TEST(Rangliste, MannschaftenNachSchnittOnlyTeamsWithARoundInExchangeOrder) {
  ASSERT_TRUE(store_laden(R"({"mannschafts_erg_liste": [[
      {"mannschaft_nr": 11, "ringe": [740, 745]},
      {"mannschaft_nr": 12},
      {"mannschaft_nr": 14, "ringe": [742, 743]},
      {"mannschaft_nr": 13, "ringe": [750]},
      {"mannschaft_nr": 14, "ringe": [700]}], [], []]})"));
  // Keys: 74250, none, 74250, 75000, 70000; the greater key after the tie turns it.
  EXPECT_EQ(mannschaften_nach_schnitt_ordnen(aktuelles_verzeichnis()), (std::vector<int32_t>{3, 2, 0, 4}));
}

TEST(Rangliste, EinzelranglisteSelectionsFilterAndOrder) {
  ASSERT_TRUE(fixture_laden("views/einzel.json"));
  struct Fall {
    int runde, jahrgang, mindest;
    std::vector<int32_t> erwartet;
  };
  const Fall faelle[] = {
      {1, 0, 0, {2, 1, 0, 3}},     // round 1: 385, 385, 390, 380; the later 390 turns the tie
      {2, 0, 0, {2, 0, 3, 5}},     // round 2: 380, 0, 381, 380, -, 375
      {0, 0, 0, {2, 1, 0, 3, 5}},  // by average, at least one round
      {0, 0, 1, {2, 0, 3}},        // at least two rounds
      {0, 0, 2, {0}},              // at least three rounds
      {0, 2, 0, {2, 0}},           // age class index 1; the result without shooter record drops out
      {0, 1, 0, {1, 3}},           // age class index 0: the first shooter record of 12001 counts
      {0, 0, -1, {}},             // no minimum selected
      {1, -1, 0, {}},             // no age class selected
      {-1, 0, 0, {}},             // no round selected
      {11, 0, 0, {}},             // round outside the list
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(einzelrangliste_ordnen(f.runde, f.jahrgang, f.mindest, aktuelles_verzeichnis()), f.erwartet)
        << f.runde << " " << f.jahrgang << " " << f.mindest;
}

TEST(Rangliste, EinzelranglisteNoDisciplineRanksNobody) {
  ASSERT_TRUE(fixture_laden("views/einzel.json"));
  tav_win_daten.kopfdaten.akt_disziplin = 3;
  EXPECT_TRUE(einzelrangliste_ordnen(1, 0, 0, aktuelles_verzeichnis()).empty());
  EXPECT_TRUE(mannschaften_nach_schnitt_ordnen(aktuelles_verzeichnis()).empty());
}

TEST(Rangliste, EinzelranglisteRanksMoreThanAThousandResults) {
  // No id ends in 000 and every round-1 result is positive, so all 2,500 take
  // part; 300 ring values make runs of about eight ties.
  TavWinDaten store;
  std::vector<int64_t> ringe_runde1;
  for (int i = 1; i <= 2500; ++i) {
    auto erg = leerer_satz<tav_win_schuetz_erg>();
    erg.schuetzen_nr = 1000 * (1 + i / 900) + 1 + i % 900;
    erg.ringe[0][0] = static_cast<int16_t>(100 + i % 300);
    ringe_runde1.push_back(erg.ringe[0][0]);
    store.schuetz_erg_liste.anhaengen(erg);
  }
  tav_win_daten = store;
  const std::vector<int32_t> rangliste = einzelrangliste_ordnen(1, 0, 0, aktuelles_verzeichnis());
  ASSERT_EQ(rangliste.size(), 2500u);
  // Best first: nobody ranks above a result with more rings in the round.
  for (std::size_t k = 1; k < rangliste.size(); ++k)
    ASSERT_GE(ringe_runde1.at(rangliste[k - 1]), ringe_runde1.at(rangliste[k]))
        << "Platz " << k << " (Position " << rangliste[k - 1] << ") vor Platz " << k + 1 << " (Position "
        << rangliste[k] << ")";
  // Among equal rings, the order the exchange as written leaves.
  const std::vector<int32_t> erwartet = austausch_wortwoertlich(ringe_runde1);
  const auto [ist, soll] = std::mismatch(rangliste.begin(), rangliste.end(), erwartet.begin());
  EXPECT_TRUE(ist == rangliste.end()) << "erster Unterschied auf Platz " << (ist - rangliste.begin()) + 1
                                      << ": Position " << *ist << " statt " << *soll << " ("
                                      << ringe_runde1.at(*ist) << " statt " << ringe_runde1.at(*soll) << " Ringe)";
}

TEST(Rangliste, EinzelNachSchnittFromRowsRanksAsFromTheRecords) {
  // Club totals, rings that sum to nothing, negative rings, repeated ids and
  // many ties: the rows must give the ranking of the records in every discipline.
  std::mt19937 zufall(815);
  TavWinDaten store;
  for (int i = 0; i < 3000; ++i) {
    auto erg = leerer_satz<tav_win_schuetz_erg>();
    erg.schuetzen_nr = static_cast<int32_t>(1000 * (1 + zufall() % 40) + zufall() % 60);
    for (auto& disziplin : erg.ringe)
      for (auto& ringe : disziplin) {
        const unsigned art = zufall() % 10;
        ringe = static_cast<int16_t>(art < 3 ? 0 : art == 3 ? -static_cast<int>(zufall() % 50) : 330 + zufall() % 70);
      }
    store.schuetz_erg_liste.anhaengen(erg);
  }
  std::vector<ErgebnisZeile> zeilen(store.schuetz_erg_liste.size());
  for (std::size_t p = 0; p < zeilen.size(); ++p) {
    zeilen[p].schuetzen_nr = store.schuetz_erg_liste[p].schuetzen_nr;
    std::memcpy(zeilen[p].ringe, store.schuetz_erg_liste[p].ringe, sizeof zeilen[p].ringe);
  }
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    const std::vector<int32_t> erwartet = einzelrangliste_ordnen(0, 0, 0, Verzeichnis(store, d));
    EXPECT_GT(erwartet.size(), 1000u);
    EXPECT_LT(erwartet.size(), zeilen.size());
    EXPECT_EQ(einzel_nach_schnitt_ordnen(zeilen, d), erwartet) << d;
  }
  EXPECT_TRUE(einzel_nach_schnitt_ordnen(zeilen, 3).empty());
}
