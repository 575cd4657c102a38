/*
 * Runs a download as a small state machine. anzeigen() creates the temporary file, asks by HEAD
 * whether the address names the expected document, then starts the GET and returns. The client
 * fills the file and reports through the four events, which act only in the state uebertragung;
 * dokument_ende() checks the transfer and loads the file into liga_. An ending removes the file
 * and moves to geschlossen or wartet, so an event that comes later changes nothing.
 */
#include "net/download_schritte.h"

#include <algorithm>
#include <climits>

#include "format/ergebnisdatei.h"
#include "format/programmstart.h"
#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "net/dokument_name.h"
#include "net/sha256.h"

std::string fortschritt_text(std::int64_t empfangen, std::int64_t inhaltslaenge) {
  if (inhaltslaenge > 0) return std::to_string(empfangen * 100 / inhaltslaenge + 1) + "%";
  // Rounds up to whole kilobytes: 1 byte gives "1 KB", 1024 still "1 KB", 1025 "2 KB".
  return std::to_string((empfangen + 1023) / 1024) + " KB";
}

std::string temp_datei_pfad(const std::string& verzeichnis) {
  if (verzeichnis.empty() || verzeichnis.back() == '/') return verzeichnis + "tempdat.rid";
  return verzeichnis + "/tempdat.rid";
}

DownloadSchritte::DownloadSchritte(HttpClient& client, const DownloadBedienelemente& elemente, TavWinDaten& liga)
    : client_(client), elemente_(elemente), liga_(liga) {
  // The client keeps a plain pointer to this object, so it must outlive the object, whose
  // destructor takes the pointer back.
  client_.ereignisse_setzen(this);
}

DownloadSchritte::~DownloadSchritte() {
  // The request ends first, so that no event or block arrives while the receiver and the file are
  // being taken away.
  client_.abbrechen();
  client_.ereignisse_setzen(nullptr);
  temp_datei_entfernen();
}

void DownloadSchritte::anzeigen() {
  const std::string adresse = nach_utf8(feld_text(liga_.einstellungen.download_url));
  elemente_.Label2->text_setzen(adresse);
  const std::string pfad = temp_datei_pfad(temp_verzeichnis_.empty() ? startverzeichnis : temp_verzeichnis_);
  temp_datei_entfernen();
  inhaltslaenge_ = -1;
  empfangen_ = 0;
  dateiart_ = Dateiart::unbekannt;
  fehlergrund_.clear();
  herkunft_ = {};
  zuletzt_geaendert_.clear();
  // Set before the first head(), which keeps the event loop running: abbrechen() can run inside
  // that call, and the changed state is how the loop below notices.
  zustand_ = Zustand::kopfpruefung;

  temp_datei_ = Empfangsdatei::erstellen(pfad);
  if (!temp_datei_) {
    const std::string meldung = "Datei " + pfad + " kann nicht erstellt werden";
    elemente_.fenster->fehler_melden(meldung, "Fehler");
    warten(meldung);
    return;
  }
  client_.adresse_setzen(adresse);
  client_.empfangsziel_setzen(temp_datei_.get());

  // The server may name another document (a redirect, a directory address);
  // only the file the address names is fetched.
  const std::string erwartet = letzter_teil(adresse);
  for (int versuch = 0; versuch < anzahl_kopfabfragen; ++versuch) {
    const bool erreicht = client_.head();
    if (zustand_ != Zustand::kopfpruefung) return;  // cancelled while waiting
    if (!erreicht) {
      fehlergrund_ = client_.fehlergrund();
      temp_datei_entfernen();
      elemente_.fenster->fehler_melden(meldung_keine_verbindung, "Fehler");
      download_ergebnis_ = DownloadErgebnis::abgebrochen;
      zustand_ = Zustand::geschlossen;
      elemente_.fenster->schliessen_anfordern();
      return;
    }
    if (client_.dokument_name() == erwartet) {
      // The state changes before the GET starts, because the event handlers drop whatever comes in
      // another state.
      zustand_ = Zustand::uebertragung;
      // The client keeps its conditions for later GETs, so an empty one is set too; otherwise a
      // condition from an earlier run would still apply.
      client_.bedingung_setzen(vergleichsdatei_.empty() ? HttpBedingung{} : bedingung_fuer(vergleichsdatei_));
      client_.get();
      return;
    }
  }
  warten("Die Adresse nennt keine Datei, die der Server liefert (" + std::to_string(anzahl_kopfabfragen) +
         " Kopfabfragen ohne passenden Dokumentnamen).");
}

