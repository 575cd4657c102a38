// Comparing two states of a league: a round later, corrections, other leagues.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

#include "data/text_feld.h"
#include "liga_runden.h"
#include "vergleich/liga_stand.h"
#include "vergleich/liga_vergleich.h"
#include "vergleich/vergleich_ausgabe.h"
#include "views/rangliste.h"

using namespace liga_runden;

namespace {

// Takes both states by value, so capturing works on copies and callers can pass const data. The
// result has to stand on its own, since the copies and the captured states are gone once the
// function returns.
LigaVergleich vergleichen(TavWinDaten alt, TavWinDaten neu) {
  return ligen_vergleichen(liga_stand_erfassen(alt), liga_stand_erfassen(neu));
}

// Searches by slot, not by position, because unchanged disciplines are not listed. nullptr means
// there is no entry, which callers assert against first. The pointer leads into v, so v must be a
// named object that outlives it.
const DisziplinVergleich* disziplin(const LigaVergleich& v, int slot) {
  for (const auto& d : v.disziplinen)
    if (d.slot == slot) return &d;
  return nullptr;
}

}  // namespace

TEST(LigaVergleich, ARoundLaterListsExactlyThatRoundsResults) {
  const TavWinDaten neu = demo_liga();
  // The index is zero-based: 3 takes out round 4, which the result then calls kampf 4.
  const TavWinDaten alt = vor_runde(neu, 3);
  const LigaVergleich v = vergleichen(alt, neu);
  ASSERT_TRUE(v.gleiche_liga);
  EXPECT_FALSE(v.gleich());
  // front() is evaluated only when the check fails, and then the list has an element; on an empty
  // list the call would be undefined.
  EXPECT_TRUE(v.weiteres.empty()) << v.weiteres.front();
  EXPECT_TRUE(v.schuetzen_neu.empty());
  EXPECT_TRUE(v.schuetzen_weg.empty());

  for (const int slot : {0, 2}) {
    SCOPED_TRACE(slot);
    const DisziplinVergleich* d = disziplin(v, slot);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->neue_kaempfe, std::vector<int>{4});

    // Every team and shooter result of round 4, each once, as new; nothing else.
    std::set<int32_t> mannschaften, schuetzen;
    for (const auto& m : neu.mannschafts_erg_liste[slot])
      if (m.ringe[3] > 0) mannschaften.insert(static_cast<int32_t>(m.mannschaft_nr));
    for (const auto& e : neu.schuetz_erg_liste)
      if (e.ringe[slot][3] > 0) schuetzen.insert(static_cast<int32_t>(e.schuetzen_nr));
    ASSERT_FALSE(schuetzen.empty());
    std::set<int32_t> gelistet;
    for (const auto& m : d->mannschaftsergebnisse) {
      EXPECT_EQ(m.kampf, 4);
      EXPECT_FALSE(m.alt.has_value());
      ASSERT_TRUE(m.neu.has_value());
      EXPECT_GT(m.neu->ringe, 0);
      gelistet.insert(static_cast<int32_t>(m.mannschaft_nr));
    }
    EXPECT_EQ(gelistet, mannschaften);
    // The sets above swallow duplicates and would still match if a team were listed twice.
    // Comparing the sizes rules that out.
    EXPECT_EQ(d->mannschaftsergebnisse.size(), mannschaften.size());
    gelistet.clear();
    for (const auto& e : d->einzelergebnisse) {
      EXPECT_EQ(e.kampf, 4);
      EXPECT_FALSE(e.alt.has_value());
      EXPECT_TRUE(e.neu.has_value());
      gelistet.insert(static_cast<int32_t>(e.schuetzen_nr));
    }
    EXPECT_EQ(gelistet, schuetzen);
    EXPECT_EQ(d->einzelergebnisse.size(), schuetzen.size());
  }
}

