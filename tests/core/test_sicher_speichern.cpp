#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <functional>

#include "daten_hilfen.h"
#include "format/datei_zugriff.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/interndaten.h"

using namespace daten_test;

namespace {

constexpr uid_t niemand = 65534;

// Runs `pruefung` in a child process and returns its exit code, or -signal
// when a signal ended it. The child may change its limits and identity freely.
int im_kindprozess(const std::function<int()>& pruefung) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::alarm(30);  // a hanging save ends the child, not the test run
    ::_exit(pruefung());
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

// As an ordinary user: root may write anything.
bool als_niemand() {
  if (::geteuid() != 0) return true;
  return ::setgid(niemand) == 0 && ::setuid(niemand) == 0;
}

std::string modus(const std::string& pfad) {
  struct stat st {};
  if (::lstat(pfad.c_str(), &st) != 0) return "fehlt";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISLNK(st.st_mode)) return "link";
  return S_ISREG(st.st_mode) ? "datei" : "anders";
}

}  // namespace

TEST(SicherSpeichern, TargetWeMayNotWriteIsLeftByteForByte) {
  TempVerzeichnis temp;
  ASSERT_EQ(::chmod(temp.pfad().c_str(), 0755), 0);
  const TavWinDaten s = aus_fixture("data/liga_klein.json");
  // A folder the user may write, holding a file of someone else's he may not.
  const std::string offen = temp.datei("offen");
  ASSERT_EQ(::mkdir(offen.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(offen.c_str(), 0777), 0);
  const std::string fremd = offen + "/Tavint.rid";
  datei_schreiben(fremd, "gehört root");
  ASSERT_EQ(::chmod(fremd.c_str(), 0600), 0);
  // A folder the user may not write, holding his own file.
  const std::string zu = temp.datei("zu");
  ASSERT_EQ(::mkdir(zu.c_str(), 0755), 0);
  const std::string eigen = zu + "/liga.lgd";
  datei_schreiben(eigen, "alt");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(fremd.c_str(), 0, 0), 0);
    ASSERT_EQ(::chown(eigen.c_str(), niemand, niemand), 0);
  } else {
    ASSERT_EQ(::chmod(zu.c_str(), 0555), 0);
  }

  const int code = im_kindprozess([&] {
    if (!als_niemand()) return 10;
    TavWinDaten kopie = s;
    if (ergebnisdatei_schreiben(fremd, kopie) != 0) return 11;
    if (interndaten_schreiben(fremd, kopie)) return 12;
    if (ergebnisdatei_schreiben(eigen, kopie) != 0) return 13;
    if (interndaten_schreiben(eigen, kopie)) return 14;
    return 0;
  });
  ::chmod(zu.c_str(), 0755);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(datei_lesen(fremd), "gehört root");
  EXPECT_EQ(datei_lesen(eigen), "alt");
  if (::geteuid() == 0) {
    struct stat st {};
    ASSERT_EQ(::stat(fremd.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
  // Nothing left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(offen), {}), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(zu), {}), 1);
}

TEST(SicherSpeichern, PipesDevicesAndFoldersAreRefusedAtOnce) {
  TempVerzeichnis temp;
  ASSERT_EQ(::mkfifo(temp.datei("fifo.lgd").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(temp.datei("ordner.lgd").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("fifo.lgd", temp.datei("zur_fifo.lgd").c_str()), 0);
  const int code = im_kindprozess([&] {
    TavWinDaten s = aus_fixture("data/liga_klein.json");
    int fehler = 0;
    for (const char* name : {"fifo.lgd", "ordner.lgd", "zur_fifo.lgd"}) {
      ++fehler;
      if (ergebnisdatei_schreiben(temp.datei(name), s) != 0 || interndaten_schreiben(temp.datei(name), s)) return fehler;
    }
    return 0;
  });
  EXPECT_EQ(code, 0) << "-14 would be the alarm: the save waited for a reader";
  EXPECT_EQ(modus(temp.datei("fifo.lgd")), "fifo");
  EXPECT_EQ(modus(temp.datei("zur_fifo.lgd")), "link");
  EXPECT_EQ(temp.anzahl_dateien(), 3u);
}

TEST(SicherSpeichern, DanglingLinkIsFollowedNeverReplaced) {
  TempVerzeichnis temp;
  ASSERT_EQ(::mkdir(temp.datei("ziel").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("ziel/neu.lgd", temp.datei("verweis.lgd").c_str()), 0);
  ASSERT_EQ(::symlink("verweis.lgd", temp.datei("kette.lgd").c_str()), 0);
  ASSERT_EQ(::symlink("schleife.lgd", temp.datei("schleife.lgd").c_str()), 0);
  TavWinDaten s = aus_fixture("data/liga_klein.json");

  ASSERT_EQ(ergebnisdatei_schreiben(temp.datei("kette.lgd"), s), 1);
  EXPECT_EQ(modus(temp.datei("kette.lgd")), "link");
  EXPECT_EQ(modus(temp.datei("verweis.lgd")), "link");
  EXPECT_EQ(modus(temp.datei("ziel/neu.lgd")), "datei");
  SpeicherAusgabe erwartet;
  ASSERT_TRUE(ergebnisdatei_ausgeben(erwartet, s));
  EXPECT_EQ(datei_lesen(temp.datei("ziel/neu.lgd")), erwartet.inhalt);

  EXPECT_EQ(ergebnisdatei_schreiben(temp.datei("schleife.lgd"), s), 0);
  EXPECT_EQ(modus(temp.datei("schleife.lgd")), "link");
}

TEST(SicherSpeichern, StaleTemporaryFilesOfKilledSavesAreRemoved) {
  TempVerzeichnis temp;
  const TavWinDaten s = aus_fixture("data/liga_klein.json");
  // Two left by killed saves, one of a save still running (it holds its
  // lock), and files that merely look alike.
  datei_schreiben(temp.datei(".rwk-speichern-abc123"), std::string(1000, 'x'));
  datei_schreiben(temp.datei(".rwk-speichern-XyZ789"), "");
  datei_schreiben(temp.datei(".rwk-speichern-laeuft"), "halb");
  datei_schreiben(temp.datei(".rwk-speichern-zu-lang"), "fremd");
  datei_schreiben(temp.datei("rwk-speichern-abc123"), "fremd");
  const int laeuft = ::open(temp.datei(".rwk-speichern-laeuft").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(laeuft, 0);
  ASSERT_EQ(::flock(laeuft, LOCK_EX), 0);

  EXPECT_TRUE(interndaten_schreiben(temp.datei("Tavint.rid"), s));
  ::close(laeuft);
  EXPECT_FALSE(std::filesystem::exists(temp.datei(".rwk-speichern-abc123")));
  EXPECT_FALSE(std::filesystem::exists(temp.datei(".rwk-speichern-XyZ789")));
  EXPECT_TRUE(std::filesystem::exists(temp.datei(".rwk-speichern-laeuft")));
  EXPECT_TRUE(std::filesystem::exists(temp.datei(".rwk-speichern-zu-lang")));
  EXPECT_TRUE(std::filesystem::exists(temp.datei("rwk-speichern-abc123")));
  EXPECT_EQ(temp.anzahl_dateien(), 4u);
}

TEST(SicherSpeichern, FileSizeLimitFailsTheSaveInsteadOfKillingTheProgram) {
  TempVerzeichnis temp;
  const std::string pfad = temp.datei("liga.lgd");
  datei_schreiben(pfad, "alter Inhalt");
  const int code = im_kindprozess([&] {
    std::signal(SIGXFSZ, SIG_DFL);  // as a freshly started program has it
    rlimit grenze{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 20;
    TavWinDaten s = aus_fixture("data/liga_klein.json");
    if (ergebnisdatei_schreiben(pfad, s) != 0) return 21;
    if (interndaten_schreiben(pfad, s)) return 22;
    return 0;
  });
  EXPECT_EQ(code, 0) << "-25 would be SIGXFSZ";
  EXPECT_EQ(datei_lesen(pfad), "alter Inhalt");
  EXPECT_EQ(temp.anzahl_dateien(), 1u);
}

TEST(SicherSpeichern, BackupIsASecondNameForTheSameBytes) {
  TempVerzeichnis temp;
  const std::string pfad = temp.datei("Tavint.rid");
  datei_schreiben(pfad, "beschädigt");
  datei_schreiben(temp.datei("Tavint.rid.bak"), "ältere Sicherung");
  ASSERT_TRUE(sicherung_anlegen(pfad, temp.datei("Tavint.rid.bak")));
  EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid.bak")), "beschädigt");
  // Saving replaces the file, the backup keeps the old bytes.
  ASSERT_TRUE(interndaten_schreiben(pfad, TavWinDaten{}));
  EXPECT_EQ(datei_lesen(temp.datei("Tavint.rid.bak")), "beschädigt");
  EXPECT_EQ(temp.anzahl_dateien(), 2u);
  // Nothing there: nothing to keep, and nothing refused.
  EXPECT_TRUE(sicherung_anlegen(temp.datei("fehlt.rid"), temp.datei("fehlt.rid.bak")));
  EXPECT_FALSE(std::filesystem::exists(temp.datei("fehlt.rid.bak")));
}

namespace {

struct Eigenschaften {
  uid_t besitzer;
  gid_t gruppe;
  mode_t rechte;
};

Eigenschaften eigenschaften(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) return {static_cast<uid_t>(-1), static_cast<gid_t>(-1), 0};
  return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

}  // namespace

// Links in a folder anyone may write with the sticky bit (as /tmp) are
// followed only as the kernel's protection would: the user's own, or the
// folder owner's. Another user's link is refused, whatever it points to.
TEST(SicherSpeichern, LinksInAStickyFolderAreFollowedOnlyWhereTheKernelWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's links";
  TempVerzeichnis temp;
  ASSERT_EQ(::chmod(temp.pfad().c_str(), 0755), 0);
  const std::string gemeinsam = temp.datei("gemeinsam");
  ASSERT_EQ(::mkdir(gemeinsam.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(gemeinsam.c_str(), 01777), 0);
  const std::string geheim = temp.datei("geheim");
  ASSERT_EQ(::mkdir(geheim.c_str(), 0700), 0);
  const std::string root_datei = geheim + "/root.lgd";
  datei_schreiben(root_datei, "gehört root");
  ASSERT_EQ(::chmod(root_datei.c_str(), 0600), 0);
  const std::string niemands_ziel = temp.datei("niemand");
  ASSERT_EQ(::mkdir(niemands_ziel.c_str(), 0755), 0);
  ASSERT_EQ(::chown(niemands_ziel.c_str(), niemand, niemand), 0);

  // Links planted by nobody, and one of root's own.
  const int gepflanzt = im_kindprozess([&] {
    if (!als_niemand()) return 10;
    if (::symlink(root_datei.c_str(), (gemeinsam + "/out.lgd").c_str()) != 0) return 11;
    if (::symlink((geheim + "/neu.lgd").c_str(), (gemeinsam + "/neu.lgd").c_str()) != 0) return 12;
    if (::symlink((niemands_ziel + "/eigen.lgd").c_str(), (gemeinsam + "/eigen.lgd").c_str()) != 0) return 13;
    return 0;
  });
  ASSERT_EQ(gepflanzt, 0);
  ASSERT_EQ(::symlink((geheim + "/von_root.lgd").c_str(), (gemeinsam + "/von_root.lgd").c_str()), 0);
  const TavWinDaten s = aus_fixture("data/liga_klein.json");

  struct Fall {
    const char* name;
    bool als_niemand;
    bool gefolgt;
    std::string ziel;
  };
  const Fall faelle[] = {
      {"out.lgd", false, false, root_datei},            // root must not write through nobody's link
      {"neu.lgd", false, false, geheim + "/neu.lgd"},   // nor create a file in his own folder
      {"von_root.lgd", false, true, geheim + "/von_root.lgd"},
      {"eigen.lgd", true, true, niemands_ziel + "/eigen.lgd"},  // nobody through his own link
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string pfad = gemeinsam + "/" + fall.name;
    const int code = im_kindprozess([&] {
      if (fall.als_niemand && !als_niemand()) return 20;
      TavWinDaten kopie = s;
      std::string grund;
      const bool geschrieben = ergebnisdatei_schreiben(pfad, kopie, &grund) == 1;
      if (geschrieben != fall.gefolgt) return 21;
      if (!fall.gefolgt && grund.find("symbolische Verknüpfung eines anderen Benutzers") == std::string::npos) return 22;
      if (interndaten_schreiben(pfad, kopie) != fall.gefolgt) return 23;
      if (!fall.gefolgt && sicherung_anlegen(pfad, gemeinsam + "/sicherung.bak")) return 24;
      return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(modus(pfad), "link");
    if (fall.gefolgt) {
      EXPECT_EQ(modus(fall.ziel), "datei");
    } else if (fall.ziel == root_datei) {
      EXPECT_EQ(datei_lesen(root_datei), "gehört root");
      EXPECT_EQ(eigenschaften(root_datei).rechte, 0600u);
    } else {
      EXPECT_EQ(modus(fall.ziel), "fehlt");
    }
  }
  EXPECT_EQ(modus(gemeinsam + "/sicherung.bak"), "fehlt");
}

// A save keeps what the user may keep of the old file: its group, its mode
// (write protection included) and, for root, its owner. A backup copy is
// never open to more people than the original.
TEST(SicherSpeichern, SaveAndBackupKeepOwnerGroupAndMode) {
  TempVerzeichnis temp;
  const TavWinDaten s = aus_fixture("data/liga_klein.json");
  // The user's own read-only file.
  const std::string schreibgeschuetzt = temp.datei("nur_lesen.lgd");
  datei_schreiben(schreibgeschuetzt, "alt");
  ASSERT_EQ(::chmod(schreibgeschuetzt.c_str(), 0444), 0);
  TavWinDaten kopie = s;
  ASSERT_EQ(ergebnisdatei_schreiben(schreibgeschuetzt, kopie), 1);
  EXPECT_NE(datei_lesen(schreibgeschuetzt), "alt");
  EXPECT_EQ(eigenschaften(schreibgeschuetzt).rechte, 0444u);
  if (::geteuid() != 0) return;

  // Root saving a user's file leaves it the user's.
  const std::string fremd = temp.datei("fremd.lgd");
  datei_schreiben(fremd, "alt");
  ASSERT_EQ(::chown(fremd.c_str(), niemand, niemand), 0);
  ASSERT_EQ(::chmod(fremd.c_str(), 0640), 0);
  ASSERT_EQ(ergebnisdatei_schreiben(fremd, kopie), 1);
  const Eigenschaften nachher = eigenschaften(fremd);
  EXPECT_EQ(nachher.besitzer, niemand);
  EXPECT_EQ(nachher.gruppe, niemand);
  EXPECT_EQ(nachher.rechte, 0640u);

  // nobody may read root's file through its group but not link it: the
  // backup is a copy, readable by no more than the original.
  ASSERT_EQ(::chmod(temp.pfad().c_str(), 0777), 0);
  const std::string original = temp.datei("Tavint.rid");
  datei_schreiben(original, "Stand");
  ASSERT_EQ(::chown(original.c_str(), 0, niemand), 0);
  ASSERT_EQ(::chmod(original.c_str(), 0640), 0);
  const std::string sicherung = temp.datei("Tavint.rid.bak");
  EXPECT_EQ(im_kindprozess([&] {
              if (!als_niemand()) return 30;
              return sicherung_anlegen(original, sicherung) ? 0 : 31;
            }),
            0);
  EXPECT_EQ(datei_lesen(sicherung), "Stand");
  const Eigenschaften kopiert = eigenschaften(sicherung);
  EXPECT_EQ(kopiert.gruppe, niemand);
  EXPECT_EQ(kopiert.rechte, 0640u);
}

// Many saves at once in one folder: each one's clean-up of killed saves
// must never take another's fresh temporary file.
TEST(SicherSpeichern, SavesAtTheSameTimeInOneFolderAllSucceed) {
  TempVerzeichnis temp;
  constexpr int prozesse = 4, saves = 250;
  std::vector<pid_t> kinder;
  for (int p = 0; p < prozesse; ++p) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      const std::string pfad = temp.datei("ziel" + std::to_string(p));
      int fehler = 0;
      for (int i = 0; i < saves; ++i)
        if (!sicher_speichern(pfad, [](Ausgabe& aus) { return aus.schreiben("x", 1); })) ++fehler;
      ::_exit(fehler > 0 ? 1 : 0);
    }
    kinder.push_back(kind);
  }
  int gescheitert = 0;
  for (const pid_t kind : kinder) {
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++gescheitert;
  }
  EXPECT_EQ(gescheitert, 0);
  EXPECT_EQ(temp.anzahl_dateien(), static_cast<std::size_t>(prozesse));
}
