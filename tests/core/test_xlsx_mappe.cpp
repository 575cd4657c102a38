// What the workbook gets from a view: numbers as numbers with their decimals,
// everything else as text, widths from the texts, valid and distinct sheet
// names; and the writer of the module, where the build has it, writes a file
// or says that it could not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mappe_attrappe.h"

namespace fs = std::filesystem;

namespace {

Tabelle eine_spalte(const std::string& kopf, const std::vector<std::string>& zellen) {
  Tabelle t;
  t.spalten = {kopf};
  for (const auto& z : zellen) t.zeilen.push_back({0, {z}});
  return t;
}

TEST(XlsxMappe, ZellenAlsZahlOderText) {
  const struct {
    const char* zelle;
    const char* geschrieben;  // nullptr: no cell
  } faelle[] = {
      {"  367.50", "ZAHL 367.5/2"},  // blanks trimmed, two decimals kept as format
      {"12.5", "ZAHL 12.5/1"},
      {"1.125", "ZAHL 1.125/2"},  // more than two decimals: value exact, shown with two
      {"-0.5", "ZAHL -0.5/1"},
      {"  42", "ZAHL 42/0"},
      {"-7", "ZAHL -7/0"},
      {"123456789012345", "ZAHL 123456789012345/0"},
      {"1234567890123456", "1234567890123456"},  // no longer exact as a double
      {"007", "007"},                            // a leading zero would be lost
      {"-0", "-0"},
      {"1.2.3", "1.2.3"},
      {"12 :   4", "12 :   4"},
      {"Müller, Jörg", "Müller, Jörg"},
      {"", nullptr},
      {"    ", nullptr},
  };
  for (const auto& f : faelle) {
    MappeAufzeichnung a;
    MappeAttrappe mappe(a);
    ASSERT_TRUE(mappe.blatt("Blatt", eine_spalte("  Schnitt", {f.zelle}))) << f.zelle;
    ASSERT_EQ(a.blaetter.size(), 1u);
    const auto& zellen = a.blaetter[0].zellen;
    ASSERT_GE(zellen.size(), 1u);
    EXPECT_EQ(zellen[0].zeile, 0u);
    EXPECT_EQ(zellen[0].text, "Schnitt") << "the header as text, trimmed";
    if (f.geschrieben == nullptr) {
      EXPECT_EQ(zellen.size(), 1u) << '"' << f.zelle << '"';
      continue;
    }
    ASSERT_EQ(zellen.size(), 2u) << f.zelle;
    EXPECT_EQ(zellen[1].zeile, 1u);
    EXPECT_EQ(zellen[1].text, f.geschrieben) << f.zelle;
  }
}

TEST(XlsxMappe, ZeilenInReihenfolgeLeereZellenAusgelassen) {
  Tabelle t;
  t.spalten = {"Pl.", "Name", "Ringe"};
  t.zeilen = {{0, {"1", "Ede", "380"}}, {1, {"", "Udo", ""}}, {0, {"3", "Eva", "371"}}};
  MappeAufzeichnung a;
  MappeAttrappe mappe(a);
  ASSERT_TRUE(mappe.blatt("Einzel", t));
  std::vector<std::string> stellen;
  for (const auto& z : a.blaetter[0].zellen)
    stellen.push_back(std::to_string(z.zeile) + "/" + std::to_string(z.spalte) + " " + z.text);
  const std::vector<std::string> erwartet = {"0/0 Pl.",      "0/1 Name",     "0/2 Ringe",    "1/0 ZAHL 1/0",
                                             "1/1 Ede",      "1/2 ZAHL 380/0", "2/1 Udo",    "3/0 ZAHL 3/0",
                                             "3/1 Eva",      "3/2 ZAHL 371/0"};
  EXPECT_EQ(stellen, erwartet);
}

TEST(XlsxMappe, SpaltenbreitenNachZeichen) {
  Tabelle t;
  t.spalten = {"Nr", "  Name", "Text"};
  t.zeilen = {{0, {"1", "Müller", std::string(100, 'x')}}, {0, {"22", "Ede", "kurz"}}};
  MappeAufzeichnung a;
  MappeAttrappe mappe(a);
  ASSERT_TRUE(mappe.blatt("Blatt", t));
  // At least 4, a character more than the longest text, at most 60; "ü" is one character.
  EXPECT_EQ(a.blaetter[0].breiten, (std::vector<double>{4, 7, 60}));
}

TEST(XlsxMappe, BlattnamenGueltigUndVerschieden) {
  const std::string lang = "Luftgewehr Aufgelegt Einzel Schnitt Kampf";
  MappeAufzeichnung a;
  MappeAttrappe mappe(a);
  for (const std::string& name : {std::string("Luftgewehr Tabellen"), std::string("Luftgewehr Tabellen"), lang, lang,
                                   lang, std::string("A/B: [1]")})
    ASSERT_TRUE(mappe.blatt(name, eine_spalte("x", {})));
  std::vector<std::string> namen;
  for (const auto& b : a.blaetter) namen.push_back(b.name);
  const std::vector<std::string> erwartet = {"Luftgewehr Tabellen", "Luftgewehr Tabellen (2)",
                                             "Luftgewehr Aufgelegt Einzel Sch", "Luftgewehr Aufgelegt Einzel (2)",
                                             "Luftgewehr Aufgelegt Einzel (3)", "A_B_ _1_"};
  EXPECT_EQ(namen, erwartet);
}

// Any call that fails makes the sheet fail; a sheet that cannot be added gets no cells.
TEST(XlsxMappe, FehlerDesSchreibersWerdenGemeldet) {
  Tabelle t;
  t.spalten = {"Name", "Ringe"};
  t.zeilen = {{0, {"Ede", "380"}}, {0, {"Eva", "371"}}};
  for (const int scheitern_bei : {1, 2, 4, 7}) {
    MappeAufzeichnung a;
    MappeAttrappe mappe(a, scheitern_bei);
    EXPECT_FALSE(mappe.blatt("Blatt", t)) << scheitern_bei;
    if (scheitern_bei == 1) EXPECT_TRUE(a.blaetter[0].zellen.empty());
    else EXPECT_EQ(a.blaetter[0].zellen.size(), 6u) << "the rest is still written";
  }
}

class EchteMappe : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!echte_mappe()) GTEST_SKIP() << "dieser Build hat kein libxlsxwriter (RWK_ONLY_CORE ohne das Paket)";
    ordner_ = fs::temp_directory_path() / ("rwk_xlsx_" + std::to_string(::getpid()));
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  fs::path ordner_;
};

