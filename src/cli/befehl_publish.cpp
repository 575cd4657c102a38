// rwk publish DIR TARGET: copies an export to the club's web space, sending
// only what changed since the last upload.
#include <sys/stat.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/befehl.h"
#include "curl/uebertragung_oeffnen.h"
#include "net/veroeffentlichung.h"
#include "net/veroeffentlichungsziel.h"

namespace {

struct Argumente {
  std::string ordner, ziel, known_hosts, cacert;
  bool still = false, probelauf = false;
};

// Target and folder are checked before a connection is opened, so a mistyped call ends with 2
// without reaching the server.
int publish(const Argumente& a) {
  std::string grund;
  const auto ziel = ziel_lesen(a.ziel, grund);
  if (!ziel) {
    fehler_melden(grund);
    return rwk_falscher_aufruf;
  }
  struct stat st {};
  // stat follows symbolic links, so a link to a folder is accepted. A missing path and a plain
  // file get the same message.
  if (::stat(a.ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    fehler_melden("Kein Ordner: " + a.ordner);
    return rwk_falscher_aufruf;
  }
  const Uebertragungswahl wahl = uebertragung_oeffnen(*ziel, a.known_hosts, a.cacert, {});
  // No transfer object means that opening failed; falscher_aufruf decides whether the call is to
  // blame (2) or the run (1).
  if (wahl.uebertragung == nullptr) {
    fehler_melden(wahl.grund);
    return wahl.falscher_aufruf ? rwk_falscher_aufruf : rwk_datei_fehler;
  }
  Uebertragung& uebertragung = *wahl.uebertragung;

  Veroeffentlichungsplan plan;
  // Progress goes to stderr, for example "[3/12] senden: index.html", and leaves standard output
  // to the list of a dry run.
  const auto fortschritt = [&](const std::string& pfad, bool entfernen, int nr, int gesamt) {
    if (!a.still)
      std::cerr << "[" << nr << "/" << gesamt << "] " << (entfernen ? "entfernen: " : "senden: ") << pfad << "\n";
  };
  const Veroeffentlichungsergebnis ergebnis =
      veroeffentlichen(a.ordner, uebertragung, plan, a.probelauf, fortschritt);
  if (ergebnis.fehler != Uebertragungsfehler::keiner) {
    fehler_melden(ergebnis.meldung);
    // A run can fail after some files were already sent or removed; the summary then tells how far
    // it came, unless -q is given.
    if (!a.still && ergebnis.gesendet + ergebnis.entfernt > 0) std::cerr << zusammenfassung(ergebnis) << "\n";
    // A failure of trust ends with 2 like wrong use, every other transfer error with 1, so scripts
    // can tell them apart.
    return ergebnis.fehler == Uebertragungsfehler::vertrauen ? rwk_falscher_aufruf : rwk_datei_fehler;
  }
  // The plan that veroeffentlichen filled is the result of a dry run, so it is printed even with
  // -q, uploads first and then removals. The closing summary is left out.
  if (a.probelauf) {
    for (const auto& pfad : plan.senden) std::cout << "senden: " << pfad << "\n";
    for (const auto& pfad : plan.entfernen) std::cout << "entfernen: " << pfad << "\n";
    return rwk_ok;
  }
  if (!a.still) std::cerr << zusammenfassung(ergebnis) << "\n";
  return rwk_ok;
}

Ausfuehrung publish_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  befehl.add_option("ORDNER", a->ordner, "der Ordner eines Exports")->required()->type_name("");
  befehl.add_option("ZIEL", a->ziel, "sftp://[benutzer@]rechner[:port]/pfad, ftp://, ftps://, http(s):// (WebDAV) "
                                     "oder file:///pfad")
      ->required()
      ->type_name("");
  befehl.add_option("--known-hosts", a->known_hosts, "bekannte SSH-Host-Schlüssel (sonst ~/.ssh/known_hosts)")
      ->type_name("DATEI");
  befehl.add_option("--cacert", a->cacert, "Zertifikate einer eigenen Zertifizierungsstelle (TLS)")
      ->type_name("DATEI");
  befehl.add_flag("-q,--quiet", a->still, "keinen Fortschritt zeigen");
  befehl.add_flag("--dry-run", a->probelauf, "nur zeigen, was gesendet und entfernt würde");
  return [a] { return publish(*a); };
}

const BefehlRegistrierung registrierung{
    "publish", {"einen Export auf den Webspace des Vereins kopieren (nur Geändertes)", publish_einrichten}};

}  // namespace
