// Entry point of the desktop program: restores the last run's data and
// settings, creates the windows once and runs the message loop. Closing the
// main window writes the state file back (TForm1::FormClose).
#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/anwendung.h"
#include "app/aufruf.h"
#include "app/fenster.h"
#include "start/heap_vorrat.h"
#include "format/programmstart.h"
#include "rwk_version.h"

namespace {

// What Qt says while it looks for the display: kept back, and replaced by one
// German line when no display can be reached (Qt would abort instead).
std::vector<std::string> start_meldungen;

void start_meldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art != QtFatalMsg) {
    start_meldungen.push_back(text.toStdString());
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string wo;
  if (display != nullptr && *display != '\0') wo += std::string("DISPLAY=") + display;
  if (wayland != nullptr && *wayland != '\0') wo += std::string(wo.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + wayland;
  if (wo.empty()) wo = "weder DISPLAY noch WAYLAND_DISPLAY gesetzt";
  std::fprintf(stderr, "rwk-ergebnisse: Keine Anzeige erreichbar (%s); ohne Anzeige hilft rwk.\n", wo.c_str());
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit makes a save fail with a message instead of killing us.
  (void)std::signal(SIGXFSZ, SIG_IGN);
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  const Aufruf aufruf = aufruf_lesen(argumente);
  switch (aufruf.art) {
    case Aufruf::Art::hilfe:
      std::fputs(aufruf_hilfe().toUtf8().constData(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case Aufruf::Art::version:
      std::printf("rwk-ergebnisse %s\n", rwk_version);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case Aufruf::Art::fehler:
      std::fprintf(stderr, "rwk-ergebnisse: %s (Hilfe: rwk-ergebnisse --help)\n", aufruf.fehler.toUtf8().constData());
      return 2;
    case Aufruf::Art::starten:
      break;
  }

  // Loading a league builds every tab's rows at once.
  heap_vorrat_anlegen(std::size_t{64} << 20);

  // Before the application object exists: the state file by its bare name in
  // the current directory, or the default settings.
  programmstart(tav_win_daten);

  qInstallMessageHandler(start_meldung);
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  for (const auto& meldung : start_meldungen) std::fprintf(stderr, "%s\n", meldung.c_str());

  anwendung_einrichten(app);
  try {
    Fenster fenster;
    fenster.Form1.show();
    // The keyboard belongs to the new window, also where no window manager hands it over.
    fenster.Form1.activateWindow();
    if (!aufruf.datei.isEmpty()) uebergebene_datei_oeffnen(fenster.Form1, aufruf.datei);
    QApplication::exec();
  } catch (const std::exception& fehler) {
    QMessageBox::critical(nullptr, "Fehler", QString::fromLocal8Bit(fehler.what()));
  }
  return 0;
}
