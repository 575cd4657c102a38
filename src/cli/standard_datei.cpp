#include "cli/standard_datei.h"

#include "data/lesedatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "data/datei_laden.h"

Zwischendatei::Zwischendatei() {
  const char* verzeichnis = std::getenv("TMPDIR");
  std::string muster = std::string(verzeichnis != nullptr && *verzeichnis != '\0' ? verzeichnis : "/tmp") +
                       "/rwk-XXXXXX";
  const int fd = mkstemp(muster.data());
  if (fd < 0) {
    fehler = "Keine temporäre Datei in " + muster.substr(0, muster.rfind('/')) + ": " + systemfehler_text(errno);
    return;
  }
  close(fd);
  pfad_ = muster;
}

Zwischendatei::~Zwischendatei() {
  if (!pfad_.empty()) std::remove(pfad_.c_str());
}

bool standardeingabe_kopieren(const std::string& ziel, std::string& fehler) {
  std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
  char puffer[1 << 16];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      fehler = std::string("Standardeingabe nicht lesbar: ") + systemfehler_text(errno);
      return false;
    }
    aus.write(puffer, n);
  }
  aus.close();
  if (!aus) {
    fehler = "Standardeingabe nicht zwischenzuspeichern: " + ziel;
    return false;
  }
  return true;
}

bool auf_standardausgabe_kopieren(const std::string& quelle, std::string& fehler) {
  std::ifstream ein(quelle, std::ios::binary);
  if (!ein) {
    fehler = "Zwischendatei nicht lesbar: " + quelle;
    return false;
  }
  errno = 0;
  std::cout << ein.rdbuf();
  std::cout.flush();
  if (!std::cout) {
    fehler = std::string("Fehler beim Schreiben der Ausgabe: ") + (errno != 0 ? systemfehler_text(errno) : "Schreibfehler");
    return false;
  }
  return true;
}

bool ausgabe_schreiben(const std::string& pfad, const std::function<bool(const std::string&)>& schreiben,
                       std::string& fehler) {
  fehler.clear();
  if (pfad != "-") return schreiben(pfad);
  Zwischendatei zwischen;
  if (zwischen.pfad().empty()) {
    fehler = zwischen.fehler;
    return false;
  }
  if (!schreiben(zwischen.pfad())) return false;
  return auf_standardausgabe_kopieren(zwischen.pfad(), fehler);
}

namespace {

std::string ordner_von(const std::string& pfad) {
  const auto schraegstrich = pfad.find_last_of('/');
  if (schraegstrich == std::string::npos) return ".";
  return schraegstrich == 0 ? "/" : pfad.substr(0, schraegstrich);
}

std::string grund_am_ziel(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return systemfehler_text(EISDIR);
    if (::access(pfad.c_str(), W_OK) != 0) return systemfehler_text(errno);
    return {};
  }
  const std::string ordner = ordner_von(pfad);
  if (::stat(ordner.c_str(), &st) != 0) return errno == ENOENT ? "Ordner nicht gefunden" : systemfehler_text(errno);
  if (!S_ISDIR(st.st_mode)) return systemfehler_text(ENOTDIR);
  if (::access(ordner.c_str(), W_OK) != 0) return systemfehler_text(errno);
  return {};
}

}  // namespace

std::string schreibfehler_meldung(const std::string& pfad, std::string grund) {
  if (grund.empty()) grund = grund_am_ziel(pfad);
  std::string meldung = std::string(meldung_schreibfehler) + ": " + pfad;
  if (!grund.empty()) meldung += ": " + grund;
  return meldung;
}
