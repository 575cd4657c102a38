// The course of a shooter and a team, checked against what the tabs show of
// the league as it stood after each round; and its page.
#include <gtest/gtest.h>

#include <algorithm>

#include "liga_runden.h"
#include "print/aufzeichnung.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
#include "views/formatiert.h"

using namespace liga_runden;

namespace {

// Gives an average eight places and two decimals, as in the tab cells, so 384 becomes "  384.00"
// and the values can be compared as text.
std::string schnitt_text(float schnitt) { return formatiert("%8.2f", static_cast<double>(schnitt)); }

}  // namespace

// Two ways to the same numbers must agree: the course computed from the full league, and the tabs
// filled round by round. Discipline 1 is left out because the demo league has no rounds there.
TEST(Verlauf, SchuetzeEveryShooterMatchesTheIndividualTabRoundByRound) {
  const TavWinDaten liga = demo_liga();
  for (const int d : {0, 2}) {
    SCOPED_TRACE(d);
    const int n = letzte_runde(liga, d);
    ASSERT_EQ(n, 4);
    // Per round: the tab of that round (rings) and the tab by average of the
    // league as it stood after it (average, rank).
    std::vector<std::map<int, std::vector<std::string>>> runde_zeilen, schnitt_zeilen;
    // Here r counts from 0, while einzel and vor_runde are given r + 1. The argument 0 to einzel
    // selects the table by average instead of a single round.
    for (int r = 0; r < n; ++r) {
      Tabs runde(liga, d);
      runde.einzel(r + 1);
      runde_zeilen.push_back(runde.einzel_zeilen());
      Tabs stand(vor_runde(liga, r + 1), d);
      stand.einzel(0);
      schnitt_zeilen.push_back(stand.einzel_zeilen());
    }
    int gepruefte_ergebnisse = 0;
    for (const auto& erg : liga.schuetz_erg_liste) {
      const SchuetzenVerlauf v = schuetzen_verlauf(liga, d, erg.schuetzen_nr);
      ASSERT_TRUE(v.gefunden);
      ASSERT_EQ(v.runden.size(), static_cast<std::size_t>(n));
      for (int r = 0; r < n; ++r) {
        SCOPED_TRACE(std::to_string(erg.schuetzen_nr) + " Kampf " + std::to_string(r + 1));
        const SchuetzenRunde& runde = v.runden[static_cast<std::size_t>(r)];
        const int32_t nr = erg.schuetzen_nr;
        const auto zeile = runde_zeilen[static_cast<std::size_t>(r)].find(nr);
        // A round with 0 rings was not shot and is not looked up in that round's tab. Its average
        // is still checked below, since it carries the earlier rounds on.
        if (runde.ringe > 0) {
          ASSERT_NE(zeile, runde_zeilen[static_cast<std::size_t>(r)].end());
          EXPECT_EQ(zeile->second[5], formatiert("%5d", runde.ringe));
          ++gepruefte_ergebnisse;
        }
        const auto schnitt = schnitt_zeilen[static_cast<std::size_t>(r)].find(nr);
        // Until the first result there is nothing to average, so the shooter must be missing from
        // the average tab and have no place. From then on a place is required in each round, also
        // in one that was not shot.
        if (runde.kaempfe == 0) {
          EXPECT_EQ(schnitt, schnitt_zeilen[static_cast<std::size_t>(r)].end());
          EXPECT_FALSE(runde.platz.has_value());
          continue;
        }
        ASSERT_NE(schnitt, schnitt_zeilen[static_cast<std::size_t>(r)].end());
        EXPECT_EQ(schnitt->second[5], schnitt_text(runde.schnitt));
        EXPECT_EQ(schnitt->second[6], formatiert("%8d", runde.kaempfe));
        ASSERT_TRUE(runde.platz.has_value());
        EXPECT_EQ(schnitt->second[0], std::to_string(*runde.platz));
      }
    }
    // Guards against an empty pass: if the league held hardly any results, the comparisons above
    // would be skipped and the test would still succeed.
    EXPECT_GT(gepruefte_ergebnisse, 40);
  }
}

