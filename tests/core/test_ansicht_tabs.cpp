// The five tabs on small fixtures: rows, marks, columns and write-backs.
#include <gtest/gtest.h>

#include <random>

#include "ansicht_text.h"
#include "store_laden.h"
#include "data/text_feld.h"
#include "views/ansicht.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/tabs.h"
#include "views/verzeichnis.h"
#include "views/zeilenmarke.h"

using Zeilen = std::vector<std::string>;

namespace {

// Loads a fixture into the global store, sets up the columns and fills the tabs from it, so a test
// starts with a finished view. Tests then change e and tav_win_daten directly. The load is checked
// with EXPECT because gtest's fatal ASSERT macros contain a return and cannot stand in a
// constructor.
struct Fenster {
  SpeicherElemente e;
  explicit Fenster(const std::string& fixture) {
    EXPECT_TRUE(fixture_laden(fixture));
    spalten_einrichten(e.elemente());
    ansicht_aktualisieren(e.elemente(), tav_win_daten);
  }
};

}  // namespace

// The club list's entry is what "%5d   %s" makes of the club, for every club
// number the file can hold and names plain, with umlauts and filling the field.
TEST(Auswahltexte, VereinseintragWieFormatiert) {
  tav_win_vereins_daten verein{};
  // The names are CP1252 bytes as the field stores them, with \xFC for ü. A hex escape swallows
  // the hex digits that follow it, so a name such as "B\xFCche" would need a split literal; the h
  // here ends it.
  for (const char* name : {"SV Tell", "SG M\xFChlheim 1862", "", "Schuetzengilde Ober-Niedert 1888"}) {
    feld_setzen(verein.vereins_name, name);
    // Counting in int lets the loop end: an int16_t cannot exceed 32767, so the condition would
    // stay true. With four names and 65536 numbers a plain EXPECT could report 262144 mismatches,
    // so the check stops at the first.
    for (int nr = -32768; nr <= 32767; ++nr) {
      verein.vereins_nr = static_cast<int16_t>(nr);
      // "%5d" pads to at least five characters: club 12 gives "   12   SV Tell", while -32768
      // takes six and pushes the name one place to the right. The field text is CP1252 and the
      // entry UTF-8, hence the conversion before comparing.
      const std::string erwartet = nach_utf8(formatiert("%5d   %s", nr, feld_text(verein.vereins_name).c_str()));
      ASSERT_EQ(vereins_eintrag(verein), erwartet) << nr << " " << name;
    }
  }
}

TEST(TabInhalte, TabellenClassesInRankingOrderWithSeparators) {
  Fenster f("views/liga.json");
  // A row reads as its mark and then its cells, divided by bars; mark 1 is the separator after a
  // class. The last cell is rings over rounds to one decimal: 1114 / 3 gives 371.3, and 1485 / 4 =
  // 371.25 prints as 371.2 because an exact half goes to the even digit. The class letter stands
  // in the first row of its class.
  EXPECT_EQ(zeilen_text(f.e.ListView1),
            (Zeilen{"0|A|SG Mühlbach I   |  4 :   2|1114|3|   371.3",
                    "0||SV Tell Altdorf I   |  4 :   2|735|2|   367.5",
                    "0||Schützenverein Eichenau I   |  2 :   4|1102|3|   367.3",
                    "1||||||",
                    "0|B|BSV Hohenfeld I   |  8 :   0|1485|4|   371.2",
                    "0||SV Tell Altdorf II  |  0 :   0|0|0|     0.0",
                    "1||||||",
                    "1||||||"}));  // class C: no team has a record
  EXPECT_EQ(spalten_text(f.e.ListView1), "Klasse:100|Mannschaft:180|Punkte:71|Ringe:67|Kämpfe:50|Ringschnitt:86");
  EXPECT_FALSE(f.e.ListView1.gesperrt());
}

