// The exported site of a league whose settings and names are awkward: page
// names that would leave the folder or collide fall back to their defaults,
// a repeated club number names the first club, the league comes back as it
// was, and a target that holds other files is never touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "format/ergebnisdatei.h"
#include "data/text_feld.h"
#include "export/ansicht_beilage.h"
#include "export/export_ordner.h"
#include "export/liga_export.h"
#include "liga_runden.h"
#include "mappe_attrappe.h"
#include "store_laden.h"

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

class ExportSite : public ::testing::Test {
 protected:
  void SetUp() override {
    wurzel_ = fs::temp_directory_path() / ("rwk_export_" + std::to_string(::getpid()));
    fs::remove_all(wurzel_);
    fs::create_directories(wurzel_ / "oben");
    ASSERT_TRUE(fixture_laden("export/sonderzeichen.json"));
  }
  void TearDown() override { fs::remove_all(wurzel_); }
  fs::path wurzel_;
};

TEST_F(ExportSite, UnsichereSeitennamenWerdenErsetzt) {
  const TavWinDaten vorher = tav_win_daten;
  const fs::path ziel = wurzel_ / "oben" / "site";
  const ExportErgebnis e = liga_exportieren(tav_win_daten, ziel.string(), {.stand = "01.02.2027"});
  ASSERT_EQ(e.status, ExportStatus::fertig) << e.meldung;

  // "../ausserhalb.html" and "index.html" and the second "einzel.html" fall back.
  const fs::path lg = ziel / "luftgewehr-aufgelegt";
  for (const char* seite : {"ergebnisse_tabelle.html", "begegnungen mit Leerzeichen & Co.html",
                            "ergebnisse_mannschaften_schnitt.html", "einzel.html",
                            "ergebnisse_einzelergebnisse_schnitt.html", "aufstellungen.html"})
    EXPECT_TRUE(fs::is_regular_file(lg / seite)) << seite;
  EXPECT_FALSE(fs::exists(wurzel_ / "oben" / "ausserhalb.html"));
  EXPECT_FALSE(fs::exists(lg / "index.html"));
  EXPECT_THAT(e.meldung, ::testing::HasSubstr("Ungültiger Seitenname \"../ausserhalb.html\""));
  EXPECT_THAT(e.meldung, ::testing::HasSubstr("Ungültiger Seitenname \"einzel.html\""));

  // The discipline without page names in its settings gets the defaults.
  EXPECT_TRUE(fs::is_regular_file(ziel / "zimmerstutzen" / "ergebnisse_tabelle.html"));
  // The results file once, at the root, under the first discipline's name for it.
  EXPECT_TRUE(fs::is_regular_file(ziel / "liga.lgd"));
  for (const char* ordner : {"luftgewehr-aufgelegt", "zimmerstutzen"})
    for (const char* datei : {"liga.lgd", "tav_d1.lgd"}) EXPECT_FALSE(fs::exists(ziel / ordner / datei)) << datei;

  // Links to the page with blanks are percent-encoded; texts are escaped.
  const std::string index = lesen(ziel / "index.html");
  EXPECT_THAT(index, ::testing::HasSubstr("href=\"luftgewehr-aufgelegt/begegnungen%20mit%20Leerzeichen%20%26%20Co.html\""));
  EXPECT_THAT(index, ::testing::HasSubstr("<h1>Liga &lt;Süd&gt; &amp; &quot;Nord&quot;</h1>"));
  EXPECT_THAT(index, ::testing::HasSubstr("<a href=\"liga.lgd\">Ergebnisdatei</a>"));
  // The contact line as it reads: no blank before the comma, the address a link.
  EXPECT_THAT(index, ::testing::HasSubstr(
                         "Jörg &lt;Leiter&gt;, Mail: <a href=\"mailto:a&amp;b@liga.example\">a&amp;b@liga.example</a>"));
  EXPECT_THAT(index, ::testing::HasSubstr("Stand: 01.02.2027"));
  EXPECT_THAT(index, ::testing::Not(::testing::HasSubstr("<Süd>")));

  // Club number 7 twice: one page, the first club's.
  const std::string verein = lesen(lg / "vereine" / "7.html");
  EXPECT_THAT(verein, ::testing::HasSubstr("SV &quot;Tell&quot;; &lt;b&gt;&amp;amp; (Verein Nr. 7)"));
  EXPECT_THAT(verein, ::testing::Not(::testing::HasSubstr("Doppelte Nummer")));
  EXPECT_EQ(std::distance(fs::directory_iterator(lg / "vereine"), fs::directory_iterator{}), 2);

  // The minimum number of results of the discipline, as the tab preselects it.
  EXPECT_THAT(lesen(lg / "ergebnisse_einzelergebnisse_schnitt.html"),
              ::testing::HasSubstr("<p>gewertet ab 2 Ergebnissen</p>"));

  // A league from a state file is published as a results file written from it.
  TavWinDaten gelesen;
  EXPECT_EQ(ergebnisdatei_oeffnen((ziel / "liga.lgd").string(), gelesen), 1);
  EXPECT_EQ(gelesen.vereins_liste.size(), 3u);

  // The tabs remembered selections while the rows were made; the league is as it was.
  EXPECT_TRUE(tav_win_daten == vorher);
}

