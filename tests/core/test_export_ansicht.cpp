// The browser viewer in an export: its files beside the site's one results
// file, its page told that file's name, a link to it on every page, and no
// page of the settings allowed to take one of its names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/text_feld.h"
#include "export/ansicht_beilage.h"
#include "export/liga_export.h"
#include "store_laden.h"

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

void schreiben(const fs::path& pfad, const std::string& inhalt) {
  std::ofstream datei(pfad, std::ios::binary);
  datei << inhalt;
}

TEST(ExportAnsicht, LiegtBeiJederErgebnisdateiUndJedeSeiteVerweistDarauf) {
  const fs::path wurzel = fs::temp_directory_path() / ("rwk_export_ansicht_" + std::to_string(::getpid()));
  fs::remove_all(wurzel);
  const fs::path quelle = wurzel / "viewer";
  fs::create_directories(quelle);
  for (const char* name : ansicht_dateien) schreiben(quelle / name, std::string("Inhalt von ") + name);
  schreiben(quelle / "viewer.html", "<head><meta name=\"rwk-datei\" content=\"\"></head>");
  ASSERT_TRUE(fixture_laden("export/sonderzeichen.json"));
  // A page of the settings under a name of the viewer's files falls back.
  feld_setzen(tav_win_daten.einstellungen.seiten[0].seite_einzel_kampf, "viewer.js");

  const ExportErgebnis e =
      liga_exportieren(tav_win_daten, (wurzel / "site").string(), {.stand = "01.02.2027", .ansicht_ordner = quelle.string()});
  ASSERT_EQ(e.status, ExportStatus::fertig) << e.meldung;
  EXPECT_THAT(e.meldung, ::testing::HasSubstr("Ungültiger Seitenname \"viewer.js\""));

  const fs::path site = wurzel / "site";
  const fs::path lg = site / "luftgewehr-aufgelegt";
  EXPECT_EQ(lesen(site / "viewer.js"), "Inhalt von viewer.js");
  EXPECT_EQ(lesen(site / "rwk-modul.wasm"), "Inhalt von rwk-modul.wasm");
  EXPECT_EQ(lesen(site / "viewer.html"), "<head><meta name=\"rwk-datei\" content=\"liga.lgd\"></head>");
  EXPECT_TRUE(fs::is_regular_file(site / "liga.lgd"));
  int seiten = 0;
  for (const auto& eintrag : fs::recursive_directory_iterator(lg)) {
    if (eintrag.path().extension() != ".html") continue;
    const std::string ziel = eintrag.path().parent_path() == lg ? "../viewer.html" : "../../viewer.html";
    EXPECT_THAT(lesen(eintrag.path()), ::testing::HasSubstr("<a href=\"" + ziel + "?disziplin=0\">Alle Ansichten</a>"))
        << eintrag.path();
    ++seiten;
  }
  EXPECT_GT(seiten, 5);
  fs::remove_all(wurzel);
}

}  // namespace