TEST(TabInhalte, TabellenShadingCountsSeparatorRows) {
  struct Fall {
    int index, marke;
    bool eigener;
    int grau;
  };
  // Rows of the table above: the separator at 3 keeps the list's background,
  // class B starts at index 4 and so on the darker shade.
  const Fall faelle[] = {{0, 0, true, 224}, {1, 0, true, 240}, {3, 1, false, 0}, {4, 0, true, 224}, {5, 0, true, 240}};
  // Rows with mark 0 alternate by the parity of their index: 0 and 4 give 224, 1 and 5 give 240.
  // If the separator at 3 were not counted, the first row of class B would be the fourth row and
  // get 240 instead of 224.
  for (const Fall& fall : faelle) {
    const ZeilenStil stil = zeilen_stil_ergebnisliste(fall.index, fall.marke);
    EXPECT_EQ(stil.eigener_hintergrund, fall.eigener) << fall.index;
    // The grey value is compared where the row brings its own background; for the separator it
    // carries no meaning.
    if (fall.eigener) {
      EXPECT_EQ(stil.rot, fall.grau) << fall.index;
    }
    EXPECT_FALSE(stil.fett);
  }
  // Mark 1 means something else in the line-up tab: there it is the header of a match block, bold
  // and on a background of its own, where the results list leaves the row plain.
  const ZeilenStil kopf = zeilen_stil_aufstellungen(3, 1);
  EXPECT_TRUE(kopf.fett);
  EXPECT_TRUE(kopf.eigener_hintergrund);
  EXPECT_EQ(kopf.gruen, 240);
}

TEST(TabInhalte, ErgebnisseRoundViewThreePairingsPerClass) {
  Fenster f("views/liga.json");
  // Entry 0 of this box is the ranking by average, so the zero-based round 3 is entry 4. ASSERT
  // stops the test before the rows of some other round are compared.
  ASSERT_EQ(f.e.ComboBoxKampNrM.item_index(), 4);  // akt_kampf 3
  // Three classes of three pairing rows and one separator make 3 * (3 + 1) = 12 rows, however few
  // pairings are recorded. A team that is set but has no rings shows 0, while a missing team
  // leaves its name and ring cells empty.
  EXPECT_EQ(zeilen_text(f.e.ListView2),
            (Zeilen{"0|A|SG Mühlbach I   |0|-----|SV Tell Altdorf I   |0", "0||||-----||", "0||||-----||", "1||||||",
                    "0|B|BSV Hohenfeld I   |371|-----|SV Tell Altdorf II  |0", "0||||-----||", "0||||-----||",
                    "1||||||",
                    // class C has no pairing record: three pairings without teams
                    "0|C|||-----||", "0||||-----||", "0||||-----||", "1||||||"}));
  // These widths add up to 570, as do those of the ranking view in the next test, so switching the
  // view keeps the table equally wide.
  EXPECT_EQ(spalten_text(f.e.ListView2),
            "Klasse:80|Heimmannschaft:160|Ringe:50|-----:30|Gastmannschaft:160|Ringe:90");
}

TEST(TabInhalte, ErgebnisseRankingByAverageRemembersRoundZero) {
  Fenster f("views/liga.json");
  for (int auswahl : {0, -1}) {  // the entry, or nothing selected
    // A value other than 0 goes in first, so the 0 expected below must come from the handler.
    // Without this line the second pass would just find the 0 left by the first.
    tav_win_daten.kopfdaten.akt_kampf[0] = 5;
    f.e.ComboBoxKampNrM.index = auswahl;
    // Assigning the index runs nothing by itself; the test calls the handler that the window would
    // call on a selection.
    kampf_nr_m_geaendert(f.e.elemente(), tav_win_daten);
    EXPECT_EQ(tav_win_daten.kopfdaten.akt_kampf[0], 0);
    EXPECT_EQ(spalten_text(f.e.ListView2), "Rang:40|Mannschaft:200|Klasse:80|  Schnitt:80|Kämpfe:80|Ringe:90");
    // The order follows the average and not the total: 1114 / 3 = 371.33 stands above 1485 / 4 =
    // 371.25. The classes are mixed in one ranking, and SV Tell Altdorf II, which has no rounds,
    // does not appear.
    EXPECT_EQ(zeilen_text(f.e.ListView2), (Zeilen{"0|1|SG Mühlbach I   |A|  371.33|3|1114",
                                                  "0|2|BSV Hohenfeld I   |B|  371.25|4|1485",
                                                  "0|3|SV Tell Altdorf I   |A|  367.50|2|735",
                                                  "0|4|Schützenverein Eichenau I   |A|  367.33|3|1102"}));
  }
  // Only this tab was rebuilt.
  EXPECT_EQ(f.e.ListView1.zeilen.size(), 8u);
}