TEST_F(ExportSite, FremderOrdnerBleibtUnberuehrt) {
  const fs::path ziel = wurzel_ / "oben" / "fremd";
  fs::create_directories(ziel);
  std::ofstream(ziel / "brief.txt") << "wichtig";
  const ExportErgebnis e = liga_exportieren(tav_win_daten, ziel.string(), {});
  EXPECT_EQ(e.status, ExportStatus::kein_export);
  EXPECT_THAT(e.meldung, ::testing::HasSubstr("keinen früheren Export"));
  EXPECT_EQ(lesen(ziel / "brief.txt"), "wichtig");
  EXPECT_EQ(std::distance(fs::directory_iterator(ziel), fs::directory_iterator{}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(wurzel_ / "oben"), fs::directory_iterator{}), 1);
}

TEST_F(ExportSite, FruehererExportWirdErsetzt) {
  const fs::path ziel = wurzel_ / "oben" / "site";
  MappeAufzeichnung a;  // where the build has no libxlsxwriter
  const XlsxMappeOeffnen oeffnen = echte_mappe() ? echte_mappe() : aufzeichnend(a);
  ASSERT_EQ(liga_exportieren(tav_win_daten, ziel.string(), {.xlsx = true, .xlsx_oeffnen = oeffnen}).status, ExportStatus::fertig);
  ASSERT_TRUE(fs::exists(ziel / "liga.xlsx"));
  ASSERT_EQ(zielordner_pruefen(ziel.string()), Zielordner::frueherer_export);
  ASSERT_EQ(liga_exportieren(tav_win_daten, ziel.string(), {}).status, ExportStatus::fertig);
  EXPECT_FALSE(fs::exists(ziel / "liga.xlsx"));
  EXPECT_TRUE(fs::exists(ziel / "index.html"));
  // Nothing left beside it: neither the new folder's temporary name nor the old export.
  EXPECT_EQ(std::distance(fs::directory_iterator(wurzel_ / "oben"), fs::directory_iterator{}), 1);
}

// The workbook carries the same views as the CSV files, one sheet each, and
// is opened only when asked for.
TEST_F(ExportSite, ArbeitsmappeMitDenAnsichtenDerCsvDateien) {
  const fs::path ziel = wurzel_ / "oben" / "site";
  int geoeffnet = 0;
  MappeAufzeichnung a;
  const XlsxMappeOeffnen oeffnen = [&](const std::string& pfad, std::string& fehler) {
    ++geoeffnet;
    return aufzeichnend(a)(pfad, fehler);
  };
  ASSERT_EQ(liga_exportieren(tav_win_daten, ziel.string(), {.csv = true, .json = true, .xlsx_oeffnen = oeffnen}).status,
            ExportStatus::fertig);
  EXPECT_EQ(geoeffnet, 0);
  EXPECT_FALSE(fs::exists(ziel / "liga.xlsx"));

  const ExportErgebnis e = liga_exportieren(tav_win_daten, ziel.string(), {.csv = true, .xlsx = true, .xlsx_oeffnen = oeffnen});
  ASSERT_EQ(e.status, ExportStatus::fertig) << e.meldung;
  EXPECT_EQ(geoeffnet, 1);
  EXPECT_TRUE(a.geschlossen);
  EXPECT_EQ(lesen(ziel / "liga.xlsx"), "Attrappe");
  std::size_t csv_dateien = 0;
  for (const auto& eintrag : fs::recursive_directory_iterator(ziel))
    if (eintrag.path().extension() == ".csv") ++csv_dateien;
  EXPECT_GT(csv_dateien, 0u);
  EXPECT_EQ(a.blaetter.size(), csv_dateien);
  EXPECT_NE(lesen(ziel / "index.html").find("<a href=\"liga.xlsx\">"), std::string::npos);
}

