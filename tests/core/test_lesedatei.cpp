/*
 * Checks what a results file reports when it is refused or ends too early, and that the caller's
 * data stays as it was. Prepared directory entries in a temporary folder go through the loading
 * functions, which must agree in refusing them. Byte strings cut at chosen lengths go straight to
 * the parser, without a file, to pin the item number it reports. The last test follows the
 * permission bits of a write-protected file through reading and then opening.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "daten_hilfen.h"
#include "format/datei_laden.h"
#include "format/ergebnisdatei.h"
#include "format/interndaten.h"
#include "format/lesedatei.h"

using namespace daten_test;

namespace {

// A FIFO must be refused at once; should a regression block on it, the
// alarm ends the test run instead of hanging it.
struct Zeitwaechter {
  Zeitwaechter() { ::alarm(20); }
  ~Zeitwaechter() { ::alarm(0); }
};

}  // namespace

TEST(Lesegrund, OpeningSaysWhyItFailed) {
  TempVerzeichnis temp;
  ASSERT_EQ(::mkfifo(temp.datei("fifo.lgd").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(temp.datei("ordner.lgd").c_str(), 0755), 0);
  // The target does not exist, so opening the link fails like a missing name although the entry is
  // there. Its row therefore expects the same reason as fehlt.lgd, which is never created.
  ASSERT_EQ(::symlink("nirgends.lgd", temp.datei("haengt.lgd").c_str()), 0);
  datei_schreiben(temp.datei("fremd.lgd"), "Das ist keine Ergebnisdatei, sondern Text.");
  datei_schreiben(temp.datei("leer.lgd"), "");

  struct Fall {
    const char* datei;
    Lesefehler fehler;
    const char* grund;
  };
  const Fall faelle[] = {
      {"fehlt.lgd", Lesefehler::nicht_zu_oeffnen, "Datei nicht gefunden"},
      {"haengt.lgd", Lesefehler::nicht_zu_oeffnen, "Datei nicht gefunden"},
      {"ordner.lgd", Lesefehler::nicht_zu_oeffnen, "ist ein Verzeichnis"},
      {"fifo.lgd", Lesefehler::keine_regulaere_datei, "keine gewöhnliche Datei"},
      {"fremd.lgd", Lesefehler::fremde_datei, "keine Ergebnisdatei (unbekannte Kennung am Dateianfang)"},
      {"leer.lgd", Lesefehler::fremde_datei, "keine Ergebnisdatei (unbekannte Kennung am Dateianfang)"},
  };
  Zeitwaechter waechter;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    TavWinDaten s = aus_fixture("data/liga_klein.json");
    // Compared after the failed loads below: a refused file must leave s neither emptied nor half
    // filled.
    const TavWinDaten vorher = s;
    const Leseergebnis e = ergebnisdatei_laden(temp.datei(f.datei), s, Schreibschutz::aufheben);
    EXPECT_EQ(e.fehler, f.fehler);
    EXPECT_EQ(e.grund(), f.grund);
    EXPECT_TRUE(s == vorher);
    EXPECT_EQ(ergebnisdatei_oeffnen(temp.datei(f.datei), s), 0);
    EXPECT_EQ(interndaten_laden(temp.datei(f.datei), s, Schreibschutz::aufheben).fehler, f.fehler);
    EXPECT_FALSE(interndaten_lesen(temp.datei(f.datei), s));
    EXPECT_TRUE(s == vorher);
    const Ladeergebnis geladen = datei_laden(temp.datei(f.datei), s);
    EXPECT_FALSE(geladen.geladen);
    EXPECT_EQ(geladen.grund, f.grund);
  }
}

TEST(Lesegrund, SystemReasonsInGerman) {
  // Root may open anything, so a refused permission is checked by its text.
  EXPECT_EQ(systemfehler_text(EACCES), "keine Berechtigung");
  EXPECT_EQ(systemfehler_text(ENOSPC), "kein Platz mehr auf dem Datenträger");
  EXPECT_FALSE(systemfehler_text(EXDEV).empty());
}

TEST(Lesegrund, ResultsFileCutInsideAnItemNamesThatItem) {
  // The smallest file: magic, designation (item 1), 0 disciplines (2), discipline
  // to show (4), 0 age classes (8), 0 clubs (13), 0 shooters (17).
  const std::string datei = Bytes().magic("LTAV-DatenV0401").text("").u8(0).u8(0).u8(0).i16(0).i16(0).b;
  // The magic takes 16 bytes and the empty text one, then come three single bytes and two 16-bit
  // counts: 16 + 1 + 3 + 4 = 24. The cut lengths below rest on this layout.
  ASSERT_EQ(datei.size(), 24u);
  // Pairs of cut length and the item left incomplete. Lengths 20 and 21 both name item 13, whose
  // two-byte count then has no byte or just one.
  const std::pair<std::size_t, int> faelle[] = {{16, 1}, {17, 2}, {18, 4}, {19, 8}, {20, 13}, {21, 13}, {22, 17}, {23, 17}};
  for (const auto& [laenge, eintrag] : faelle) {
    SCOPED_TRACE(laenge);
    TavWinDaten s;
    ByteLeser leser(std::string_view(datei).substr(0, laenge));
    const Leseergebnis e = ergebnisdatei_auswerten(leser, s);
    EXPECT_EQ(e.fehler, Lesefehler::endet_vorzeitig);
    EXPECT_EQ(e.eintrag, eintrag);
    EXPECT_EQ(e.grund(), "Datei endet vorzeitig bei Eintrag " + std::to_string(eintrag));
  }
  TavWinDaten s;
  ByteLeser leser(datei);
  EXPECT_TRUE(ergebnisdatei_auswerten(leser, s).ok());

  // With one discipline the per-discipline items are named too: a name (3),
  // its round, club and class selections (5, 6, 7).
  const std::string eine = Bytes().magic("LTAV-DatenV0401").text("L").u8(1).text("LG").u8(0).u8(1).u8(2).u8(3).b;
  // "L" ends at 18 bytes and the discipline count at 19, so the first cut stops before the name.
  // "LG" takes three bytes, so 22 stops before item 4; from there each byte is one item.
  const std::pair<std::size_t, int> mit_disziplin[] = {{19, 3}, {22, 4}, {23, 5}, {24, 6}, {25, 7}, {26, 8}};
  for (const auto& [laenge, eintrag] : mit_disziplin) {
    SCOPED_TRACE(laenge);
    TavWinDaten t;
    ByteLeser kurz(std::string_view(eine).substr(0, laenge));
    EXPECT_EQ(ergebnisdatei_auswerten(kurz, t).eintrag, eintrag);
  }
}

TEST(Lesegrund, LookingAtAFileKeepsItsPermissionsOpeningMakesItWritable) {
  TempVerzeichnis temp;
  const std::string pfad = temp.datei("liga.lgd");
  datei_schreiben(pfad, Bytes().magic("LTAV-DatenV0401").text("Liga").u8(0).u8(0).u8(0).i16(0).i16(0).b);
  auto rechte = [&] {
    struct stat st {};
    EXPECT_EQ(::stat(pfad.c_str(), &st), 0);
    return st.st_mode & 07777;
  };
  ASSERT_EQ(::chmod(pfad.c_str(), 0444), 0);
  TavWinDaten s;
  EXPECT_TRUE(datei_laden(pfad, s).geladen);
  EXPECT_EQ(rechte(), 0444u);
  EXPECT_TRUE(ergebnisdatei_laden(pfad, s, Schreibschutz::belassen).ok());
  EXPECT_EQ(rechte(), 0444u);
  // Has to come after the two reads, since it changes the mode they are checked against. 0444
  // becomes 0644: just the owner's write bit is added.
  EXPECT_EQ(ergebnisdatei_oeffnen(pfad, s), 1);
  EXPECT_EQ(rechte(), 0644u);
}
