#pragma once
// The download dialog's steps, without a window: the header check, the
// transfer into tempdat.rid in the start directory, loading the arrived file
// and cancelling. The dialog (TDownloadBox) and `rwk download` both run them.

#include <cstdint>
#include <memory>
#include <string>

#include "data/tav_win_daten.h"
#include "format/datei_laden.h"
#include "format/ergebnisdatei.h"
#include "net/bedingter_download.h"
#include "net/download_oberflaeche.h"
#include "net/empfangsdatei.h"
#include "net/http_client.h"

inline constexpr const char* meldung_keine_verbindung =
    "Besteht Verbindung zum Internet ?\n\rStimmt die URL-Adresse ?";
inline constexpr int anzahl_kopfabfragen = 10;

// What a download came to (download_ergebnis); the values are the dialog's
// result codes.
enum class DownloadErgebnis {
  geladen = 0,      // the file arrived and was loaded
  fehlerhaft = -1,  // the file arrived but was refused
  abgebrochen = 2,  // cancelled, or no connection: the dialog has said so
  unveraendert = 3,  // only a changed file was asked for, and the server has none
};

// A transfer beyond this is refused at once: a tenth more than the largest
// results file there can be.
inline constexpr std::int64_t download_grenze = groesste_ergebnisdatei() / 10 * 11;

// The label's text for a block count: the percentage while the length is
// known, else the kilobytes arrived so far (never "0 KB" once data came).
std::string fortschritt_text(std::int64_t empfangen, std::int64_t inhaltslaenge);

// tempdat.rid in the given directory, however long it is. When that name is
// taken, a download uses a unique name beside it.
std::string temp_datei_pfad(const std::string& verzeichnis);

class DownloadSchritte : public HttpEreignisse {
 public:
  enum class Zustand { bereit, kopfpruefung, uebertragung, wartet, geschlossen };

  // Downloads from the address in the settings of `liga` and loads the file
  // that arrives into it, as opening a file would.
  DownloadSchritte(HttpClient& client, const DownloadBedienelemente& elemente, TavWinDaten& liga);
  ~DownloadSchritte() override;
  DownloadSchritte(const DownloadSchritte&) = delete;
  DownloadSchritte& operator=(const DownloadSchritte&) = delete;

  // The show step (FormShow): address label, temporary file, header check,
  // then the GET. Reads the league's download_url and startverzeichnis afresh.
  void anzeigen();
  // Where the temporary file is created instead of the start directory.
  void temp_verzeichnis_setzen(const std::string& verzeichnis) { temp_verzeichnis_ = verzeichnis; }
  // Asks only for a file newer than `datei` (the conditions of
  // bedingung_fuer()); a body that brings nothing new is not loaded either.
  // Both end as DownloadErgebnis::unveraendert.
  void nur_wenn_geaendert(const std::string& datei) { vergleichsdatei_ = datei; }
  // "&Abbrechen" (Button1Click): discards whatever runs and closes with 2.
  void abbrechen();

  DownloadErgebnis download_ergebnis() const { return download_ergebnis_; }
  Zustand zustand() const { return zustand_; }
  bool temp_datei_offen() const { return temp_datei_ != nullptr; }
  // Why the last download failed or was refused, in German ("HTTP 404", ...);
  // empty after a success.
  const std::string& fehlergrund() const { return fehlergrund_; }
  // The kind of the file the last transfer brought, as it was before loading.
  Dateiart dateiart() const { return dateiart_; }
  // Of the body last loaded, for the next conditional download (nur_wenn_geaendert).
  const DownloadHerkunft& herkunft() const { return herkunft_; }
  // The server's Last-Modified for the body last loaded, as sent.
  const std::string& zuletzt_geaendert() const { return zuletzt_geaendert_; }

  void dokument_beginn(std::int64_t inhaltslaenge) override;
  void dokument_daten(std::int64_t empfangen) override;
  void dokument_ende(const HttpAbschluss& abschluss) override;
  void ohne_dokument(const HttpAbschluss& abschluss) override;

 private:
  // Every download's file is its own and goes with its download, whatever the outcome.
  void temp_datei_entfernen();
  void warten(const std::string& grund);
  void zu_gross();

  HttpClient& client_;
  DownloadBedienelemente elemente_;
  TavWinDaten& liga_;
  std::unique_ptr<Empfangsdatei> temp_datei_;
  DownloadErgebnis download_ergebnis_ = DownloadErgebnis::abgebrochen;
  Zustand zustand_ = Zustand::bereit;
  std::int64_t inhaltslaenge_ = -1;
  std::int64_t empfangen_ = 0;
  int maximum_ = 100;
  Dateiart dateiart_ = Dateiart::unbekannt;
  std::string temp_verzeichnis_;
  std::string fehlergrund_;
  std::string vergleichsdatei_;
  DownloadHerkunft herkunft_;
  std::string zuletzt_geaendert_;
};
