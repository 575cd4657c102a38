#pragma once
// "-" on the command line: standard input for a file that is read, standard
// output for a file that is written. The readers and writers work on paths,
// so the bytes pass through a temporary file in $TMPDIR that is always
// removed again.

#include <functional>
#include <string>

class Zwischendatei {
 public:
  // An empty, private temporary file; `pfad()` is empty when none could be made.
  Zwischendatei();
  ~Zwischendatei();
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;

  const std::string& pfad() const { return pfad_; }
  std::string fehler;  // why it could not be made, German

 private:
  std::string pfad_;
};

// Copies standard input into the file; false with a German reason on failure,
// also when a write fails or more than `groesste_eingabe` bytes arrive.
bool standardeingabe_kopieren(const std::string& ziel, std::string& fehler);

// Copies the file to standard output; false with a German reason on failure.
bool auf_standardausgabe_kopieren(const std::string& quelle, std::string& fehler);

// Writes a file through `schreiben`, which gets the path to write to; for
// "-" that is a temporary file whose bytes then go to standard output.
// False when the writing failed or the bytes did not arrive; `fehler` then
// holds the reason for standard output (empty for a path: the caller knows
// its own message).
bool ausgabe_schreiben(const std::string& pfad, const std::function<bool(const std::string&)>& schreiben,
                       std::string& fehler);

// The same for a writer that opens the file itself (PDF, SVG): a path gets
// the safe save, into a temporary file beside it that replaces it only when
// complete, never into a pipe or device. `fehler` holds the whole message
// when the save knew the reason, else it is empty.
bool ausgabe_sicher_schreiben(const std::string& pfad, const std::function<bool(const std::string&)>& schreiben,
                              std::string& fehler);

// "Fehler beim Schreiben der Datei: PFAD: GRUND". Without a reason from the
// writer (the PDF and SVG writers give none), the reason the target or its
// folder shows: missing, not writable, a directory; looked at, never created.
std::string schreibfehler_meldung(const std::string& pfad, std::string grund = {});
