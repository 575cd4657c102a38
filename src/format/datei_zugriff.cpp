#include "format/datei_zugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "format/lesedatei.h"

namespace {

// Writes into an open file descriptor, retrying short writes.
class DateiAusgabe : public Ausgabe {
 public:
  explicit DateiAusgabe(int fd) : fd_(fd) {}
  bool schreiben(const char* daten, std::size_t n) override {
    while (n > 0) {
      const ssize_t geschrieben = ::write(fd_, daten, n);
      if (geschrieben < 0) {
        if (errno == EINTR) continue;
        systemfehler = errno;
        return false;
      }
      if (geschrieben == 0) {
        systemfehler = ENOSPC;
        return false;
      }
      daten += geschrieben;
      n -= static_cast<std::size_t>(geschrieben);
    }
    return true;
  }

  int systemfehler = 0;  // errno of the write that failed

 private:
  int fd_;
};

// The system's reason for a failed save. A missing name while saving means
// the folder is missing: the file itself is about to be made.
std::string speicherfehler_text(int fehlernummer) {
  if (fehlernummer == ENOENT) return "Ordner nicht gefunden";
  return systemfehler_text(fehlernummer);
}

std::string verzeichnis_von(const std::string& pfad) {
  const auto schraegstrich = pfad.find_last_of('/');
  if (schraegstrich == std::string::npos) return ".";
  if (schraegstrich == 0) return "/";
  return pfad.substr(0, schraegstrich);
}

constexpr const char* temp_praefix = ".rwk-speichern-";

// Where a save writes: an open folder and the name in it. `grund` says why
// there is none.
struct Ziel {
  int ordner = -1;
  std::string verzeichnis;
  std::string name;
  std::string grund;
  Ziel() = default;
  Ziel(const Ziel&) = delete;
  Ziel& operator=(const Ziel&) = delete;
  ~Ziel() {
    if (ordner >= 0) ::close(ordner);
  }
};

// Whether a link may be followed, as the kernel's fs.protected_symlinks
// decides: not in a folder anyone may write with the sticky bit (/tmp),
// unless the link is the user's own or the folder owner's.
bool verweis_folgen_erlaubt(const struct stat& verweis, const std::string& verzeichnis) {
  struct stat ordner {};
  if (::stat(verzeichnis.c_str(), &ordner) != 0) return false;
  const bool offen_mit_sticky = (ordner.st_mode & S_ISVTX) != 0 && (ordner.st_mode & S_IWOTH) != 0;
  return !offen_mit_sticky || verweis.st_uid == ::geteuid() || verweis.st_uid == ordner.st_uid;
}

constexpr const char* grund_fremder_verweis =
    "symbolische Verknüpfung eines anderen Benutzers in einem für alle beschreibbaren Ordner";

// Symbolic links at the end of the path are followed, also to a file that
// does not exist yet, so that saving writes where the link points and never
// replaces the link; but only those the kernel's protection would follow.
// The folder is then opened: what follows works on it and the name alone,
// never again on the path.
void ziel_finden(const std::string& pfad, Ziel& ziel) {
  std::string weg = pfad;
  for (int schritt = 0;; ++schritt) {
    if (schritt == 40) {
      ziel.grund = systemfehler_text(ELOOP);
      return;
    }
    struct stat st {};
    if (::lstat(weg.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (!verweis_folgen_erlaubt(st, verzeichnis_von(weg))) {
      ziel.grund = grund_fremder_verweis;
      return;
    }
    std::vector<char> puffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(weg.c_str(), puffer.data(), puffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= puffer.size()) {
      ziel.grund = systemfehler_text(n < 0 ? errno : ELOOP);
      return;
    }
    const std::string verweis(puffer.data(), static_cast<std::size_t>(n));
    weg = (!verweis.empty() && verweis.front() == '/') ? verweis : verzeichnis_von(weg) + "/" + verweis;
  }
  ziel.verzeichnis = verzeichnis_von(weg);
  const auto schraegstrich = weg.find_last_of('/');
  ziel.name = schraegstrich == std::string::npos ? weg : weg.substr(schraegstrich + 1);
  if (ziel.name.empty()) {
    ziel.grund = systemfehler_text(EISDIR);
    return;
  }
  ziel.ordner = ::open(ziel.verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ziel.ordner < 0) ziel.grund = speicherfehler_text(errno);
}

// Temporary files of saves that were killed: ours by name, owned by us and
// no longer locked by the save that made them (a running save holds its lock).
void verwaiste_temps_entfernen(int ordner_fd) {
  const int kopie = ::dup(ordner_fd);
  if (kopie < 0) return;
  DIR* ordner = ::fdopendir(kopie);
  if (ordner == nullptr) {
    ::close(kopie);
    return;
  }
  ::rewinddir(ordner);
  const std::size_t praefix = std::strlen(temp_praefix);
  while (const dirent* eintrag = ::readdir(ordner)) {
    const std::string name = eintrag->d_name;
    if (name.size() != praefix + 6 || name.compare(0, praefix, temp_praefix) != 0) continue;
    const int fd = ::openat(ordner_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    struct stat jetzt {};
    // Locked, and the name still the file we locked: its save is over.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(ordner_fd, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
        jetzt.st_ino == st.st_ino && jetzt.st_dev == st.st_dev)
      (void)::unlinkat(ordner_fd, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(ordner);
}

// A new temporary file in the folder, locked by us from the start: another
// save's clean-up may only take it while we wait for the lock, and then we
// see that its name is gone and make another.
int temp_anlegen(int ordner_fd, std::string& name) {
  static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device zufall;
  for (int versuch = 0; versuch < 1000; ++versuch) {
    name = temp_praefix;
    for (int i = 0; i < 6; ++i) name += zeichen[zufall() % (sizeof zeichen - 1)];
    const int fd = ::openat(ordner_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (frisch_sperren(fd)) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// A file size limit would kill the program in the middle of a save; ignored,
// the write fails and is reported like a full disk. Set for every save, as
// the disposition is the process's and anything may have reset it.
void dateigroessensignal_ignorieren() { (void)std::signal(SIGXFSZ, SIG_IGN); }

// Gives the new file the owner, group and mode of `vorbild` as far as we may
// set them. A group we cannot give loses the group's rights, so the new file
// is never open to more people than the old one.
bool rechte_uebernehmen(int fd, const struct stat& vorbild) {
  (void)::fchown(fd, ::geteuid() == 0 ? vorbild.st_uid : static_cast<uid_t>(-1), vorbild.st_gid);
  struct stat jetzt {};
  if (::fstat(fd, &jetzt) != 0) return false;
  mode_t rechte = vorbild.st_mode & 07777;
  if (jetzt.st_gid != vorbild.st_gid) rechte &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);
  if (jetzt.st_uid != vorbild.st_uid) rechte &= ~static_cast<mode_t>(S_ISUID);
  return ::fchmod(fd, rechte) == 0;
}

// What fills the temporary file: through the open file, or by its path for
// a writer that opens the file itself.
using Fuellen = std::function<bool(Ausgabe&, const std::string& temp_pfad)>;

// The file a save replaces, held open while its write protection is cleared.
struct AlteDatei {
  struct stat st {};
  bool vorhanden = false;
  int fd = -1;
  bool schutz_aufgehoben = false;

  // Gives back the write protection and closes the file; once is enough.
  void schutz_zurueck() {
    if (schutz_aufgehoben) (void)::fchmod(fd, st.st_mode & 07777);
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

// Whether the save may replace what stands under `name`; `warum` says why not.
bool alte_datei_pruefen(int ordner, const char* name, AlteDatei& alt, std::string& warum) {
  alt.vorhanden = ::fstatat(ordner, name, &alt.st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!alt.vorhanden) return true;
  // A pipe, device or directory is no file to save into; opening a pipe
  // would even wait for a reader. A link here appeared since it was followed.
  if (S_ISDIR(alt.st.st_mode)) warum = systemfehler_text(EISDIR);
  else if (S_ISLNK(alt.st.st_mode)) warum = grund_fremder_verweis;
  else if (!S_ISREG(alt.st.st_mode)) warum = "keine gewöhnliche Datei";
  if (!warum.empty()) return false;

  // Renaming would replace even a file we may not write: check that the
  // file itself could be opened for writing, as saving into it would. Its
  // write protection is cleared for that and comes back with the new file.
  alt.fd = ::openat(ordner, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat offen {};
  if (alt.fd < 0 || ::fstat(alt.fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
    const int fehler = alt.fd < 0 ? errno : EINVAL;
    alt.schutz_zurueck();
    warum = fehler == ELOOP ? grund_fremder_verweis
            : fehler == EINVAL ? "keine gewöhnliche Datei" : speicherfehler_text(fehler);
    return false;
  }
  alt.st = offen;
  if ((alt.st.st_mode & S_IWUSR) == 0 && alt.st.st_uid == ::geteuid())
    alt.schutz_aufgehoben = ::fchmod(alt.fd, (alt.st.st_mode & 07777) | S_IWUSR) == 0;
  const int probe = ::openat(ordner, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (probe < 0) {
    const int fehler = errno;
    alt.schutz_zurueck();
    warum = speicherfehler_text(fehler);
    return false;
  }
  ::close(probe);
  return true;
}

// The new file keeps the old one's owner, group and permissions, a copy
// those of the file it copies; a new file gets the usual ones.
struct stat vorbild_waehlen(const struct stat* vorbild_neu, const AlteDatei& alt, bool& mit_vorbild) {
  struct stat vorbild {};
  mit_vorbild = true;
  if (vorbild_neu != nullptr) {
    vorbild = *vorbild_neu;
  } else if (alt.vorhanden) {
    vorbild = alt.st;
  } else {
    mit_vorbild = false;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    vorbild.st_mode = 0666 & ~maske;
  }
  return vorbild;
}

// Fills the temporary file `temp` of the folder through `fd`; `geschrieben`
// is the file as written, `warum` says why it failed.
bool temp_fuellen(int fd, const Ziel& ziel, const std::string& temp, const Fuellen& inhalt,
                  const char* grund_ohne_schreibfehler, struct stat& geschrieben, std::string& warum) {
  DateiAusgabe ausgabe(fd);
  bool ok = inhalt(ausgabe, ziel.verzeichnis + "/" + temp);
  // The content gave up without a failed write: it does not fit the format.
  if (!ok) warum = ausgabe.systemfehler != 0 ? speicherfehler_text(ausgabe.systemfehler) : grund_ohne_schreibfehler;
  // A writer by path must have written into our file, not replaced it.
  struct stat am_platz {};
  if (ok && (::fstat(fd, &geschrieben) != 0 ||
             ::fstatat(ziel.ordner, temp.c_str(), &am_platz, AT_SYMLINK_NOFOLLOW) != 0 ||
             geschrieben.st_ino != am_platz.st_ino || geschrieben.st_dev != am_platz.st_dev)) {
    ok = false;
    warum = "temporäre Datei wurde ersetzt";
  }
  return ok;
}

// Gives the filled temporary file its rights, makes it durable and puts it in
// the target's place; on failure it is removed. Closes `fd` in every case.
bool temp_einsetzen(bool ok, int fd, const Ziel& ziel, const std::string& temp, const struct stat& vorbild,
                    bool mit_vorbild, std::string& warum) {
  const auto schritt = [&](bool gelungen) {
    if (!gelungen && warum.empty()) warum = speicherfehler_text(errno);
    return gelungen;
  };
  ok = ok && schritt(mit_vorbild ? rechte_uebernehmen(fd, vorbild) : ::fchmod(fd, vorbild.st_mode) == 0);
  ok = ok && schritt(::fsync(fd) == 0);
  ok = ok && schritt(::renameat(ziel.ordner, temp.c_str(), ziel.ordner, ziel.name.c_str()) == 0);
  if (!ok) ::unlinkat(ziel.ordner, temp.c_str(), 0);
  ok = schritt(::close(fd) == 0) && ok;
  return ok;
}

bool speichern_in(const std::string& pfad, const Fuellen& inhalt, std::string* grund, const struct stat* vorbild_neu,
                  const char* grund_ohne_schreibfehler, bool leer_ist_nichts = false) {
  const auto scheitern = [grund](const std::string& text) {
    if (grund != nullptr) *grund = text;
    return false;
  };
  dateigroessensignal_ignorieren();
  Ziel ziel;
  ziel_finden(pfad, ziel);
  if (!ziel.grund.empty()) return scheitern(ziel.grund);

  AlteDatei alt;
  std::string warum;
  if (!alte_datei_pruefen(ziel.ordner, ziel.name.c_str(), alt, warum)) return scheitern(warum);
  bool mit_vorbild = true;
  const struct stat vorbild = vorbild_waehlen(vorbild_neu, alt, mit_vorbild);

  verwaiste_temps_entfernen(ziel.ordner);
  std::string temp;
  const int fd = temp_anlegen(ziel.ordner, temp);
  if (fd < 0) {
    const int fehler = errno;
    alt.schutz_zurueck();
    return scheitern(speicherfehler_text(fehler));
  }
  struct stat geschrieben {};
  const bool gefuellt = temp_fuellen(fd, ziel, temp, inhalt, grund_ohne_schreibfehler, geschrieben, warum);
  // A writer that wrote nothing at all had nothing to write: the target stays.
  if (gefuellt && leer_ist_nichts && geschrieben.st_size == 0) {
    ::unlinkat(ziel.ordner, temp.c_str(), 0);
    ::close(fd);
    alt.schutz_zurueck();
    return true;
  }
  const bool ok = temp_einsetzen(gefuellt, fd, ziel, temp, vorbild, mit_vorbild, warum);
  // The old file may live on under another name (a backup is a hard link).
  alt.schutz_zurueck();
  if (!ok) return scheitern(warum);
  // Make the rename itself durable; a failure here no longer loses data.
  (void)::fsync(ziel.ordner);
  return true;
}

}  // namespace

void schreibschutz_aufheben(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & S_IWUSR) == 0) (void)::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

constexpr const char* passt_nicht = "Inhalt passt nicht ins Dateiformat";

bool sicher_speichern(const std::string& pfad, const std::function<bool(Ausgabe&)>& inhalt, std::string* grund) {
  return speichern_in(pfad, [&](Ausgabe& aus, const std::string&) { return inhalt(aus); }, grund, nullptr, passt_nicht);
}

// A writer that wrote nothing at all (an empty printout) leaves the target as
// it was and counts as done.
bool sicher_speichern_ueber_pfad(const std::string& pfad, const std::function<bool(const std::string&)>& schreiben,
                                 std::string* grund) {
  return speichern_in(pfad, [&](Ausgabe&, const std::string& temp) { return schreiben(temp); }, grund, nullptr, "",
                      true);
}

bool sicherung_anlegen(const std::string& pfad, const std::string& sicherung) {
  Ziel quelle;
  ziel_finden(pfad, quelle);
  if (!quelle.grund.empty()) return false;
  struct stat st {};
  if (::fstatat(quelle.ordner, quelle.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT;  // gone since: nothing left to keep
  if (!S_ISREG(st.st_mode)) return false;

  // A second name for the same bytes keeps even a file we may not read, with
  // its owner and mode; it replaces an older backup only once it exists.
  Ziel ziel;
  ziel_finden(sicherung, ziel);
  if (!ziel.grund.empty()) return false;
  const std::string zwischen = ziel.name + ".neu-" + std::to_string(::getpid());
  (void)::unlinkat(ziel.ordner, zwischen.c_str(), 0);
  if (::linkat(quelle.ordner, quelle.name.c_str(), ziel.ordner, zwischen.c_str(), 0) == 0) {
    if (::renameat(ziel.ordner, zwischen.c_str(), ziel.ordner, ziel.name.c_str()) == 0) return true;
    (void)::unlinkat(ziel.ordner, zwischen.c_str(), 0);
    return false;
  }
  // No hard link here: a copy, no more open to others than the original.
  const int fd = ::openat(quelle.ordner, quelle.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  std::FILE* datei = ::fdopen(fd, "rb");
  if (datei == nullptr) {
    ::close(fd);
    return false;
  }
  struct stat offen {};
  if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
    std::fclose(datei);
    return false;
  }
  const bool ok = speichern_in(ziel.verzeichnis + "/" + ziel.name, [&](Ausgabe& ausgabe, const std::string&) {
    std::vector<char> puffer(1 << 16);
    for (;;) {
      const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), datei);
      if (n > 0 && !ausgabe.schreiben(puffer.data(), n)) return false;
      if (n < puffer.size()) return std::ferror(datei) == 0;
    }
  }, nullptr, &offen, passt_nicht);
  std::fclose(datei);
  return ok;
}

bool frisch_sperren(int fd) {
  struct stat st {};
  return ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

bool verwaist_entfernen(const std::string& verzeichnis, const std::string& name, bool ordner) {
  const int ordner_fd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner_fd < 0) return false;
  bool entfernt = false;
  const int fd = ::openat(ordner_fd, name.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (ordner ? O_DIRECTORY : 0));
  struct stat st {};
  struct stat jetzt {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && (ordner ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) &&
      st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(ordner_fd, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && jetzt.st_ino == st.st_ino &&
      jetzt.st_dev == st.st_dev) {
    if (ordner) {
      std::error_code fehler;
      entfernt = std::filesystem::remove_all(verzeichnis + "/" + name, fehler) > 0 && !fehler;
    } else {
      entfernt = ::unlinkat(ordner_fd, name.c_str(), 0) == 0;
    }
  }
  if (fd >= 0) ::close(fd);
  ::close(ordner_fd);
  return entfernt;
}