namespace {

// Each shooter on either tab by average: listed exactly when the tab's rank
// moved, with both ranks.
void moves_wie_die_tabs(const TavWinDaten& alt, const TavWinDaten& neu, int slot) {
  // Takes the individual tab as the reference. The rows of both states are looked up by shooter
  // number, and each shooter found in either is checked both ways: listed if the rank differs,
  // absent if it does not. A failing ASSERT leaves only this helper, not the test that called it.
  SCOPED_TRACE(slot);
  const LigaVergleich v = vergleichen(alt, neu);
  Tabs tab_alt(alt, slot);
  tab_alt.einzel(0);
  const auto zeilen_alt = tab_alt.einzel_zeilen();
  Tabs tab_neu(neu, slot);
  tab_neu.einzel(0);
  const auto zeilen_neu = tab_neu.einzel_zeilen();

  const DisziplinVergleich* d = disziplin(v, slot);
  ASSERT_NE(d, nullptr);
  std::map<int32_t, const SchnittAenderung*> gelistet;
  for (const auto& s : d->einzel_schnitt) gelistet[s.schuetzen_nr] = &s;
  ASSERT_FALSE(gelistet.empty());
  // The union of both tabs, so that a shooter who has a row in only one of the two states is
  // checked as well.
  std::set<int> alle;
  for (const auto& [nr, z] : zeilen_alt) alle.insert(nr);
  for (const auto& [nr, z] : zeilen_neu) alle.insert(nr);
  std::size_t bewegt = 0;
  for (const int nr : alle) {
    const auto a = zeilen_alt.find(nr);
    const auto n = zeilen_neu.find(nr);
    // Column 0 holds the rank. A shooter without a row gets the dash, so entering or leaving the
    // ranking counts as a changed rank like any other.
    const std::string rang_alt = a != zeilen_alt.end() ? a->second[0] : "–";
    const std::string rang_neu = n != zeilen_neu.end() ? n->second[0] : "–";
    const auto g = gelistet.find(nr);
    if (rang_alt == rang_neu) {
      EXPECT_EQ(g, gelistet.end()) << nr;
      continue;
    }
    ++bewegt;
    ASSERT_NE(g, gelistet.end()) << nr;
    EXPECT_EQ(g->second->platz_alt ? std::to_string(*g->second->platz_alt) : "–", rang_alt) << nr;
    EXPECT_EQ(g->second->platz_neu ? std::to_string(*g->second->platz_neu) : "–", rang_neu) << nr;
  }
  // Each moved shooter was found in the map above, so an equal map size leaves no room for an
  // entry without a move. The equal vector size shows that no shooter is listed twice, which the
  // map would have hidden.
  EXPECT_EQ(gelistet.size(), bewegt);
  EXPECT_EQ(d->einzel_schnitt.size(), bewegt);
}

// The demo league with every result of one shooter in discipline 0 withdrawn.
TavWinDaten ohne_ergebnisse(TavWinDaten daten, std::size_t position) {
  for (auto& ringe : daten.schuetz_erg_liste[position].ringe[0]) ringe = 0;
  return daten;
}

}  // namespace

TEST(LigaVergleich, MovesAreTheRanksTheIndividualTabShows) {
  const TavWinDaten neu = demo_liga();
  const TavWinDaten alt = vor_runde(neu, 3);
  for (const int slot : {0, 2}) moves_wie_die_tabs(alt, neu, slot);
}

TEST(LigaVergleich, ShootersLeavingAndEnteringTheRankingAreMoves) {
  const TavWinDaten demo = demo_liga();
  // Position 1 picks the shooter, and the number is read from the same position further down. The
  // pair is compared in both directions, so a rank disappears once and appears once.
  const TavWinDaten ohne = ohne_ergebnisse(demo, 1);
  {
    SCOPED_TRACE("zurückgezogen");
    moves_wie_die_tabs(demo, ohne, 0);
  }
  {
    SCOPED_TRACE("wieder da");
    moves_wie_die_tabs(ohne, demo, 0);
  }
  // The shooter whose results went is listed with the old rank and none.
  const LigaVergleich v = vergleichen(demo, ohne);
  const DisziplinVergleich* d = disziplin(v, 0);
  ASSERT_NE(d, nullptr);
  const int32_t nr = demo.schuetz_erg_liste[1].schuetzen_nr;
  const auto s = std::find_if(d->einzel_schnitt.begin(), d->einzel_schnitt.end(),
                              [nr](const SchnittAenderung& e) { return e.schuetzen_nr == nr; });
  ASSERT_NE(s, d->einzel_schnitt.end());
  EXPECT_TRUE(s->platz_alt.has_value());
  EXPECT_FALSE(s->platz_neu.has_value());
  // The name must be filled although the shooter has no rank in the new state, so it cannot depend
  // on the new ranking alone.
  EXPECT_FALSE(s->name.empty());
}

