#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "net/manifest.h"
#include "net/ordner_uebertragung.h"
#include "net/sha256.h"
#include "net/veroeffentlichung.h"
#include "net/veroeffentlichungsziel.h"

namespace {

TEST(Veroeffentlichung, Sha256) {
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256_hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Veroeffentlichung, PlanSendetGeaendertesInDerReihenfolge) {
  const Manifest lokal = {{"index.html", {1, "a"}},       {"lg/index.html", {1, "b"}}, {"lg/tav_d1.lgd", {5, "c"}},
                          {"lg/tabelle.html", {2, "d"}}, {"stil.css", {3, "e"}},      {"zz.html", {1, "f"}}};
  const Manifest dort = {{"stil.css", {3, "e"}}, {"zz.html", {1, "alt"}}, {"weg.html", {1, "g"}}};
  const Veroeffentlichungsplan plan = planen(lokal, dort);
  EXPECT_EQ(plan.senden, (std::vector<std::string>{"lg/tabelle.html", "zz.html", "lg/index.html", "index.html",
                                                   "lg/tav_d1.lgd"}));
  EXPECT_EQ(plan.entfernen, (std::vector<std::string>{"weg.html"}));
  EXPECT_EQ(plan.bytes, 10u);
}

TEST(Veroeffentlichung, ZielAdressen) {
  struct Fall {
    const char* adresse;
    bool gut;
  } faelle[] = {
      {"sftp://verein@host.example:2222/var/www/liga", true},
      {"ftps://host/liga", true},
      {"https://host/dav/liga/", true},
      {"file:///srv/www/liga", true},
      {"sftp://host/a/../b", false},
      {"sftp://host/a/%2e%2E/b", false},
      {"ftp://host/..", false},
      {"ftp://ich:geheim@host/liga", false},
      {"gopher://host/x", false},
      {"host/liga", false},
      {"sftp:///liga", false},
      {"ftp://host:99999/liga", false},
      {"file://anderer/x", false},
      {"https://host/liga?x=1", false},
  };
  for (const auto& f : faelle) {
    std::string grund;
    const auto ziel = ziel_lesen(f.adresse, grund);
    EXPECT_EQ(ziel.has_value(), f.gut) << f.adresse;
    EXPECT_EQ(grund.empty(), f.gut) << f.adresse;
    EXPECT_EQ(grund.find("geheim"), std::string::npos);
  }
  std::string grund;
  const auto ziel = ziel_lesen("sftp://verein@host:2222/var/www/liga", grund);
  ASSERT_TRUE(ziel);
  EXPECT_EQ(ziel->benutzer, "verein");
  EXPECT_EQ(ziel->host, "host");
  EXPECT_EQ(ziel->port, 2222);
  EXPECT_EQ(ziel->pfad, "/var/www/liga/");
}

TEST(Veroeffentlichung, ManifestMitPfadNachDraussenAbgelehnt) {
  std::string grund;
  const Manifest m = {{"a/b.html", {3, "x"}}};
  EXPECT_EQ(manifest_lesen(manifest_json(m), grund), m);
  for (const char* pfad : {"../x", "/etc/passwd", "a/../../x", "a//b", "a\\b", "./a"}) {
    const std::string json = std::string("{\"dateien\": {\"") + pfad + "\": {\"groesse\": 1, \"sha256\": \"x\"}}}";
    EXPECT_FALSE(manifest_lesen(json, grund)) << pfad;
  }
  EXPECT_FALSE(manifest_lesen("kein json", grund));
}

// A transport over a folder that fails from its n-th operation on.
class BrechendeUebertragung : public OrdnerUebertragung {
 public:
  BrechendeUebertragung(std::string wurzel, int erlaubt) : OrdnerUebertragung(std::move(wurzel)), erlaubt_(erlaubt) {}
  bool senden(const std::string& lokal, const std::string& relativ) override {
    return --erlaubt_ >= 0 && OrdnerUebertragung::senden(lokal, relativ);
  }

 private:
  int erlaubt_;
};

std::string lesen(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

TEST(Veroeffentlichung, AbgebrochenerLaufWirdVomNaechstenVollendet) {
  namespace fs = std::filesystem;
  const fs::path basis = fs::temp_directory_path() / ("rwk_veroeffentlichung_" + std::to_string(::getpid()));
  fs::remove_all(basis);
  fs::create_directories(basis / "site/lg");
  std::ofstream(basis / "site/index.html") << "start 1";
  std::ofstream(basis / "site/lg/seite.html") << "seite 1";
  Veroeffentlichungsplan plan;
  OrdnerUebertragung ziel((basis / "ziel").string());
  ASSERT_EQ(veroeffentlichen((basis / "site").string(), ziel, plan, false).fehler, Uebertragungsfehler::keiner);

  std::ofstream(basis / "site/index.html") << "start 2";
  std::ofstream(basis / "site/lg/seite.html") << "seite 2";
  BrechendeUebertragung brechend((basis / "ziel").string(), 1);
  const auto abgebrochen = veroeffentlichen((basis / "site").string(), brechend, plan, false);
  EXPECT_EQ(abgebrochen.fehler, Uebertragungsfehler::uebertragung);
  EXPECT_EQ(lesen(basis / "ziel/lg/seite.html"), "seite 2");
  EXPECT_EQ(lesen(basis / "ziel/index.html"), "start 1");  // the start page goes after the pages

  const auto danach = veroeffentlichen((basis / "site").string(), ziel, plan, false);
  EXPECT_EQ(danach.fehler, Uebertragungsfehler::keiner);
  EXPECT_EQ(lesen(basis / "ziel/index.html"), "start 2");
  EXPECT_EQ(danach.gesendet, 2);  // the old manifest still named the first page old
  for (const auto& e : fs::recursive_directory_iterator(basis / "ziel"))
    EXPECT_EQ(e.path().filename().string().rfind(temp_vorsilbe, 0), std::string::npos) << e.path();
  EXPECT_EQ(zusammenfassung(danach), "2 Dateien übertragen, 0 entfernt, 0,0 MB");
  fs::remove_all(basis);
}

}  // namespace