// Without a workbook writer (the module missing, damaged or foreign) nothing
// is written: a new target does not appear, a previous export stays as it
// was, and the reason is passed on.
TEST_F(ExportSite, OhneArbeitsmappeNichtsGeschrieben) {
  const TavWinDaten vorher = tav_win_daten;
  const fs::path ziel = wurzel_ / "oben" / "site";
  const XlsxMappeOeffnen scheitert = [](const std::string&, std::string& fehler) -> std::unique_ptr<XlsxMappe> {
    fehler = "Das Modul rwk-xlsx.so lässt sich nicht laden: kaputt";
    return nullptr;
  };
  const struct {
    const char* fall;
    XlsxMappeOeffnen oeffnen;
    const char* grund;
  } faelle[] = {
      {"Modul fehlt", scheitert, "Das Modul rwk-xlsx.so lässt sich nicht laden: kaputt"},
      {"kein Schreiber", {}, "keine Arbeitsmappe (XLSX)"},
  };
  for (const bool frueher : {false, true}) {
    fs::remove_all(ziel);
    std::string index_vorher;
    if (frueher) {
      ASSERT_EQ(liga_exportieren(tav_win_daten, ziel.string(), {.stand = "01.02.2027"}).status, ExportStatus::fertig);
      index_vorher = lesen(ziel / "index.html");
    }
    for (const auto& f : faelle) {
      const ExportErgebnis e =
          liga_exportieren(tav_win_daten, ziel.string(), {.csv = true, .xlsx = true, .stand = "03.04.2027", .xlsx_oeffnen = f.oeffnen});
      EXPECT_EQ(e.status, ExportStatus::ohne_xlsx) << f.fall;
      EXPECT_THAT(e.meldung, ::testing::HasSubstr(f.grund)) << f.fall;
      EXPECT_EQ(e.seiten, 0) << f.fall;
      EXPECT_EQ(fs::exists(ziel), frueher) << f.fall;
      if (frueher) {
        EXPECT_EQ(lesen(ziel / "index.html"), index_vorher) << f.fall;
        EXPECT_FALSE(fs::exists(ziel / "liga.xlsx")) << f.fall;
      }
      // Nothing beside it either: no temporary folder is left.
      EXPECT_EQ(std::distance(fs::directory_iterator(wurzel_ / "oben"), fs::directory_iterator{}), frueher ? 1 : 0)
          << f.fall;
      EXPECT_TRUE(tav_win_daten == vorher) << f.fall;
    }
  }
}

TEST_F(ExportSite, OhneElternordnerNichtsGeschrieben) {
  const fs::path ziel = wurzel_ / "fehlt" / "site";
  const ExportErgebnis e = liga_exportieren(tav_win_daten, ziel.string(), {});
  EXPECT_EQ(e.status, ExportStatus::nicht_schreibbar);
  EXPECT_FALSE(e.meldung.empty());
  EXPECT_FALSE(fs::exists(wurzel_ / "fehlt"));
}

// A round not yet shot whose line-ups are set already is published with
// them, after the rounds shot; a round without pairings is left out.
TEST_F(ExportSite, AufstellungenJedesKampfesMitPaarungen) {
  TavWinDaten daten = liga_runden::demo_liga();
  // A team of the first class sets its round-4 line-up for round 5 too.
  const auto& paarung = daten.gegner_liste[0][0].begegnung[4][0];
  const int16_t heim = paarung.heim_nr;
  std::string name;
  for (auto& m : daten.mannschafts_erg_liste[0])
    if (m.mannschaft_nr == heim) {
      for (int platz = 0; platz < aufstellungsplaetze; ++platz) m.schuetzen_nr[4][platz] = m.schuetzen_nr[3][platz];
      const int32_t erster = m.schuetzen_nr[4][0];
      for (const auto& s : daten.schuetzen_liste)
        if (s.schuetzen_nr == erster) name = feld_utf8(s.name);
    }
  ASSERT_FALSE(name.empty());
  daten.kopfdaten.akt_disziplin = 0;
  tav_win_daten = daten;

  const fs::path ziel = wurzel_ / "oben" / "site";
  ASSERT_EQ(liga_exportieren(tav_win_daten, ziel.string(), {}).status, ExportStatus::fertig);
  const std::string seite = lesen(ziel / "luftgewehr" / "aufstellungen.html");
  std::vector<std::size_t> stellen;
  for (const int kampf : {4, 3, 2, 1, 5, 6}) {
    stellen.push_back(seite.find("<p>Kampf Nr. " + std::to_string(kampf) + " am "));
    ASSERT_NE(stellen.back(), std::string::npos) << kampf;
  }
  EXPECT_TRUE(std::is_sorted(stellen.begin(), stellen.end()));
  for (const int kampf : {7, 8, 9, 10})
    EXPECT_EQ(seite.find("<p>Kampf Nr. " + std::to_string(kampf) + " am "), std::string::npos) << kampf;
  // The line-up set for round 5 shows there, between round 5 and round 6.
  const std::size_t im_kampf_5 = seite.find("<td>" + name + "<td>", stellen[4]);
  ASSERT_NE(im_kampf_5, std::string::npos);
  EXPECT_LT(im_kampf_5, stellen[5]);
}