TEST(LigaVergleich, EqualStatesAreEqual) {
  const TavWinDaten daten = demo_liga();
  const LigaVergleich v = vergleichen(daten, daten);
  EXPECT_TRUE(v.gleich());
  EXPECT_EQ(vergleich_text(v), "Keine Änderungen.\n");
  const auto j = nlohmann::json::parse(vergleich_json(v));
  EXPECT_EQ(j["gleiche_liga"], true);
  EXPECT_TRUE(j["disziplinen"].empty());
}

TEST(LigaVergleich, SelectionsAndTrailingBlanksAreNoChange) {
  const TavWinDaten alt = demo_liga();
  TavWinDaten neu = alt;
  // What is selected for display is kept in the same data but is no part of the league's results,
  // so changing it must leave the comparison equal.
  neu.kopfdaten.akt_disziplin = 2;
  neu.kopfdaten.akt_kampf[0] = 1;
  feld_setzen(neu.vereins_liste[0].vereins_name, feld_text(alt.vereins_liste[0].vereins_name) + "  ");
  for (auto& runde : neu.schuetz_erg_liste[5].klassen_name[0]) feld_setzen(runde, feld_text(runde) + "   ");
  EXPECT_TRUE(vergleichen(alt, neu).gleich());
}

TEST(LigaVergleich, ACorrectionShowsOldAndNew) {
  const TavWinDaten alt = demo_liga();
  TavWinDaten neu = alt;
  // Index 1 is round 2. The team gets one ring more and the shooter two fewer, so the checks below
  // cannot confuse one change with the other.
  neu.mannschafts_erg_liste[0][0].ringe[1] = static_cast<int16_t>(alt.mannschafts_erg_liste[0][0].ringe[1] + 1);
  neu.schuetz_erg_liste[0].ringe[0][1] = static_cast<int16_t>(alt.schuetz_erg_liste[0].ringe[0][1] - 2);
  const LigaVergleich v = vergleichen(alt, neu);
  const DisziplinVergleich* d = disziplin(v, 0);
  ASSERT_NE(d, nullptr);
  // Round 2 has results in both states, so a changed value does not make it a new round.
  EXPECT_TRUE(d->neue_kaempfe.empty());
  ASSERT_EQ(d->mannschaftsergebnisse.size(), 1u);
  const MannschaftsAenderung& m = d->mannschaftsergebnisse[0];
  EXPECT_EQ(m.kampf, 2);
  EXPECT_EQ(m.mannschaft_nr, alt.mannschafts_erg_liste[0][0].mannschaft_nr);
  ASSERT_TRUE(m.alt && m.neu);
  EXPECT_EQ(m.alt->ringe, alt.mannschafts_erg_liste[0][0].ringe[1]);
  EXPECT_EQ(m.neu->ringe, m.alt->ringe + 1);
  ASSERT_EQ(d->einzelergebnisse.size(), 1u);
  // neu is an optional compared with a number; an empty one would be unequal, so it needs no check
  // of its own.
  EXPECT_EQ(d->einzelergebnisse[0].neu, *d->einzelergebnisse[0].alt - 2);

  const std::string text = vergleich_text(v);
  const std::string ringe = std::to_string(m.alt->ringe);
  EXPECT_NE(text.find(ringe + " Ringe, 2:0 Punkte → " + std::to_string(m.alt->ringe + 1) + " Ringe, 2:0 Punkte"),
            std::string::npos)
      << text;
  const auto j = nlohmann::json::parse(vergleich_json(v));
  const auto& jm = j["disziplinen"][0]["mannschaftsergebnisse"][0];
  EXPECT_EQ(jm["alt"]["ringe"], m.alt->ringe);
  EXPECT_EQ(jm["neu"]["ringe"], m.alt->ringe + 1);
  EXPECT_EQ(jm["neu"]["plus"], 2);
  EXPECT_EQ(jm["mannschaft"], "SV Tell Altenbach I");
  EXPECT_EQ(j["disziplinen"][0]["einzelergebnisse"][0]["alt"], *d->einzelergebnisse[0].alt);
  // The shooter's name outlives the two states it was taken from.
  const std::string name(d->einzelergebnisse[0].name);
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(j["disziplinen"][0]["einzelergebnisse"][0]["name"], name);
  EXPECT_NE(text.find(name), std::string::npos) << text;
}