TEST(Verlauf, SchuetzeTeamAndClassOfEachRound) {
  const TavWinDaten liga = demo_liga();
  const SchuetzenVerlauf v = schuetzen_verlauf(liga, 0, 101001);
  ASSERT_TRUE(v.gefunden);
  EXPECT_EQ(v.name, "Vogel, Sabine");
  EXPECT_EQ(v.verein, "SV Tell Altenbach");
  EXPECT_EQ(v.disziplin, "Luftgewehr");
  // Round 3 was not shot: no team, no class.
  ASSERT_EQ(v.runden.size(), 4u);
  for (const SchuetzenRunde& r : v.runden) {
    EXPECT_EQ(r.mannschaft, r.kampf == 3 ? "" : "SV Tell Altenbach I") << r.kampf;
    EXPECT_EQ(r.klasse, r.kampf == 3 ? "" : "A") << r.kampf;
  }
  // A missed round leaves the running values as they were: after round 3 there are still two
  // results, with the average of round 2.
  EXPECT_EQ(v.runden[2].kaempfe, 2);
  EXPECT_FLOAT_EQ(v.runden[2].schnitt, v.runden[1].schnitt);
}

// An unknown number or a discipline outside 0 to 2 is answered with gefunden false. Calls with 5
// and -1 must therefore be caught before they are used as an index.
TEST(Verlauf, SchuetzeUnknownShooterOrDiscipline) {
  const TavWinDaten liga = demo_liga();
  EXPECT_FALSE(schuetzen_verlauf(liga, 0, 999999).gefunden);
  EXPECT_FALSE(schuetzen_verlauf(liga, 5, 101001).gefunden);
  EXPECT_FALSE(mannschafts_verlauf(liga, 0, 9999).gefunden);
  EXPECT_FALSE(mannschafts_verlauf(liga, -1, 1011).gefunden);
  EXPECT_EQ(letzte_runde(liga, 1), 0);
}

TEST(Verlauf, MannschaftPlacesAreTheClassTableAfterEachRound) {
  const TavWinDaten liga = demo_liga();
  for (const auto& m : liga.mannschafts_erg_liste[0]) {
    const MannschaftsVerlauf v = mannschafts_verlauf(liga, 0, m.mannschaft_nr);
    ASSERT_TRUE(v.gefunden);
    ASSERT_EQ(v.runden.size(), 4u);
    EXPECT_EQ(v.mannschaften_in_klasse, 4);
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(std::to_string(m.mannschaft_nr) + " Kampf " + std::to_string(r + 1));
      const MannschaftsRunde& runde = v.runden[static_cast<std::size_t>(r)];
      EXPECT_EQ(runde.ringe, m.ringe[r]);
      EXPECT_EQ(runde.plus, m.pluspunkte[r]);
      EXPECT_EQ(runde.minus, m.minuspunkte[r]);
      // The team tables tab of the league after round r: the team's row among its class's rows.
      Tabs tabs(vor_runde(liga, r + 1), 0);
      // The place is counted from the rows on screen. A row with zeilenmarke 1 starts a new class
      // and sets the count back to 0, and each other row adds one until the name matches. A team
      // in the third row below its class heading thus gets place 3.
      int platz = 0;
      bool in_klasse = false;
      for (std::size_t z = 0; z < tabs.e.ListView1.zeilen.size(); ++z) {
        if (tabs.e.ListView1.zeilen[z].zeilenmarke == 1) {
          if (in_klasse) break;
          platz = 0;
          continue;
        }
        ++platz;
        std::string name = tabs.e.ListView1.zelle(z, 1);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (name == v.name) {
          in_klasse = true;
          break;
        }
      }
      ASSERT_TRUE(in_klasse);
      ASSERT_TRUE(runde.platz.has_value());
      EXPECT_EQ(*runde.platz, platz);
    }
  }
}