// A page larger than the limit is written in parts, each within it, with a
// table of contents of all parts; no row is lost or repeated.
TEST_F(ExportSite, GrosseSeitenInTeilen) {
  tav_win_daten = liga_runden::demo_liga();
  tav_win_daten.kopfdaten.akt_disziplin = 0;
  auto zeilen = [](const fs::path& ordner, const std::string& stamm) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(ordner))
      if (e.path().filename().string().starts_with(stamm)) {
        const std::string seite = lesen(e.path());
        for (std::size_t i = seite.find("<tr"); i != std::string::npos; i = seite.find("<tr", i + 1)) ++n;
      }
    return n;
  };
  const fs::path ganz = wurzel_ / "ganz", geteilt = wurzel_ / "geteilt";
  ASSERT_EQ(liga_exportieren(tav_win_daten, ganz.string(), {}).status, ExportStatus::fertig);
  ASSERT_EQ(liga_exportieren(tav_win_daten, geteilt.string(), {.seitengrenze = 5000}).status, ExportStatus::fertig);
  for (const auto& e : fs::recursive_directory_iterator(geteilt))
    if (e.path().extension() == ".html") {
      EXPECT_LE(fs::file_size(e.path()), 5000u) << e.path();
    }
  const fs::path lg = geteilt / "luftgewehr";
  ASSERT_TRUE(fs::exists(lg / "aufstellungen_2.html"));
  EXPECT_TRUE(fs::exists(lg / "ergebnisse_einzelergebnisse_schnitt_2.html"));
  EXPECT_FALSE(fs::exists(ganz / "luftgewehr" / "aufstellungen_2.html"));
  for (const char* teil : {"aufstellungen.html", "aufstellungen_2.html"}) {
    const std::string seite = lesen(lg / teil);
    EXPECT_THAT(seite, ::testing::HasSubstr("<a href=\"aufstellungen.html\">Teil 1: Kampf Nr. 4 am ")) << teil;
    EXPECT_THAT(seite, ::testing::HasSubstr("<a href=\"aufstellungen_2.html\">Teil 2")) << teil;
  }
  for (const char* stamm : {"aufstellungen", "ergebnisse_einzelergebnisse_schnitt"}) {
    // The head row of each table part aside, the parts carry the rows of the whole page.
    std::size_t koepfe = 0;
    for (const auto& e : fs::directory_iterator(lg))
      if (e.path().filename().string().starts_with(stamm)) {
        const std::string seite = lesen(e.path());
        for (std::size_t i = seite.find("<thead>"); i != std::string::npos; i = seite.find("<thead>", i + 1)) ++koepfe;
      }
    std::size_t koepfe_ganz = 0;
    const std::string seite = lesen(ganz / "luftgewehr" / (std::string(stamm) + ".html"));
    for (std::size_t i = seite.find("<thead>"); i != std::string::npos; i = seite.find("<thead>", i + 1)) ++koepfe_ganz;
    EXPECT_EQ(zeilen(lg, stamm) - koepfe, zeilen(ganz / "luftgewehr", stamm) - koepfe_ganz) << stamm;
  }
}

