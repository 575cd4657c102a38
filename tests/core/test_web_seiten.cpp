// How the site's pages show a view's rows: without the desktop list's
// leftovers, with places, German numbers, links and ids; and the page frame's
// menu and contact line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/html_seite.h"
#include "export/web_tabelle.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string web(const Tabelle& t, const WebTabellenOptionen& o = {}) {
  std::set<std::string> ids;
  std::string aus;
  web_tabelle_anhaengen(aus, t, o, ids);
  return aus;
}

TEST(WebSeiten, ZahlenDeutsch) {
  const struct {
    const char* zelle;
    const char* web;
    bool zahl;
  } faelle[] = {
      {"  1496.5", "1496,5", true},  {"7 :   1", "7 : 1", true}, {" 12 : 0 ", "12 : 0", true},
      {"5986", "5986", true},        {"-3", "-3", true},         {"1.2.3", "1.2.3", false},
      {"SV 1860.50", "SV 1860.50", false}, {"7 : x", "7 : x", false}, {"", "", false},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(web_zahl(f.zelle), f.web) << f.zelle;
    EXPECT_EQ(ist_web_zahl(std::string(getrimmt(f.zelle))), f.zahl) << f.zelle;
  }
}

TEST(WebSeiten, OhneTrennerUndLeereSpalten) {
  // A team result of a round as the desktop list has it.
  Tabelle t;
  t.spalten = {"Klasse", "Heimmannschaft", "Ringe", "-----", "Gastmannschaft", "Ringe", ""};
  t.zeilen = {{0, {"A", "SV Tell I   ", "1474", "-----", "BSV II  ", "1497", ""}},
              {0, {"", "", "", "-----", "", "", ""}},
              {1, {"", "", "", "", "", "", ""}},
              {0, {"B", "SSV I   ", "1425", "-----", "KKS I   ", "1402", ""}}};
  const std::string html = web(t);
  EXPECT_THAT(html, Not(HasSubstr("---")));
  // Five captions left: the dashes and the column empty in every row are gone.
  std::size_t koepfe = 0;
  for (std::size_t i = html.find("<th "); i != std::string::npos; i = html.find("<th ", i + 1)) ++koepfe;
  EXPECT_EQ(koepfe, 5u);
  std::size_t zeilen = 0;
  for (std::size_t i = html.find("<tr"); i != std::string::npos; i = html.find("<tr", i + 1)) ++zeilen;
  EXPECT_EQ(zeilen, 3u);  // the head and two rows
  // The class opens a body with an id; the rings are numbers.
  EXPECT_THAT(html, HasSubstr("<tbody id=\"klasse-a\">"));
  EXPECT_THAT(html, HasSubstr("<tbody id=\"klasse-b\">"));
  EXPECT_THAT(html, HasSubstr("<th class=\"z\" scope=\"col\">Ringe</th>"));
  EXPECT_THAT(html, HasSubstr("<td class=\"z\">1474</td>"));
  // A round without pairings yet: the captions stay, the separator does not.
  Tabelle leer;
  leer.spalten = {"Heimmannschaft", "-----", "Gastmannschaft"};
  EXPECT_THAT(web(leer), Not(HasSubstr("---")));
  EXPECT_THAT(web(leer), HasSubstr("Gast<wbr>mannschaft"));
}

TEST(WebSeiten, PlatzMitGleichstandUndIds) {
  Tabelle t;
  t.spalten = {"", "SNr", "Name", "Verein", "Jahrgangs-Klasse", "Ringe", ""};
  t.zeilen = {{0, {"1", "101002", "Krüger, Markus", "SV Tell", "Schützenklasse", "  382", ""}},
              {0, {"2", "103001", "Zimmermann, Theo", "SG", "Schützenklasse", "  380", ""}},
              {0, {"", "103002", "Kühn, <Annika>", "SG", "Damenklasse", "  380", ""}},
              {0, {"4", "103002", "Doppelt", "SG", "Damenklasse", "  378", ""}}};
  const std::string html = web(t);
  EXPECT_THAT(html, HasSubstr("<th class=\"z\" scope=\"col\">Platz</th>"));
  // The tie shows the same place; the numbers and age class give way on phones.
  EXPECT_THAT(html, HasSubstr("<tr id=\"s103002\"><td class=\"z\">2</td><td class=\"z n1\">103002</td>"
                              "<td class=\"t\">Kühn, &lt;Annika&gt;</td>"));
  EXPECT_THAT(html, HasSubstr("<th class=\"n1\" scope=\"col\">Jahrgangs-Klasse</th>"));
  // An id that would repeat on the page is left out.
  EXPECT_THAT(html, HasSubstr("<tr><td class=\"z\">4</td>"));
}