// The courses of all teams at once are the course of each team, also where
// an id repeats (the first record counts) or a team's class is not listed.
TEST(Verlauf, MannschaftAllTeamsAtOnceEqualEachTeam) {
  TavWinDaten liga = demo_liga();
  // This is a copy, not a reference, so changing it leaves the first record alone. Its single ring
  // in round 1 makes the courses differ if the second record were used by mistake.
  auto doppelt = liga.mannschafts_erg_liste[0][0];
  doppelt.ringe[0] = 1;
  liga.mannschafts_erg_liste[0].anhaengen(doppelt);
  liga.mannschafts_erg_liste[0][1].klassen_nr = 77;
  for (const int d : {0, 2}) {
    const std::vector<MannschaftsVerlauf> alle = mannschafts_verlaeufe(liga, d);
    // Builds the expected order: each id once, at its first appearance, leaving out ids up to 10.
    // The results in alle are matched to it by position, so a different order fails as well.
    std::vector<int32_t> ids;
    for (const auto& m : liga.mannschafts_erg_liste[d])
      if (m.mannschaft_nr > 10 && std::find(ids.begin(), ids.end(), m.mannschaft_nr) == ids.end())
        ids.push_back(m.mannschaft_nr);
    ASSERT_EQ(alle.size(), ids.size());
    ASSERT_GT(alle.size(), 3u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE(std::to_string(d) + "/" + std::to_string(ids[i]));
      const MannschaftsVerlauf einzeln = mannschafts_verlauf(liga, d, ids[i]);
      const MannschaftsVerlauf& v = alle[i];
      EXPECT_EQ(v.gefunden, einzeln.gefunden);
      EXPECT_EQ(v.mannschaft_nr, einzeln.mannschaft_nr);
      EXPECT_EQ(v.name, einzeln.name);
      EXPECT_EQ(v.klasse, einzeln.klasse);
      EXPECT_EQ(v.disziplin, einzeln.disziplin);
      EXPECT_EQ(v.mannschaften_in_klasse, einzeln.mannschaften_in_klasse);
      ASSERT_EQ(v.runden.size(), einzeln.runden.size());
      for (std::size_t r = 0; r < v.runden.size(); ++r) {
        EXPECT_EQ(v.runden[r].kampf, einzeln.runden[r].kampf);
        EXPECT_EQ(v.runden[r].ringe, einzeln.runden[r].ringe);
        EXPECT_EQ(v.runden[r].plus, einzeln.runden[r].plus);
        EXPECT_EQ(v.runden[r].minus, einzeln.runden[r].minus);
        EXPECT_EQ(v.runden[r].platz, einzeln.runden[r].platz);
      }
    }
  }
  EXPECT_TRUE(mannschafts_verlaeufe(liga, -1).empty());
}

TEST(Verlauf, DruckShooterPageHasChartAndTable) {
  // The store tav_win_daten is shared and keeps its content after a test, so each print test loads
  // the demo league again before it computes a course.
  tav_win_daten = demo_liga();
  const SchuetzenVerlauf v = schuetzen_verlauf(tav_win_daten, 0, 101001);
  Aufzeichnung a(4800, 6600);
  verlauf_drucken(a, tav_win_daten, Druckdatum{1, 2, 2027}, v);
  EXPECT_EQ(a.seiten(), 1);
  EXPECT_EQ(a.beendete_jobs(), 1);
  std::vector<std::string> texte;
  for (const auto& op : a.operationen())
    if (op.art == Druckoperation::Art::text) texte.push_back(op.text);
  EXPECT_NE(std::find(texte.begin(), texte.end(), "Verlauf Vogel, Sabine"), texte.end());
  std::vector<int> geschossen;
  for (const SchuetzenRunde& r : v.runden) {
    // A round that was not shot gets no marker and no ring number, but its average must still be
    // printed.
    if (r.ringe > 0) {
      geschossen.push_back(r.ringe);
      EXPECT_NE(std::find(texte.begin(), texte.end(), formatiert("%5d", r.ringe)), texte.end()) << r.kampf;
    }
    EXPECT_NE(std::find(texte.begin(), texte.end(), schnitt_text(r.schnitt)), texte.end()) << r.kampf;
  }
  // The ring markers, drawn as squares in round order, then the legend's:
  // a higher result sits higher on the page.
  std::vector<int> kreuz_y;
  const auto& ops = a.operationen();
  const auto linie = [](const Druckoperation& op) { return op.art == Druckoperation::Art::linie; };
  // Slides a window of four lines over the drawing and looks for a closed square: top to the
  // right, right side down, bottom back, left side up. A top from (100,50) to (110,50) gives seite
  // 10 and a centre at y 55. Writing i + 3 < size() avoids the wrap that size() - 3 would have on
  // a short list.
  for (std::size_t i = 0; i + 3 < ops.size(); ++i) {
    const Druckoperation &oben = ops[i], &rechts = ops[i + 1], &unten = ops[i + 2], &links = ops[i + 3];
    if (!linie(oben) || !linie(rechts) || !linie(unten) || !linie(links)) continue;
    const int seite = oben.x2 - oben.x1;
    if (seite > 0 && oben.y1 == oben.y2 && rechts.x1 == oben.x2 && rechts.x2 == oben.x2 && rechts.y1 == oben.y1 &&
        rechts.y2 == oben.y1 + seite && unten.x2 == oben.x1 && unten.y1 == rechts.y2 && links.x2 == oben.x1 &&
        links.y2 == oben.y1)
      kreuz_y.push_back(oben.y1 + seite / 2);
  }
  // The one extra marker is the legend's. It is drawn last, so the first entries of kreuz_y line
  // up with geschossen by index.
  ASSERT_EQ(kreuz_y.size(), geschossen.size() + 1);
  // Each pair is compared. Since y grows downwards, the better result needs the smaller y, and
  // equal results are left open.
  for (std::size_t i = 0; i < geschossen.size(); ++i)
    for (std::size_t j = 0; j < geschossen.size(); ++j)
      if (geschossen[i] > geschossen[j]) {
        EXPECT_LT(kreuz_y[i], kreuz_y[j]) << i << " " << j;
      }
}

