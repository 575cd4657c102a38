// rwk download [--url ADDRESS] [--out FILE]: the download dialog's steps
// without a window. Where the dialog would wait for "&Abbrechen", it says why
// and ends with 2.
#include <sys/stat.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/befehl.h"
#include "cli/qt_modul.h"
#include "cli/standard_datei.h"
#include "cli/info_ausgabe.h"
#include "format/datei_laden.h"
#include "data/download_adresse.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/programmstart.h"
#include "data/text_feld.h"
#include "net/bedingter_download.h"
#include "net/download_schritte.h"
#include "module/netz_modul.h"
#include "views/ansicht.h"
#include "bedienung/speicher_elemente.h"

namespace {

// The address and the progress as lines on stderr.
class Zeile : public Textanzeige {
 public:
  Zeile(const char* vorsatz, bool nullstand_zeigen, bool still)
      : vorsatz_(vorsatz), nullstand_zeigen_(nullstand_zeigen), still_(still) {}
  void text_setzen(const std::string& text) override {
    // "0%" is the label's rest state between transfers, not progress.
    if (still_ || text == letzter_ || (!nullstand_zeigen_ && text == "0%")) return;
    letzter_ = text;
    std::cerr << vorsatz_ << text << "\n";
  }
  void sichtbar_setzen(bool) override {}

 private:
  const char* vorsatz_;
  bool nullstand_zeigen_;
  bool still_;  // -q: no progress for cron mails
  std::string letzter_;
};

class OhneBalken : public Fortschrittsbalken {
 public:
  void maximum_setzen(int) override {}
  void position_setzen(int) override {}
};

class Konsole : public Downloadfenster {
 public:
  explicit Konsole(Netzsitzung& sitzung) : sitzung_(sitzung) {}
  void fehler_melden(const std::string& text, const std::string& titel) override {
    // The message box's line break (LF, CR) is a plain LF on a terminal.
    std::string zeilen;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i > 0 && text[i - 1] == '\n') continue;
      zeilen += text[i];
    }
    ::fehler_melden(titel + ": " + zeilen);
  }
  // The loop runs only while a transfer does; before that, the caller looks
  // at the steps' state itself.
  void schliessen() override { sitzung_.schleife_beenden(); }
  void schliessen_anfordern() override { sitzung_.schleife_beenden(); }
  void warten(const std::string& grund) override {
    ::fehler_melden(grund);
    sitzung_.schleife_beenden();
  }

 private:
  Netzsitzung& sitzung_;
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

struct Argumente {
  std::string url, ausgabe;
  bool url_gegeben = false, ausgabe_gegeben = false, still = false, nur_geaendert = false;
};

