#include "net/empfangsdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

// "tempdat.rid" → "tempdat-XXXXXX.rid", created exclusively by the system.
int eindeutig_erstellen(const std::string& pfad, std::string& ergebnis) {
  const auto punkt = pfad.rfind('.');
  const auto schraegstrich = pfad.rfind('/');
  const bool hat_endung = punkt != std::string::npos && (schraegstrich == std::string::npos || punkt > schraegstrich);
  const std::string stamm = hat_endung ? pfad.substr(0, punkt) : pfad;
  const std::string endung = hat_endung ? pfad.substr(punkt) : "";
  std::string vorlage = stamm + "-XXXXXX" + endung;
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  const int fd = ::mkostemps(name.data(), static_cast<int>(endung.size()), O_CLOEXEC);
  if (fd >= 0) {
    // mkostemps creates 0600; a download is no secret, so the usual rights.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    (void)::fchmod(fd, 0666 & ~maske);
    ergebnis = name.data();
  }
  return fd;
}

}  // namespace

std::unique_ptr<Empfangsdatei> Empfangsdatei::erstellen(const std::string& pfad) {
  // A file size limit fails the write instead of killing the program.
  (void)std::signal(SIGXFSZ, SIG_IGN);
  std::string ergebnis = pfad;
  int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) fd = eindeutig_erstellen(pfad, ergebnis);
  if (fd < 0) return nullptr;
  return std::unique_ptr<Empfangsdatei>(new Empfangsdatei(fd, ergebnis));
}

Empfangsdatei::~Empfangsdatei() { schliessen(); }

void Empfangsdatei::schreiben(const char* daten, std::size_t anzahl) {
  if (fd_ < 0) {
    fehler_ = true;
    return;
  }
  while (anzahl > 0) {
    const ssize_t n = ::write(fd_, daten, anzahl);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fehler_ = true;
      return;
    }
    daten += n;
    anzahl -= static_cast<std::size_t>(n);
  }
}

bool Empfangsdatei::schliessen() {
  if (fd_ >= 0) {
    if (::close(fd_) != 0) fehler_ = true;
    fd_ = -1;
  }
  return !fehler_;
}

void Empfangsdatei::entfernen() {
  schliessen();
  if (!entfernt_) (void)::unlink(pfad_.c_str());
  entfernt_ = true;
}