TEST(LigaVergleich, WrittenInPiecesAsWhole) {
  // Enough lines that the stream gets the text in several pieces.
  LigaVergleich v;
  const std::string name = "Müller, Jörg";
  DisziplinVergleich d;
  d.name = "Luftgewehr";
  d.neue_kaempfe = {4, 5};
  for (int i = 0; i < 5000; ++i) {
    // i = 0 gives round 1, shooter 100001, no old value and 380 rings, which is the line searched
    // for below. The missing value is printed as a dash.
    d.einzelergebnisse.push_back({i % 10 + 1, 100001 + i, name, std::nullopt, 380 - i % 50});
    // Each shooter moves up one rank; the last, i = 4999, goes from 5001 to 5000, the value looked
    // up in the JSON below.
    d.einzel_schnitt.push_back({100001 + i, name, i + 2, i + 1});
  }
  d.mannschaftsergebnisse.push_back({4, 7, "SV Tell I", MannschaftsErgebnis{1450, 2, 0}, MannschaftsErgebnis{1451, 2, 0}});
  // A second discipline of other sizes: the stream gets the later parts formatted aside.
  DisziplinVergleich d2 = d;
  d2.name = "Luftpistole";
  // Shrinks the copy only: d keeps its 5000 entries, because d2 was taken from it by value. The
  // copy also has to be made before d is moved into v.
  d2.einzelergebnisse.resize(1200);
  d2.tabellen.push_back({"A", 11, "SV Tell I", 2, 1});
  v.disziplinen.push_back(std::move(d));
  v.disziplinen.push_back(std::move(d2));
  v.schuetzen_neu = {106099};
  v.schuetzen_neu_namen = {"Neu, Nina"};

  const std::string text = vergleich_text(v);
  // Makes sure the text really is large; with a short one, the comparison with the stream would
  // say little about writing in pieces.
  ASSERT_GT(text.size(), 200000u);
  EXPECT_NE(text.find("    Kampf Nr.  1  100001 Müller, Jörg               – → 380\n"), std::string::npos);
  EXPECT_NE(text.find("    Kampf Nr.  4  SV Tell I                      1450 Ringe, 2:0 Punkte → 1451 Ringe, 2:0 Punkte\n"),
            std::string::npos);
  std::ostringstream text_stueckweise;
  vergleich_text_schreiben(v, text_stueckweise);
  // Full equality catches a piece that is lost, doubled or out of order where two of them meet.
  EXPECT_EQ(text_stueckweise.str(), text);

  const std::string json = vergleich_json(v);
  const auto j = nlohmann::json::parse(json);
  EXPECT_EQ(j["disziplinen"][0]["einzelergebnisse"].size(), 5000u);
  EXPECT_EQ(j["disziplinen"][0]["einzelergebnisse"][0]["name"], "Müller, Jörg");
  EXPECT_EQ(j["disziplinen"][0]["einzel_schnitt"][4999]["platz_neu"], 5000);
  EXPECT_EQ(j["schuetzen_neu"][0], 106099);
  std::ostringstream json_stueckweise;
  vergleich_json_schreiben(v, json_stueckweise);
  EXPECT_EQ(json_stueckweise.str(), json);
}

