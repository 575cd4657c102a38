/*
 * Lets readers and writers that need a path work with standard input and output, and explains
 * failed writes. A Zwischendatei owns a temporary file for as long as it lives; input is copied
 * into such a file, while output is first written there by the caller's function and then copied
 * to standard output. Real paths go to the writer directly or through the safe save. Failures come
 * back as false with a text in `fehler`, which stays empty when the writer gave no reason.
 */
#include "cli/standard_datei.h"

#include "format/lesedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "format/datei_laden.h"
#include "format/datei_zugriff.h"
#include "format/store_json.h"

Zwischendatei::Zwischendatei() {
  const char* verzeichnis = std::getenv("TMPDIR");
  // An unset and an empty TMPDIR both lead to /tmp. mkstemp overwrites the six X in place, so the
  // string must be writable.
  std::string muster = std::string(verzeichnis != nullptr && *verzeichnis != '\0' ? verzeichnis : "/tmp") +
                       "/rwk-XXXXXX";
  const int fd = mkstemp(muster.data());
  if (fd < 0) {
    fehler = "Keine temporäre Datei in " + muster.substr(0, muster.rfind('/')) + ": " + systemfehler_text(errno);
    return;
  }
  // Only the name is kept, since users reopen the file by path. `pfad_` is set on success alone,
  // so the destructor has nothing to remove after a failure.
  close(fd);
  pfad_ = muster;
}

Zwischendatei::~Zwischendatei() {
  if (!pfad_.empty()) std::remove(pfad_.c_str());
}

bool standardeingabe_kopieren(const std::string& ziel, std::string& fehler) {
  // Without O_CREAT the target must already exist, as a Zwischendatei makes it; O_NOFOLLOW refuses
  // a symbolic link in its place.
  const int aus = ::open(ziel.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (aus < 0) {
    fehler = "Standardeingabe nicht zwischenzuspeichern: " + ziel + ": " + systemfehler_text(errno);
    return false;
  }
  // Every write is checked, so a full $TMPDIR ends the copy; and nothing we
  // read can be longer than the largest input there is.
  const auto scheitern = [&](const std::string& text) {
    // The caller has built the text, errno included, before this runs; close could change errno.
    fehler = text;
    ::close(aus);
    return false;
  };
  std::vector<char> puffer(1 << 16);
  std::int64_t gesamt = 0;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, puffer.data(), puffer.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return scheitern(std::string("Standardeingabe nicht lesbar: ") + systemfehler_text(errno));
    }
    gesamt += n;
    // Checked before the piece is written; an input of exactly the limit still passes.
    if (gesamt > groesste_eingabe)
      return scheitern("Standardeingabe zu groß: mehr als " + std::to_string(groesste_eingabe >> 20) +
                       " MB, größer als jede Ergebnisdatei");
    // write may take less than it was offered: if 40000 of 65536 bytes go out, the next round
    // offers the remaining 25536.
    for (ssize_t geschrieben = 0; geschrieben < n;) {
      const ssize_t w = ::write(aus, puffer.data() + geschrieben, static_cast<std::size_t>(n - geschrieben));
      if (w < 0 && errno == EINTR) continue;
      // A result of 0 sets no errno, so it is reported as a full disk; it would otherwise loop
      // forever.
      if (w <= 0)
        return scheitern("Standardeingabe nicht zwischenzuspeichern: " + ziel + ": " +
                         systemfehler_text(w < 0 ? errno : ENOSPC));
      geschrieben += w;
    }
  }
  // close can still report a write error that was held back, so its result counts too.
  if (::close(aus) != 0) {
    fehler = "Standardeingabe nicht zwischenzuspeichern: " + ziel + ": " + systemfehler_text(errno);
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
  // Cleared so that an old error number is not given as the reason.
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
  // Lives until the return, so the file is removed only after its bytes were copied, and also when
  // the writer fails.
  Zwischendatei zwischen;
  if (zwischen.pfad().empty()) {
    fehler = zwischen.fehler;
    return false;
  }
  if (!schreiben(zwischen.pfad())) return false;
  return auf_standardausgabe_kopieren(zwischen.pfad(), fehler);
}

bool ausgabe_sicher_schreiben(const std::string& pfad, const std::function<bool(const std::string&)>& schreiben,
                              std::string& fehler) {
  fehler.clear();
  if (pfad == "-") return ausgabe_schreiben(pfad, schreiben, fehler);
  std::string grund;
  if (sicher_speichern_ueber_pfad(pfad, schreiben, &grund)) return true;
  // With no reason known, `fehler` stays empty and the caller composes the message.
  if (!grund.empty()) fehler = schreibfehler_meldung(pfad, grund);
  return false;
}

namespace {

// "a.svg" gives ".", "/a.svg" gives "/" and "/tmp/a.svg" gives "/tmp".
std::string ordner_von(const std::string& pfad) {
  const auto schraegstrich = pfad.find_last_of('/');
  if (schraegstrich == std::string::npos) return ".";
  return schraegstrich == 0 ? "/" : pfad.substr(0, schraegstrich);
}

// An existing target is judged by itself; only when stat fails on it does the folder have to
// explain the failure. An empty result means that neither showed a cause.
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
  // A reason from the writer takes precedence; the target is examined only without one.
  if (grund.empty()) grund = grund_am_ziel(pfad);
  std::string meldung = std::string(meldung_schreibfehler) + ": " + pfad;
  if (!grund.empty()) meldung += ": " + grund;
  return meldung;
}