TEST_F(EchteMappe, SchreibtEineArbeitsmappe) {
  const fs::path pfad = ordner_ / "liga.xlsx";
  std::string fehler;
  auto mappe = echte_mappe()(pfad.string(), fehler);
  ASSERT_NE(mappe, nullptr) << fehler;
  EXPECT_TRUE(mappe->blatt("Tabellen", eine_spalte("Ringe", {"380", "12.5", "Ede"})));
  EXPECT_TRUE(mappe->blatt("Tabellen", eine_spalte("Name", {"Müller"})));
  EXPECT_TRUE(mappe->schliessen());
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  const std::string bytes = inhalt.str();
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\3\4", 4)) << "a ZIP archive";
  EXPECT_NE(bytes.find("xl/worksheets/sheet2.xml"), std::string::npos) << "two sheets";
}

TEST_F(EchteMappe, UnschreibbarerOrtScheitert) {
  const fs::path pfad = ordner_ / "fehlt" / "liga.xlsx";
  std::string fehler;
  auto mappe = echte_mappe()(pfad.string(), fehler);
  if (mappe != nullptr) {
    mappe->blatt("Tabellen", eine_spalte("Ringe", {"380"}));
    EXPECT_FALSE(mappe->schliessen());
  } else {
    EXPECT_FALSE(fehler.empty());
  }
  EXPECT_FALSE(fs::exists(pfad));
}

}  // namespace