// The rings axis runs between round numbers and spans at least 20 rings:
// a dip of four rings is a dip, not a fall across the chart. Its title says
// what it counts, as the team's says "Platz".
TEST(Verlauf, RingachseMitRundenZahlenUndMindestspanne) {
  tav_win_daten = demo_liga();
  SchuetzenVerlauf v = schuetzen_verlauf(tav_win_daten, 0, 101001);
  ASSERT_TRUE(v.gefunden);
  // These results span only 6 rings, from 381 to 387, so the minimum span of 20 has to take
  // effect. The average of 384 set below lies inside that range and cannot widen the axis.
  const int ringe[] = {385, 381, 384, 387};
  v.runden.resize(4);
  for (int r = 0; r < 4; ++r) {
    v.runden[r].kampf = r + 1;
    v.runden[r].ringe = ringe[r];
    v.runden[r].kaempfe = r + 1;
    v.runden[r].schnitt = 384.0f;
  }
  Aufzeichnung a(4800, 6600);
  verlauf_drucken(a, tav_win_daten, Druckdatum{1, 2, 2027}, v);
  std::vector<int> achse;
  bool titel = false;
  // The table prints ring numbers with five places too, so the font size of 9 points is needed to
  // pick out the axis values.
  for (const auto& op : a.operationen()) {
    if (op.art != Druckoperation::Art::text) continue;
    titel = titel || op.text == "Ringe";
    // The axis values: right-aligned numbers of five places.
    if (op.text.size() == 5 && op.text.find_first_not_of(" 0123456789") == std::string::npos && op.punkte == 9)
      achse.push_back(std::stoi(op.text));
  }
  EXPECT_TRUE(titel);
  ASSERT_GE(achse.size(), 3u);
  const auto [kleinster, groesster] = std::minmax_element(achse.begin(), achse.end());
  // The axis must be wide enough and also enclose the lowest and the highest result; a span of 20
  // in the wrong place would fail the next two checks.
  EXPECT_GE(*groesster - *kleinster, 20);
  EXPECT_LE(*kleinster, 381);
  EXPECT_GE(*groesster, 387);
  for (const int wert : achse) EXPECT_EQ(wert % 5, 0) << wert;
}

TEST(Verlauf, DruckTeamPageHasTheFirstPlaceOnTop) {
  tav_win_daten = demo_liga();
  const MannschaftsVerlauf v = mannschafts_verlauf(tav_win_daten, 0, 1011);
  Aufzeichnung a(4800, 6600);
  verlauf_drucken(a, tav_win_daten, Druckdatum{1, 2, 2027}, v);
  // The value -1 means the label was not found, which the checks for at least 0 catch before the
  // two heights are compared. The class has four teams, so the labels run from " 1." to " 4.", and
  // the first place needs the smaller y to be on top.
  int y_erster = -1, y_letzter = -1;
  bool klasse = false, platz_titel = false;
  for (const auto& op : a.operationen()) {
    if (op.art != Druckoperation::Art::text) continue;
    if (op.text == " 1.") y_erster = op.y1;
    if (op.text == " 4.") y_letzter = op.y1;
    klasse = klasse || op.text == "Klasse A, Luftgewehr";
    platz_titel = platz_titel || op.text == "Platz";
  }
  EXPECT_TRUE(klasse);
  EXPECT_TRUE(platz_titel);
  ASSERT_GE(y_erster, 0);
  ASSERT_GE(y_letzter, 0);
  EXPECT_LT(y_erster, y_letzter);
}
