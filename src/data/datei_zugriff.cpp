#include "data/datei_zugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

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
        return false;
      }
      if (geschrieben == 0) return false;
      daten += geschrieben;
      n -= static_cast<std::size_t>(geschrieben);
    }
    return true;
  }

 private:
  int fd_;
};

std::string verzeichnis_von(const std::string& pfad) {
  const auto schraegstrich = pfad.find_last_of('/');
  if (schraegstrich == std::string::npos) return ".";
  if (schraegstrich == 0) return "/";
  return pfad.substr(0, schraegstrich);
}

// A symbolic link is followed, so that saving replaces the file it names.
std::string echtes_ziel(const std::string& pfad) {
  struct stat st {};
  if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
  char* echt = ::realpath(pfad.c_str(), nullptr);
  if (echt == nullptr) return pfad;
  std::string ergebnis(echt);
  std::free(echt);
  return ergebnis;
}

bool direkt_schreiben(const std::string& pfad, const std::function<bool(Ausgabe&)>& inhalt) {
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  DateiAusgabe ausgabe(fd);
  const bool ok = inhalt(ausgabe);
  return (::close(fd) == 0) && ok;
}

}  // namespace

void schreibschutz_aufheben(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & S_IWUSR) == 0) (void)::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

bool sicher_speichern(const std::string& pfad, const std::function<bool(Ausgabe&)>& inhalt) {
  const std::string ziel = echtes_ziel(pfad);
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  if (vorhanden && !S_ISREG(alt.st_mode)) {
    if (S_ISDIR(alt.st_mode)) return false;
    return direkt_schreiben(ziel, inhalt);
  }

  // The new file keeps the old one's permissions, made writable for the owner
  // as saving always did; a new file gets the usual ones.
  mode_t rechte;
  if (vorhanden) {
    rechte = (alt.st_mode & 07777) | S_IWUSR;
  } else {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    rechte = 0666 & ~maske;
  }

  std::string vorlage = verzeichnis_von(ziel) + "/.rwk-speichern-XXXXXX";
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const std::string temp(name.data());

  DateiAusgabe ausgabe(fd);
  bool ok = inhalt(ausgabe);
  ok = ok && ::fchmod(fd, rechte) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), ziel.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here no longer loses data.
  const int verzeichnis = ::open(verzeichnis_von(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (verzeichnis >= 0) {
    (void)::fsync(verzeichnis);
    ::close(verzeichnis);
  }
  return true;
}
