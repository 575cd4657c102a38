// rwk: the command-line companion of the desktop program.
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "cli/befehl.h"
#include "cli/befehlszeile.h"
#include "data/lesedatei.h"

namespace {

bool qt_meldungen_zeigen = false;

// Qt's warnings (fonts, platform plugins) never reach a terminal or a cron
// mail unless the user asks for them with --verbose.
void qt_meldung(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (qt_meldungen_zeigen) std::cerr << "rwk: Qt: " << text.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // No command needs a display: printing to PDF runs on the offscreen
  // platform unless the user chose one.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(qt_meldung);

  GlobaleOptionen global;
  const int ergebnis = befehlszeile_ausfuehren(argc, argv, global, [](const GlobaleOptionen& g) {
    qt_meldungen_zeigen = g.ausfuehrlich;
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