// Teams 11 and 12 both reach 1485 rings in four rounds, so both average 371.25; team 13 has 739 /
// 2 = 369.50. The second of the tied teams gets an empty rank cell and the next team rank 3, since
// a shared place still uses up a number.
TEST(TabInhalte, ErgebnisseEqualAveragesShareTheRank) {
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"disziplin_name": ["LG"]},
      "vereins_liste": [{"vereins_nr": 1, "vereins_name": "SV A"}],
      "mannschafts_erg_liste": [[{"mannschaft_nr": 11, "ringe": [371, 371, 372, 371]},
                                 {"mannschaft_nr": 12, "ringe": [372, 370, 371, 372]},
                                 {"mannschaft_nr": 13, "ringe": [369, 370]}], [], []]})"));
  SpeicherElemente e;
  spalten_einrichten(e.elemente());
  ansicht_aktualisieren(e.elemente(), tav_win_daten);
  e.ComboBoxKampNrM.index = 0;
  kampf_nr_m_geaendert(e.elemente(), tav_win_daten);
  // The team number holds the club and the team within it: 11, 12 and 13 are teams I, II and III
  // of club 1. The class cell is empty because the store names no class for them.
  EXPECT_EQ(zeilen_text(e.ListView2), (Zeilen{"0|1|SV A I   ||  371.25|4|1485", "0||SV A II  ||  371.25|4|1485",
                                              "0|3|SV A III ||  369.50|2|739"}));
}

TEST(TabInhalte, AufstellungenMatchBlocks) {
  Fenster f("views/aufstellungen.json");
  // A block is the header with mark 1, four shooters side by side, a rule, the totals, further
  // shooters below them and an empty row. In the first block the totals match the rows: 365 + 362
  // + 360 + 363 = 1450. The guest of the second block shows 352 alone but totals 1410, so a total
  // is not the sum of the visible cells.
  EXPECT_EQ(zeilen_text(f.e.ListView5),
            (Zeilen{
                "1||SV Adler I   ||||SG Birke I   |",
                "0| 1001|Adam, Jörg|  365|| 2001|Fuchs, Ute|  361",
                "0| 1002|Beck, Ida|  362|| 2002|Groß, Tim|  359",
                "0| 1003|Conrad, Uwe|  360|| 2003|Haas, Eva|  360",
                "0| 1004|Dietz, Lena|  363|| 2004|Iser, Kai|  360",
                "0|||---------||||---------",
                "0|||1450||||1440",
                "0| 1005|Ernst, Max|||||",  // no result record: empty ring cell; guest has four
                "0|||||||",
                // the guest's fifth and sixth shooters have no home position
                "1||SV Eiche I   ||||SG Linde I   |",
                "0| 3001|Jung, Pia|  350|| 4001|Nagel, Till|  352",
                "0| 3002|Kurz, Ole|  350|| 4002||",
                "0| 3003|Lang, Mia|  350|| 4003||",
                "0| 3004|Mohr, Jan|  350|| 4004||",
                "0|||---------||||---------",
                "0|||1400||||1410",
                "0|||||||",
                // the pairing (5, 51) has an id of 10 or less: no block
            }));
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_kampf[0], 0);
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_klasse[0], 0);
}

