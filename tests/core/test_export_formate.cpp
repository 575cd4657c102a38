// The published forms of a view's rows: CSV for German spreadsheets, JSON,
// HTML tables, and the names a site is written under.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "export/tabellen_formate.h"
#include "export/webseiten_namen.h"
#include "export/xlsx_mappe.h"

namespace {

// The heading has leading blanks on purpose, so each CSV case also checks that headings are
// trimmed.
Tabelle eine_zeile(const std::string& zelle) {
  Tabelle t;
  t.spalten = {"  Schnitt"};
  t.zeilen.push_back({0, {zelle}});
  return t;
}

// Blanks are trimmed before the cell is judged, so "  +Lange, Petra" counts as a formula. A
// decimal point becomes a comma only with digits on both sides. Quoting comes after the
// apostrophe: "@SUMME(1;2)" first gets its ' and is then quoted because of the semicolon.
TEST(ExportFormate, CsvFelderWieDeutscheTabellenkalkulation) {
  const struct {
    const char* zelle;
    const char* feld;
  } faelle[] = {
      {"   367.50", "367,50"},             // decimal comma, blanks trimmed
      {"-0.5", "-0,5"},                    // negative decimal
      {"  1.2.3", "1.2.3"},                // not a decimal number: as it is
      {"  12 :   4", "12 :   4"},          // inner blanks stay
      {"1860.50 Schützen", "1860.50 Schützen"},
      {"A;B", "\"A;B\""},                  // separator: quoted
      {"Ede \"E\"", "\"Ede \"\"E\"\"\""},  // quote doubled
      {"Zeile\r\nzwei", "\"Zeile\r\nzwei\""},
      {"O'Brien <Tom>", "O'Brien <Tom>"},
      {"", ""},
      {"    ", ""},
      {".5", ".5"},
      {"5.", "5."},
      // Texts a spreadsheet would take for a formula get a leading '; numbers do not.
      {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"@SUMME(1;2)", "\"'@SUMME(1;2)\""},
      {"  +Lange, Petra", "'+Lange, Petra"},
      {"-----", "'-----"},
      {"-", "'-"},
      {"\t=1", "'\t=1"},
      {"\r=1", "\"'\r=1\""},
      {"-12", "-12"},
      {"-1.5", "-1,5"},
      {"-1.5.2", "'-1.5.2"},
      {"Lange=Petra", "Lange=Petra"},
  };
  for (const auto& f : faelle) {
    const std::string csv = als_csv(eine_zeile(f.zelle));
    // The output starts with the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding, and each row ends with CR LF.
    EXPECT_EQ(csv, std::string("\xEF\xBB\xBF") + "Schnitt\r\n" + f.feld + "\r\n") << f.zelle;
  }
}

TEST(ExportFormate, CsvZeilenOhneMarkeJedeZelle) {
  Tabelle t;
  t.spalten = {"Klasse", "Mannschaft", ""};
  t.zeilen = {{0, {"A", "SV I   ", ""}}, {1, {"", "", ""}}};
  // With false the byte order mark is left out. The row mark 1 does not appear, and a row of three
  // empty cells still keeps its two separators.
  EXPECT_EQ(als_csv(t, false), "Klasse;Mannschaft;\r\nA;SV I;\r\n;;\r\n");
}

TEST(ExportFormate, JsonTraegtMarkenUndGetrimmteTexte) {
  Tabelle t;
  t.spalten = {"  Schnitt", " Kämpfe"};
  t.zeilen = {{0, {"  367.50", "\"a\\b\"\t\x01"}}, {1, {"", ""}}};
  // Parsing the text again also proves it valid: a raw control character such as \x01 inside a
  // string would make the parser throw.
  const auto j = nlohmann::json::parse(als_json(t));
  EXPECT_EQ(j["spalten"], nlohmann::json({"Schnitt", "Kämpfe"}));
  ASSERT_EQ(j["zeilen"].size(), 2u);
  EXPECT_EQ(j["zeilen"][0]["marke"], 0);
  EXPECT_EQ(j["zeilen"][0]["zellen"], nlohmann::json({"367.50", "\"a\\b\"\t\x01"}));
  EXPECT_EQ(j["zeilen"][1]["marke"], 1);
  EXPECT_EQ(nlohmann::json::parse(als_json(Tabelle{}))["zeilen"].size(), 0u);
}

TEST(ExportFormate, HtmlMaskiertJedenText) {
  Tabelle t;
  t.spalten = {"<Name>"};
  t.zeilen = {{1, {" SV \"Tell\" & <b>O'Brien</b> "}}};
  const std::string html = als_html(t);
  EXPECT_THAT(html, ::testing::HasSubstr("<th>&lt;Name&gt;</th>"));
  // The mark 1 becomes the row's class. Escaping the ampersand after the other characters would
  // show here as &amp;lt;.
  EXPECT_THAT(html, ::testing::HasSubstr(
                        "<tr class=\"marke\"><td>SV &quot;Tell&quot; &amp; &lt;b&gt;O&#39;Brien&lt;/b&gt;</td></tr>"));
  EXPECT_THAT(html, ::testing::Not(::testing::HasSubstr("<b>")));
}

TEST(ExportFormate, TsvWieRwkShow) {
  Tabelle t;
  t.spalten = {"Klasse", "Mann\tschaft"};
  t.zeilen = {{0, {"A", "SV A\\B\r\n  "}}, {1, {"", ""}}};
  // Unlike CSV and JSON this form keeps the trailing blanks and puts the row mark in front, under
  // "#". Tab, CR, LF and backslash are escaped so that a cell cannot break its row.
  EXPECT_EQ(als_tsv(t), "#\tKlasse\tMann\\tschaft\n0\tA\tSV A\\\\B\\r\\n  \n1\t\t\n");
}

TEST(ExportFormate, NamenOrdnerAusDisziplinnamen) {
  const struct {
    const char* name;
    int slot;
    const char* ordner;
  } faelle[] = {
      {"Luftgewehr", 0, "luftgewehr"},
      {"Luftgewehr Aufgelegt", 0, "luftgewehr-aufgelegt"},
      {"Großkaliber Überland", 1, "grosskaliber-ueberland"},
      {"  KK / 50m  ", 2, "kk-50m"},
      {"Ärger Öl", 0, "aerger-oel"},
      {"../..", 1, "disziplin-2"},
      {"", 2, "disziplin-3"},
  };
  // Umlauts and ß are spelled out, and a run of other characters becomes one hyphen, none at the
  // ends. If nothing is left, the slot counted from 1 gives the name: "../.." in slot 1 becomes
  // "disziplin-2".
  for (const auto& f : faelle) EXPECT_EQ(ordnername(f.name, f.slot), f.ordner) << f.name;
}

TEST(ExportFormate, NamenNurEinfacheDateinamen) {
  for (const char* gut : {"ergebnisse_tabelle.html", "mit Leerzeichen & Co.html", "tav_d1.lgd", "ä.html"})
    EXPECT_TRUE(ist_einfacher_dateiname(gut)) << gut;
  // Separators of either kind, a leading dot, control characters and the colon are refused, so a
  // name cannot lead out of its folder or hide the file.
  for (const char* schlecht : {"", "../x.html", "a/b.html", "a\\b.html", ".htaccess", "..", "a\nb", "c:x"})
    EXPECT_FALSE(ist_einfacher_dateiname(schlecht)) << schlecht;
  EXPECT_FALSE(ist_einfacher_dateiname(std::string(256, 'a')));
}

TEST(ExportFormate, NamenBlattnamen) {
  // Exactly 31 characters, the longest sheet name Excel accepts, so it stays whole; the next one
  // is cut to 31.
  EXPECT_EQ(blattname("Luftgewehr Mannschaften Schnitt"), "Luftgewehr Mannschaften Schnitt");
  EXPECT_EQ(blattname("Luftgewehr Aufgelegt Einzel Schnitt"), "Luftgewehr Aufgelegt Einzel Sch");
  EXPECT_EQ(blattname("A/B [1]: *?"), "A_B _1__ __");
  // The limit counts characters, not bytes: the result has 31 characters but 34 bytes in UTF-8.
  EXPECT_EQ(blattname("Überörtliche Schützenklassen Kampf"), "Überörtliche Schützenklassen Ka");
  // Apostrophes at the ends are dropped, and a name with nothing left falls back to "Blatt".
  EXPECT_EQ(blattname("''"), "Blatt");
}

}  // namespace
