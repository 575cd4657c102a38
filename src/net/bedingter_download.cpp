/*
 * Decides whether a download brings anything new, using the saved file's modification time and a
 * small text file beside it that holds an entity tag and a SHA-256. bedingung_fuer turns both into
 * the conditions of a request, and nichts_neues compares a body that arrived with the saved file
 * and the kept sum. herkunft_schreiben and aenderungszeit_setzen store the values that these two
 * read later.
 */
#include "net/bedingter_download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

#include "format/datei_zugriff.h"
#include "net/sha256.h"

std::string herkunft_pfad(const std::string& datei) { return datei + ".herkunft"; }

DownloadHerkunft herkunft_lesen(const std::string& datei) {
  DownloadHerkunft herkunft;
  std::ifstream ein(herkunft_pfad(datei));
  std::string zeile;
  while (std::getline(ein, zeile)) {
    // The offsets are the prefix lengths, 6 and 9. Other lines are skipped, and a repeated field
    // keeps its last value.
    if (zeile.rfind("ETag: ", 0) == 0) herkunft.etag = zeile.substr(6);
    if (zeile.rfind("SHA-256: ", 0) == 0) herkunft.sha256 = zeile.substr(9);
  }
  return herkunft;
}

bool herkunft_schreiben(const std::string& datei, const DownloadHerkunft& herkunft, std::string* grund) {
  std::string text;
  // A tag with a line break could smuggle a second field in; it is not kept.
  if (!herkunft.etag.empty() && herkunft.etag.find_first_of("\r\n") == std::string::npos)
    text += "ETag: " + herkunft.etag + "\n";
  text += "SHA-256: " + herkunft.sha256 + "\n";
  return sicher_speichern(
      herkunft_pfad(datei), [&](Ausgabe& aus) { return aus.schreiben(text.data(), text.size()); }, grund);
}

std::string http_datum(std::time_t zeit) {
  std::tm utc{};
  gmtime_r(&zeit, &utc);
  static constexpr const char* tage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* monate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[96];
  // tm_year counts from 1900, so 94 is printed as 1994; tm_mon counts from 0 and indexes the table
  // directly.
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", tage[utc.tm_wday], utc.tm_mday,
                monate[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::optional<std::time_t> http_datum_lesen(const std::string& text) {
  // IMF-fixdate, the obsolete RFC 850 form and asctime's.
  static constexpr std::array<const char*, 3> formen = {"%a, %d %b %Y %H:%M:%S GMT", "%A, %d-%b-%y %H:%M:%S GMT",
                                                        "%a %b %e %H:%M:%S %Y"};
  for (const char* form : formen) {
    std::tm utc{};
    const char* ende = strptime(text.c_str(), form, &utc);
    // strptime returns the first character it did not read; anything but the terminator means
    // trailing text, and the next form is tried.
    if (ende == nullptr || *ende != '\0') continue;
    return timegm(&utc);
  }
  return std::nullopt;
}

HttpBedingung bedingung_fuer(const std::string& datei) {
  struct stat st {};
  if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // Without a kept tag the etag stays empty and only the date is set.
  return {http_datum(st.st_mtime), herkunft_lesen(datei).etag};
}

static bool gleiche_bytes(const std::string& a, const std::string& b) {
  std::ifstream ea(a, std::ios::binary), eb(b, std::ios::binary);
  if (!ea || !eb) return false;
  char pa[65536], pb[65536];
  while (true) {
    ea.read(pa, sizeof pa);
    eb.read(pb, sizeof pb);
    // Counts are compared first: files of different length differ here at the latest in the
    // shorter one's last block, and memcmp then covers only bytes read from both.
    if (ea.gcount() != eb.gcount() || std::memcmp(pa, pb, static_cast<std::size_t>(ea.gcount())) != 0)
      return false;
    if (ea.gcount() == 0) return !ea.bad() && !eb.bad();
  }
}

bool nichts_neues(const std::string& empfangen, const std::string& datei) {
  struct stat st {};
  if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // The direct comparison needs no kept sum. The sum covers the other case, where the saved file
  // was rewritten and differs from the body it came from.
  if (gleiche_bytes(empfangen, datei)) return true;
  const DownloadHerkunft herkunft = herkunft_lesen(datei);
  const auto summe = sha256_datei(empfangen);
  return !herkunft.sha256.empty() && summe && *summe == herkunft.sha256;
}

bool aenderungszeit_setzen(const std::string& datei, const std::string& zuletzt_geaendert) {
  const auto zeit = http_datum_lesen(zuletzt_geaendert);
  if (!zeit) return false;
  // The first entry is the access time, left as it is; the second is the modification time, which
  // bedingung_fuer reads back.
  const struct timespec zeiten[2] = {{0, UTIME_OMIT}, {*zeit, 0}};
  return ::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0) == 0;
}
