#include "net/empfangsdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "format/datei_zugriff.h"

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

// The files of downloads that were killed: "tempdat.rid" and the unique
// names beside it, ours and no longer locked by a running download.
void verwaiste_entfernen(const std::string& pfad) {
  const auto schraegstrich = pfad.rfind('/');
  const std::string verzeichnis = schraegstrich == std::string::npos ? "." : pfad.substr(0, std::max<std::size_t>(schraegstrich, 1));
  const std::string name = schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
  const auto punkt = name.rfind('.');
  const std::string stamm = punkt == std::string::npos ? name : name.substr(0, punkt);
  const std::string endung = punkt == std::string::npos ? "" : name.substr(punkt);
  std::error_code fehler;
  std::vector<std::string> kandidaten;
  for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis, fehler)) {
    const std::string n = eintrag.path().filename().string();
    const bool eindeutig = n.size() == stamm.size() + 7 + endung.size() && n.compare(0, stamm.size() + 1, stamm + "-") == 0 &&
                           n.compare(n.size() - endung.size(), endung.size(), endung) == 0;
    if (n == name || eindeutig) kandidaten.push_back(n);
  }
  for (const std::string& n : kandidaten) (void)verwaist_entfernen(verzeichnis, n, false);
}

}  // namespace

std::unique_ptr<Empfangsdatei> Empfangsdatei::erstellen(const std::string& pfad) {
  // A file size limit fails the write instead of killing the program.
  (void)std::signal(SIGXFSZ, SIG_IGN);
  verwaiste_entfernen(pfad);
  // Locked from its creation to its end, so that another download's clean-up
  // never takes it for a killed one's; when one did, we make another.
  for (int versuch = 0; versuch < 100; ++versuch) {
    std::string ergebnis = pfad;
    int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) fd = eindeutig_erstellen(pfad, ergebnis);
    if (fd < 0) return nullptr;
    if (frisch_sperren(fd)) {
      // A second descriptor of the same open file keeps the lock once the
      // file is closed for writing and read back, until it is removed.
      const int sperre = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      if (sperre >= 0) return std::unique_ptr<Empfangsdatei>(new Empfangsdatei(fd, sperre, ergebnis));
    }
    ::close(fd);
  }
  return nullptr;
}

Empfangsdatei::~Empfangsdatei() {
  schliessen();
  if (sperre_ >= 0) ::close(sperre_);
}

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
  if (sperre_ >= 0) ::close(sperre_);
  sperre_ = -1;
}
