/*
 * Checks the writer of the league's binary results format byte by byte, and what saving does when
 * it cannot finish. Stores are mainly built from JSON, packed into memory by gepackt and compared
 * with bytes put together by hand. Writing also trims texts in the store it is given, so the store
 * is inspected only after it has been packed. The later tests read the output back, cut it off at
 * chosen lengths and save to real files in a temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "daten_hilfen.h"
#include "format/datei_zugriff.h"
#include "format/ergebnisdatei.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/interndaten.h"
#include "data/text_feld.h"

using namespace daten_test;

namespace {

const std::string v0401 = "LTAV-DatenV0401";

// The reference is not const because the writer shortens texts in the store itself; a caller that
// looks at the store afterwards sees the trimmed values.
std::string gepackt(TavWinDaten& store) {
  SpeicherAusgabe aus;
  EXPECT_TRUE(ergebnisdatei_ausgeben(aus, store));
  return aus.inhalt;
}

// A file of one discipline with empty texts, from the magic to the club count
// exclusive; `leiter` are the six contact texts.
Bytes eine_disziplin(const std::vector<std::string>& leiter = {"", "", "", "", "", ""}) {
  Bytes b;
  // The five zero bytes after the discipline name are one single byte, three for the one
  // discipline and the count of age classes. With three disciplines the same stretch is 1 + 9 + 1
  // bytes long.
  b.magic(v0401).text("").u8(1).text("").u8(0).u8(0).u8(0).u8(0).u8(0);
  for (const auto& t : leiter) b.text(t);
  return b.texte(11, "");
}

// An empty round is a 16-bit ring total and one byte each for plus points, minus points and the
// line-up count; after a count of 0 no ids follow.
Bytes leere_runden(Bytes b, int n) {
  for (int r = 0; r < n; ++r) b.i16(0).u8(0).u8(0).u8(0);
  return b;
}

// Lowers the file size limit for this process, so that writing a regular file
// fails as on a full disk; restored when the guard ends.
class DateigroessenGrenze {
 public:
  explicit DateigroessenGrenze(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &alt_);
    // The default action of SIGXFSZ ends the process. Ignored, it lets the write return an error
    // that the code under test can report.
    alt_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt_;
    // Only the soft limit is lowered: an unprivileged process may raise that again up to the hard
    // limit, which the destructor relies on.
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~DateigroessenGrenze() {
    // The limit goes back first, so no write can exceed the low limit while the old signal action
    // is already in force.
    setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, alt_signal_);
  }

 private:
  rlimit alt_{};
  void (*alt_signal_)(int) = nullptr;
};

}  // namespace

TEST(ErgebnisdateiSchreiben, EmptyStoreIs24Bytes) {
  TavWinDaten leer;
  // Without disciplines all their parts drop out. The last seven bytes are three single bytes and
  // the 16-bit counts of clubs and shooters.
  EXPECT_EQ(gepackt(leer), Bytes().magic(v0401).text("").u8(0).u8(0).u8(0).i16(0).i16(0).b);
}

TEST(ErgebnisdateiSchreiben, LeerzeichenKuerzen) {
  struct Fall {
    std::string vorher, nachher;
  };
  // Only blanks at the end go, and a text of nothing but blanks keeps one, so it stays distinct
  // from an empty text.
  const Fall faelle[] = {
      {"SV Tell   ", "SV Tell"}, {"   ", " "}, {"", ""}, {" a ", " a"}, {"a b", "a b"},
      {"1234567", "1234567"},    {"12345  ", "12345"},  // fills the 7-byte field, no terminator
  };
  for (const auto& f : faelle) {
    // One byte longer than the field of 7, so that a terminator written behind a full field is
    // noticed.
    char feld[8];
    std::memset(feld, 'X', sizeof feld);  // the byte after the field must stay
    feld_setzen(feld, 7, f.vorher);
    leerzeichen_kuerzen(feld, 7);
    EXPECT_EQ(feld_text(feld, 7), f.nachher) << "'" << f.vorher << "'";
    EXPECT_EQ(feld[7], 'X');
  }
}

TEST(ErgebnisdateiSchreiben, WriterRules) {
  struct Fall {
    const char* name;
    const char* json;
    Bytes soll;
    // Looks at the store after it was packed, for changes the writer makes in memory; null where
    // only the bytes matter.
    std::function<void(const TavWinDaten&)> danach;
  };
  std::vector<Fall> faelle;

  faelle.push_back({"trailing blanks go, in the file and in the store",
                    R"({"vereins_liste": [{"vereins_nr": 12, "vereins_name": "SV Tell   "}]})",
                    Bytes().magic(v0401).text("").u8(0).u8(0).u8(0).i16(1).i16(12).text("SV Tell").i16(0),
                    [](const TavWinDaten& s) { EXPECT_EQ(feld_text(s.vereins_liste[0].vereins_name), "SV Tell"); }});

  faelle.push_back({"a fax of blanks keeps one, an empty one stays empty; zusatz3 always written",
                    R"({"kopfdaten": {"anz_disziplinen": 1, "wettkampfleiter": [{"fax": "   ", "zusatz3": "drei"}]}})",
                    eine_disziplin({"", "", "", "drei", " ", ""}).i16(0).i16(0).i16(0).i16(0).i16(0),
                    [](const TavWinDaten& s) { EXPECT_EQ(feld_text(s.kopfdaten.wettkampfleiter[0].fax), " "); }});

  // Class 258 is written as 2, class 257 as 1 and 258 plus points as 2, the value modulo 256. The
  // first line-up has the count 2 but is followed by its first two cells, 1001 and 0, so 2002 does
  // not reach the file. Two filled rounds and eight empty ones make the ten announced by i16(10).
  faelle.push_back({"line-up count over the whole row, ids from its front; low bytes of class and points",
                    R"({"kopfdaten": {"anz_disziplinen": 1},
                        "msch_klassen_liste": [[{"klassen_nr": 258, "klassen_name": "A  ", "mannschaft_nr": [11, 21]}]],
                        "mannschafts_erg_liste": [[{"mannschaft_nr": 11, "klassen_nr": 257, "ringe": [300, -1],
                          "pluspunkte": [258], "minuspunkte": [3],
                          "schuetzen_nr": [[1001, 0, 2002, 3000, -4001], [1001, 1002]]}]]})",
                    leere_runden(eine_disziplin().i16(0).i16(1).u8(2).text("A").i16(11).i16(21).i16(0).i16(0).i16(0)
                                     .i16(0).i16(1).i16(11).u8(1).i16(10)
                                     .i16(300).u8(2).u8(3).u8(2).i32(1001).i32(0)
                                     .i16(-1).u8(0).u8(0).u8(2).i32(1001).i32(1002),
                                 8)
                        .i16(0).i16(0),
                    nullptr});

  {
    Bytes soll = Bytes().magic(v0401).text("").u8(0).u8(0).u8(0).i16(0).i16(4);
    soll.i32(12001).text("Meier").u8(1).i16(-3).u8(3);  // 3 rounds with rings
    // A round with positive rings carries class name, team digit and reserve: team 12 gives 2 and
    // 259 gives 9, the last decimal digit and not the low byte. The -5 is written alone, and its
    // class name "X" is dropped.
    soll.u8(2).i16(370).text("A ").u8(2).u8(1).i16(-5).i16(360).text("").u8(9).u8(0);
    for (int r = 3; r < 10; ++r) soll.i16(0);
    // The second row of rings has no positive value and is only its count 0. The third has one, so
    // all ten of its rounds are written, nine zeros before the 350.
    soll.u8(0).u8(1);
    for (int r = 0; r < 9; ++r) soll.i16(0);
    soll.i16(350).text("B").u8(0).u8(0);
    soll.i32(12002).text("Kuhn").u8(0).i16(0).u8(0);  // record without positive rings
    soll.i32(12003).text("Lang").u8(0).i16(0).u8(0);  // no record
    soll.i32(12001).text("Doppelt").u8(0).i16(0).u8(3);  // first record of the id wins
    soll.u8(2).i16(370).text("A ").u8(2).u8(1).i16(-5).i16(360).text("").u8(9).u8(0);
    for (int r = 3; r < 10; ++r) soll.i16(0);
    soll.u8(0).u8(1);
    for (int r = 0; r < 9; ++r) soll.i16(0);
    soll.i16(350).text("B").u8(0).u8(0);
    // The header names no discipline, yet all three rows of rings are written. Record 99001
    // belongs to no shooter and leaves no trace, nor does the second record of 12001 with its 111
    // rings.
    faelle.push_back({"shooters: counts of positive rings, team digit, untrimmed class names, lookups",
                      R"({"schuetzen_liste": [
                            {"schuetzen_nr": 12001, "name": "Meier  ", "jahrgangsklasse": 1, "zusatz_nr": -3},
                            {"schuetzen_nr": 12002, "name": "Kuhn"},
                            {"schuetzen_nr": 12003, "name": "Lang"},
                            {"schuetzen_nr": 12001, "name": "Doppelt"}],
                          "schuetz_erg_liste": [
                            {"schuetzen_nr": 99001, "ringe": [[400]]},
                            {"schuetzen_nr": 12001, "ringe": [[370, -5, 360], [], [0, 0, 0, 0, 0, 0, 0, 0, 0, 350]],
                             "klassen_name": [["A ", "X", ""], [], ["", "", "", "", "", "", "", "", "", "B"]],
                             "mannschaft": [[12, 0, 259], [], []], "reserve": [[1], [], []]},
                            {"schuetzen_nr": 12002, "ringe": [[0, -1], [], []]},
                            {"schuetzen_nr": 12001, "ringe": [[111]]}]})",
                      soll, nullptr});
  }

  faelle.push_back({"a store never writes more than 3 disciplines or 68 age classes",
                    R"({"kopfdaten": {"anz_disziplinen": 4, "anz_jahrgangsklassen": 100,
                                      "disziplin_name": ["a", "b", "c"]}})",
                    [] {
                      Bytes b;
                      b.magic(v0401).text("").u8(3).text("a").text("b").text("c").u8(0);
                      b.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
                      b.u8(68).texte(68, "").texte(6 * 3, "").texte(11 * 3, "").i16(0);
                      // Three empty lists for each of the three disciplines; the 16-bit zero after
                      // the loop is the count of shooters.
                      for (int i = 0; i < 9; ++i) b.i16(0);
                      return b.i16(0);
                    }(),
                    nullptr});

  for (auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TavWinDaten s = aus_json(f.json);
    // Must run before danach, which checks what this call left in the store.
    EXPECT_EQ(gepackt(s), f.soll.b);
    if (f.danach) f.danach(s);
  }
}

TEST(ErgebnisdateiSchreiben, RoundTripChangesOnlyWhatTheWriterMay) {
  struct Fall {
    const char* name;
    std::string vorher;
    std::string nachher;
  };
  const std::string klein = datei_lesen(std::string(RWK_FIXTURES) + "/data/liga_klein.json");
  // In the second case the result counts 5, 6, 7 come back as 1, 1, 1, the selected age class is
  // lost and team 23 returns as 3. The records of 1002, without positive rings, and of 5001,
  // without a shooter, disappear; the class name keeps its blanks.
  const Fall faelle[] = {
      {"a clean league comes back as it was", klein, klein},
      {"blanks, team digit, empty results, header selections",
       R"({"kopfdaten": {"bezeichnung": "Liga ", "anz_disziplinen": 1, "akt_jahrgangsklasse": [2, 0, 0],
                          "anz_ergebnisse": [5, 6, 7], "disziplin_name": ["LG  "]},
           "schuetzen_liste": [{"schuetzen_nr": 1001, "name": "A  "}, {"schuetzen_nr": 1002, "name": "B"}],
           "schuetz_erg_liste": [{"schuetzen_nr": 1001, "ringe": [[300]], "klassen_name": [["K  "]],
                                  "mannschaft": [[23]]},
                                 {"schuetzen_nr": 1002, "ringe": [[0]]},
                                 {"schuetzen_nr": 5001, "ringe": [[300]]}]})",
       R"({"kopfdaten": {"bezeichnung": "Liga", "anz_disziplinen": 1, "anz_ergebnisse": [1, 1, 1],
                          "disziplin_name": ["LG"]},
           "schuetzen_liste": [{"schuetzen_nr": 1001, "name": "A"}, {"schuetzen_nr": 1002, "name": "B"}],
           "schuetz_erg_liste": [{"schuetzen_nr": 1001, "ringe": [[300]], "klassen_name": [["K  "]],
                                  "mannschaft": [[3]]}]})"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TavWinDaten s = aus_json(f.vorher);
    const std::string datei = gepackt(s);
    TavWinDaten gelesen;
    ByteLeser leser(datei);
    ASSERT_EQ(ergebnisdatei_einlesen(leser, gelesen), 1);
    EXPECT_EQ(store_als_json(gelesen), store_als_json(aus_json(f.nachher)));
  }
}

TEST(ErgebnisdateiSchreiben, FailingOutputIsReportedAndWritingStops) {
  TavWinDaten s = aus_fixture("data/liga_klein.json");
  auto verein = leerer_satz<tav_win_vereins_daten>();
  feld_setzen(verein.vereins_name, "Schuetzenverein Ober-Nied");
  // A name stored whole makes 27 bytes per club, 2 for the number and 25 characters, so 6000 clubs
  // come to 162000, above the 131072 required below.
  for (int i = 0; i < 6000; ++i) s.vereins_liste.anhaengen(verein);  // several buffers long
  const std::string voll = gepackt(s);
  ASSERT_GT(voll.size(), 2u * 65536);
  // The limits fail at the first byte, inside the header, at and shortly after 65536 bytes, and at
  // the very last byte, where an error could go unnoticed until the end.
  for (std::size_t grenze : {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{65536},
                             std::size_t{70000}, voll.size() - 1}) {
    FehlAusgabe aus(grenze);
    EXPECT_FALSE(ergebnisdatei_ausgeben(aus, s)) << grenze;
    EXPECT_EQ(aus.fehler, 1) << grenze;  // nothing more is tried after the first failure
    // Whatever was accepted has to be an unbroken beginning of the full output; how much of it
    // arrived is left open.
    EXPECT_EQ(aus.inhalt, voll.substr(0, aus.inhalt.size()));
  }
  FehlAusgabe genug(voll.size());
  EXPECT_TRUE(ergebnisdatei_ausgeben(genug, s));
  EXPECT_EQ(genug.inhalt, voll);
}

TEST(ErgebnisdateiSchreiben, FailedSaveLeavesTheOldFile) {
  TempVerzeichnis temp;
  const std::string pfad = temp.datei("liga.lgd");
  datei_schreiben(pfad, "alter Inhalt");
  TavWinDaten s = aus_fixture("data/liga_klein.json");

  // The content gives up half-way.
  EXPECT_FALSE(sicher_speichern(pfad, [](Ausgabe& a) { return a.schreiben("neu", 3) && false; }));
  EXPECT_EQ(datei_lesen(pfad), "alter Inhalt");
  // Still one file: the failed attempt has left no temporary file beside the old one.
  EXPECT_EQ(temp.anzahl_dateien(), 1u);

  // The disk is full: the system refuses the writes.
  {
    // The inner block ends the guard before the checks below, so the rest of the test writes
    // without the limit.
    DateigroessenGrenze grenze(100);
    EXPECT_EQ(ergebnisdatei_schreiben(pfad, s), 0);
    EXPECT_FALSE(interndaten_schreiben(pfad, s));
  }
  EXPECT_EQ(datei_lesen(pfad), "alter Inhalt");
  EXPECT_EQ(temp.anzahl_dateien(), 1u);

  // A list too long for the 16-bit counts is refused before anything is written.
  TavWinDaten zu_lang;
  // 32768 is one more than a signed 16-bit count can hold.
  for (int i = 0; i < 32768; ++i) zu_lang.vereins_liste.anhaengen(leerer_satz<tav_win_vereins_daten>());
  EXPECT_EQ(ergebnisdatei_schreiben(pfad, zu_lang), 0);
  EXPECT_FALSE(interndaten_schreiben(pfad, zu_lang));
  EXPECT_EQ(datei_lesen(pfad), "alter Inhalt");

  // Nowhere to write: the store keeps its blanks.
  TavWinDaten mit_blanks = aus_json(R"({"kopfdaten": {"bezeichnung": "Liga  "}})");
  EXPECT_EQ(ergebnisdatei_schreiben(temp.datei("fehlt/liga.lgd"), mit_blanks), 0);
  // Here the target is the folder itself, which cannot be replaced by a file.
  EXPECT_EQ(ergebnisdatei_schreiben(temp.pfad(), mit_blanks), 0);
  // Trimming must not happen before the output could be opened, or a failed save would alter the
  // league in memory.
  EXPECT_EQ(feld_text(mit_blanks.kopfdaten.bezeichnung), "Liga  ");

  // The same store and path now succeed, so the refusals above came from the limit and not from
  // the data.
  EXPECT_EQ(ergebnisdatei_schreiben(pfad, s), 1);
  EXPECT_EQ(datei_lesen(pfad), gepackt(s));
  EXPECT_EQ(temp.anzahl_dateien(), 1u);
}

TEST(ErgebnisdateiSchreiben, SavingOverReadOnlyFileOrLink) {
  TempVerzeichnis temp;
  TavWinDaten s = aus_fixture("data/liga_klein.json");
  const std::string pfad = temp.datei("liga.lgd");
  datei_schreiben(pfad, "alt");
  ASSERT_EQ(::chmod(pfad.c_str(), 0444), 0);
  ASSERT_EQ(ergebnisdatei_schreiben(pfad, s), 1);
  struct stat st {};
  ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
  // The mask leaves out the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0444u);  // still the user's write protection
  EXPECT_EQ(datei_lesen(pfad), gepackt(s));

  // Saving through a link replaces the file it names and keeps the link.
  const std::string link = temp.datei("verweis.lgd");
  datei_schreiben(pfad, "alt");
  std::filesystem::create_symlink(pfad, link);
  ASSERT_EQ(ergebnisdatei_schreiben(link, s), 1);
  // Both checks are needed: replacing the link itself would also report success, but leave "alt"
  // in the file it names.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(datei_lesen(pfad), gepackt(s));
}