TEST(LigaVergleich, NamesFillTheirColumnByCharacters) {
  // Umlauts before, across and after the first eight bytes, long names and none.
  const std::string namen[] = {"Müller, Jörg", "Schmidt-Müller, Jörg", "Abcdefgh", "Abcdefghü", "Ääääääääää",
                               "", "Langname-Überlänge, Maximiliane"};
  for (const std::string& name : namen) {
    LigaVergleich v;
    DisziplinVergleich d;
    d.name = "Luftgewehr";
    d.einzelergebnisse.push_back({3, 101001, name, 371, 372});
    v.disziplinen.push_back(std::move(d));
    const std::string text = vergleich_text(v);
    const std::string anfang = "    Kampf Nr.  3  101001 " + name;
    const auto zeile = text.find(anfang);
    ASSERT_NE(zeile, std::string::npos) << text;
    // The pattern begins with the blank that separates the name column from the number, so that
    // blank is not counted as padding. A name longer than the column must still be followed by it.
    const auto ende = text.find(" 371 → 372\n", zeile);
    ASSERT_NE(ende, std::string::npos) << text;
    std::size_t zeichen = 0;
    // Continuation bytes in UTF-8 have the form 10xxxxxx, so masking them with 0xC0 gives 0x80 and
    // they are not counted. "Abcdefghü" has 10 bytes but 9 characters.
    for (const char c : name) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    const std::string fuellung = text.substr(zeile + anfang.size(), ende - zeile - anfang.size());
    // The column is 26 characters wide: 9 characters get 17 blanks, the longest name with 31 gets
    // none. The condition also keeps the unsigned subtraction from wrapping around.
    EXPECT_EQ(fuellung, std::string(zeichen < 26 ? 26 - zeichen : 0, ' ')) << name;
  }
  // Numbers of every length and sign, right-aligned as "%6d" would.
  LigaVergleich v;
  DisziplinVergleich d;
  d.name = "Luftgewehr";
  // After the indent of four, 7 is padded with five blanks to six places. The -1234567 of the next
  // entry has eight characters and is written in full, which pushes the rest of its line to the
  // right.
  d.einzel_schnitt.push_back({7, "A", -5, 0});
  d.einzel_schnitt.push_back({-1234567, "B", 1234567890, std::nullopt});
  v.disziplinen.push_back(std::move(d));
  const std::string text = vergleich_text(v);
  EXPECT_NE(text.find("\n         7 A                          -5 → 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    -1234567 B                          1234567890 → –\n"), std::string::npos) << text;
}

TEST(LigaVergleich, PointsThatTurnTheTableAreMoves) {
  const TavWinDaten alt = demo_liga();
  TavWinDaten neu = alt;
  // A team of class A wins every round: places change in that class only.
  auto& letzte = neu.mannschafts_erg_liste[0][3];  // BSV Hohenstein I, class A
  // letzte is a reference, so the points land in neu while alt keeps the old ones. The rings stay
  // as they are; the points alone have to turn the table.
  for (int r = 0; r < 4; ++r) {
    letzte.pluspunkte[r] = 2;
    letzte.minuspunkte[r] = 0;
  }
  const LigaVergleich v = vergleichen(alt, neu);
  const DisziplinVergleich* d = disziplin(v, 0);
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(d->tabellen.empty());
  bool gefunden = false;
  for (const auto& t : d->tabellen) {
    EXPECT_EQ(t.klasse, "A");
    ASSERT_TRUE(t.platz_alt && t.platz_neu);
    EXPECT_NE(*t.platz_alt, *t.platz_neu);
    // The flag catches a list that names only the teams that were overtaken and leaves out the one
    // that now leads.
    if (t.mannschaft_nr == 1041) {
      gefunden = true;
      EXPECT_EQ(*t.platz_neu, 1);
    }
  }
  EXPECT_TRUE(gefunden);

  // A second class of the same name in both states: the moves are listed
  // once, by the first table of that name.
  TavWinDaten alt_doppelt = alt;
  TavWinDaten neu_doppelt = neu;
  // Pointers let the loop change both copies in place. The added class repeats the first one but
  // gets the number 99, so the two share a name and differ in number.
  for (TavWinDaten* daten : {&alt_doppelt, &neu_doppelt}) {
    daten->msch_klassen_liste[0].anhaengen(daten->msch_klassen_liste[0][0]);
    daten->msch_klassen_liste[0][daten->msch_klassen_liste[0].size() - 1].klassen_nr = 99;
  }
  const LigaVergleich doppelt = vergleichen(alt_doppelt, neu_doppelt);
  const DisziplinVergleich* dd = disziplin(doppelt, 0);
  ASSERT_NE(dd, nullptr);
  // If each table of that name reported its moves, the entries would double. The same count and
  // the same order show that the second class adds none.
  ASSERT_EQ(dd->tabellen.size(), d->tabellen.size());
  for (std::size_t i = 0; i < d->tabellen.size(); ++i) {
    EXPECT_EQ(dd->tabellen[i].mannschaft_nr, d->tabellen[i].mannschaft_nr);
    EXPECT_EQ(dd->tabellen[i].platz_neu, d->tabellen[i].platz_neu);
  }
}