TEST(TabInhalte, AufstellungenShortHomeLineUpAndMissingHomeRecord) {
  Fenster f("views/aufstellungen.json");
  // This box has no ranking entry in front, so its index is the remembered round itself: entry 1
  // stores 1, unlike the results tab, where entry 4 stood for round 3.
  f.e.ComboBoxKnrMa.index = 1;
  knr_ma_geaendert(f.e.elemente(), tav_win_daten);
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_kampf[0], 1);
  // The home line-up sets the number of shooter rows. Home has two shooters and 350 + 350 = 700,
  // so just two guests are listed, with 351 + 349 = 700, although the guest's total is 1050.
  EXPECT_EQ(zeilen_text(f.e.ListView5),
            (Zeilen{"1||SV Adler I   ||||SG Birke I   |",
                    "0| 1001|Adam, Jörg|  350|| 2001|Fuchs, Ute|  351",
                    "0| 1002|Beck, Ida|  350|| 2002|Groß, Tim|  349",
                    "0|||---------||||---------",
                    "0||| 700||||1050",
                    "0|||||||",
                    // home team 61 has no record: header, rule and totals only
                    "1||||||SV Adler I   |",
                    "0|||---------||||---------",
                    "0|||   0|||| 700",
                    "0|||||||"}));
}

TEST(TabInhalte, AufstellungenSelectionsOutsideTheListsGiveAnEmptyList) {
  Fenster f("views/aufstellungen.json");
  struct Fall {
    int runde, klasse;
  };
  // No round, no class, and a class index past the fixture's list. Both boxes are set in each
  // pass, so no case inherits a selection from the one before.
  for (const Fall fall : {Fall{-1, 0}, Fall{0, -1}, Fall{0, 1}}) {
    f.e.ComboBoxKnrMa.index = fall.runde;
    f.e.ComboBoxMkl.index = fall.klasse;
    // The class handler reads both boxes: the round is written back as well, although the round's
    // own handler is not called here.
    mkl_geaendert(f.e.elemente(), tav_win_daten);
    EXPECT_TRUE(f.e.ListView5.zeilen.empty()) << fall.runde << " " << fall.klasse;
    // The selections are stored as they are, -1 included, even though they lead to an empty list.
    // Code that reads these fields must therefore expect values that are no valid index.
    EXPECT_EQ(tav_win_daten.kopfdaten.akt_kampf[0], fall.runde);
    EXPECT_EQ(tav_win_daten.kopfdaten.akt_klasse[0], fall.klasse);
  }
}

TEST(TabInhalte, EinzelergebnisseRoundViewRanksAndColumns) {
  Fenster f("views/einzel.json");
  ASSERT_EQ(f.e.ComboBoxKampNrE.item_index(), 1);
  // Equal rings share a rank: both shooters with 385 are second, the later one has an empty rank
  // cell, and 380 follows as rank 4. Tied rows do not stand in ascending shooter number, as 12002
  // precedes 12001.
  EXPECT_EQ(zeilen_text(f.e.ListView3),
            (Zeilen{"0|1|12003|Kühn, Lea|SV Tell Altdorf|Jugend|  390|",
                    "0|2|12002|Brandt, Jörg|SV Tell Altdorf|Schützenklasse|  385|",
                    "0||12001|Meier, Anna|SV Tell Altdorf|Jugend|  385|",
                    "0|4|13001|Roth, Paul|SG Mühlbach|Schützenklasse|  380|"}));
  EXPECT_EQ(spalten_text(f.e.ListView3), ":30|SNr:50|Name:130|Verein:130|Jahrgangs-Klasse:103|Ringe:40|:90");
  // The choice of a minimum number of rounds and its label make sense for averages, so a single
  // round hides them; the next test expects them back.
  EXPECT_FALSE(f.e.ComboBoxAnzErg.sichtbar);
  EXPECT_FALSE(f.e.StaticText1.sichtbar);
  EXPECT_EQ(einzelergebnisse_aufbauen(tav_win_daten, auswahl_lesen(f.e.elemente())).druck_zeilen_gesamt, 4);
}

