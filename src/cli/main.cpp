// rwk: the command-line companion of the desktop program.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "cli/befehl.h"
#include "cli/befehlszeile.h"
#include "cli/qt_modul.h"
#include "start/heap_vorrat.h"
#include "format/lesedatei.h"

int main(int argc, char** argv) {
  // No command needs a display: the PDF and SVG writers of the page module
  // run on the offscreen platform unless the user chose one.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  // A file size limit makes a write fail with a message instead of killing us.
  (void)std::signal(SIGXFSZ, SIG_IGN);

  // Commands load whole leagues and build their lists at once; diff does so twice.
  heap_vorrat_anlegen(std::size_t{96} << 20);

  GlobaleOptionen global;
  const int ergebnis = befehlszeile_ausfuehren(argc, argv, global, [](const GlobaleOptionen& g) {
    qt_meldungen_zeigen(g.ausfuehrlich);
  });
  // Output that did not arrive (a full disk, a closed pipe) is a failure.
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    fehler_melden(std::string("Fehler beim Schreiben der Ausgabe: ") +
                  (errno != 0 ? systemfehler_text(errno) : "Schreibfehler"));
    return rwk_datei_fehler;
  }
  return ergebnis;
}