TEST(LigaVergleich, OtherLeaguesAreNamedAsSuch) {
  struct Fall {
    const char* was;
    void (*aendern)(TavWinDaten&);
  };
  const Fall faelle[] = {
      {"Bezeichnung", [](TavWinDaten& d) { feld_setzen(d.kopfdaten.bezeichnung, "Bezirksliga Nord"); }},
      {"Saison", [](TavWinDaten& d) { feld_setzen(d.termine.saison[0], "2027/28"); }},
  };
  const TavWinDaten alt = demo_liga();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    // The results differ here as well, by the rounds taken out, yet no discipline may be listed:
    // between different leagues, changed results are not reported.
    TavWinDaten neu = vor_runde(alt, 2);
    fall.aendern(neu);
    const LigaVergleich v = vergleichen(alt, neu);
    EXPECT_FALSE(v.gleiche_liga);
    EXPECT_FALSE(v.gleich());
    EXPECT_TRUE(v.disziplinen.empty());
    // rfind with position 0 yields 0 only if the text starts with this string. The second league's
    // name is left open because it differs from row to row.
    EXPECT_EQ(vergleich_text(v).rfind("Verschiedene Ligen: „Kreisliga Wiesental Saison 2026/27“ und „", 0), 0u)
        << vergleich_text(v);
    EXPECT_EQ(nlohmann::json::parse(vergleich_json(v))["gleiche_liga"], false);
  }
}

TEST(LigaVergleich, ShootersAddedAndRemoved) {
  const TavWinDaten alt = demo_liga();
  TavWinDaten neu;
  neu = alt;
  neu.schuetzen_liste.leeren();
  // Starting at 1 leaves out the first shooter, who must then appear as removed. The others are
  // appended in their old order.
  for (std::size_t i = 1; i < alt.schuetzen_liste.size(); ++i) neu.schuetzen_liste.anhaengen(alt.schuetzen_liste[i]);
  auto zugang = leerer_satz<tav_win_schuetzen_daten>();
  zugang.schuetzen_nr = 106099;
  feld_setzen(zugang.name, "Neu, Nina");
  neu.schuetzen_liste.anhaengen(zugang);
  const LigaVergleich v = vergleichen(alt, neu);
  EXPECT_EQ(v.schuetzen_neu, std::vector<int32_t>{106099});
  EXPECT_EQ(v.schuetzen_weg, std::vector<int32_t>{alt.schuetzen_liste[0].schuetzen_nr});
  const auto j = nlohmann::json::parse(vergleich_json(v));
  EXPECT_EQ(j["schuetzen_neu"], nlohmann::json::array({106099}));
  EXPECT_NE(vergleich_text(v).find("106099 Neu, Nina"), std::string::npos);
}

TEST(LigaVergleich, ChangesBeyondResultsStillDiffer) {
  struct Fall {
    const char* gruppe;
    void (*aendern)(TavWinDaten&);
  };
  // Indexes in the changes are zero-based while the group names count from 1: schuetzen_nr[1][4]
  // belongs to round 2, klassen_name[0][3] to round 4 and reserve[0][0] to round 1. Each change
  // must show up in its own group and in no other.
  const Fall faelle[] = {
      {"Vereine", [](TavWinDaten& d) { feld_setzen(d.vereins_liste[1].vereins_name, "SG Mühlheim 1863"); }},
      {"Begegnungen", [](TavWinDaten& d) { std::swap(d.gegner_liste[0][0].begegnung[5][0].heim_nr, d.gegner_liste[0][0].begegnung[5][0].gast_nr); }},
      {"Wettkampfleiter", [](TavWinDaten& d) { feld_setzen(d.kopfdaten.wettkampfleiter[0].mail, "neu@example.org"); }},
      {"Aufstellungen Kampf Nr. 2", [](TavWinDaten& d) { d.mannschafts_erg_liste[0][0].schuetzen_nr[1][4] = 101009; }},
      // The class of one result among others of the same class, and a reserve mark.
      {"Aufstellungen Kampf Nr. 4", [](TavWinDaten& d) { feld_setzen(d.schuetz_erg_liste[6].klassen_name[0][3], "A"); }},
      {"Aufstellungen Kampf Nr. 1", [](TavWinDaten& d) { d.schuetz_erg_liste[2].reserve[0][0] = 1; }},
  };
  const TavWinDaten alt = demo_liga();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.gruppe);
    TavWinDaten neu = alt;
    fall.aendern(neu);
    const LigaVergleich v = vergleichen(alt, neu);
    EXPECT_FALSE(v.gleich());
    EXPECT_EQ(v.weiteres, std::vector<std::string>{fall.gruppe});
    EXPECT_NE(vergleich_text(v).find(std::string("Weitere Änderungen: ") + fall.gruppe), std::string::npos);
  }
}

