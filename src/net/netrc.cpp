/*
 * Builds paths below the home folder and hands out that of .netrc only if its mode passes.
 */
#include "net/netrc.h"

#include <sys/stat.h>

#include <cstdio>

NetrcPruefung netrc_pruefen(const char* home) {
  NetrcPruefung pruefung;
  if (home == nullptr || *home == '\0') return pruefung;
  const std::string pfad = std::string(home) + "/.netrc";
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) return pruefung;
  // Any right for group or others counts: 0640 & 077 is 040, so the file is refused, while 0600
  // gives 0.
  if ((st.st_mode & 077) != 0) {
    char modus[8];
    std::snprintf(modus, sizeof modus, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    pruefung.meldung = pfad + " ist für andere lesbar (Modus " + modus +
                       "); Passwörter werden nur aus einer Datei mit Modus 0600 gelesen (chmod 600 " + pfad + ").";
    return pruefung;
  }
  pruefung.pfad = pfad;
  return pruefung;
}

std::string standard_known_hosts(const char* home) {
  return std::string(home != nullptr ? home : "") + "/.ssh/known_hosts";
}