// Every kind a table of the site names by position has its rule in the
// site's style sheet, and no cell repeats it.
TEST_F(ExportSite, SpaltenartenDerTabellenInDerStilvorlage) {
  tav_win_daten = liga_runden::demo_liga();
  const fs::path ziel = wurzel_ / "site";
  ASSERT_EQ(liga_exportieren(tav_win_daten, ziel.string(), {}).status, ExportStatus::fertig);
  const std::string css = lesen(ziel / "stil.css");
  std::set<std::string> arten;
  std::size_t tabellen = 0;
  for (const auto& e : fs::recursive_directory_iterator(ziel)) {
    // The browser viewer's page, when the build has one, is no page of the export's tables.
    if (e.path().extension() != ".html" || e.path().filename() == ansicht_seite) continue;
    const std::string seite = lesen(e.path());
    for (const char* alt : {"<td ", "<th ", "</td>", "</th>", "</tr>"})
      EXPECT_EQ(seite.find(alt), std::string::npos) << alt << " in " << e.path();
    for (std::size_t i = seite.find("<table"); i != std::string::npos; i = seite.find("<table", i + 1)) {
      ++tabellen;
      const std::size_t ende = seite.find('>', i);
      const std::string tag = seite.substr(i, ende - i);
      if (tag == "<table") continue;
      ASSERT_TRUE(tag.starts_with("<table class=\"")) << tag;
      std::istringstream klassen(tag.substr(14, tag.size() - 15));
      for (std::string art; klassen >> art;) arten.insert(art);
    }
  }
  EXPECT_GT(tabellen, 20u);
  // Numbers, texts, both hidden kinds, and columns up to the individuals' rounds.
  for (const char* art : {"z1", "t3", "s2", "b8", "z11"}) EXPECT_EQ(arten.count(art), 1u) << art;
  for (const std::string& art : arten) {
    const std::string n = art.substr(1);
    EXPECT_NE(css.find("table." + art + " tr>:nth-child(" + n + ")"), std::string::npos) << art;
  }
}

}  // namespace

// Names stay distinct after every fallback: three disciplines whose folder
// names and fallbacks meet, and page names that take another page's default.
TEST_F(ExportSite, NamenBleibenNachJedemErsatzEindeutig) {
  feld_setzen(tav_win_daten.kopfdaten.disziplin_name[0], "Luftgewehr 3");
  feld_setzen(tav_win_daten.kopfdaten.disziplin_name[1], "Luftgewehr");
  feld_setzen(tav_win_daten.kopfdaten.disziplin_name[2], "Luftgewehr");
  tav_win_daten.kopfdaten.anz_disziplinen = 3;
  for (auto& seiten : tav_win_daten.einstellungen.seiten) {
    feld_setzen(seiten.seite_tabelle, "tav_d1.lgd");      // the data file's default
    feld_setzen(seiten.seite_begegnungen, "index.html");  // refused: falls back
    feld_setzen(seiten.datendatei, "ergebnisse_begegnungen.html");
  }
  const fs::path ziel = wurzel_ / "oben" / "site";
  const ExportErgebnis e = liga_exportieren(tav_win_daten, ziel.string(), {.stand = "01.02.2027"});
  ASSERT_EQ(e.status, ExportStatus::fertig) << e.meldung;

  std::vector<std::string> ordner;
  for (const auto& eintrag : fs::directory_iterator(ziel))
    if (eintrag.is_directory() && eintrag.path().filename().string().starts_with("luftgewehr"))
      ordner.push_back(eintrag.path().filename().string());
  std::sort(ordner.begin(), ordner.end());
  EXPECT_EQ(ordner, (std::vector<std::string>{"luftgewehr", "luftgewehr-3", "luftgewehr-3-2"}));

  // Every menu entry of a discipline's page leads to a page of its own.
  for (const std::string& o : ordner) {
    SCOPED_TRACE(o);
    std::set<std::string> ziele;
    std::size_t verweise = 0;
    const std::string seite = lesen(ziel / o / "aufstellungen.html");
    const std::string menue = seite.substr(0, seite.find("</nav>"));
    for (std::size_t pos = menue.find("href=\""); pos != std::string::npos; pos = menue.find("href=\"", pos + 1)) {
      const std::size_t anfang = pos + 6;
      ziele.insert(menue.substr(anfang, menue.find('"', anfang) - anfang));
      ++verweise;
    }
    EXPECT_GE(verweise, 5u);
    EXPECT_EQ(ziele.size(), verweise);
    for (const std::string& z : ziele) {
      if (z.find('/') == std::string::npos) {
        EXPECT_THAT(lesen(ziel / o / z), ::testing::HasSubstr("<html")) << z;
      }
    }
  }
  // And the results file, once at the site's root, has a name of its own.
  int ergebnisdateien = 0;
  for (const auto& eintrag : fs::directory_iterator(ziel)) {
    TavWinDaten gelesen;
    if (eintrag.is_regular_file() && ergebnisdatei_oeffnen(eintrag.path().string(), gelesen) == 1) ++ergebnisdateien;
  }
  EXPECT_EQ(ergebnisdateien, 1);
}
