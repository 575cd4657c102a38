#include "data/datei_zugriff.h"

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
#include <string>
#include <vector>

#include "data/lesedatei.h"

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

// Symbolic links are followed, also to a file that does not exist yet, so
// that saving writes where the link points and never replaces the link.
// Empty when the chain does not end (a loop).
std::string echtes_ziel(const std::string& pfad) {
  std::string ziel = pfad;
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat st {};
    if (::lstat(ziel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return ziel;
    std::vector<char> puffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(ziel.c_str(), puffer.data(), puffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= puffer.size()) return {};
    const std::string verweis(puffer.data(), static_cast<std::size_t>(n));
    ziel = (!verweis.empty() && verweis.front() == '/') ? verweis : verzeichnis_von(ziel) + "/" + verweis;
  }
  return {};
}

// Temporary files of saves that were killed: ours by name, owned by us and
// no longer locked by the save that made them (a running save holds its lock).
void verwaiste_temps_entfernen(const std::string& verzeichnis) {
  DIR* ordner = ::opendir(verzeichnis.c_str());
  if (ordner == nullptr) return;
  const std::size_t praefix = std::strlen(temp_praefix);
  while (const dirent* eintrag = ::readdir(ordner)) {
    const std::string name = eintrag->d_name;
    if (name.size() != praefix + 6 || name.compare(0, praefix, temp_praefix) != 0) continue;
    const int fd = ::openat(::dirfd(ordner), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      (void)::unlinkat(::dirfd(ordner), name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(ordner);
}

// A file size limit would kill the program in the middle of a save; ignored,
// the write fails and is reported like a full disk. Set for every save, as
// the disposition is the process's and anything may have reset it.
void dateigroessensignal_ignorieren() { (void)std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

void schreibschutz_aufheben(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & S_IWUSR) == 0) (void)::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

bool sicher_speichern(const std::string& pfad, const std::function<bool(Ausgabe&)>& inhalt, std::string* grund) {
  const auto scheitern = [grund](const std::string& text) {
    if (grund != nullptr) *grund = text;
    return false;
  };
  dateigroessensignal_ignorieren();
  const std::string ziel = echtes_ziel(pfad);
  if (ziel.empty()) return scheitern(systemfehler_text(ELOOP));
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  // A pipe, device or directory is no file to save into; opening a pipe
  // would even wait for a reader.
  if (vorhanden && S_ISDIR(alt.st_mode)) return scheitern(systemfehler_text(EISDIR));
  if (vorhanden && !S_ISREG(alt.st_mode)) return scheitern("keine gewöhnliche Datei");

  if (vorhanden) {
    // Renaming would replace even a file we may not write: check that the
    // file itself could be opened for writing, as saving into it would.
    schreibschutz_aufheben(ziel);
    const int probe = ::open(ziel.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return scheitern(speicherfehler_text(errno));
    ::close(probe);
    (void)::stat(ziel.c_str(), &alt);
  }

  // The new file keeps the old one's permissions; a new file gets the usual ones.
  mode_t rechte;
  if (vorhanden) {
    rechte = alt.st_mode & 07777;
  } else {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    rechte = 0666 & ~maske;
  }

  const std::string verzeichnis = verzeichnis_von(ziel);
  verwaiste_temps_entfernen(verzeichnis);
  std::string vorlage = verzeichnis + "/" + temp_praefix + "XXXXXX";
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return scheitern(speicherfehler_text(errno));
  const std::string temp(name.data());
  // Held until the save ends, so that another save's clean-up leaves it alone.
  (void)::flock(fd, LOCK_EX | LOCK_NB);

  DateiAusgabe ausgabe(fd);
  std::string warum;
  bool ok = inhalt(ausgabe);
  // The content gave up without a failed write: it does not fit the format.
  if (!ok) warum = ausgabe.systemfehler != 0 ? speicherfehler_text(ausgabe.systemfehler) : "Inhalt passt nicht ins Dateiformat";
  const auto schritt = [&](bool gelungen) {
    if (!gelungen && warum.empty()) warum = speicherfehler_text(errno);
    return gelungen;
  };
  ok = ok && schritt(::fchmod(fd, rechte) == 0);
  ok = ok && schritt(::fsync(fd) == 0);
  ok = ok && schritt(::rename(temp.c_str(), ziel.c_str()) == 0);
  if (!ok) ::unlink(temp.c_str());
  ok = schritt(::close(fd) == 0) && ok;
  if (!ok) return scheitern(warum);
  // Make the rename itself durable; a failure here no longer loses data.
  const int ordner = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    (void)::fsync(ordner);
    ::close(ordner);
  }
  return true;
}

bool sicherung_anlegen(const std::string& pfad, const std::string& sicherung) {
  const std::string quelle = echtes_ziel(pfad);
  if (quelle.empty()) return false;
  struct stat st {};
  if (::stat(quelle.c_str(), &st) != 0) return errno == ENOENT;  // gone since: nothing left to keep
  if (!S_ISREG(st.st_mode)) return false;

  // A second name for the same bytes keeps even a file we may not read; it
  // replaces an older backup only once it exists.
  const std::string zwischen = sicherung + ".neu-" + std::to_string(::getpid());
  (void)::unlink(zwischen.c_str());
  if (::link(quelle.c_str(), zwischen.c_str()) == 0) {
    if (::rename(zwischen.c_str(), sicherung.c_str()) == 0) return true;
    (void)::unlink(zwischen.c_str());
    return false;
  }
  // No hard links here: a copy.
  LeseDatei datei(quelle);
  if (!datei.offen()) return false;
  return sicher_speichern(sicherung, [&](Ausgabe& ausgabe) {
    std::vector<char> puffer(1 << 16);
    for (;;) {
      const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), datei.datei());
      if (n > 0 && !ausgabe.schreiben(puffer.data(), n)) return false;
      if (n < puffer.size()) return std::ferror(datei.datei()) == 0;
    }
  });
}