void DownloadSchritte::abbrechen() {
  // Stopping the client comes before removing the file, so no block is written to a target that is
  // gone.
  client_.abbrechen();
  elemente_.ProgressBar1->position_setzen(0);
  elemente_.Label1->text_setzen("0%");
  temp_datei_entfernen();
  download_ergebnis_ = DownloadErgebnis::abgebrochen;
  zustand_ = Zustand::geschlossen;
  elemente_.fenster->schliessen();
}

void DownloadSchritte::dokument_beginn(std::int64_t inhaltslaenge) {
  if (zustand_ != Zustand::uebertragung) return;
  // An unknown length (-1) passes here; dokument_daten() then applies the same limit to the bytes
  // that really arrive.
  if (inhaltslaenge > download_grenze) return zu_gross();
  inhaltslaenge_ = inhaltslaenge;
  // The bar takes an int, so larger lengths are capped at INT_MAX. Without a known length the
  // maximum is 1, and the first block already fills the bar, since dokument_daten() caps the
  // position at maximum_.
  maximum_ = inhaltslaenge > 0 ? static_cast<int>(std::min<std::int64_t>(inhaltslaenge, INT_MAX)) : 1;
  elemente_.ProgressBar1->maximum_setzen(maximum_);
}

void DownloadSchritte::dokument_daten(std::int64_t empfangen) {
  if (zustand_ != Zustand::uebertragung) return;
  if (empfangen > download_grenze) return zu_gross();
  empfangen_ = empfangen;
  const std::string text = fortschritt_text(empfangen, inhaltslaenge_);
  elemente_.ProgressBar1->position_setzen(static_cast<int>(std::min<std::int64_t>(empfangen, maximum_)));
  elemente_.Label1->text_setzen(text);
}

void DownloadSchritte::dokument_ende(const HttpAbschluss& abschluss) {
  if (zustand_ != Zustand::uebertragung) return;
  download_ergebnis_ = DownloadErgebnis::geladen;
  elemente_.ProgressBar1->position_setzen(0);
  const std::string pfad = temp_datei_ ? temp_datei_->pfad() : std::string();
  // Closed before it is read back, since a failed write or close shows only here. The path was
  // copied above because the checks and the messages below still need it.
  const bool geschrieben = temp_datei_ && temp_datei_->schliessen();
  elemente_.Label1->text_setzen("0%");

  // Only a whole file is loaded: an error page, a transfer cut short of its
  // announced length or a file that could not be written would otherwise be
  // read as far as it goes and replace the shown data with a torso.
  const bool erfolgreich_beantwortet = abschluss.status >= 200 && abschluss.status < 300;
  // With 1000 bytes announced and 800 received this is false. Without an announced length only the
  // transfer error can tell.
  const bool vollstaendig = !abschluss.uebertragungsfehler && (inhaltslaenge_ < 0 || empfangen_ == inhaltslaenge_);
  dateiart_ = dateiart_erkennen(pfad);
  // The first cause that applies gives the reason, so an error status wins over a broken transfer.
  // Comparing and loading come last, when the file is known to be whole.
  if (!erfolgreich_beantwortet) {
    fehlergrund_ = "HTTP " + std::to_string(abschluss.status);
  } else if (abschluss.uebertragungsfehler) {
    fehlergrund_ = abschluss.fehlertext.empty() ? "Übertragung abgebrochen" : abschluss.fehlertext;
  } else if (!vollstaendig) {
    fehlergrund_ = "Übertragung unvollständig: " + std::to_string(empfangen_) + " von " +
                   std::to_string(inhaltslaenge_) + " Bytes";
  } else if (!geschrieben) {
    fehlergrund_ = "Die Datei " + pfad + " konnte nicht vollständig geschrieben werden";
  } else if (!vergleichsdatei_.empty() && nichts_neues(pfad, vergleichsdatei_)) {
    download_ergebnis_ = DownloadErgebnis::unveraendert;
  } else {
    // Recorded only for conditional downloads; a hash that cannot be formed is stored as an empty
    // string.
    if (!vergleichsdatei_.empty()) herkunft_ = {abschluss.etag, sha256_datei(pfad).value_or("")};
    zuletzt_geaendert_ = abschluss.zuletzt_geaendert;
    const Leseergebnis gelesen = ergebnisdatei_laden(pfad, liga_, Schreibschutz::belassen);
    if (!gelesen.ok()) fehlergrund_ = gelesen.grund();
  }
  // An empty fehlergrund_ doubles as the sign of success. That works because anzeigen() clears it,
  // and the unchanged case sets none and so keeps its own result.
  if (!fehlergrund_.empty()) download_ergebnis_ = DownloadErgebnis::fehlerhaft;

  temp_datei_entfernen();
  zustand_ = Zustand::geschlossen;
  elemente_.fenster->schliessen();
}

