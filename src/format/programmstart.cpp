/*
 * Ties the state file to the run of the program: it is read at start, and written back at close to
 * the directory the program started in. `programmstart` notes that directory before taking the
 * lock and loading, and leaves two decisions for `programmende`: whether another instance holds
 * the directory, and whether the old file must be backed up first. `zustand_nur_lesen` loads
 * through the same call but sets neither. `interndaten_hinweis` words the stored load result for
 * the user.
 */
#include "format/programmstart.h"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "format/datei_zugriff.h"
#include "data/einstellungen.h"
#include "format/interndaten.h"
#include "format/verzeichnissperre.h"

std::string startverzeichnis;
bool interndaten_geladen = false;
Leseergebnis interndaten_leseergebnis;
bool interndaten_gesperrt = false;

namespace {

// Kept at file scope so that the lock object outlives `programmstart` and still exists when
// `programmende` runs.
std::unique_ptr<Verzeichnissperre> sperre;
// The state file read at start must be kept before it is first overwritten.
bool sicherung_faellig = false;

std::string aktuelles_verzeichnis() {
  // getcwd reports ERANGE for a buffer that is too small, so it doubles from 256 to 512, 1024 and
  // so on; another error gives an empty string.
  std::vector<char> puffer(256);
  for (;;) {
    if (::getcwd(puffer.data(), puffer.size()) != nullptr) return std::string(puffer.data());
    if (errno != ERANGE) return {};
    puffer.resize(puffer.size() * 2);
  }
}

// A damaged, foreign or unreadable file may still be the user's only copy of
// a league; a missing one, or a pipe that is never written, is nothing to keep.
bool sicherung_noetig(const Leseergebnis& e) {
  switch (e.fehler) {
    case Lesefehler::keiner:
    case Lesefehler::keine_regulaere_datei:
      return false;
    case Lesefehler::nicht_zu_oeffnen:
      // ENOENT and ENOTDIR mean there is no file at that path, while a refusal such as EACCES may
      // hide one that holds data.
      return e.systemfehler != ENOENT && e.systemfehler != ENOTDIR;
    case Lesefehler::fremde_datei:
    case Lesefehler::endet_vorzeitig:
    case Lesefehler::unstimmig:
    case Lesefehler::ueberzaehlig:
    case Lesefehler::lesefehler:
      return true;
  }
  return false;
}

}  // namespace

std::string interndaten_pfad() {
  if (startverzeichnis.empty()) return interndaten_dateiname;
  if (startverzeichnis.back() == '/') return startverzeichnis + interndaten_dateiname;
  return startverzeichnis + '/' + interndaten_dateiname;
}

std::string interndaten_sicherungspfad() { return interndaten_pfad() + ".bak"; }

void programmstart(TavWinDaten& ziel) {
  startverzeichnis = aktuelles_verzeichnis();
  // Dropped first: on a second call `make_unique` would otherwise build the new lock while the old
  // one still existed.
  sperre.reset();
  sperre = std::make_unique<Verzeichnissperre>(startverzeichnis.empty() ? "." : startverzeichnis);
  interndaten_gesperrt = !sperre->gehalten();

  interndaten_leseergebnis = interndaten_laden(interndaten_dateiname, ziel, Schreibschutz::aufheben);
  interndaten_geladen = interndaten_leseergebnis.ok() || interndaten_leseergebnis.teilweise_gelesen;
  if (!interndaten_geladen) einstellungen_vorbelegen(ziel);
  sicherung_faellig = sicherung_noetig(interndaten_leseergebnis);
}

void zustand_nur_lesen(TavWinDaten& ziel) {
  startverzeichnis = aktuelles_verzeichnis();
  interndaten_leseergebnis = interndaten_laden(interndaten_dateiname, ziel, Schreibschutz::belassen);
  interndaten_geladen = interndaten_leseergebnis.ok() || interndaten_leseergebnis.teilweise_gelesen;
  if (!interndaten_geladen) einstellungen_vorbelegen(ziel);
}

std::string interndaten_hinweis() {
  const Leseergebnis& e = interndaten_leseergebnis;
  const std::string aufbewahrt = "; sie wird beim Beenden als Tavint.rid.bak aufbewahrt.";
  // Tested before the switch, so the damaged cases listed there get an empty note when nothing was
  // taken over.
  if (e.teilweise_gelesen)
    return "Tavint.rid war beschädigt (" + e.grund() + "), gelesen wurde, was vollständig war" + aufbewahrt;
  switch (e.fehler) {
    case Lesefehler::fremde_datei:
      return "Tavint.rid ist keine Interndaten-Datei" + aufbewahrt;
    case Lesefehler::keine_regulaere_datei:
      return "Tavint.rid ist keine gewöhnliche Datei und wird nicht verwendet.";
    case Lesefehler::nicht_zu_oeffnen:
    case Lesefehler::lesefehler:
      if (sicherung_noetig(e)) return "Tavint.rid ist nicht lesbar (" + e.grund() + ")" + aufbewahrt;
      break;
    case Lesefehler::keiner:
    case Lesefehler::endet_vorzeitig:
    case Lesefehler::unstimmig:
    case Lesefehler::ueberzaehlig:
      break;
  }
  return {};
}

bool programmende(const TavWinDaten& quelle) {
  // Another instance owns the state file in this directory; its state wins.
  if (interndaten_gesperrt) return false;
  const std::string pfad = interndaten_pfad();
  if (sicherung_faellig) {
    // What cannot be kept is not overwritten either.
    if (!sicherung_anlegen(pfad, interndaten_sicherungspfad())) return false;
    // Cleared once the copy exists, so a second call does not replace the backup with the state
    // written by the first.
    sicherung_faellig = false;
  }
  return interndaten_schreiben(pfad, quelle);
}
