// The marks of what is new: which rows they mark, what a double-click opens,
// and their file beside the state file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "daten_hilfen.h"
#include "vergleich/neu_marken.h"

namespace {

// Sets up one team mark and two shooter marks over two disciplines. Slot 0 has marks in round 5
// and slot 2 has one in round 3, so a test can change the slot or the round alone and see the mark
// drop out.
NeuMarken beispiel() {
  NeuMarken m;
  m.liga = "Kreisliga Süd";
  m.seit = "15.12.2026 20:14";
  m.geladen = "16.12.2026 07:00";
  // Contains a line break, a tab and a backslash on purpose. In the file, lines end a record, tabs
  // separate its fields and a backslash starts an escape, so this text survives the round trip
  // only if all three are escaped.
  m.bericht = "Disziplin Luftgewehr\n  Neu: Wettkampf Nr. 5\tund \\ mehr\n";
  m.statuszeile[0] = "Neu: Wettkampf Nr. 5, 1 Mannschafts- und 2 Einzelergebnisse";
  // The fields are slot, round, number and name. Table rows show no team number, so the name is
  // what links a team mark to its row.
  m.mannschaften.push_back({0, 5, 1011, "SV Tell Altenbach I"});
  m.einzel.push_back({0, 5, 101001});
  m.einzel.push_back({2, 3, 104002});
  return m;
}

}  // namespace

TEST(NeuMarken, RowsOfEachTab) {
  const NeuMarken m = beispiel();
  struct Fall {
    int slot;
    Tab tab;
    // With kampf 0 the round of a mark is not compared in the result tabs: the team mark from
    // round 5 also marks the row "3, SV Tell Altenbach I, A". The line-up tab differs, as shooter
    // 101001 is marked there under round 5 but not under 0.
    int kampf, marke;
    std::vector<std::string> zellen;
    bool neu;
  };
  // Team cells carry trailing padding that the marks lack, so names must match without it. In rows
  // with two sides, a mark on either side is enough, which is why the line-up of 101001 and 102001
  // appears in both orders. A cell such as "x101001" is no shooter number, and a tab value outside
  // the known ones marks nothing.
  const Fall faelle[] = {
      {0, Tab::mannschaftstabellen, 0, 0, {"A", "SV Tell Altenbach I   ", "  6 :   2"}, true},
      {2, Tab::mannschaftstabellen, 0, 0, {"A", "SV Tell Altenbach I   ", "  6 :   2"}, false},  // another discipline
      {0, Tab::mannschaftstabellen, 0, 1, {""}, false},                                              // separator
      {0, Tab::mannschaftsergebnisse, 5, 0, {"A", "SG Mühlheim 1862 I   ", "1474", "-----", "SV Tell Altenbach I   ", "1497"}, true},
      {0, Tab::mannschaftsergebnisse, 4, 0, {"A", "SG Mühlheim 1862 I   ", "1474", "-----", "SV Tell Altenbach I   ", "1497"}, false},
      {0, Tab::mannschaftsergebnisse, 0, 0, {"3", "SV Tell Altenbach I   ", "A"}, true},
      {0, Tab::mannschaftsaufstellungen, 5, 1, {"", "SV Tell Altenbach I   ", "", "", "", "SG Mühlheim 1862 I   "}, true},
      {0, Tab::mannschaftsaufstellungen, 5, 0, {"101001", "Vogel, Sabine", "  367", "", "102001", "Seidel, Paul", "  355"}, true},
      {0, Tab::mannschaftsaufstellungen, 5, 0, {"102001", "Seidel, Paul", "  355", "", "101001", "Vogel, Sabine", "  367"}, true},
      {0, Tab::mannschaftsaufstellungen, 5, 0, {"", "", " 1474", "", "", "", " 1497"}, false},  // sums
      {0, Tab::mannschaftsaufstellungen, 0, 0, {"101001", "Vogel, Sabine", "  367"}, false},
      {0, Tab::einzelergebnisse, 5, 0, {"", "101001", "Vogel, Sabine"}, true},
      {0, Tab::einzelergebnisse, 0, 0, {"1", "101001", "Vogel, Sabine"}, true},
      {0, Tab::einzelergebnisse, 4, 0, {"1", "101001", "Vogel, Sabine"}, false},
      {2, Tab::einzelergebnisse, 3, 0, {"1", "104002", "Haas, Volker"}, true},
      {0, Tab::vereine, 0, 0, {"101001", "Vogel, Sabine", "Damenklasse"}, true},
      {0, Tab::vereine, 0, 0, {"101002", "Krüger, Markus", "Schützenklasse"}, false},
      {0, Tab::vereine, 0, 0, {"x101001"}, false},
      {0, static_cast<Tab>(7), 0, 0, {"101001"}, false},
  };
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    const Fall& f = faelle[i];
    EXPECT_EQ(zeile_neu(m, f.slot, f.tab, f.kampf, f.marke, f.zellen), f.neu) << i;
  }
}

