/*
 * Finds the folder with the browser viewer and copies its files into an export one after the
 * other. The copy stops at the first file that cannot be read or written. Only the page itself is
 * altered on the way: it receives the name of the results file.
 */
#include "export/ansicht_beilage.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "data/programmverzeichnis.h"
#include "export/tabellen_formate.h"

namespace {

bool vorhanden(const std::string& pfad) {
  struct stat st {};
  return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool lesen(const std::string& pfad, std::string& inhalt) {
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return false;
  inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  return !datei.bad();
}

}  // namespace

std::string ansicht_ordner_finden(const std::string& vorgabe) {
  const std::string programm = programmverzeichnis();
  // programm is joined without a slash and so must end in one. When it is empty, both program
  // folders are skipped.
  for (const std::string& ordner : {vorgabe, programm.empty() ? std::string() : programm + "viewer",
                                    programm.empty() ? std::string() : programm + "../share/rwk-ergebnisse/viewer"}) {
    if (!ordner.empty() && vorhanden(ordner + "/" + ansicht_seite)) return ordner;
  }
  return {};
}

bool ansicht_beilegen(ExportOrdner& ordner, const std::string& quelle, const std::string& ziel,
                      const std::string& datendatei) {
  for (const char* name : ansicht_dateien) {
    std::string inhalt;
    if (!lesen(quelle + "/" + name, inhalt)) {
      ordner.fehler_melden();
      return false;
    }
    if (name == std::string(ansicht_seite)) {
      const std::string leer = "<meta name=\"rwk-datei\" content=\"\">";
      const std::size_t stelle = inhalt.find(leer);
      // The tag must match byte for byte; otherwise the page goes out unchanged, so viewer.html
      // and this text have to agree.
      if (stelle != std::string::npos)
        inhalt.replace(stelle, leer.size(), "<meta name=\"rwk-datei\" content=\"" + html_maskiert(datendatei) + "\">");
    }
    if (!ordner.schreiben(ziel + name, inhalt)) return false;
  }
  return true;
}
