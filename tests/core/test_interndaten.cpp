/*
 * Checks how the league state is written to and read back from the state file Tavint.rid, in
 * memory and through real program starts and closes in temporary folders. The expected results for
 * cut files come from a separate model, erwartet_nach_schnitt, which walks the same item order and
 * sizes as the file: magic, three fixed blocks, twelve counted lists, then the settings. A program
 * start works on the current directory and leaves its outcome in globals such as startverzeichnis,
 * interndaten_geladen and interndaten_gesperrt, so these must be checked before the next start.
 * The matching close writes back to the directory remembered at the start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "daten_hilfen.h"
#include "data/einstellungen.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "data/text_feld.h"
#include "format/verzeichnissperre.h"

using namespace daten_test;

namespace {

// Size of a state file without any records: the 30-byte magic, blocks of 2683, 255 and 660 bytes,
// twelve two-byte counts and the 34852-byte settings. The counts are one for clubs, three each for
// classes, team results and opponents, then one each for shooters and shooter results, giving 3628
// + 24 + 34852 = 38504.
constexpr std::size_t erste_groesse = 30 + 2683 + 255 + 660 + 2 + 3 * 2 + 3 * 2 + 3 * 2 + 2 + 2 + 34852;

// Writes into memory, so tests can cut or alter the bytes. A failed write is a non-fatal
// expectation: the test fails, but the bytes written so far are still returned.
std::string ausgegeben(const TavWinDaten& s) {
  SpeicherAusgabe aus;
  EXPECT_TRUE(interndaten_ausgeben(aus, s));
  return aus.inhalt;
}

// Returns 1 when the bytes were taken and 0 when they were refused. A 1 does not mean the file was
// whole; interndaten_auswerten gives the detailed result.
int einlesen(const std::string& bytes, TavWinDaten& ziel) {
  ByteLeser leser(bytes);
  return interndaten_einlesen(leser, ziel);
}

// Builds the store that the exact sizes and cut positions below depend on: 2 clubs, 4 class
// records, 4 team results, 3 opponents, 12 shooters and 11 shooter results. A change to the
// fixture also changes those numbers.
TavWinDaten volle_liga() {
  TavWinDaten s = aus_fixture("data/liga_klein.json");
  einstellungen_vorbelegen(s);
  feld_setzen(s.einstellungen.download_url, "liga.example.net/daten/liga.lgd");
  // Raw images carry every byte, reserved ones included.
  s.kopfdaten.reserviert2371[311] = 0x5A;
  // The last byte of the 4096-byte block is set, so losing even its final byte shows up in a
  // comparison.
  s.einstellungen.seiten[2].reserviert[4095] = 7;
  s.schuetz_erg_liste[0].reserviert[5] = 9;
  s.msch_klassen_liste[2].anhaengen(s.msch_klassen_liste[0][0]);  // data beyond anz_disziplinen
  return s;
}

// Runs a test body inside a directory and returns to where it was.
class ImVerzeichnis {
 public:
  // The working directory belongs to the whole process, so the old one is saved before the change.
  // Declare the object after the temporary folder and in its own block: the directory is then left
  // before the folder goes away and before the close is tested.
  explicit ImVerzeichnis(const std::string& pfad) : alt_(std::filesystem::current_path()) {
    std::filesystem::current_path(pfad);
  }
  ~ImVerzeichnis() { std::filesystem::current_path(alt_); }

 private:
  std::filesystem::path alt_;
};

}  // namespace

TEST(Interndaten, FirstStateFileIs38504Bytes) {
  TavWinDaten s;
  einstellungen_vorbelegen(s);
  const std::string datei = ausgegeben(s);
  EXPECT_EQ(datei.size(), 38504u);
  EXPECT_EQ(datei.size(), erste_groesse);
  // The explicit length of 30 is needed because the literal contains zeros: 26 characters of text
  // followed by four zero bytes. Without it the string would end at the first zero.
  EXPECT_EQ(datei.substr(0, 30), std::string("LTAVDATEN V1003Interndaten\0\0\0\0", 30));
}

TEST(Interndaten, RoundTripIsByteForByte) {
  const TavWinDaten s = volle_liga();
  // With records added, the file grows by 64 + 100 + 1872 + 372 + 600 + 4070 = 7078 bytes to
  // 45582.
  const std::string datei = ausgegeben(s);
  // Three counts per per-discipline section, whatever anz_disziplinen says.
  EXPECT_EQ(datei.size(), erste_groesse + 2 * 32 + 4 * 25 + 4 * 468 + 3 * 124 + 12 * 50 + 11 * 370);
  TavWinDaten gelesen;
  ASSERT_EQ(einlesen(datei, gelesen), 1);
  EXPECT_TRUE(gelesen == s);

  // The same store goes through a real file, which must hold exactly the bytes of the in-memory
  // writer.
  TempVerzeichnis temp;
  ASSERT_TRUE(interndaten_schreiben(temp.datei("Tavint.rid"), s));
  TavWinDaten aus_datei;
  ASSERT_TRUE(interndaten_lesen(temp.datei("Tavint.rid"), aus_datei));
  EXPECT_TRUE(aus_datei == s);
  EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid")), datei);
}

TEST(Interndaten, SettingsComeWholeFromTheFile) {
  TavWinDaten ohne;  // a state file whose settings block is all zero
  TavWinDaten s;
  einstellungen_vorbelegen(s);
  // The target starts with the default settings, so the blank address and the zero afterwards can
  // only come from the file. Reading must not fill blank settings with defaults.
  ASSERT_EQ(einlesen(ausgegeben(ohne), s), 1);
  EXPECT_EQ(feld_text(s.einstellungen.download_url), "");
  EXPECT_EQ(int{s.einstellungen.kennzahl[0]}, 0);
}

TEST(Interndaten, ForeignOrDamagedFilesAreRefusedAndTheStoreKept) {
  const std::string gut = ausgegeben(volle_liga());
  struct Fall {
    const char* name;
    std::string datei;
    bool geladen;
  };
  // The magic's text takes bytes 0 to 25 and its terminating zero is byte 26. The three variants
  // change byte 27 behind the zero, byte 26 itself, and byte 14, the last digit of V1003.
  std::string anderer_rest = gut;
  anderer_rest[27] = 'x';  // after the zero: not part of the magic's text
  std::string laenger = gut;
  laenger[26] = 'X';
  std::string anderer_text = gut;
  anderer_text[14] = '4';
  // The negative-count case writes all twelve counts by hand between the untouched header blocks
  // and settings. It counts as loaded here, although interndaten_auswerten reports a negative
  // count as unstimmig, as the last test shows.
  const Fall faelle[] = {
      {"bytes after the magic's zero are free", anderer_rest, true},
      {"magic without its zero", laenger, false},
      {"other version", anderer_text, false},
      {"results file", Bytes().magic("LTAV-DatenV0401").text("").u8(0).u8(0).u8(0).i16(0).i16(0).b, false},
      {"empty", "", false},
      {"negative counts mean none",
       Bytes().roh(gut.substr(0, 30 + 2683 + 255 + 660)).i16(-1).i16(-2).i16(0).i16(0).i16(-32768).i16(0).i16(0)
           .i16(0).i16(0).i16(0).i16(-5).i16(0).roh(gut.substr(gut.size() - 34852)).b,
       true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The store is filled beforehand so that a refusal which had already cleared or overwritten
    // part of it would be noticed.
    TavWinDaten s = aus_json(R"({"kopfdaten": {"bezeichnung": "Vorher"}, "vereins_liste": [{"vereins_nr": 1}]})");
    const TavWinDaten vorher = s;
    EXPECT_EQ(einlesen(f.datei, s), f.geladen ? 1 : 0);
    if (!f.geladen) {
      EXPECT_TRUE(s == vorher);
    } else {
      EXPECT_EQ(feld_utf8(s.kopfdaten.bezeichnung), "Kreisliga Süd");
    }
  }
}

// What a state file of `voll` cut after `laenge` bytes must give: every complete
// item, the complete records of a cut list, and of a cut settings block the
// address once its terminating zero is there and the reserved block once it is
// whole; everything else empty or default.
TavWinDaten erwartet_nach_schnitt(const TavWinDaten& voll, std::size_t laenge) {
  // Starts from default settings and empty lists, so whatever the cut removed keeps these values.
  TavWinDaten e;
  einstellungen_vorbelegen(e);
  // Counting begins behind the magic, so laenge must be at least 30. Shorter files are refused as
  // foreign and are not covered by this model.
  std::size_t pos = 30;
  // Consumes n bytes only if they lie wholly before the cut; otherwise pos stays put. So pos never
  // exceeds laenge, and the subtraction further down cannot wrap around.
  auto passt = [&](std::size_t n) {
    if (pos + n > laenge) return false;
    pos += n;
    return true;
  };
  // Returns false as soon as the count or a record is incomplete, and keeps the records already
  // appended. With a cut at 3670, the club count ends at 3630, the first club at 3662 and the
  // second would end at 3694, so one club remains.
  auto liste = [&](auto& ziel, const auto& quelle) {
    if (!passt(2)) return false;
    for (const auto& satz : quelle) {
      if (!passt(sizeof satz)) return false;
      ziel.anhaengen(satz);
    }
    return true;
  };
  if (!passt(2683)) return e;
  e.kopfdaten = voll.kopfdaten;
  // The 255-byte block only moves the position; the model copies nothing from it. The dates appear
  // only once the 660 bytes after it are complete.
  if (!passt(255) || !passt(660)) return e;
  e.termine = voll.termine;
  if (!liste(e.vereins_liste, voll.vereins_liste)) return e;
  // Each discipline has its own count, and all three lists of one kind come before the next kind.
  // Walking discipline by discipline would put the cuts in the wrong place.
  for (int d = 0; d < anzahl_disziplinen; ++d)
    if (!liste(e.msch_klassen_liste[d], voll.msch_klassen_liste[d])) return e;
  for (int d = 0; d < anzahl_disziplinen; ++d)
    if (!liste(e.mannschafts_erg_liste[d], voll.mannschafts_erg_liste[d])) return e;
  for (int d = 0; d < anzahl_disziplinen; ++d)
    if (!liste(e.gegner_liste[d], voll.gegner_liste[d])) return e;
  if (!liste(e.schuetzen_liste, voll.schuetzen_liste) || !liste(e.schuetz_erg_liste, voll.schuetz_erg_liste)) return e;
  const std::size_t da = laenge - pos;
  if (da >= sizeof e.einstellungen) return voll;
  // Strictly greater, because the terminating zero must be there too. The test address has 31
  // characters, so 31 settings bytes still leave the default and 32 bring the address.
  if (da > feld_text(voll.einstellungen.download_url).size())
    std::memcpy(e.einstellungen.download_url, voll.einstellungen.download_url, 1024);
  // The reserved block of the third entry ends 1024 bytes before the end of that entry, so it
  // counts as whole from there on, even if the settings after it are cut.
  if (da >= offsetof(tav_win_einstellungen, seiten) + 3 * sizeof(tav_win_seiten) - 1024)
    std::memcpy(e.einstellungen.seiten[2].reserviert, voll.einstellungen.seiten[2].reserviert, 4096);
  return e;
}

TEST(Interndaten, TruncatedFileKeepsEverythingCompleteInIt) {
  const TavWinDaten voll = volle_liga();
  const std::string datei = ausgegeben(voll);
  const TavWinDaten vorher = aus_json(R"({"kopfdaten": {"bezeichnung": "Vorher"}, "vereins_liste": [{}]})");
  // Every item boundary and its neighbours, a stride through the rest, and
  // the settings block around the address's end and the reserved block.
  std::vector<std::size_t> schnitte;
  std::size_t grenze = 0;
  // Sizes of the items in file order, each list with its two-byte count. The per-discipline lists
  // hold 1, 2 and 1 classes, 2, 2 and 0 team results, and 1, 2 and 0 opponents.
  for (std::size_t teil : {30, 2683, 255, 660, 2 + 2 * 32, 2 + 25, 2 + 25 * 2, 2 + 25, 2 + 468 * 2, 2 + 468 * 2, 2,
                           2 + 124, 2 + 124 * 2, 2, 2 + 12 * 50, 2 + 11 * 370, 34852}) {
    grenze += teil;
    // The condition drops the full length and anything beyond, so each cut really lacks bytes and
    // must be reported as ending early.
    for (std::size_t s : {grenze - 1, grenze, grenze + 1})
      if (s < datei.size()) schnitte.push_back(s);
  }
  // Guards the table above: if the fixture or a record size changes, the test stops here rather
  // than cutting at places that are no longer boundaries.
  ASSERT_EQ(grenze, datei.size());
  for (std::size_t s = 0; s < datei.size(); s += 211) schnitte.push_back(s);
  const std::size_t einstellungen = datei.size() - 34852;
  const std::size_t url = feld_text(voll.einstellungen.download_url).size();
  for (std::size_t s : {std::size_t{0}, url - 1, url, url + 1, std::size_t{1024}, std::size_t{30719}, std::size_t{30720},
                        std::size_t{31775}, std::size_t{34851}})
    schnitte.push_back(einstellungen + s);

  for (std::size_t laenge : schnitte) {
    SCOPED_TRACE(laenge);
    // Each cut starts from a filled store. What was in it must not survive next to the partial
    // content, since the expected state is built from an empty one.
    TavWinDaten s = vorher;
    ByteLeser leser(std::string_view(datei).substr(0, laenge));
    const Leseergebnis e = interndaten_auswerten(leser, s);
    if (laenge < 30) {
      // Not even the magic: a foreign file, refused whole.
      EXPECT_EQ(e.fehler, Lesefehler::fremde_datei);
      EXPECT_FALSE(e.teilweise_gelesen);
      EXPECT_TRUE(s == vorher);
      continue;
    }
    EXPECT_EQ(e.fehler, Lesefehler::endet_vorzeitig);
    EXPECT_TRUE(e.teilweise_gelesen);
    EXPECT_TRUE(s == erwartet_nach_schnitt(voll, laenge));
  }

  // The address survives a cut just behind it, and the reader names the item.
  TempVerzeichnis temp;
  datei_schreiben(temp.datei("Tavint.rid"), datei.substr(0, einstellungen + url + 1));
  TavWinDaten s = vorher;
  // A cut file still counts as read here; only the detailed result of interndaten_laden tells that
  // it ended early.
  EXPECT_TRUE(interndaten_lesen(temp.datei("Tavint.rid"), s));
  EXPECT_EQ(feld_text(s.einstellungen.download_url), "liga.example.net/daten/liga.lgd");
  EXPECT_EQ(s.schuetz_erg_liste.size(), voll.schuetz_erg_liste.size());
  const Leseergebnis e = interndaten_laden(temp.datei("Tavint.rid"), s, Schreibschutz::belassen);
  EXPECT_EQ(e.grund(), "Datei endet vorzeitig bei Eintrag 11");
}

// Lists longer than the reader's 64 KB buffer are read from a file in one
// piece: cut anywhere in them, or around the buffer's size, the whole records
// before the cut stay, and nothing of the cut one.
TEST(Interndaten, LongListsFromAFileKeepTheirWholeRecordsWhenCut) {
  TavWinDaten voll = volle_liga();
  for (int i = 0; i < 400; ++i) {
    // Copies one of the original 11 records by value before appending, so a list that moves while
    // growing cannot invalidate it. The new numbers make the records distinguishable, so a swapped
    // or repeated one is noticed.
    tav_win_schuetz_erg satz = voll.schuetz_erg_liste[static_cast<std::size_t>(i) % 11];
    satz.schuetzen_nr = 100000 + i;
    voll.schuetz_erg_liste.anhaengen(satz);
  }
  const std::string datei = ausgegeben(voll);
  // Offset of the first shooter result, just behind the list's count. There are 411 records, or
  // 152070 bytes, which is more than two buffers of 65536.
  const std::size_t ergebnisse = datei.size() - 34852 - voll.schuetz_erg_liste.size() * 370;
  ASSERT_GT(voll.schuetz_erg_liste.size() * 370, std::size_t{2} << 16);
  TempVerzeichnis temp;
  // The cuts lie around one record and around one and two buffer lengths. At 65536 bytes, 177
  // records are whole (65490 bytes) and 46 bytes of the next are dropped.
  for (std::size_t im_block : {std::size_t{0}, std::size_t{1}, std::size_t{369}, std::size_t{370},
                               std::size_t{65535}, std::size_t{65536}, std::size_t{65537}, std::size_t{131072 + 7},
                               voll.schuetz_erg_liste.size() * 370 - 1, voll.schuetz_erg_liste.size() * 370}) {
    const std::size_t laenge = ergebnisse + im_block;
    SCOPED_TRACE(im_block);
    datei_schreiben(temp.datei("Tavint.rid"), std::string_view(datei).substr(0, laenge));
    // Not given defaults here, yet the expected state has them, so the reader itself must supply
    // default settings when the settings block is missing.
    TavWinDaten s;
    const Leseergebnis e = interndaten_laden(temp.datei("Tavint.rid"), s, Schreibschutz::belassen);
    EXPECT_EQ(e.fehler, Lesefehler::endet_vorzeitig);
    // Entries are counted from 1 with the magic, and the three lists of one kind count as one
    // entry, so shooter results are 10 and settings 11. A cut exactly behind the last result is
    // therefore reported for entry 11.
    EXPECT_EQ(e.grund(), im_block == voll.schuetz_erg_liste.size() * 370 ? "Datei endet vorzeitig bei Eintrag 11"
                                                                          : "Datei endet vorzeitig bei Eintrag 10");
    EXPECT_EQ(s.schuetz_erg_liste.size(), im_block / 370);
    EXPECT_TRUE(s == erwartet_nach_schnitt(voll, laenge));
  }
  datei_schreiben(temp.datei("Tavint.rid"), datei);
  TavWinDaten s;
  EXPECT_TRUE(interndaten_laden(temp.datei("Tavint.rid"), s, Schreibschutz::belassen).ok());
  EXPECT_TRUE(s == voll);
}

TEST(Interndaten, ProgrammstartFirstStartInAnEmptyDirectoryThenClose) {
  TempVerzeichnis temp;
  TavWinDaten s;
  {
    ImVerzeichnis hier(temp.pfad());
    programmstart(s);
  }
  // Compared in canonical form, because the temporary path may contain symbolic links that the
  // current directory shows resolved.
  EXPECT_EQ(startverzeichnis, std::filesystem::canonical(temp.pfad()).string());
  EXPECT_FALSE(interndaten_geladen);
  EXPECT_EQ(feld_text(s.einstellungen.download_url), standard_download_url);
  EXPECT_TRUE(s.vereins_liste.empty());

  // The current directory has moved on by the time the window closes.
  ASSERT_TRUE(programmende(s));
  EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid")).size(), 38504u);
  // A first start and close must leave only the state file, with no backup or helper file beside
  // it.
  EXPECT_EQ(temp.anzahl_dateien(), 1u);

  // The next start finds it and takes everything from it.
  feld_setzen(s.einstellungen.download_url, "liga.example.net/x.lgd");
  ASSERT_TRUE(programmende(s));
  TavWinDaten neu;
  {
    ImVerzeichnis hier(temp.pfad());
    programmstart(neu);
  }
  EXPECT_TRUE(interndaten_geladen);
  EXPECT_TRUE(neu == s);
}

TEST(Interndaten, ProgrammstartForeignStateFileIsIgnoredAndOverwrittenAtClose) {
  TempVerzeichnis temp;
  datei_schreiben(temp.datei("Tavint.rid"), "LTAVDATEN V1002Interndaten und mehr");
  TavWinDaten s;
  {
    ImVerzeichnis hier(temp.pfad());
    programmstart(s);
  }
  EXPECT_FALSE(interndaten_geladen);
  EXPECT_EQ(feld_text(s.einstellungen.download_url), standard_download_url);
  ASSERT_TRUE(programmende(s));
  TavWinDaten gelesen;
  // After the close, the foreign content has been replaced by a file the reader accepts.
  EXPECT_TRUE(interndaten_lesen(temp.datei("Tavint.rid"), gelesen));
}

TEST(Interndaten, ProgrammstartLongStartDirectoryIsNeverCut) {
  TempVerzeichnis temp;
  std::string tief = temp.pfad();
  // Each step adds 44 characters, so the path passes 600 while every single name stays far below
  // the usual limit of 255.
  while (tief.size() < 600) {
    tief += "/ein_recht_langer_verzeichnisname_0123456789";
    ASSERT_EQ(::mkdir(tief.c_str(), 0755), 0);
  }
  TavWinDaten s;
  {
    ImVerzeichnis hier(tief);
    programmstart(s);
  }
  EXPECT_EQ(startverzeichnis, std::filesystem::canonical(tief).string());
  ASSERT_TRUE(programmende(s));
  EXPECT_TRUE(std::filesystem::exists(tief + "/Tavint.rid"));
}

TEST(Interndaten, ProgrammstartDamagedStateFileIsReadAsFarAsCompleteAndKeptAsBak) {
  const TavWinDaten voll = volle_liga();
  const std::string datei = ausgegeben(voll);
  const std::size_t einstellungen = datei.size() - 34852;
  // Item boundaries of the header, the lists and inside the settings block.
  std::vector<std::size_t> schnitte;
  for (std::size_t grenze : {std::size_t{30}, std::size_t{30 + 2683}, std::size_t{30 + 2683 + 255 + 660},
                             std::size_t{30 + 2683 + 255 + 660 + 2 + 32}, einstellungen - 370, einstellungen})
    for (std::size_t s : {grenze - 1, grenze, grenze + 1})
      if (s >= 30) schnitte.push_back(s);  // shorter is not even the magic: a foreign file
  // Cuts inside the settings: behind the end of the address, one byte past its 1024-byte field,
  // and one byte short of the whole file.
  for (std::size_t s : {std::size_t{40}, std::size_t{1025}, std::size_t{34851}}) schnitte.push_back(einstellungen + s);

  for (std::size_t laenge : schnitte) {
    SCOPED_TRACE(laenge);
    // A fresh folder for each cut, as a backup left by the previous one would affect both the
    // comparison and the file count.
    TempVerzeichnis temp;
    const std::string original = datei.substr(0, laenge);
    datei_schreiben(temp.datei("Tavint.rid"), original);
    TavWinDaten s;
    {
      ImVerzeichnis hier(temp.pfad());
      programmstart(s);
    }
    EXPECT_TRUE(interndaten_geladen);
    EXPECT_TRUE(s == erwartet_nach_schnitt(voll, laenge));
    EXPECT_NE(interndaten_hinweis().find("Tavint.rid war beschädigt (Datei endet vorzeitig bei Eintrag"),
              std::string::npos)
        << interndaten_hinweis();
    EXPECT_NE(interndaten_hinweis().find("Tavint.rid.bak"), std::string::npos);

    ASSERT_TRUE(programmende(s));
    EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid.bak")), original);
    // The damaged file is replaced by a complete one holding what could be saved plus defaults,
    // while its original bytes live on in the backup.
    EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid")), ausgegeben(s));
    // A second write does not touch the one backup of the original.
    ASSERT_TRUE(programmende(s));
    EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid.bak")), original);
    EXPECT_EQ(temp.anzahl_dateien(), 2u);
  }
}

TEST(Interndaten, ProgrammstartBackupOnlyOfWhatCouldNotBeReadWhole) {
  const std::string gut = ausgegeben(volle_liga());
  struct Fall {
    const char* name;
    std::string inhalt;  // empty: no file
    bool sicherung;
    bool hinweis;
  };
  const Fall faelle[] = {
      {"missing", "", false, false},
      {"complete", gut, false, false},
      {"foreign", "LTAVDATEN V1002Interndaten und mehr", true, true},
      {"cut magic", gut.substr(0, 20), true, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TempVerzeichnis temp;
    if (!f.inhalt.empty()) datei_schreiben(temp.datei("Tavint.rid"), f.inhalt);
    TavWinDaten s;
    {
      ImVerzeichnis hier(temp.pfad());
      programmstart(s);
    }
    // The notice and the backup go together in these cases: both appear for content that was not
    // taken, and neither for a missing or complete file.
    EXPECT_EQ(!interndaten_hinweis().empty(), f.hinweis) << interndaten_hinweis();
    ASSERT_TRUE(programmende(s));
    EXPECT_EQ(std::filesystem::exists(temp.datei("Tavint.rid.bak")), f.sicherung);
    if (f.sicherung) {
      EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid.bak")), f.inhalt);
    }
  }
}

TEST(Interndaten, ProgrammstartStateFileThatIsAPipeIsIgnoredWithoutHanging) {
  TempVerzeichnis temp;
  ASSERT_EQ(::mkfifo(temp.datei("Tavint.rid").c_str(), 0644), 0);
  ::alarm(20);  // a regression that blocks ends the run instead of hanging it
  TavWinDaten s;
  {
    ImVerzeichnis hier(temp.pfad());
    programmstart(s);
  }
  EXPECT_FALSE(interndaten_geladen);
  EXPECT_EQ(feld_text(s.einstellungen.download_url), standard_download_url);
  EXPECT_EQ(interndaten_hinweis(), "Tavint.rid ist keine gewöhnliche Datei und wird nicht verwendet.");
  // The close must fail rather than put a regular file in the pipe's place; the lstat check below
  // confirms that the pipe is still there.
  EXPECT_FALSE(programmende(s));
  ::alarm(0);
  struct stat st {};
  ASSERT_EQ(::lstat(temp.datei("Tavint.rid").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(temp.anzahl_dateien(), 1u);
}

TEST(Interndaten, ProgrammstartSecondInstanceInTheSameFolderDoesNotWriteTheStateFile) {
  TempVerzeichnis temp;
  TavWinDaten erste = volle_liga();
  ASSERT_TRUE(interndaten_schreiben(temp.datei("Tavint.rid"), erste));
  const std::string geschrieben = datei_lesen(temp.datei("Tavint.rid"));
  {
    // The first instance holds the folder while the second starts and ends.
    Verzeichnissperre erste_instanz(temp.pfad());
    ASSERT_TRUE(erste_instanz.gehalten());
    TavWinDaten zweite;
    {
      ImVerzeichnis hier(temp.pfad());
      programmstart(zweite);
    }
    EXPECT_TRUE(interndaten_gesperrt);
    EXPECT_TRUE(interndaten_geladen);  // it still shows the data
    EXPECT_TRUE(zweite == erste);
    feld_setzen(zweite.kopfdaten.bezeichnung, "Zweite");
    // The changed name would alter the file if the second instance wrote it, so the unchanged
    // bytes below prove that it did not.
    EXPECT_FALSE(programmende(zweite));
    EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid")), geschrieben);
  }
  // Once the folder is free again, a start owns it.
  TavWinDaten dritte;
  {
    ImVerzeichnis hier(temp.pfad());
    programmstart(dritte);
  }
  EXPECT_FALSE(interndaten_gesperrt);
  // A change is needed for the last check: writing an unchanged store gives the same bytes, and
  // the comparison could not tell whether the close wrote anything.
  feld_setzen(dritte.kopfdaten.bezeichnung, "Dritte");
  EXPECT_TRUE(programmende(dritte));
  EXPECT_NE(datei_lesen(temp.datei("Tavint.rid")), geschrieben);
}

// One changed count, or bytes appended, must not pass for a whole file: the
// league is kept as Tavint.rid.bak and the user hears of it, as with a cut.
TEST(Interndaten, ProgrammstartFileWhoseStructureLeavesBytesOverIsDamaged) {
  const TavWinDaten voll = volle_liga();
  const std::string datei = ausgegeben(voll);
  const std::size_t vereine = 30 + 2683 + 255 + 660;  // the club list's count
  const auto vereinszahl = static_cast<int>(voll.vereins_liste.size());
  ASSERT_GE(vereinszahl, 2);
  struct Fall {
    std::string name;
    std::string bytes;
    std::string grund;
  };
  std::vector<Fall> faelle;
  // The count is stored low byte first, so -1 becomes FF FF and -32768 becomes 00 80. With a wrong
  // count of 0 or more, the following bytes are read at shifted positions and the error surfaces
  // at an entry that depends on the data, so no reason is checked for these cases.
  for (int anzahl : {0, 1, vereinszahl - 1, vereinszahl + 1, -1, -32768}) {
    std::string b = datei;
    b[vereine] = static_cast<char>(anzahl & 0xFF);
    b[vereine + 1] = static_cast<char>((anzahl >> 8) & 0xFF);
    faelle.push_back({"Vereinszahl " + std::to_string(anzahl), b, anzahl < 0 ? "Datei unstimmig bei Eintrag 5" : ""});
  }
  faelle.push_back({"ein Byte angehängt", datei + '\0', "Datei hat überzählige Bytes nach dem letzten Eintrag"});

  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TempVerzeichnis temp;
    datei_schreiben(temp.datei("Tavint.rid"), fall.bytes);
    TavWinDaten s;
    {
      ImVerzeichnis hier(temp.pfad());
      programmstart(s);
    }
    EXPECT_FALSE(interndaten_leseergebnis.ok());
    EXPECT_TRUE(interndaten_geladen);
    EXPECT_NE(interndaten_hinweis().find("Tavint.rid war beschädigt ("), std::string::npos) << interndaten_hinweis();
    if (!fall.grund.empty()) {
      EXPECT_EQ(interndaten_leseergebnis.grund(), fall.grund);
    }
    ASSERT_TRUE(programmende(s));
    EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid.bak")), fall.bytes);
  }

  // Read up to the impossible count: what comes before it is the file's.
  TavWinDaten s;
  // Index 4 is the case with count -1, so the order of the counts in the loop above matters here.
  ByteLeser leser(faelle[4].bytes);
  const Leseergebnis e = interndaten_auswerten(leser, s);
  EXPECT_EQ(e.fehler, Lesefehler::unstimmig);
  EXPECT_EQ(std::memcmp(&s.kopfdaten, &voll.kopfdaten, sizeof s.kopfdaten), 0);
  EXPECT_TRUE(s.vereins_liste.empty());
}