TEST(NeuMarken, MarksAddedOrReplacedAfterALookupCount) {
  NeuMarken m = beispiel();
  const std::vector<std::string> zeile = {"1", "103007", "Roth, Anna"};
  // This lookup has to come before the additions. It makes sure that whatever a lookup may keep
  // from the marks is already there when they change.
  EXPECT_FALSE(zeile_neu(m, 1, Tab::einzelergebnisse, 2, 0, zeile));
  m.einzel.push_back({1, 2, 103007});
  m.mannschaften.push_back({1, 2, 1031, "SSV Roth II"});
  EXPECT_TRUE(zeile_neu(m, 1, Tab::einzelergebnisse, 2, 0, zeile));
  EXPECT_TRUE(zeile_neu(m, 1, Tab::mannschaftstabellen, 0, 0, {"A", "SSV Roth II  "}));
  // The new mark belongs to round 2, so the same row stays unmarked in round 3.
  EXPECT_FALSE(zeile_neu(m, 1, Tab::einzelergebnisse, 3, 0, zeile));
  // Replaced whole, as a load or a new comparison does: the old marks are gone.
  m = NeuMarken{};
  EXPECT_FALSE(zeile_neu(m, 1, Tab::einzelergebnisse, 2, 0, zeile));
  EXPECT_FALSE(zeile_neu(m, 0, Tab::einzelergebnisse, 5, 0, {"", "101001", "Vogel, Sabine"}));
  // Marks of one kind alone.
  m.einzel.push_back({1, 2, 103007});
  EXPECT_TRUE(zeile_neu(m, 1, Tab::einzelergebnisse, 2, 0, zeile));
  m = NeuMarken{};
  // The total stays at one mark, but its kind changes from shooter to team. Comparing only the
  // total with that of the previous lookup would not notice the change.
  m.mannschaften.push_back({1, 2, 1031, "SSV Roth II"});
  EXPECT_TRUE(zeile_neu(m, 1, Tab::mannschaftsergebnisse, 2, 0, {"A", "SSV Roth II  "}));
}

// A target names either a shooter or a team; the other field stays 0 or empty, and both do when
// the row offers nothing to open.
TEST(NeuMarken, DoubleClickTargets) {
  struct Fall {
    Tab tab;
    // In rows with two sides the clicked column picks the side: in the line-up row, column 5 gives
    // 102001 and column 0 gives 101001. In the club tab the column does not matter, so column 5 of
    // a row with two cells still gives its shooter. marke 1 is a separator in the tables but the
    // row of team names in the line-ups.
    int kampf, spalte, marke;
    std::vector<std::string> zellen;
    int32_t schuetze;
    std::string mannschaft;
  };
  const Fall faelle[] = {
      {Tab::mannschaftstabellen, 0, 1, 0, {"A", "SV Tell Altenbach I   "}, 0, "SV Tell Altenbach I"},
      {Tab::mannschaftstabellen, 0, 1, 1, {""}, 0, ""},
      {Tab::mannschaftsergebnisse, 5, 4, 0, {"A", "SG Mühlheim 1862 I   ", "1474", "-----", "SV Tell Altenbach I   "}, 0, "SV Tell Altenbach I"},
      {Tab::mannschaftsergebnisse, 5, 1, 0, {"A", "SG Mühlheim 1862 I   ", "1474", "-----", "SV Tell Altenbach I   "}, 0, "SG Mühlheim 1862 I"},
      {Tab::mannschaftsaufstellungen, 5, 5, 0, {"101001", "Vogel", "  367", "", "102001", "Seidel", "  355"}, 102001, ""},
      {Tab::mannschaftsaufstellungen, 5, 0, 0, {"101001", "Vogel", "  367", "", "102001", "Seidel", "  355"}, 101001, ""},
      {Tab::mannschaftsaufstellungen, 5, 5, 1, {"", "SV Tell Altenbach I   ", "", "", "", "SG Mühlheim 1862 I   "}, 0, "SG Mühlheim 1862 I"},
      {Tab::einzelergebnisse, 0, 0, 0, {"1", "101001", "Vogel"}, 101001, ""},
      {Tab::vereine, 0, 5, 0, {"101001", "Vogel"}, 101001, ""},
      {Tab::vereine, 0, 0, 0, {""}, 0, ""},
  };
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    const Fall& f = faelle[i];
    const Zeilenziel ziel = zeilenziel(f.tab, f.kampf, f.spalte, f.marke, f.zellen);
    EXPECT_EQ(ziel.schuetzen_nr, f.schuetze) << i;
    EXPECT_EQ(ziel.mannschaft_name, f.mannschaft) << i;
  }
}