// Ends like abbrechen(), but as a refusal with a reason. Since the client is stopped, no
// dokument_ende() follows that could load the partial file.
void DownloadSchritte::zu_gross() {
  client_.abbrechen();
  elemente_.ProgressBar1->position_setzen(0);
  elemente_.Label1->text_setzen("0%");
  temp_datei_entfernen();
  fehlergrund_ = "Die Übertragung ist größer als jede mögliche Ergebnisdatei (" + std::to_string(download_grenze) +
                 " Bytes)";
  download_ergebnis_ = DownloadErgebnis::fehlerhaft;
  zustand_ = Zustand::geschlossen;
  elemente_.fenster->schliessen();
}

void DownloadSchritte::ohne_dokument(const HttpAbschluss& abschluss) {
  if (zustand_ != Zustand::uebertragung) return;
  // 304 means "unchanged" only when a comparison file was set; otherwise it is treated like any
  // other answer without a body.
  if (!vergleichsdatei_.empty() && abschluss.status == 304 && !abschluss.uebertragungsfehler) {
    temp_datei_entfernen();
    download_ergebnis_ = DownloadErgebnis::unveraendert;
    zustand_ = Zustand::geschlossen;
    elemente_.fenster->schliessen();
    return;
  }
  // The short reason is set before warten(), which fills in only an empty one: fehlergrund() then
  // gives "HTTP 404" while the window gets the full sentence.
  if (abschluss.uebertragungsfehler)
    fehlergrund_ = abschluss.fehlertext.empty() ? "Übertragung abgebrochen" : abschluss.fehlertext;
  else
    fehlergrund_ = "HTTP " + std::to_string(abschluss.status);
  if (abschluss.uebertragungsfehler)
    warten("Die Übertragung endete, bevor Daten kamen: " + abschluss.fehlertext);
  else
    warten("Die Antwort des Servers enthielt keine Daten (Status " + std::to_string(abschluss.status) + ").");
}

void DownloadSchritte::temp_datei_entfernen() {
  if (!temp_datei_) return;
  // The client must let go of its plain pointer before the object is destroyed. entfernen() is
  // needed as well, because the destructor of Empfangsdatei closes the file without deleting it.
  client_.empfangsziel_setzen(nullptr);
  temp_datei_->entfernen();
  temp_datei_.reset();
}

void DownloadSchritte::warten(const std::string& grund) {
  // Nothing runs any more that could fill the file.
  temp_datei_entfernen();
  if (fehlergrund_.empty()) fehlergrund_ = grund;
  zustand_ = Zustand::wartet;
  elemente_.fenster->warten(grund);
}