TEST(TabInhalte, EinzelergebnisseRankingByAverage) {
  Fenster f("views/einzel.json");
  f.e.ComboBoxKampNrE.index = 0;
  kampf_nr_e_geaendert(f.e.elemente(), tav_win_daten);
  // The last column counts the rounds behind an average. Kühn leads with 385.50 from two rounds; a
  // single round is enough for Brandt's place, because no minimum is chosen yet. The tie at 385.00
  // is ranked as in the round view.
  EXPECT_EQ(zeilen_text(f.e.ListView3),
            (Zeilen{"0|1|12003|Kühn, Lea|SV Tell Altdorf|Jugend|  385.50|       2",
                    "0|2|12002|Brandt, Jörg|SV Tell Altdorf|Schützenklasse|  385.00|       1",
                    "0||12001|Meier, Anna|SV Tell Altdorf|Jugend|  385.00|       3",
                    "0|4|13001|Roth, Paul|SG Mühlbach|Schützenklasse|  380.00|       2",
                    "0|||||||"}));  // result without shooter record: an empty row
  EXPECT_EQ(spalten_text(f.e.ListView3), ":30|SNr:50|Name:130|Verein:130|Jahrgangs-Klasse:103|  Schnitt:70| Kämpfe:60");
  EXPECT_TRUE(f.e.ComboBoxAnzErg.sichtbar);
  EXPECT_TRUE(f.e.StaticText1.sichtbar);
  // The row without a shooter record counts towards the print total too: four named rows and one
  // empty row make 5.
  EXPECT_EQ(einzelergebnisse_aufbauen(tav_win_daten, auswahl_lesen(f.e.elemente())).druck_zeilen_gesamt, 5);

  // The index is one less than the minimum it stands for, so entry 2 leaves Meier, the one shooter
  // here with three rounds.
  f.e.ComboBoxAnzErg.index = 2;  // at least three rounds
  anz_erg_geaendert(f.e.elemente(), tav_win_daten);
  EXPECT_EQ(zeilen_text(f.e.ListView3), (Zeilen{"0|1|12001|Meier, Anna|SV Tell Altdorf|Jugend|  385.00|       3"}));
  // The minimum goes back to entry 0, so the class filter is tested alone. It leaves Brandt and
  // Roth; the result without a shooter record has no class to match and drops out, hence 2 and not
  // 3.
  f.e.ComboBoxJKL.index = 1;  // "Schützenklasse"
  f.e.ComboBoxAnzErg.index = 0;
  jkl_geaendert(f.e.elemente(), tav_win_daten);
  EXPECT_EQ(einzelergebnisse_aufbauen(tav_win_daten, auswahl_lesen(f.e.elemente())).druck_zeilen_gesamt, 2);
  f.e.ComboBoxJKL.index = -1;
  jkl_geaendert(f.e.elemente(), tav_win_daten);
  EXPECT_TRUE(f.e.ListView3.zeilen.empty());
  EXPECT_EQ(einzelergebnisse_aufbauen(tav_win_daten, auswahl_lesen(f.e.elemente())).druck_zeilen_gesamt, 0);
}

// Rows on call are made from a copy taken when the tab was built: a list
// that shows them while the league changes shows the build's rows, never
// the new league's texts under the old ranking.
TEST(TabInhalte, EinzelergebnisseOnCallKeepTheirBuildWhenTheLeagueChanges) {
  // Entry 0 is the ranking by average and entry 2 a single round, so both kinds of row are
  // covered.
  for (const int kampf : {0, 2}) {
    SCOPED_TRACE(kampf);
    Fenster f("views/einzel.json");
    f.e.ComboBoxKampNrE.index = kampf;
    kampf_nr_e_geaendert(f.e.elemente(), tav_win_daten);
    const std::vector<std::string> gebaut = zeilen_text(f.e.ListView3);
    ASSERT_GE(gebaut.size(), 4u);

    std::shared_ptr<const Zeilenabruf> abruf;
    // The Verzeichnis is a temporary and gone at the end of this statement. The row source must
    // therefore hold what it needs itself and may not keep a reference to it.
    einzelergebnisse_abrufen(Verzeichnis(tav_win_daten, aktuelle_disziplin(tav_win_daten)),
                             auswahl_lesen(f.e.elemente()), abruf);
    // The texts are overwritten before the lists are emptied. A source that still pointed into the
    // old records would show "Anders", and one that looked them up again would find nothing.
    for (auto& schuetze : tav_win_daten.schuetzen_liste) feld_setzen(schuetze.name, "Anders");
    for (auto& verein : tav_win_daten.vereins_liste) feld_setzen(verein.vereins_name, "Anders");
    for (auto& klasse : tav_win_daten.kopfdaten.jahrgangsklasse_name) feld_setzen(klasse, "Anders");
    tav_win_daten.vereins_liste.leeren();
    tav_win_daten.schuetzen_liste.leeren();
    tav_win_daten.schuetz_erg_liste.leeren();

    // A fresh list asks for its rows after the change, so no text cached by the first list can
    // hide a late lookup.
    SpeicherListe spaeter;
    spaeter.spalten = f.e.ListView3.spalten;
    spaeter.zeilen_abrufen(abruf);
    EXPECT_EQ(zeilen_text(spaeter), gebaut);
  }
}