TEST(NeuMarken, FileRoundTrip) {
  daten_test::TempVerzeichnis ordner;
  const NeuMarken m = beispiel();
  ASSERT_TRUE(neu_marken_schreiben(ordner.datei("Tavint.neu"), m));
  NeuMarken gelesen;
  ASSERT_TRUE(neu_marken_lesen(ordner.datei("Tavint.neu"), gelesen));
  EXPECT_EQ(gelesen.liga, m.liga);
  EXPECT_EQ(gelesen.seit, m.seit);
  EXPECT_EQ(gelesen.geladen, m.geladen);
  EXPECT_EQ(gelesen.bericht, m.bericht);
  EXPECT_EQ(gelesen.statuszeile, m.statuszeile);
  // The size checks are assertions because the lines after them index into the lists.
  ASSERT_EQ(gelesen.mannschaften.size(), 1u);
  EXPECT_EQ(gelesen.mannschaften[0].name, "SV Tell Altenbach I");
  EXPECT_EQ(gelesen.mannschaften[0].kampf, 5);
  ASSERT_EQ(gelesen.einzel.size(), 2u);
  EXPECT_EQ(gelesen.einzel[1].nr, 104002);
  EXPECT_EQ(gelesen.einzel[1].slot, 2);
  EXPECT_EQ(ordner.anzahl_dateien(), 1u);  // no temporary file left behind
}

TEST(NeuMarken, MalformedFilesGiveNoMarks) {
  daten_test::TempVerzeichnis ordner;
  const std::string pfad = ordner.datei("Tavint.neu");
  // A valid file starts with the line "RWK-Neu 1". An "e" record then holds slot, round and
  // shooter number, and an "m" record adds the team name. 99999999999 is there because it does not
  // fit into 32 bits.
  const char* faelle[] = {
      "",
      "RWK-Neu 2\n",
      "RWK-Neu 1\ne\t3\t5\t101001\n",          // discipline outside 0 to 2
      "RWK-Neu 1\ne\t0\t11\t101001\n",         // round outside 1 to 10
      "RWK-Neu 1\ne\t0\t5\t-1\n",
      "RWK-Neu 1\ne\t0\t5\t99999999999\n",
      "RWK-Neu 1\nm\t0\t5\t1011\n",            // name missing
      "RWK-Neu 1\nbericht\tzu\\x\n",           // unknown escape
      "RWK-Neu 1\nbericht\tende\\\n",
      "RWK-Neu 1\nunbekannt\t1\n",
      "RWK-Neu 1\nstatus\t0\n",
  };
  for (const char* inhalt : faelle) {
    daten_test::datei_schreiben(pfad, inhalt);
    // Filled anew for each case, so that an empty result proves the failed read cleared the old
    // marks.
    NeuMarken m = beispiel();
    EXPECT_FALSE(neu_marken_lesen(pfad, m)) << inhalt;
    EXPECT_TRUE(m.leer()) << inhalt;
  }
  NeuMarken m = beispiel();
  EXPECT_FALSE(neu_marken_lesen(ordner.datei("gibt-es-nicht"), m));
  EXPECT_TRUE(m.leer());
}

// Tavint.neu is opened like the other files: a pipe, a device or a file far
// beyond any league's marks gives no marks at once instead of waiting or
// filling the memory.
TEST(NeuMarken, PipesDevicesAndHugeFilesAreRefusedWithoutWaiting) {
  daten_test::TempVerzeichnis ordner;
  const std::string fifo = ordner.datei("Tavint.neu");
  // Opening a pipe for reading normally blocks until a writer appears, and none does here. A plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  NeuMarken m = beispiel();
  Leseergebnis e = neu_marken_laden(fifo, m);
  EXPECT_EQ(e.fehler, Lesefehler::keine_regulaere_datei);
  EXPECT_TRUE(m.leer());

  const std::string geraet = ordner.datei("null.neu");
  // /dev/zero delivers bytes without end, so reading up to the end of the file would never finish.
  ASSERT_EQ(::symlink("/dev/zero", geraet.c_str()), 0);
  EXPECT_EQ(neu_marken_laden(geraet, m).fehler, Lesefehler::keine_regulaere_datei);

  // Marks, then more bytes than any league's marks: a sparse file, cheap to make.
  const std::string gross = ordner.datei("gross.neu");
  daten_test::datei_schreiben(gross, "RWK-Neu 1\n");
  // Extends the file with zero bytes to one byte over the limit, the smallest size that must be
  // refused. As it is a regular file, the expected error is unstimmig and not the one for pipes
  // and devices.
  ASSERT_EQ(::truncate(gross.c_str(), static_cast<off_t>(groesste_neu_marken_datei) + 1), 0);
  e = neu_marken_laden(gross, m);
  EXPECT_EQ(e.fehler, Lesefehler::unstimmig);
  EXPECT_TRUE(m.leer());
}