TEST(LigaVergleich, TakingTheStateLeavesTheStoreShownAsItWas) {
  // The global store gets another state than the one captured below, and another discipline
  // selected. If capturing switched the store and did not put it back completely, the comparison
  // with vorher would show it.
  tav_win_daten = demo_liga();
  tav_win_daten.kopfdaten.akt_disziplin = 2;
  const TavWinDaten vorher = tav_win_daten;
  TavWinDaten andere = vor_runde(demo_liga(), 2);
  const TavWinDaten andere_vorher = andere;
  const LigaStand stand = liga_stand_erfassen(andere);
  EXPECT_EQ(stand.disziplinen.size(), 2u);
  EXPECT_TRUE(tav_win_daten == vorher);
  EXPECT_TRUE(andere == andere_vorher);
}

TEST(LigaVergleich, StatusLineCountsNewResultsOfTheDisciplineShown) {
  const TavWinDaten neu = demo_liga();
  const LigaVergleich v = vergleichen(vor_runde(neu, 3), neu);
  const DisziplinVergleich* d = disziplin(v, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(vergleich_statuszeile(v, 0), "Neu: Wettkampf Nr. 4, " + std::to_string(d->mannschaftsergebnisse.size()) +
                                             " Mannschafts- und " + std::to_string(d->einzelergebnisse.size()) +
                                             " Einzelergebnisse");
  // Slot 1 has no entry in the comparison, so the line stays empty instead of saying that nothing
  // changed. The same holds for two equal states.
  EXPECT_EQ(vergleich_statuszeile(v, 1), "");
  EXPECT_EQ(vergleich_statuszeile(vergleichen(neu, neu), 0), "");
}

// An older state is named so, never "Neu"; one result is said in the singular.
TEST(LigaVergleich, StatusLineNamesAnOlderStateAndCountsInGoodGerman) {
  const TavWinDaten neu = demo_liga();
  TavWinDaten korrigiert = neu;
  // The first shooter with a result in round 1 loses one ring, and break spares the others. That
  // leaves exactly one changed result, which the singular in the status line needs.
  for (auto& e : korrigiert.schuetz_erg_liste)
    if (e.ringe[0][0] > 0) {
      e.ringe[0][0] -= 1;
      break;
    }
  // Index 3 takes out round 4, index 2 in the next line rounds 3 and 4. Both serve as the new side
  // below, so that rounds go missing instead of being added.
  const TavWinDaten ohne_vierte = vor_runde(neu, 3);
  const TavWinDaten ohne_dritte = vor_runde(neu, 2);
  const struct {
    const TavWinDaten* alt;
    const TavWinDaten* neu;
    const char* zeile;
  } faelle[] = {
      {&neu, &ohne_vierte, "Älterer Stand geladen: Wettkampf Nr. 4 entfernt"},
      {&neu, &ohne_dritte, "Älterer Stand geladen: Wettkampf Nr. 3 und 4 entfernt"},
      {&korrigiert, &neu, "Neu: 1 Einzelergebnis"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(vergleich_statuszeile(vergleichen(*fall.alt, *fall.neu), 0), fall.zeile);
}

// The literal is split after \xdf because the e that follows is a hex digit and would otherwise be
// read as part of the escape. \x80 is the euro sign in cp1252 and takes three bytes in UTF-8, so a
// converted name can be longer than its source.
TEST(LigaVergleich, NamenslisteKeepsEachNameApart) {
  // Empty names first, between and last; cp1252 umlauts become UTF-8.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"", ""}, {"M\xfcller, J\xf6rg", "Müller, Jörg"}, {"A", "A"}, {"", ""}, {"Stra\xdf" "e \x80", "Straße €"}};
  Namensliste namen;
  for (const auto& [cp1252, utf8] : faelle) namen.anhaengen_cp1252(cp1252);
  ASSERT_EQ(namen.size(), faelle.size());
  // An empty name keeps an index of its own. If the first were skipped, "Müller, Jörg" would turn
  // up at index 0 instead of 1, and each later name would be off as well.
  for (std::size_t i = 0; i < faelle.size(); ++i) EXPECT_EQ(namen[i], faelle[i].second) << i;
}
