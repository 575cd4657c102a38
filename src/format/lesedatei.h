#pragma once
// Opening a file for reading, and why reading it failed.
//
// Every reader of our files opens them through `LeseDatei`: it never blocks
// on a pipe or device, refuses anything that is not a regular file and closes
// the file when it goes out of scope. A reader answers with a `Leseergebnis`,
// which carries the reason in words a user understands.

#include <cstdio>
#include <string>

enum class Lesefehler {
  keiner,
  nicht_zu_oeffnen,       // the system refused; `systemfehler` says why
  keine_regulaere_datei,  // a directory, pipe or device
  fremde_datei,           // the magic at the start is not ours
  endet_vorzeitig,        // the file ends inside item `eintrag`
  unstimmig,              // item `eintrag` cannot be what the file says (a negative count)
  ueberzaehlig,           // bytes are left over after the last item
  lesefehler,             // the system reported an error while reading
};

// Whether opening a file first clears its write protection. Only "Öffnen" in
// the desktop program and start-up do; merely looking at a file must not change it.
enum class Schreibschutz { aufheben, belassen };

struct Leseergebnis {
  Lesefehler fehler = Lesefehler::keiner;
  int systemfehler = 0;  // errno for nicht_zu_oeffnen and lesefehler
  int eintrag = 0;       // for endet_vorzeitig and unstimmig: the item (1-based) that is damaged
  // The state file keeps what was complete before the cut: then the store
  // holds that, although the file was damaged.
  bool teilweise_gelesen = false;

  bool ok() const { return fehler == Lesefehler::keiner; }
  // German, for messages: "Datei nicht gefunden", "Datei endet vorzeitig bei Eintrag 13", ...
  std::string grund() const;
};

// The system's reason for an errno, in German for the common cases.
std::string systemfehler_text(int fehlernummer);

class LeseDatei {
 public:
  explicit LeseDatei(const std::string& pfad);
  ~LeseDatei();
  LeseDatei(const LeseDatei&) = delete;
  LeseDatei& operator=(const LeseDatei&) = delete;

  // Open for reading; otherwise `ergebnis()` says why.
  bool offen() const { return datei_ != nullptr; }
  std::FILE* datei() const { return datei_; }
  const Leseergebnis& ergebnis() const { return ergebnis_; }

 private:
  std::FILE* datei_ = nullptr;
  Leseergebnis ergebnis_;
};
