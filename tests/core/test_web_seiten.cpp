// How the site's pages show a view's rows: without the desktop list's
// leftovers, with places, German numbers, links and ids; and the page frame's
// menu and contact line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/html_seite.h"
#include "export/seiten_teile.h"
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
  for (std::size_t i = html.find("<th>"); i != std::string::npos; i = html.find("<th>", i + 1)) ++koepfe;
  EXPECT_EQ(koepfe, 5u);
  std::size_t zeilen = 0;
  for (std::size_t i = html.find("<tr"); i != std::string::npos; i = html.find("<tr", i + 1)) ++zeilen;
  EXPECT_EQ(zeilen, 3u);  // the head and two rows
  // The class opens a body with an id; the table names the team columns as
  // text and the rings as numbers by their places among the five; the cells
  // and rows end where the next begin.
  EXPECT_THAT(html, HasSubstr("<table class=\"t2 z3 t4 z5\">\n"));
  EXPECT_THAT(html, HasSubstr("<th>Ringe<th>Gast<wbr>mannschaft<th>Ringe\n"));
  EXPECT_THAT(html, HasSubstr("<tbody id=\"klasse-a\">\n<tr><td>A<td>SV Tell I<td>1474<td>BSV II<td>1497\n</tbody>"));
  EXPECT_THAT(html, HasSubstr("<tbody id=\"klasse-b\">\n<tr class=\"neu\"><td>B<td>SSV I<td>1425<td>KKS I<td>1402\n"));
  EXPECT_THAT(html, Not(HasSubstr("</td>")));
  EXPECT_THAT(html, Not(HasSubstr("</th>")));
  EXPECT_THAT(html, Not(HasSubstr("</tr>")));
  EXPECT_THAT(html, Not(HasSubstr("<td ")));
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
  EXPECT_THAT(html, HasSubstr("<tr><th>Platz<th>SNr<th>Name"));
  // The tie shows the same place; the number, club and age class give way on phones.
  EXPECT_THAT(html, HasSubstr("<table class=\"z1 z2 s2 t3 s4 s5 z6\">"));
  EXPECT_THAT(html,
              HasSubstr("<tr id=\"s103002\"><td>2<td>103002<td>Kühn, &lt;Annika&gt;<td>SG<td>Damenklasse<td>380\n"));
  // An id that would repeat on the page is left out.
  EXPECT_THAT(html, HasSubstr("<tr><td>4<td>103002<td>Doppelt<td>"));
}

TEST(WebSeiten, MannschaftenVerlinkt) {
  Tabelle t;
  t.spalten = {"Klasse", "Mannschaft", "Punkte", "Ringschnitt"};
  t.zeilen = {{0, {"A", "SV \"Tell\" I   ", "  7 :   1", "  1496.5"}}, {0, {"", "Unbekannt I", "0 : 8", "1.0"}}};
  const std::map<std::string, std::string> ziele = {{"SV \"Tell\" I", "vereine/101.html#m1011"}};
  const std::map<std::string, int> nummern = {{"SV \"Tell\" I", 1011}};
  const std::string html = web(t, {.mannschaftsziele = &ziele, .mannschaftsnummern = &nummern});
  // The place the page counts is the second column, a number.
  EXPECT_THAT(html, HasSubstr("<table class=\"z2 t3 z4 z5\">"));
  EXPECT_THAT(html, HasSubstr("<tr id=\"m1011\"><td>A<td>1<td><a href=\"vereine/101.html#m1011\">"
                              "SV &quot;Tell&quot; I</a><td>7 : 1<td>1496,5\n"));
  EXPECT_THAT(html, HasSubstr("<tr><td><td>2<td>Unbekannt I<td>0 : 8<td>1,0\n"));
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
  EXPECT_THAT(html, HasSubstr("<th>Klasse<th>Platz<th>Mannschaft"));
  for (const char* zeile : {"<tr><td>A<td>1<td>Eins<td>", "<tr><td><td>2<td>Zwei<td>", "<tr><td><td>2<td>Drei<td>",
                            "<tr><td><td>4<td>Vier<td>", "<tr class=\"neu\"><td>B<td>1<td>Fuenf<td>"})
    EXPECT_THAT(html, HasSubstr(zeile)) << zeile;
  // The data file takes these places row by row; the separator row has none,
  // and a class table without points (the pairings) none at all.
  EXPECT_EQ(web_klassenplaetze(t), (std::vector<int>{1, 2, 2, 4, 0, 1}));
  const Tabelle paarungen{.spalten = {"Klasse", "Heimmannschaft", "Ringe"}, .zeilen = {{0, {"A", "Eins", "900"}}}};
  EXPECT_EQ(web_klassenplaetze(paarungen), std::vector<int>{0});
}

// A table divided into parts: a part that begins amid a tie shows the tie's
// place on its first row, as the whole table shows it there.
TEST(WebSeiten, TeilAmGleichstandMitPlatz) {
  Tabelle t{.spalten = {"", "SNr", "Name", "Ringe"}};
  const char* plaetze[] = {"1", "", "", "4", "", "", "", "8", "", ""};
  for (int z = 0; z < 10; ++z)
    t.zeilen.push_back({0, {plaetze[z], std::to_string(101001 + z), "Name " + std::to_string(z),
                            std::to_string(z < 3 ? 390 : z < 7 ? 380 : 370)}});
  std::vector<Abschnitt> abschnitte{{.ueberschrift = "Einzel", .tabelle = t}};
  std::set<std::string> ids;
  const std::vector<Seitenblock> bloecke = abschnitte_als_bloecke(abschnitte, 300, ids);
  ASSERT_GT(bloecke.size(), 2u);
  std::vector<std::string> gezeigt;
  for (const auto& b : bloecke)
    for (std::size_t i = b.html.find("<tr id="); i != std::string::npos; i = b.html.find("<tr id=", i + 1)) {
      const std::size_t zelle = b.html.find("<td>", i) + 4;
      gezeigt.push_back(b.html.substr(zelle, b.html.find('<', zelle) - zelle));
    }
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"1", "1", "1", "4", "4", "4", "4", "8", "8", "8"}));
}