TEST(WebSeiten, MannschaftenVerlinkt) {
  Tabelle t;
  t.spalten = {"Klasse", "Mannschaft", "Punkte", "Ringschnitt"};
  t.zeilen = {{0, {"A", "SV \"Tell\" I   ", "  7 :   1", "  1496.5"}}, {0, {"", "Unbekannt I", "0 : 8", "1.0"}}};
  const std::map<std::string, std::string> ziele = {{"SV \"Tell\" I", "vereine/101.html#m1011"}};
  const std::map<std::string, int> nummern = {{"SV \"Tell\" I", 1011}};
  const std::string html = web(t, {.mannschaftsziele = &ziele, .mannschaftsnummern = &nummern});
  EXPECT_THAT(html, HasSubstr("<tr id=\"m1011\"><td>A</td><td class=\"z\">1</td><td class=\"t\"><a href=\"vereine/101.html#m1011\">"
                              "SV &quot;Tell&quot; I</a></td><td class=\"z\">7 : 1</td><td class=\"z\">1496,5</td>"));
  EXPECT_THAT(html, HasSubstr("<td class=\"z\">2</td><td class=\"t\">Unbekannt I</td>"));
}

// The team tables have no place column: places are counted in each class,
// and equal numbers share a place.
TEST(WebSeiten, PlaetzeJeKlasse) {
  Tabelle t;
  t.spalten = {"Klasse", "Mannschaft", "Punkte", "Ringe"};
  t.zeilen = {{0, {"A", "Eins", "4 : 0", "900"}}, {0, {"", "Zwei", "2 : 2", "880"}},
              {0, {"", "Drei", "2 : 2", "880"}},  {0, {"", "Vier", "2 : 2", "870"}},
              {1, {"", "", "", ""}},               {0, {"B", "Fuenf", "0 : 0", "0"}}};
  const std::string html = web(t);
  EXPECT_THAT(html, HasSubstr("<th scope=\"col\">Klasse</th><th class=\"z\" scope=\"col\">Platz</th>"));
  for (const char* zeile : {"<td class=\"z\">1</td><td class=\"t\">Eins", "<td class=\"z\">2</td><td class=\"t\">Zwei",
                            "<td class=\"z\">2</td><td class=\"t\">Drei", "<td class=\"z\">4</td><td class=\"t\">Vier",
                            "<td class=\"z\">1</td><td class=\"t\">Fuenf"})
    EXPECT_THAT(html, HasSubstr(zeile)) << zeile;
  // The data file takes these places row by row; the separator row has none,
  // and a class table without points (the pairings) none at all.
  EXPECT_EQ(web_klassenplaetze(t), (std::vector<int>{1, 2, 2, 4, 0, 1}));
  const Tabelle paarungen{.spalten = {"Klasse", "Heimmannschaft", "Ringe"}, .zeilen = {{0, {"A", "Eins", "900"}}}};
  EXPECT_EQ(web_klassenplaetze(paarungen), std::vector<int>{0});
}

TEST(WebSeiten, IdsAusTexten) {
  EXPECT_EQ(id_aus_text("Kreisliga Süd"), "kreisliga-sued");
  EXPECT_EQ(id_aus_text("  A;B\"C "), "a-b-c");
  EXPECT_EQ(id_aus_text("Große Ödnis/Äbte"), "grosse-oednis-aebte");
}

TEST(WebSeiten, KontaktzeileAufDeutsch) {
  const struct {
    Kontakt kontakt;
    const char* html;
  } faelle[] = {
      {{"Gerda Lindemann", "07621 / 12345", "gerda@liga.example"},
       "Gerda Lindemann, Fax: <a href=\"tel:0762112345\">07621 / 12345</a>, "
       "Mail: <a href=\"mailto:gerda@liga.example\">gerda@liga.example</a>"},
      {{"Gerda Lindemann", "", ""}, "Gerda Lindemann"},
      {{"", "+49 7621 1", ""}, "Fax: <a href=\"tel:+4976211\">+49 7621 1</a>"},
      {{"<b>", "keine", "nicht @ hier"}, "&lt;b&gt;, Fax: keine, Mail: nicht @ hier"},
      {{"X", "", "a@b@c"}, "X, Mail: a@b@c"},
      {{"", "", "javascript:x@y"}, "Mail: javascript:x@y"},
      {{}, ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(kontakt_html(f.kontakt), f.html) << f.html;
}

TEST(WebSeiten, MenueZeigtDieSeite) {
  Seitenkopf k;
  k.titel = "Einzelergebnisse";
  k.navigation = {{"Mannschaftstabellen", "a.html"}, {"Einzelergebnisse", "b.html"}};
  k.aktuell = 1;
  const std::string html = seiten_anfang(k);
  EXPECT_THAT(html, HasSubstr("<a href=\"b.html\" aria-current=\"page\">Einzelergebnisse</a>"));
  EXPECT_THAT(html, HasSubstr("<a href=\"a.html\">Mannschaftstabellen</a>"));
}

}  // namespace