// The rows a list makes on call equal the rows written out as they are
// ranked, for every selection of a league of many ties, results without a
// shooter's record, shooters without a club and classes without a name;
// whichever row is asked for first.
TEST(TabInhalte, EinzelergebnisseOnCallEqualTheRowsWrittenOut) {
  // The fixed seed repeats the same league from run to run, so a failing selection can be traced
  // again.
  std::mt19937 zufall(4711);
  TavWinDaten liga;
  // The rings below are written to ringe[1], so the current discipline has to be 1 as well;
  // otherwise the rankings would not see them.
  liga.kopfdaten.akt_disziplin = 1;
  liga.kopfdaten.anz_jahrgangsklassen = 3;
  for (int k = 0; k < 3; ++k) feld_setzen(liga.kopfdaten.jahrgangsklasse_name[k], "Klasse " + std::to_string(k));
  for (int v = 1; v <= 30; ++v) {
    auto verein = leerer_satz<tav_win_vereins_daten>();
    verein.vereins_nr = static_cast<int16_t>(v);
    feld_setzen(verein.vereins_name, "Verein " + std::to_string(v));
    liga.vereins_liste.anhaengen(verein);
  }
  for (int i = 0; i < 3000; ++i) {
    // The thousands are the club and the rest the shooter within it. Clubs run from 1 to 34 but
    // just 30 exist, so numbers from 31000 on belong to no club. Numbers may be drawn twice, which
    // brings several records for one shooter.
    const auto nr = static_cast<int32_t>(1000 * (1 + zufall() % 34) + zufall() % 120);
    if (zufall() % 10 != 0) {
      auto schuetze = leerer_satz<tav_win_schuetzen_daten>();
      schuetze.schuetzen_nr = nr;
      feld_setzen(schuetze.name, "M\xFCller " + std::to_string(i));
      // Classes 0 to 4 are drawn while three have names, so 3 and 4 give shooters whose class is
      // nameless.
      schuetze.jahrgangsklasse = static_cast<uint8_t>(zufall() % 5);
      liga.schuetzen_liste.anhaengen(schuetze);
    }
    auto erg = leerer_satz<tav_win_schuetz_erg>();
    erg.schuetzen_nr = nr;
    for (auto& ringe : erg.ringe[1]) {
      const unsigned art = zufall() % 10;
      // Three draws in ten give 0, one gives 0 down to -19, and six give 370 to 394, a range
      // narrow enough for many ties. The cast to int comes before the minus sign because the
      // generator's values are unsigned and negating them would wrap round.
      ringe = static_cast<int16_t>(art < 3 ? 0 : art == 3 ? -static_cast<int>(zufall() % 20) : 370 + zufall() % 25);
    }
    liga.schuetz_erg_liste.anhaengen(erg);
  }

  const Verzeichnis verzeichnis(liga, aktuelle_disziplin(liga));
  int zeilen_gesamt = 0;
  // The bounds go past the valid entries on both sides, with -1 for no selection. The minimum
  // matters for the ranking, so it varies when kampf is 0 and is fixed at -1 otherwise: 12 * 6 + 6
  // * 5 = 102 selections.
  for (int kampf = -1; kampf <= 11; ++kampf)
    for (int jkl = -1; jkl <= 4; ++jkl)
      for (int mindest = -1; mindest <= (kampf == 0 ? 3 : -1); ++mindest) {
        SCOPED_TRACE(testing::Message() << kampf << " " << jkl << " " << mindest);
        TabAuswahl auswahl;
        auswahl.einzel_kampf = kampf;
        auswahl.jahrgangsklasse = jkl;
        auswahl.mindestzahl = mindest;
        std::vector<std::vector<std::string>> ausgegeben;
        const TabInhalt aus = einzelergebnisse_ausgeben(verzeichnis, auswahl,
                                                        [&](TabZeile& zeile) { ausgegeben.push_back(zeile.texte); });
        std::shared_ptr<const Zeilenabruf> abruf;
        const TabInhalt auf_abruf = einzelergebnisse_abrufen(verzeichnis, auswahl, abruf);
        EXPECT_EQ(auf_abruf.druck_zeilen_gesamt, aus.druck_zeilen_gesamt);
        // ASSERT, because the loops below use the indexes of ausgegeben to ask the source for
        // rows.
        ASSERT_EQ(abruf->anzahl(), ausgegeben.size());
        // The last row first, then every row from the top.
        std::vector<std::string> texte;
        // -1 is no mark in use here, so a source that forgets to set the mark is noticed.
        int marke = -1;
        // Without this guard an empty ranking would ask for row size() - 1, which wraps to the
        // largest std::size_t.
        if (!ausgegeben.empty()) {
          abruf->zeile(ausgegeben.size() - 1, texte, marke);
          EXPECT_EQ(texte, ausgegeben.back());
          EXPECT_EQ(marke, zeile_normal);
        }
        for (std::size_t z = 0; z < ausgegeben.size(); ++z) {
          // texte is reused from row to row, so the source has to replace its contents; cells that
          // were merely appended would show up as a mismatch.
          abruf->zeile(z, texte, marke);
          ASSERT_EQ(texte, ausgegeben[z]) << z;
        }
        zeilen_gesamt += static_cast<int>(ausgegeben.size());
      }
  // Guards against passing on empty lists: the comparisons above would also succeed if no
  // selection produced a row.
  EXPECT_GT(zeilen_gesamt, 20000);
}