// The table names its columns' kinds by position; the page's own place
// column counts as one, and a club's rounds stay on every screen.
TEST(WebSeiten, SpaltenartenAmTisch) {
  std::vector<std::string> runden, ringe;
  for (int k = 1; k <= 10; ++k) {
    runden.push_back("E" + std::to_string(k));
    ringe.push_back(std::to_string(380 + k));
  }
  auto mit_runden = [&](std::vector<std::string> zellen, const std::vector<std::string>& dazu) {
    zellen.insert(zellen.end(), dazu.begin(), dazu.end());
    return zellen;
  };
  const struct {
    Tabelle tabelle;
    WebTabellenOptionen optionen;
    const char* klassen;
  } faelle[] = {
      {{.spalten = mit_runden({"", "SNr", "Name", "Verein", "Jahrgangs-Klasse", "  Schnitt", " Kämpfe"}, runden),
        .zeilen = {{0, mit_runden({"1", "101002", "Krüger", "SV", "Damen", "  381.5", " 10"}, ringe)}}},
       {},
       "z1 z2 s2 t3 s4 s5 z6 z7 s7 z8 b8 z9 b9 z10 b10 z11 b11 z12 b12 z13 b13 z14 b14 z15 b15 z16 b16 z17 b17"},
      {{.spalten = {"Sch-Nr.", "Name", "Jahrgangs-Klasse", "Mannschaften", "als Reserve", "E1", "E2"},
        .zeilen = {{0, {"101001", "Krüger", "Damen", "I", "E2", "388", "337"}}}},
       {.runden_sind_ergebnis = true},
       "z1 s1 t2 s3 s4 s5 z6 z7"},
      {{.spalten = {"Klasse", "Mannschaft", "Punkte", "Ringe"}, .zeilen = {{0, {"A", "Eins", "4 : 0", "900"}}}},
       {},
       "z2 t3 z4 z5"},
      {{.spalten = {"Text"}, .zeilen = {{0, {"nur Text"}}}}, {}, ""},
  };
  for (const auto& f : faelle) {
    const std::string html = web(f.tabelle, f.optionen);
    const std::string tisch = *f.klassen ? std::string("<table class=\"") + f.klassen + "\">" : "<table>";
    EXPECT_TRUE(html.starts_with(tisch + "\n<thead>\n")) << html.substr(0, 160);
    // Every position named has a rule: no table is wider than the style sheet knows.
    std::size_t spalten = 0;
    for (std::size_t i = html.find("<th>"); i != std::string::npos; i = html.find("<th>", i + 1)) ++spalten;
    EXPECT_LE(spalten, static_cast<std::size_t>(web_spalten_hoechstens)) << f.klassen;
  }
}

// The style sheet has the rule of every kind at every position a table can
// name, in its place: the hidden columns only on narrow screens, shown again
// in print.
TEST(WebSeiten, StilvorlageKenntJedeSpalte) {
  const std::string css = stilvorlage_css();
  const std::size_t tablet = css.find("@media (max-width: 56em) {"), telefon = css.find("@media (max-width: 40em) {"),
                    druck = css.find("@media print {");
  ASSERT_NE(tablet, std::string::npos);
  ASSERT_NE(telefon, std::string::npos);
  ASSERT_NE(druck, std::string::npos);
  ASSERT_LT(tablet, telefon);
  ASSERT_LT(telefon, druck);
  const struct {
    char art;
    const char* zellen;
    std::size_t von, bis;  // the part of the sheet that must hold the rule
    const char* regel;
  } faelle[] = {
      {web_spalte_zahl, "tr>", 0, tablet, "text-align: right; font-variant-numeric: tabular-nums;"},
      {web_spalte_text, "tr>", 0, tablet, "white-space: normal;"},
      {web_spalte_text, "td", 0, tablet, "min-width: 6em;"},
      {web_spalte_breit, "tr>", tablet, telefon, "display: none;"},
      {web_spalte_schmal, "tr>", telefon, druck, "display: none;"},
  };
  for (const auto& f : faelle)
    for (int position = 1; position <= web_spalten_hoechstens + 1; ++position) {
      const std::string n = std::to_string(position);
      const std::string selektor = std::string("table.") + f.art + n + " " + f.zellen + ":nth-child(" + n + ")";
      const std::size_t wo = css.find(selektor);
      if (position > web_spalten_hoechstens) {
        EXPECT_EQ(css.find(selektor), std::string::npos) << selektor;
        continue;
      }
      ASSERT_NE(wo, std::string::npos) << selektor;
      EXPECT_GT(wo, f.von) << selektor;
      EXPECT_LT(wo, f.bis) << selektor;
      const std::size_t auf = css.find('{', wo);
      EXPECT_EQ(css.substr(auf + 2, css.find('}', auf) - auf - 3), f.regel) << selektor;
    }
  EXPECT_NE(css.find("table[class] tr>:nth-child(n) { display: table-cell; }", druck), std::string::npos);
  // The cells carry no class any more, so none is styled by one.
  for (const char* alt : {".z {", ".t {", ".n1", ".n2"}) EXPECT_EQ(css.find(alt), std::string::npos) << alt;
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
