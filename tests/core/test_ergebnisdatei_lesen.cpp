/*
 * Feeds hand-built byte strings and packed stores to the result file reader and checks the store
 * that comes out. The bytes run in a fixed order without markers: magic, header, contacts and
 * dates per discipline, clubs, classes, team results, pairings, shooters. One item read too long
 * or too short therefore shifts everything after it, which is why many cases end with a record
 * that must still load correctly. A read returns 1, or 0 with the target store left exactly as it
 * was. Input comes from memory through einlesen or from disk through ergebnisdatei_oeffnen.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "daten_hilfen.h"
#include "format/ergebnisdatei.h"
#include "format/ergebnisdatei_schreiben.h"
#include "data/text_feld.h"

using namespace daten_test;

namespace {

// Each name is 15 characters and fills a 16-byte field with a closing zero. Despite its lower
// number, v0401 is the layout with one more text per contact.
const std::string v1100 = "LTAV-DatenV1100";
const std::string v0401 = "LTAV-DatenV0401";

int einlesen(const std::string& bytes, TavWinDaten& ziel) {
  ByteLeser leser(bytes);
  return ergebnisdatei_einlesen(leser, ziel);
}

// Takes the store by value, so packing works on a copy. The check is an EXPECT because gtest's
// ASSERT macros need a function returning void.
std::string gepackt(TavWinDaten store) {
  SpeicherAusgabe aus;
  EXPECT_TRUE(ergebnisdatei_ausgeben(aus, store));
  return aus.inhalt;
}

// Header of a file with one discipline "LG", up to the club count.
Bytes kopf_eine_disziplin() {
  Bytes b;
  // The five zero bytes after "LG" are the discipline shown, one round, one club and one class
  // selection, and the age class count. Six contact texts follow, as v0401 has them, then the
  // season with ten dates.
  b.magic(v0401).text("Liga").u8(1).text("LG").u8(0).u8(0).u8(0).u8(0).u8(0);
  b.texte(6, "").text("2026/27").texte(10, "");
  return b;
}

// A small league of two disciplines, in either version.
std::string zwei_disziplinen(bool version_0401) {
  Bytes b;
  b.magic(version_0401 ? v0401 : v1100).text("Liga").u8(2).text("LG").text("LP");
  b.u8(1);                   // discipline shown
  b.u8(3).u8(4);             // rounds
  b.u8(1).u8(0);             // clubs
  b.u8(0).u8(1);             // classes
  b.u8(1).text("Jugend");    // age classes
  for (const char* name : {"Hans", "Eva"}) {
    b.text(name).text("Weg 1").text("12345");
    // The extra text sits before the fax number, so a reader that ignored the version would take
    // one for the other.
    if (version_0401) b.text("Tel. 1");
    b.text("Fax 2").text("a@b.de");
  }
  for (const char* saison : {"2026/27", "2027"}) b.text(saison).text("01.10.2026").texte(9, "");
  b.i16(1).i16(12).text("SV Tell");
  for (int d = 0; d < 2; ++d) b.i16(1).u8(1).text("A").i16(121).i16(131).i16(0).i16(0).i16(0).i16(0);
  // A team holds its number, class and round count; each round then has rings, plus points, minus
  // points and a counted list of 32-bit shooter numbers. Rings are 370 and 371, which tells the
  // disciplines apart.
  for (int d = 0; d < 2; ++d) b.i16(1).i16(121).u8(1).i16(1).i16(370 + d).u8(2).u8(0).u8(1).i32(12001);
  // A pairing record has a fixed size of 60 numbers: 10 rounds of 3 pairings with home and guest.
  // The first pair is 121 against 131 and the other 58 numbers are zero.
  for (int d = 0; d < 2; ++d) {
    b.i16(1).i16(121).i16(131);
    for (int i = 2; i < 60; ++i) b.i16(0);
  }
  b.i16(1).i32(12001).text("Meier, Anna").u8(0).i16(0).u8(1);
  // The last byte of the line above announces results. Three discipline flags follow even though
  // the file has two disciplines, and a set flag brings ten rounds. A round with rings adds class
  // name, team and reserve; a round of 0 is just the number.
  b.u8(1).i16(370).text("A").u8(1).u8(0);
  for (int r = 1; r < 10; ++r) b.i16(0);
  b.u8(0).u8(0);
  return b.b;
}

}  // namespace

TEST(ErgebnisdateiLesen, SmallestFileLoadsAndKeepsOtherDisciplines) {
  for (const auto& magic : {v1100, v0401}) {
    const std::string datei = Bytes().magic(magic).text("").u8(0).u8(0).u8(0).i16(0).i16(0).b;
    // 16 bytes of magic, 1 for the empty text, 3 single-byte values and two 2-byte counts make 24.
    ASSERT_EQ(datei.size(), 24u);
    TavWinDaten s = aus_fixture("data/liga_klein.json");
    const TavWinDaten vorher = s;
    ASSERT_EQ(einlesen(datei, s), 1) << magic;

    // The header is replaced as a whole, and memcmp also catches old characters left behind a
    // shorter text. anz_ergebnisse has no item in the file, yet reads as 1 for all three
    // disciplines.
    tav_win_kopfdaten leer{};
    leer.anz_ergebnisse[0] = leer.anz_ergebnisse[1] = leer.anz_ergebnisse[2] = 1;
    EXPECT_EQ(std::memcmp(&s.kopfdaten, &leer, sizeof leer), 0);
    EXPECT_TRUE(s.vereins_liste.empty());
    EXPECT_TRUE(s.schuetzen_liste.empty());
    EXPECT_TRUE(s.schuetz_erg_liste.empty());
    // Dates, classes, team results and pairings are read per discipline, so with a count of 0 they
    // keep their old contents, unlike the club and shooter lists.
    EXPECT_EQ(std::memcmp(&s.termine, &vorher.termine, sizeof s.termine), 0);
    for (int d = 0; d < anzahl_disziplinen; ++d) {
      EXPECT_TRUE(s.msch_klassen_liste[d] == vorher.msch_klassen_liste[d]);
      EXPECT_TRUE(s.mannschafts_erg_liste[d] == vorher.mannschafts_erg_liste[d]);
      EXPECT_TRUE(s.gegner_liste[d] == vorher.gegner_liste[d]);
    }
  }
}

TEST(ErgebnisdateiLesen, BothVersionsGiveTheSameStoreButZusatz3) {
  TavWinDaten alt, neu;
  ASSERT_EQ(einlesen(zwei_disziplinen(false), alt), 1);
  ASSERT_EQ(einlesen(zwei_disziplinen(true), neu), 1);
  EXPECT_EQ(feld_text(neu.kopfdaten.wettkampfleiter[1].zusatz3), "Tel. 1");
  EXPECT_EQ(feld_text(alt.kopfdaten.wettkampfleiter[1].fax), "Fax 2");
  for (auto& l : neu.kopfdaten.wettkampfleiter) std::memset(l.zusatz3, 0, sizeof l.zusatz3);
  EXPECT_TRUE(alt == neu);

  // Items landed where they belong.
  const auto& k = alt.kopfdaten;
  // The header bytes differ within each pair (3 and 4, 1 and 0, 0 and 1), so swapped disciplines
  // would show.
  EXPECT_EQ(k.akt_disziplin, 1);
  EXPECT_EQ(k.akt_kampf[1], 4);
  EXPECT_EQ(k.akt_verein[0], 1);
  EXPECT_EQ(k.akt_klasse[1], 1);
  EXPECT_EQ(int{k.anz_ergebnisse[2]}, 1);
  EXPECT_EQ(feld_text(alt.termine.saison[1]), "2027");
  EXPECT_EQ(feld_text(alt.termine.kampf_datum[1][0]), "01.10.2026");
  EXPECT_EQ(alt.mannschafts_erg_liste[1][0].ringe[0], 371);
  EXPECT_EQ(alt.mannschafts_erg_liste[1][0].schuetzen_nr[0][0], 12001);
  EXPECT_EQ(alt.gegner_liste[1][0].begegnung[0][0].gast_nr, 131);
  ASSERT_EQ(alt.schuetz_erg_liste.size(), 1u);
  EXPECT_EQ(alt.schuetz_erg_liste[0].ringe[0][0], 370);
}

TEST(ErgebnisdateiLesen, EdgeCasesOfTheItems) {
  struct Fall {
    const char* name;
    Bytes datei;
    std::function<void(const TavWinDaten&)> pruefen;
  };
  const Bytes ohne_disziplinen = Bytes().magic(v0401).text("Liga").u8(0).u8(0).u8(0);
  std::vector<Fall> faelle;

  // The name has 32 characters and the field keeps 26. The other six must still be consumed, or
  // they would be read as the number of the next club.
  faelle.push_back({"long text is cut to its field, the next item follows",
                    Bytes(ohne_disziplinen).i16(2).i16(12).text("Schuetzengilde Ober-Niedert 1888").i16(13).text(
                        "SG").i16(0),
                    [](const TavWinDaten& s) {
                      ASSERT_EQ(s.vereins_liste.size(), 2u);
                      EXPECT_EQ(feld_text(s.vereins_liste[0].vereins_name), "Schuetzengilde Ober-Nieder");
                      EXPECT_EQ(s.vereins_liste[1].vereins_nr, 13);
                      EXPECT_EQ(feld_text(s.vereins_liste[1].vereins_name), "SG");
                    }});

  // The byte after zusatz_nr decides: 0 gives no result record at all, while 1 with three empty
  // discipline flags gives a record full of zeros.
  faelle.push_back({"shooter without results, shooter with empty results",
                    Bytes(ohne_disziplinen).i16(0).i16(2)
                        .i32(12001).text("A").u8(0).i16(5).u8(0)
                        .i32(12002).text("B").u8(3).i16(-2).u8(1).u8(0).u8(0).u8(0),
                    [](const TavWinDaten& s) {
                      ASSERT_EQ(s.schuetzen_liste.size(), 2u);
                      EXPECT_EQ(s.schuetzen_liste[1].jahrgangsklasse, 3);
                      EXPECT_EQ(int{s.schuetzen_liste[1].zusatz_nr}, -2);
                      ASSERT_EQ(s.schuetz_erg_liste.size(), 1u);
                      EXPECT_EQ(s.schuetz_erg_liste[0].schuetzen_nr, 12002);
                      for (const auto& d : s.schuetz_erg_liste[0].ringe)
                        for (int16_t v : d) EXPECT_EQ(v, 0);
                    }});

  {
    Bytes b(ohne_disziplinen);
    b.i16(0).i16(1).i32(12001).text("A").u8(0).i16(0).u8(1).u8(0).u8(1);
    // Rounds 0 and 1 take two bytes each. If -5 were treated as a result, the bytes of 371 would
    // be eaten as its class name. With the seven zeros below, the discipline has its ten rounds.
    b.i16(0).i16(-5).i16(371).text("B").u8(12).u8(1);
    for (int r = 3; r < 10; ++r) b.i16(0);
    b.u8(0);
    faelle.push_back({"round item without rings carries no further bytes", b, [](const TavWinDaten& s) {
                        ASSERT_EQ(s.schuetz_erg_liste.size(), 1u);
                        const auto& e = s.schuetz_erg_liste[0];
                        EXPECT_EQ(e.ringe[1][0], 0);
                        EXPECT_EQ(e.ringe[1][1], 0);  // negative rings are no result
                        EXPECT_EQ(e.ringe[1][2], 371);
                        EXPECT_EQ(feld_text(e.klassen_name[1][2]), "B");
                        EXPECT_EQ(e.mannschaft[1][2], 12);
                        EXPECT_EQ(e.reserve[1][2], 1);
                      }});
  }

  {
    Bytes b = kopf_eine_disziplin();
    b.i16(0).i16(0);  // clubs, classes
    b.i16(2).i16(121).u8(3).i16(2);
    // Two rounds with line-ups of two and none; cells beyond these counts must stay 0. Team 131
    // follows to prove that the reader stopped at the right byte.
    b.i16(370).u8(2).u8(0).u8(2).i32(12001).i32(12002);
    b.i16(360).u8(0).u8(2).u8(0);
    b.i16(131).u8(3).i16(0);
    b.i16(0).i16(0);  // pairings, shooters
    faelle.push_back({"team with fewer rounds and line-up entries", b, [](const TavWinDaten& s) {
                        ASSERT_EQ(s.mannschafts_erg_liste[0].size(), 2u);
                        const auto& m = s.mannschafts_erg_liste[0][0];
                        EXPECT_EQ(m.klassen_nr, 3);
                        EXPECT_EQ(m.ringe[1], 360);
                        EXPECT_EQ(m.minuspunkte[1], 2);
                        EXPECT_EQ(m.schuetzen_nr[0][1], 12002);
                        EXPECT_EQ(m.schuetzen_nr[0][2], 0);
                        EXPECT_EQ(m.ringe[2], 0);
                        EXPECT_EQ(s.mannschafts_erg_liste[0][1].mannschaft_nr, 131);
                      }});
  }

  {
    Bytes b = kopf_eine_disziplin();
    b.i16(0).i16(0);
    b.i16(2).i16(121).u8(1).i16(12);
    // The store has room for 10 by 10 entries, the file brings 12 by 12. The last one kept is
    // round 9, entry 9: 12000 + 900 + 10 = 12910.
    for (int r = 0; r < 12; ++r) {
      b.i16(300 + r).u8(1).u8(1).u8(12);
      for (int i = 0; i < 12; ++i) b.i32(12000 + 100 * r + i + 1);
    }
    b.i16(131).u8(1).i16(0);
    b.i16(0).i16(0);
    faelle.push_back({"more than 10 rounds and line-up entries are read and dropped", b, [](const TavWinDaten& s) {
                        ASSERT_EQ(s.mannschafts_erg_liste[0].size(), 2u);
                        const auto& m = s.mannschafts_erg_liste[0][0];
                        EXPECT_EQ(m.ringe[9], 309);
                        EXPECT_EQ(m.schuetzen_nr[9][9], 12910);
                        EXPECT_EQ(m.schuetzen_nr[0][0], 12001);
                        EXPECT_EQ(s.mannschafts_erg_liste[0][1].mannschaft_nr, 131);
                      }});
  }

  {
    Bytes b;
    b.magic(v0401).text("Liga").u8(5);
    for (int d = 0; d < 5; ++d) b.text(std::string("D") + char('0' + d));
    b.u8(4);
    // Three groups of five, sized by the count in the file and not by the three slots: rounds 0 to
    // 4, clubs 5 to 9, classes 10 to 14. Slot 2 of the classes is therefore 12.
    for (int i = 0; i < 3 * 5; ++i) b.u8(i);
    b.u8(0);
    for (int d = 0; d < 5; ++d) b.text(std::string("Leiter ") + char('0' + d)).texte(5, "");
    for (int d = 0; d < 5; ++d) b.text(std::string("S") + char('0' + d)).texte(10, "x");
    b.i16(0);
    for (int d = 0; d < 5; ++d) b.i16(1).u8(d).text("K").i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    for (int d = 0; d < 5; ++d) b.i16(1).i16(121 + 10 * d).u8(1).i16(0);
    for (int d = 0; d < 5; ++d) {
      b.i16(1);
      for (int i = 0; i < 60; ++i) b.i16(d);
    }
    // This name arrives intact only if the surplus data of disciplines 3 and 4 was skipped to the
    // byte in every section before it.
    b.i16(1).i32(12001).text("Letzter").u8(0).i16(0).u8(0);
    faelle.push_back({"disciplines beyond the third are read and dropped", b, [](const TavWinDaten& s) {
                        const auto& k = s.kopfdaten;
                        EXPECT_EQ(k.anz_disziplinen, 3);
                        EXPECT_EQ(feld_text(k.disziplin_name[2]), "D2");
                        EXPECT_EQ(k.akt_kampf[2], 2);
                        EXPECT_EQ(k.akt_verein[0], 5);
                        EXPECT_EQ(k.akt_klasse[2], 12);
                        EXPECT_EQ(feld_text(k.wettkampfleiter[2].name), "Leiter 2");
                        EXPECT_EQ(feld_text(s.termine.saison[2]), "S2");
                        EXPECT_EQ(s.msch_klassen_liste[2][0].klassen_nr, 2);
                        EXPECT_EQ(s.mannschafts_erg_liste[2][0].mannschaft_nr, 141);
                        EXPECT_EQ(s.gegner_liste[2][0].begegnung[9][2].gast_nr, 2);
                        ASSERT_EQ(s.schuetzen_liste.size(), 1u);
                        EXPECT_EQ(feld_text(s.schuetzen_liste[0].name), "Letzter");
                      }});
  }

  {
    Bytes b;
    b.magic(v0401).text("Liga").u8(0).u8(0).u8(70);
    for (int i = 0; i < 70; ++i) b.text("Klasse " + std::to_string(i));
    b.i16(1).i16(12).text("SV").i16(0);
    faelle.push_back({"age classes beyond 68 are read and dropped", b, [](const TavWinDaten& s) {
                        EXPECT_EQ(s.kopfdaten.anz_jahrgangsklassen, 68);
                        EXPECT_EQ(feld_text(s.kopfdaten.jahrgangsklasse_name[67]), "Klasse 67");
                        ASSERT_EQ(s.vereins_liste.size(), 1u);
                        EXPECT_EQ(feld_text(s.vereins_liste[0].vereins_name), "SV");
                      }});
  }

  // 0x80 as a signed byte is -128. It is stored unchanged, and the per-discipline loops do not
  // run, so the file needs no bytes for them.
  faelle.push_back({"a discipline count of 128 or more is negative: no disciplines",
                    Bytes().magic(v0401).text("Liga").u8(0x80).u8(0).u8(0).i16(0).i16(0),
                    [](const TavWinDaten& s) {
                      EXPECT_EQ(s.kopfdaten.anz_disziplinen, -128);
                      EXPECT_EQ(s.msch_klassen_liste[0].size(), 1u);  // kept from before
                    }});

  faelle.push_back({"no disciplines: the per-discipline data stays as it was",
                    Bytes().magic(v0401).text("Liga").u8(0).u8(0).u8(0).i16(0).i16(0),
                    [](const TavWinDaten& s) {
                      EXPECT_EQ(feld_text(s.kopfdaten.bezeichnung), "Liga");
                      EXPECT_EQ(feld_text(s.termine.saison[0]), "2026/27");
                      EXPECT_EQ(s.mannschafts_erg_liste[0].size(), 2u);
                      EXPECT_EQ(s.gegner_liste[1].size(), 2u);
                    }});

  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each case starts from a filled store, so both replaced and kept data can be seen.
    TavWinDaten s = aus_fixture("data/liga_klein.json");
    ASSERT_EQ(einlesen(f.datei.b, s), 1);
    f.pruefen(s);
  }
}

TEST(ErgebnisdateiLesen, ForeignMagicIsRefusedAndTheStoreKept) {
  // The name must match in all 16 bytes, including case and the closing zero. Names with zeros
  // inside need an explicit length, since a string made from a plain literal ends at the first
  // zero.
  const std::string faelle[] = {
      "LTAV-DatenV1100X",          // 16th byte not zero
      std::string("LTAV-DatenV1200\0", 16),
      std::string("ltav-datenv0401\0", 16),
      "LTAV-DatenV110",
      "",
      std::string("LTAVDATEN V1003Interndaten\0\0\0\0", 30),
  };
  for (const auto& magic : faelle) {
    // The rest is a valid empty file, so a name of full length can be refused for nothing but
    // itself.
    const std::string datei = magic + Bytes().text("").u8(0).u8(0).u8(0).i16(0).i16(0).b;
    TavWinDaten s = aus_fixture("data/liga_klein.json");
    const TavWinDaten vorher = s;
    EXPECT_EQ(einlesen(datei, s), 0) << magic;
    EXPECT_TRUE(s == vorher) << magic;
  }
}

TEST(ErgebnisdateiLesen, TruncatedFileIsRefusedAndTheStoreKept) {
  const std::string datei = gepackt(aus_fixture("data/liga_klein.json"));
  const TavWinDaten vorher = aus_json(R"({"kopfdaten": {"bezeichnung": "Alt", "anz_disziplinen": 1},
      "vereins_liste": [{"vereins_nr": 1}], "mannschafts_erg_liste": [[{"mannschaft_nr": 11}], [], []]})");
  TempVerzeichnis temp;
  // Tries every proper prefix, so no trailing byte may be optional. The old store differs from the
  // file, which makes a half-finished load visible; the full length must then succeed as a
  // cross-check.
  for (std::size_t laenge = 0; laenge < datei.size(); ++laenge) {
    TavWinDaten s = vorher;
    ASSERT_EQ(einlesen(datei.substr(0, laenge), s), 0) << laenge;
    ASSERT_TRUE(s == vorher) << laenge;
    if (laenge % 13 == 0) {  // also through a file now and then
      datei_schreiben(temp.datei("kurz.lgd"), datei.substr(0, laenge));
      ASSERT_EQ(ergebnisdatei_oeffnen(temp.datei("kurz.lgd"), s), 0) << laenge;
      ASSERT_TRUE(s == vorher) << laenge;
    }
  }
  TavWinDaten s = vorher;
  EXPECT_EQ(einlesen(datei, s), 1);
}

TEST(ErgebnisdateiLesen, StreamingAcrossBufferEndsReadsLikeMemory) {
  // Far larger than the read buffer, so items straddle refills.
  TavWinDaten gross;
  auto verein = leerer_satz<tav_win_vereins_daten>();
  for (int i = 0; i < 9000; ++i) {
    verein.vereins_nr = static_cast<int16_t>(i);
    // The factor varies the number of digits and so the record length, which moves the items to
    // different offsets at the refills. The longest name, with 71263081, has 22 characters and is
    // not cut.
    feld_setzen(verein.vereins_name, "Verein Nummer " + std::to_string(i * 7919));
    gross.vereins_liste.anhaengen(verein);
  }
  const std::string datei = gepackt(gross);
  ASSERT_GT(datei.size(), 3u * 65536);
  TempVerzeichnis temp;
  datei_schreiben(temp.datei("gross.lgd"), datei);
  TavWinDaten aus_speicher, aus_datei;
  ASSERT_EQ(einlesen(datei, aus_speicher), 1);
  ASSERT_EQ(ergebnisdatei_oeffnen(temp.datei("gross.lgd"), aus_datei), 1);
  EXPECT_TRUE(aus_speicher == aus_datei);
  EXPECT_EQ(aus_datei.vereins_liste.size(), 9000u);
  EXPECT_EQ(feld_text(aus_datei.vereins_liste[8999].vereins_name), "Verein Nummer " + std::to_string(8999 * 7919));
}

TEST(ErgebnisdateiLesen, MissingFileIsRefused) {
  TempVerzeichnis temp;
  TavWinDaten s = aus_fixture("data/liga_klein.json");
  const TavWinDaten vorher = s;
  // On Linux a directory can be opened for reading and fails only at the read, so the two paths
  // can fail at different points.
  EXPECT_EQ(ergebnisdatei_oeffnen(temp.datei("gibt_es_nicht.lgd"), s), 0);
  EXPECT_EQ(ergebnisdatei_oeffnen(temp.pfad(), s), 0);  // a directory
  EXPECT_TRUE(s == vorher);
}

TEST(ErgebnisdateiLesen, ReadOnlyFileIsLoadedAndLeftWritable) {
  TempVerzeichnis temp;
  const std::string pfad = temp.datei("liga.lgd");
  datei_schreiben(pfad, gepackt(aus_fixture("data/liga_klein.json")));
  ASSERT_EQ(::chmod(pfad.c_str(), 0444), 0);
  TavWinDaten s;
  EXPECT_EQ(ergebnisdatei_oeffnen(pfad, s), 1);
  // The store holds cp1252 text, where "ü" is one byte, while the literal here has two in UTF-8.
  EXPECT_EQ(feld_text(s.kopfdaten.bezeichnung), nach_cp1252("Kreisliga Süd"));
  struct stat st {};
  ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
  // Loading changes the file on disk too: the mode was 0444, and the owner's write bit must be set
  // afterwards.
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}