TEST(TabInhalte, VereineSixViews) {
  Fenster f("views/vereine.json");
  ASSERT_EQ(f.e.ComboBoxVereine.text(), "   12   SV Tell");
  const std::string k = "0|12001|Meier, Anna|Damen|";
  const std::string w = "0|12002|Wechsel, Jan|Herren|";
  const std::string r = "0|12003|Reserve, Ole|Herren|";
  const std::string o = "0|12004|Ohne, Ergebnis||";
  const std::string l = "0|12005|Lücke, Tom|Herren|";
  const std::string z = "0|12006|Zweimal, Udo|Herren|";
  // Views 1 and 2 split the results of view 0: Reserve's 340, 341, 342 become 340 and 342 in one
  // and 341 in the other. View 3 shows team numbers and view 4 class letters. View 5 lists Wechsel
  // for 1, 1, 2, but not Lücke, whose 1 and 2 have an empty round between them.
  const Zeilen erwartet[6] = {
      {k + "361|355||349||||||", w + "350|351|352|||||||", r + "340|341|342|||||||", o + "|||||||||",
       l + "330||332|||||||", z + "320|||||||||"},
      {k + "361|355||||||||", w + "350|351|352|||||||", r + "340||342|||||||", o + "|||||||||",
       l + "330||332|||||||", z + "320|||||||||"},
      {k + "|||349||||||", w + "|||||||||", r + "|341||||||||", o + "|||||||||", l + "|||||||||",
       z + "|||||||||"},
      {k + " 1| 1| 1| 2||||||", w + " 1| 1| 2|||||||", r + " 1| 2| 2|||||||", o + "|||||||||",
       l + " 1|| 2|||||||", z + " 1|||||||||"},
      {k + "A|A|A|B||||||", w + "|||||||||", r + "|||||||||", o + "|||||||||", l + "|||||||||",
       z + "|||||||||"},
      // only team shooters who moved between consecutive rounds; the second
      // result record of 12006 is tested on its own
      {w + " 1| 1| 2|||||||", z + " 2| 3||||||||"},
  };
  for (int sicht = 0; sicht < 6; ++sicht) {
    f.e.ComboBoxVrEa.index = sicht;
    vr_ea_geaendert(f.e.elemente(), tav_win_daten);
    EXPECT_EQ(zeilen_text(f.e.ListView4), erwartet[sicht]) << "Sicht " << sicht;
  }
  // Number, name and class plus ten rounds make 13 columns, unchanged after all six views.
  EXPECT_EQ(f.e.ListView4.spalten.size(), 13u);
}

