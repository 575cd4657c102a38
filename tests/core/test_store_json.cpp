/*
 * Checks the JSON form of the store in both directions. A sample store is dumped and read back,
 * incomplete and wrong texts are read, and the streamed dump is compared with the dump returned as
 * one string. The sample is built anew on each call, so a test may change its copy and still
 * compare against a fresh one. For the streaming tests a small stream buffer takes the place of a
 * file and either records each piece or refuses it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "format/store_json.h"
#include "data/text_feld.h"

namespace {

// Negative numbers, 255, 65535 and entries deep in nested arrays are set here, so that a lost
// sign, a type that is too narrow or a dropped index shows up as a difference after the round
// trip.
TavWinDaten beispiel() {
  TavWinDaten s;
  feld_setzen(s.kopfdaten.bezeichnung, nach_cp1252("Kreisliga Süd"));
  feld_setzen(s.kopfdaten.disziplin_name[2], "Luftpistole");
  s.kopfdaten.akt_kampf[1] = -3;
  s.kopfdaten.anz_ergebnisse[2] = 7;
  feld_setzen(s.kopfdaten.jahrgangsklasse_name[67], "Senioren");
  feld_setzen(s.kopfdaten.wettkampfleiter[1].zusatz3, "Zusatz drei");
  feld_setzen(s.termine.kampf_datum[2][9], "31.12.2026");
  feld_setzen(s.einstellungen.seiten[1].datendatei, "tav_d1.lgd");
  s.einstellungen.schalter[2][9] = 1;
  s.einstellungen.kennzahl[0] = 370;

  auto verein = leerer_satz<tav_win_vereins_daten>();
  verein.vereins_nr = 12;
  // With its five trailing blanks the name is exactly 26 bytes in cp1252 and fills the field. The
  // blanks belong to the value: the round trip test looks for them in the JSON text, so trimming
  // would break it.
  feld_setzen(verein.vereins_name, nach_cp1252("SV Grünfeld 1888 e.V.     "));
  s.vereins_liste.anhaengen(verein);

  auto klasse = leerer_satz<tav_win_msch_klassen_daten>();
  klasse.klassen_nr = 65535;
  klasse.mannschaft_nr[5] = 121;
  // Only list 2 gets a record. The empty lists before it have to be written too, or the record
  // would come back at another index.
  s.msch_klassen_liste[2].anhaengen(klasse);

  auto team = leerer_satz<tav_win_mannschafts_erg>();
  team.mannschaft_nr = 121;
  team.ringe[9] = -1;
  team.schuetzen_nr[9][9] = 12999;
  s.mannschafts_erg_liste[1].anhaengen(team);

  auto gegner = leerer_satz<tav_win_gegner_daten>();
  gegner.begegnung[9][2] = {121, 131};
  s.gegner_liste[0].anhaengen(gegner);

  auto schuetze = leerer_satz<tav_win_schuetzen_daten>();
  schuetze.schuetzen_nr = 12001;
  schuetze.jahrgangsklasse = 255;
  schuetze.zusatz_nr = -7;
  s.schuetzen_liste.anhaengen(schuetze);

  auto erg = leerer_satz<tav_win_schuetz_erg>();
  erg.schuetzen_nr = 12001;
  erg.ringe[2][9] = 390;
  feld_setzen(erg.klassen_name[2][9], "A-Kl.12");  // fills the 7-byte field
  erg.mannschaft[1][0] = 255;
  erg.reserve[0][3] = 1;
  s.schuetz_erg_liste.anhaengen(erg);
  return s;
}

}  // namespace

TEST(DatenspeicherJson, DumpThenReadGivesTheSameStore) {
  const TavWinDaten original = beispiel();
  const std::string json = store_als_json(original);
  TavWinDaten gelesen;
  std::string fehler;
  ASSERT_TRUE(store_aus_json(json, gelesen, fehler)) << fehler;
  EXPECT_TRUE(gelesen == original);
  // A second dump must give the same text, byte for byte.
  EXPECT_EQ(store_als_json(gelesen), json);  // stable
  EXPECT_NE(json.find("SV Grünfeld 1888 e.V.     "), std::string::npos);
}

// The outer array has two entries, so the third list must stay empty, and ringe gets a single
// number, so ringe[1] must read 0.
TEST(DatenspeicherJson, MissingKeysAndShortArraysStayZero) {
  TavWinDaten s;
  std::string fehler;
  ASSERT_TRUE(store_aus_json(R"({"vereins_liste":[{"vereins_nr":3}],
      "mannschafts_erg_liste":[[],[{"ringe":[370]}]]})", s, fehler)) << fehler;
  ASSERT_EQ(s.vereins_liste.size(), 1u);
  EXPECT_EQ(s.vereins_liste[0].vereins_nr, 3);
  EXPECT_EQ(feld_text(s.vereins_liste[0].vereins_name), "");
  ASSERT_EQ(s.mannschafts_erg_liste[1].size(), 1u);
  EXPECT_EQ(s.mannschafts_erg_liste[1][0].ringe[0], 370);
  EXPECT_EQ(s.mannschafts_erg_liste[1][0].ringe[1], 0);
  EXPECT_EQ(s.mannschafts_erg_liste[2].size(), 0u);
}

TEST(DatenspeicherJson, RefusesBadInputAndKeepsTheTarget) {
  struct Fall {
    const char* json;
    const char* meldung;
  };
  // Several cases sit one step past a limit: 32768 is one above the largest signed 16-bit number,
  // the name has 27 characters for 26 bytes, and akt_kampf has four entries for three. The field
  // meldung holds just a part of the expected message.
  const Fall faelle[] = {
      {"{", "ungültiges JSON"},
      {R"({"kopfdaten":{"akt_disziplin":1e3003}})", "ungültiges JSON"},  // found by the fuzzer
      {R"({"kopfdaten":{"akt_disziplin":1.5}})", "ganze Zahl erwartet"},
      {"[]", "Objekt erwartet"},
      {R"({"vereinsliste":[]})", "unbekannter Schlüssel \"vereinsliste\""},
      {R"({"vereins_liste":[{"vereins_nr":32768}]})", "$.vereins_liste[0].vereins_nr: Zahl außerhalb"},
      {R"({"vereins_liste":[{"vereins_nr":"12"}]})", "ganze Zahl erwartet"},
      {R"({"vereins_liste":[{"vereins_name":"123456789012345678901234567"}]})", "Text länger als 26"},
      {R"({"kopfdaten":{"akt_kampf":[1,2,3,4]}})", "mehr als 3 Einträge"},
      {R"({"kopfdaten":{"wettkampfleiter":[{"telefon":""}]}})", "unbekannter Schlüssel \"telefon\""},
      {R"({"gegner_liste":[[{"begegnung":[[[121]]]}]]})", "Paar aus Heim- und Gastmannschaft"},
      {R"({"schuetzen_liste":[{"jahrgangsklasse":-1}]})", "Zahl außerhalb"},
      {R"({"msch_klassen_liste":[[],[],[],[]]})", "mehr als 3 Einträge"},
  };
  for (const auto& f : faelle) {
    // The target starts out filled, because an empty one could not show that a half-read text had
    // already changed something.
    TavWinDaten ziel = beispiel();
    std::string fehler;
    EXPECT_FALSE(store_aus_json(f.json, ziel, fehler)) << f.json;
    EXPECT_NE(fehler.find(f.meldung), std::string::npos) << f.json << " -> " << fehler;
    EXPECT_TRUE(ziel == beispiel()) << f.json;
  }
}

TEST(DatenspeicherJson, UmlautsCountAsOneByteInTheField) {
  TavWinDaten s;
  std::string fehler;
  // 26 characters with umlauts fit the 26-byte name field in cp1252.
  ASSERT_TRUE(store_aus_json(R"({"vereins_liste":[{"vereins_name":"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäö"}]})", s, fehler))
      << fehler;
  // The same text takes 52 bytes in UTF-8, so the length must be checked after the conversion to
  // cp1252.
  EXPECT_EQ(feld_text(s.vereins_liste[0].vereins_name).size(), 26u);
}

namespace {

// A stream buffer that keeps every piece handed to it, or refuses them all.
class Stueckpuffer : public std::streambuf {
 public:
  explicit Stueckpuffer(bool voll = false) : voll_(voll) {}
  std::vector<std::string> stuecke;

 protected:
  // Returning fewer characters than were offered makes the ostream set its bad state.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (voll_) return 0;
    stuecke.emplace_back(s, static_cast<std::size_t>(n));
    return n;
  }
  // There is no put area, so a character written singly arrives here and becomes a piece of length
  // 1.
  int_type overflow(int_type c) override {
    if (voll_ || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
    stuecke.emplace_back(1, traits_type::to_char_type(c));
    return c;
  }

 private:
  bool voll_;
};

}  // namespace

TEST(DatenspeicherJson, DumpIsWrittenAsItGoes) {
  TavWinDaten s = beispiel();
  for (int i = 0; i < 3000; ++i) {
    auto erg = leerer_satz<tav_win_schuetz_erg>();
    erg.schuetzen_nr = 12002 + i;
    for (int r = 0; r < anzahl_kaempfe; ++r) erg.ringe[0][r] = static_cast<int16_t>(300 + r);
    s.schuetz_erg_liste.anhaengen(erg);
  }
  Stueckpuffer puffer;
  std::ostream strom(&puffer);
  ASSERT_TRUE(store_als_json_schreiben(s, strom));

  // The same bytes as the whole text, but handed on in pieces of bounded size
  // while the records are still being written.
  std::string zusammen;
  std::size_t groesstes = 0;
  for (const std::string& st : puffer.stuecke) {
    zusammen += st;
    groesstes = std::max(groesstes, st.size());
  }
  const std::string ganz = store_als_json(s);
  EXPECT_EQ(zusammen, ganz);
  ASSERT_GT(ganz.size(), 1'000'000u);
  // For a text just over 1,000,000 bytes the division gives 7, so at least 8 pieces are needed.
  EXPECT_GT(puffer.stuecke.size(), ganz.size() / (128 * 1024));
  EXPECT_LT(groesstes, 128u * 1024);
}

TEST(DatenspeicherJson, AFailedStreamIsReported) {
  Stueckpuffer voll(true);
  std::ostream strom(&voll);
  EXPECT_FALSE(store_als_json_schreiben(beispiel(), strom));
}
