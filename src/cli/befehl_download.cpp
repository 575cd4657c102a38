// rwk download [--url ADDRESS] [--out FILE]: the download dialog's steps
// without a window. Where the dialog would wait for "&Abbrechen", it says why
// and ends with 2.
#include <QCoreApplication>
#include <QEventLoop>
#include <sys/stat.h>

#include <cstdlib>
#include <iostream>

#include "cli/befehl.h"
#include "cli/info_ausgabe.h"
#include "data/datei_laden.h"
#include "data/ergebnisdatei_schreiben.h"
#include "data/programmstart.h"
#include "data/text_feld.h"
#include "net/download_schritte.h"
#include "qt/qt_http_client.h"
#include "views/ansicht.h"
#include "bedienung/speicher_elemente.h"

namespace {

constexpr const char* aufruf = "Aufruf: rwk download [--url ADRESSE] [--out DATEI]";

// The address and the progress as lines on stderr.
class Zeile : public Textanzeige {
 public:
  explicit Zeile(const char* vorsatz, bool nullstand_zeigen) : vorsatz_(vorsatz), nullstand_zeigen_(nullstand_zeigen) {}
  void text_setzen(const std::string& text) override {
    // "0%" is the label's rest state between transfers, not progress.
    if (text == letzter_ || (!nullstand_zeigen_ && text == "0%")) return;
    letzter_ = text;
    std::cerr << vorsatz_ << text << "\n";
  }
  void sichtbar_setzen(bool) override {}

 private:
  const char* vorsatz_;
  bool nullstand_zeigen_;
  std::string letzter_;
};

class OhneBalken : public Fortschrittsbalken {
 public:
  void maximum_setzen(int) override {}
  void position_setzen(int) override {}
};

class Konsole : public Downloadfenster {
 public:
  explicit Konsole(QEventLoop& schleife) : schleife_(schleife) {}
  void fehler_melden(const std::string& text, const std::string& titel) override {
    // The message box's line break (LF, CR) is a plain LF on a terminal.
    std::string zeilen;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i > 0 && text[i - 1] == '\n') continue;
      zeilen += text[i];
    }
    std::cerr << titel << ": " << zeilen << "\n";
  }
  // The loop runs only while a transfer does; before that, the caller looks
  // at the steps' state itself.
  void schliessen() override { schleife_.quit(); }
  void schliessen_anfordern() override { schleife_.quit(); }
  void warten(const std::string& grund) override {
    std::cerr << grund << "\n";
    schleife_.quit();
  }

 private:
  QEventLoop& schleife_;
};

std::string verzeichnis_von(const std::string& pfad) {
  const auto schraegstrich = pfad.find_last_of('/');
  if (schraegstrich == std::string::npos) return ".";
  return schraegstrich == 0 ? "/" : pfad.substr(0, schraegstrich);
}

std::string temp_verzeichnis() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

int download(const std::vector<std::string>& argumente) {
  std::string url, ausgabe;
  bool url_gegeben = false, ausgabe_gegeben = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& option = argumente[i];
    const bool ist_url = option == "--url", ist_out = option == "--out";
    if ((!ist_url && !ist_out) || i + 1 >= argumente.size() || (ist_url && url_gegeben) ||
        (ist_out && ausgabe_gegeben)) {
      std::cerr << aufruf << "\n";
      return rwk_falscher_aufruf;
    }
    (ist_url ? url : ausgabe) = argumente[++i];
    (ist_url ? url_gegeben : ausgabe_gegeben) = true;
  }

  int argc = 1;
  char name[] = "rwk";
  char* argv[] = {name, nullptr};
  QCoreApplication anwendung(argc, argv);

  // As the desktop program starts: Tavint.rid of the current directory, else
  // the defaults; but only looking, the window in this folder owns the file.
  zustand_nur_lesen();
  if (url_gegeben) {
    const std::string bytes = nach_cp1252(url);
    if (bytes.size() >= sizeof tav_win_daten.einstellungen.download_url) {
      std::cerr << "Die Adresse ist länger als " << sizeof tav_win_daten.einstellungen.download_url - 1
                << " Zeichen.\n";
      return rwk_falscher_aufruf;
    }
    feld_setzen(tav_win_daten.einstellungen.download_url, bytes);
  }

  QEventLoop schleife;
  QtHttpClient client;
  Zeile adresse("Download: ", true), prozent("", false);
  OhneBalken balken;
  Konsole konsole(schleife);
  DownloadSchritte schritte(client, {&adresse, &balken, &prozent, &konsole});
  // The temporary file lies beside the result, or with the other temporary
  // files; never in whatever folder the command runs in.
  // (A folder of --out that is not there fails the save at the end, as before.)
  const std::string neben_ausgabe = ausgabe_gegeben ? verzeichnis_von(ausgabe) : std::string();
  struct stat st {};
  const bool ordner_da = !neben_ausgabe.empty() && ::stat(neben_ausgabe.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  schritte.temp_verzeichnis_setzen(ordner_da ? neben_ausgabe : temp_verzeichnis());
  schritte.anzeigen();
  if (schritte.zustand() == DownloadSchritte::Zustand::uebertragung) schleife.exec();
  if (schritte.zustand() == DownloadSchritte::Zustand::wartet) {
    schritte.abbrechen();
    return rwk_falscher_aufruf;
  }

  switch (schritte.download_ergebnis()) {
    case DownloadErgebnis::fehlerhaft:
      std::cerr << "Fehlerhafte Datei! (" << schritte.fehlergrund() << ")\n";
      return rwk_datei_fehler;
    case DownloadErgebnis::geladen:
      break;
    default:
      if (!schritte.fehlergrund().empty()) std::cerr << "Grund: " << schritte.fehlergrund() << "\n";
      return rwk_falscher_aufruf;
  }
  // As the main window after a download: the full refresh settles the
  // remembered selections, which a saved file then carries.
  SpeicherElemente ansicht;
  spalten_einrichten(ansicht.elemente());
  ansicht_aktualisieren(ansicht.elemente(), tav_win_daten);

  if (!ausgabe_gegeben) {
    info_ausgeben(std::cout, schritte.dateiart(), tav_win_daten);
    return rwk_ok;
  }
  if (ergebnisdatei_schreiben(ausgabe) == 0) {
    std::cerr << meldung_schreibfehler << ": " << ausgabe << "\n";
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

const BefehlRegistrierung registrierung{
    "download", {"download [--url ADRESSE] [--out DATEI]  Ergebnisdatei herunterladen", download}};

}  // namespace