TEST(TabInhalte, VereineClubChoiceIsRememberedAndNoneShowsNobody) {
  Fenster f("views/vereine.json");
  f.e.ComboBoxVereine.index = 1;
  vereine_geaendert(f.e.elemente(), tav_win_daten);
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_verein[0], 1);
  // Shooter 112001 belongs to club 112: the club is the number divided by 1000, not a match on its
  // last digits, which are the same as Meier's 12001.
  EXPECT_EQ(zeilen_text(f.e.ListView4), (Zeilen{"0|112001|Fremd, Otto|Herren|300|||||||||"}));
  f.e.ComboBoxVereine.index = -1;
  vereine_geaendert(f.e.elemente(), tav_win_daten);
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_verein[0], -1);
  EXPECT_TRUE(f.e.ListView4.zeilen.empty());
}

TEST(TabInhalte, VereineClubNumberFromTheEntry) {
  struct Fall {
    std::string text;
    long long nr;
  };
  // The number is read from the front of the entry, past the padding and with its sign, and stops
  // at the name. Text without a number gives 0.
  const Fall faelle[] = {{"   12   SV Tell", 12}, {"32767   X", 32767}, {"", 0}, {"  -12   Y", -12}, {"abc", 0}};
  for (const Fall& fall : faelle) EXPECT_EQ(vereins_nr_aus_eintrag(fall.text), fall.nr) << fall.text;
  EXPECT_GT(vereins_nr_aus_eintrag("99999999999999999999999"), 32767);  // names no club, without overflow
}

TEST(TabInhalte, VereineAnIndexBeyondTheRememberedFieldIsNotWrappedIntoAnotherClub) {
  TavWinDaten store;
  store.kopfdaten.disziplin_name[0][0] = 'L';
  for (int16_t nr = 1; nr <= 200; ++nr) {
    auto verein = leerer_satz<tav_win_vereins_daten>();
    verein.vereins_nr = nr;
    store.vereins_liste.anhaengen(verein);
    auto schuetze = leerer_satz<tav_win_schuetzen_daten>();
    // The club number times 1000 plus 1 gives one shooter per club, so the row shown identifies
    // the club chosen. The product is computed in int, where 200001 fits.
    schuetze.schuetzen_nr = nr * 1000 + 1;
    store.schuetzen_liste.anhaengen(schuetze);
  }
  // Replaces the whole global store, so nothing from an earlier test remains in it.
  tav_win_daten = store;
  SpeicherElemente e;
  spalten_einrichten(e.elemente());
  ansicht_aktualisieren(e.elemente(), tav_win_daten);
  // Cut to eight bits, 150 would become -106. The view uses the box's index and still shows club
  // 151, while the remembered field gets -1, meaning no club.
  e.ComboBoxVereine.index = 150;  // club 151; 150 does not fit the remembered int8
  vereine_geaendert(e.elemente(), tav_win_daten);
  ASSERT_EQ(e.ListView4.zeilen.size(), 1u);
  EXPECT_EQ(e.ListView4.zelle(0, 0), "151001");
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_verein[0], -1);
  // 127 is the largest index the field can hold and must still be stored as it is.
  e.ComboBoxVereine.index = 127;
  vereine_geaendert(e.elemente(), tav_win_daten);
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_verein[0], 127);
}