// After a conditional download: the file carries the server's time, and what
// the next request asks with lies beside it. Without them the next run would
// only fetch the same file again and compare it.
int herkunft_behalten(const DownloadSchritte& schritte, const std::string& ausgabe) {
  if (!schritte.zuletzt_geaendert().empty()) aenderungszeit_setzen(ausgabe, schritte.zuletzt_geaendert());
  std::string grund;
  if (!herkunft_schreiben(ausgabe, schritte.herkunft(), &grund)) {
    fehler_melden(schreibfehler_meldung(herkunft_pfad(ausgabe), grund));
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

int download(const Argumente& a) {
  const std::string& url = a.url;
  const std::string& ausgabe = a.ausgabe;
  const bool url_gegeben = a.url_gegeben, ausgabe_gegeben = a.ausgabe_gegeben;
  if (a.nur_geaendert && !ausgabe_gegeben) {
    fehler_melden("--if-changed braucht --out DATEI: die Datei, mit der verglichen wird.");
    return rwk_falscher_aufruf;
  }

  // As the desktop program starts: Tavint.rid of the current directory, else
  // the defaults; but only looking, the window in this folder owns the file.
  zustand_nur_lesen(tav_win_daten);
  if (url_gegeben) {
    const std::size_t platz = sizeof tav_win_daten.einstellungen.download_url - 1;
    const DownloadAdresse adresse = download_adresse_kodieren(url, platz);
    if (adresse.gekuerzt) {
      fehler_melden("Die Adresse ist länger als " +
                    std::to_string(sizeof tav_win_daten.einstellungen.download_url - 1) + " Zeichen.");
      return rwk_falscher_aufruf;
    }
    feld_setzen(tav_win_daten.einstellungen.download_url, adresse.bytes);
  }

  // Qt Network and its event loop come from the network module, so that no
  // other command loads Qt. Without it no connection can be made.
  const auto sitzung_erzeugen = qt_modul_funktion<NetzsitzungErzeugen>(netz_modul, netzsitzung_erzeugen_name);
  if (sitzung_erzeugen == nullptr) return rwk_falscher_aufruf;
  const std::unique_ptr<Netzsitzung> sitzung(sitzung_erzeugen());
  Zeile adresse("Download: ", true, a.still), prozent("", false, a.still);
  OhneBalken balken;
  Konsole konsole(*sitzung);
  DownloadSchritte schritte(sitzung->client(), {&adresse, &balken, &prozent, &konsole}, tav_win_daten);
  // The temporary file lies beside the result, or with the other temporary
  // files; never in whatever folder the command runs in.
  // (A folder of --out that is not there fails the save at the end, as before.)
  const std::string neben_ausgabe = ausgabe_gegeben ? verzeichnis_von(ausgabe) : std::string();
  struct stat st {};
  const bool ordner_da = !neben_ausgabe.empty() && ::stat(neben_ausgabe.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  schritte.temp_verzeichnis_setzen(ordner_da ? neben_ausgabe : temp_verzeichnis());
  if (a.nur_geaendert) schritte.nur_wenn_geaendert(ausgabe);
  schritte.anzeigen();
  if (schritte.zustand() == DownloadSchritte::Zustand::uebertragung) sitzung->schleife_laufen();
  if (schritte.zustand() == DownloadSchritte::Zustand::wartet) {
    schritte.abbrechen();
    return rwk_falscher_aufruf;
  }

  switch (schritte.download_ergebnis()) {
    case DownloadErgebnis::fehlerhaft:
      fehler_melden("Fehlerhafte Datei! (" + schritte.fehlergrund() + ")");
      return rwk_datei_fehler;
    case DownloadErgebnis::geladen:
      break;
    case DownloadErgebnis::unveraendert:
      if (!a.still) std::cerr << "Keine neuen Ergebnisse: " << ausgabe << " ist aktuell.\n";
      return rwk_unveraendert;
    default:
      if (!schritte.fehlergrund().empty()) fehler_melden("Grund: " + schritte.fehlergrund());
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
  std::string grund;
  if (ergebnisdatei_schreiben(ausgabe, tav_win_daten, &grund) == 0) {
    fehler_melden(schreibfehler_meldung(ausgabe, grund));
    return rwk_datei_fehler;
  }
  if (a.nur_geaendert) return herkunft_behalten(schritte, ausgabe);
  return rwk_ok;
}

Ausfuehrung download_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  befehl.add_option("--url", a->url, "Adresse der Ergebnisdatei (sonst die aus Tavint.rid oder die Vorgabe)")
      ->type_name("ADRESSE")
      ->each([a](const std::string&) { a->url_gegeben = true; });
  befehl.add_option("--out", a->ausgabe, "die geladene Liga dort speichern (sonst wie rwk info ausgeben)")
      ->type_name("DATEI")
      ->each([a](const std::string&) { a->ausgabe_gegeben = true; });
  befehl.add_flag("-q,--quiet", a->still, "keinen Fortschritt zeigen");
  befehl.add_flag("--if-changed", a->nur_geaendert,
                  "nur laden, was neuer ist als --out (sonst Exit 3, nichts geschrieben)");
  return [a] { return download(*a); };
}

const BefehlRegistrierung registrierung{"download", {"Ergebnisdatei herunterladen", download_einrichten}};

}  // namespace
