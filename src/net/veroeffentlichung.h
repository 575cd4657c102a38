#pragma once
// Publishing a folder (an export) to the club's web space: what to send and
// remove, in which order, and the run over a transport. A visitor never sees
// half a file: each file goes up under a temporary name beside its place and
// is then renamed over the old one; the pages go before the index pages and
// the results files, the manifest last. A run that breaks off leaves every
// file old or new, and the manifest still the old one, so the next run sends
// whatever it may have missed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/manifest.h"

// What a transport reports when it fails.
enum class Uebertragungsfehler {
  keiner,
  uebertragung,  // a connection, a transfer or the server refused
  vertrauen,     // the peer could not be trusted: host key, certificate; or credentials unsafe
};

// The target as the run sees it; paths are relative to the target folder.
class Uebertragung {
 public:
  virtual ~Uebertragung() = default;
  // The file's bytes; `vorhanden` false (and true returned) when there is none.
  virtual bool holen(const std::string& relativ, std::string& inhalt, bool& vorhanden) = 0;
  // Sends the local file to `relativ`, creating missing folders.
  virtual bool senden(const std::string& lokal, const std::string& relativ) = 0;
  // Renames `von` over `nach`, which may exist.
  virtual bool umbenennen(const std::string& von, const std::string& nach) = 0;
  // Removes a file; one already gone counts as removed.
  virtual bool entfernen(const std::string& relativ) = 0;
  virtual Uebertragungsfehler fehlerart() const = 0;
  virtual std::string fehlertext() const = 0;  // German
};

struct Veroeffentlichungsplan {
  std::vector<std::string> senden;     // in the order they go up
  std::vector<std::string> entfernen;  // removed after every file went up
  std::uint64_t bytes = 0;             // of the files to send
};

// Files whose size or SHA-256 differ from the target's manifest, or that it
// lacks; and what the target has that the folder no longer has.
Veroeffentlichungsplan planen(const Manifest& lokal, const Manifest& ziel);

// "dir/.rwk-neu.name" for "dir/name".
std::string temp_name(const std::string& relativ);

struct Veroeffentlichungsergebnis {
  Uebertragungsfehler fehler = Uebertragungsfehler::keiner;
  std::string meldung;  // German, when it failed
  int gesendet = 0, entfernt = 0;
  std::uint64_t bytes = 0;
};

// Called before each file goes up or is removed: its path, its number, the count.
using Veroeffentlichungsfortschritt =
    std::function<void(const std::string& relativ, bool entfernen, int nr, int gesamt)>;

// The whole run: reads the target's manifest, sends, removes, writes the
// new manifest. `nur_planen`: reads the manifest and fills `plan` only.
Veroeffentlichungsergebnis veroeffentlichen(const std::string& ordner, Uebertragung& ziel,
                                            Veroeffentlichungsplan& plan, bool nur_planen,
                                            const Veroeffentlichungsfortschritt& fortschritt = {},
                                            const std::function<bool()>& abbrechen = {});

// "12 Dateien übertragen, 3 entfernt, 1,4 MB"
std::string zusammenfassung(const Veroeffentlichungsergebnis& ergebnis);
