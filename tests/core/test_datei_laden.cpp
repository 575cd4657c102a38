/*
 * Checks how a data file is recognised and loaded, and which settings a store starts with. The
 * loader picks the format from the first bytes, reports the kind it found, and fills the store or
 * leaves it without league data. The test writes its files into a temporary folder and loads them
 * over a store that is already full, so leftovers would show.
 */
#include <gtest/gtest.h>

#include "daten_hilfen.h"
#include "format/datei_laden.h"
#include "data/einstellungen.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/interndaten.h"
#include "data/text_feld.h"

using namespace daten_test;

TEST(DateiLaden, RecognisesEachKindByItsMagic) {
  TempVerzeichnis temp;
  TavWinDaten liga = aus_fixture("data/liga_klein.json");
  feld_setzen(liga.einstellungen.download_url, "liga.example.net/x.lgd");
  ASSERT_EQ(ergebnisdatei_schreiben(temp.datei("v0401.lgd"), liga), 1);
  ASSERT_TRUE(interndaten_schreiben(temp.datei("Tavint.rid"), liga));
  // This older kind is put together by hand: its magic, the title "Alt" and zeros, enough for a
  // file that loads without content.
  datei_schreiben(temp.datei("v1100.lgd"), Bytes().magic("LTAV-DatenV1100").text("Alt").u8(0).u8(0).u8(0).i16(0).i16(0).b);
  datei_schreiben(temp.datei("fremd.txt"), "Das ist keine Ergebnisdatei.");
  const std::string voll = datei_lesen(temp.datei("v0401.lgd"));
  // One byte short: the magic is intact, so the kind is still recognised, but loading must fail.
  // The kind alone therefore does not say that a file was loaded.
  datei_schreiben(temp.datei("kurz.lgd"), voll.substr(0, voll.size() - 1));

  struct Fall {
    const char* datei;
    bool geladen;
    Dateiart art;
    const char* bezeichnung;
    const char* download_url;
  };
  // The download address tells the kinds apart. The store holds liga.example.net/x.lgd beforehand;
  // results files put the default back, while the internal file brings the address along. Failed
  // loads end at the default too.
  const Fall faelle[] = {
      {"v0401.lgd", true, Dateiart::ergebnisdatei_v0401, "Kreisliga Süd", standard_download_url},
      {"v1100.lgd", true, Dateiart::ergebnisdatei_v1100, "Alt", standard_download_url},
      {"Tavint.rid", true, Dateiart::interndaten, "Kreisliga Süd", "liga.example.net/x.lgd"},
      {"fremd.txt", false, Dateiart::unbekannt, "", standard_download_url},
      {"kurz.lgd", false, Dateiart::ergebnisdatei_v0401, "", standard_download_url},
      {"fehlt.lgd", false, Dateiart::unbekannt, "", standard_download_url},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    TavWinDaten s = liga;  // whatever was there before does not leak into the result
    const Ladeergebnis e = datei_laden(temp.datei(f.datei), s);
    EXPECT_EQ(e.geladen, f.geladen);
    EXPECT_EQ(e.art, f.art);
    EXPECT_EQ(e.meldung, f.geladen ? "" : "Fehler beim Einlesen der Datei");
    EXPECT_EQ(feld_utf8(s.kopfdaten.bezeichnung), f.bezeichnung);
    EXPECT_EQ(feld_text(s.einstellungen.download_url), f.download_url);
    if (!f.geladen) {
      EXPECT_TRUE(s.vereins_liste.empty());
    }
  }
}

TEST(DateiLaden, DefaultSettings) {
  TavWinDaten s;
  einstellungen_vorbelegen(s);
  const auto& e = s.einstellungen;
  EXPECT_EQ(feld_text(e.download_url), "rwk.example.org/download/tav_d1.lgd");
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    EXPECT_EQ(feld_text(e.seiten[d].seite_tabelle), "ergebnisse_tabelle.html");
    EXPECT_EQ(feld_text(e.seiten[d].seite_begegnungen), "ergebnisse_begegnungen.html");
    EXPECT_EQ(feld_text(e.seiten[d].seite_mannschaften_schnitt), "ergebnisse_mannschaften_schnitt.html");
    EXPECT_EQ(feld_text(e.seiten[d].seite_einzel_kampf), "ergebnisse_einzelergebnisse_kampf.html");
    EXPECT_EQ(feld_text(e.seiten[d].seite_einzel_schnitt), "ergebnisse_einzelergebnisse_schnitt.html");
    EXPECT_EQ(feld_text(e.seiten[d].datendatei), "tav_d1.lgd");
    for (uint8_t schalter : e.schalter[d]) EXPECT_EQ(schalter, 1);
    EXPECT_EQ(int{e.kennzahl[d]}, 370);
    const std::string pfad = feld_text(e.programmpfad[d]);
    // ASSERT, because back() on an empty string is undefined. The closing slash lets a file name
    // be appended directly, as the lookup of the test program does.
    ASSERT_FALSE(pfad.empty());
    EXPECT_EQ(pfad.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(pfad + "test_core"));
  }
  // Only the settings block is touched.
  EXPECT_TRUE(s.vereins_liste.empty());
  // Setting the defaults must leave the header as a fresh store has it, byte for byte.
  tav_win_kopfdaten leer{};
  EXPECT_EQ(std::memcmp(&s.kopfdaten, &leer, sizeof leer), 0);
}
