#pragma once
// Watching the download address: at start and then at an interval the program
// asks the server for the league's file with the conditions of
// `rwk download --if-changed`, in the background and with the download
// dialog's steps. What the last check brought (entity tag, Last-Modified,
// SHA-256 of the body) is kept in the user's cache folder, never in the state
// file. Failures are only noted in the status bar, at most once an hour.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "net/download_oberflaeche.h"
#include "net/download_schritte.h"

class HttpClient;

// What the window made of a league a check brought.
enum class Uebernahme {
  uebernommen,  // shown as a download shows it
  gleich,       // equal to the league shown: nothing to show
  veraltet,     // the league shown changed while the check ran: ask again
};

class Beobachter : public QObject, private Downloadfenster {
 public:
  struct Anschluss {
    // A dialog is open or a print runs: checks and loads wait until it ends.
    std::function<bool()> beschaeftigt;
    // Shows `neu`, which the check loaded from a copy of `vorher`.
    std::function<Uebernahme(TavWinDaten& neu, const TavWinDaten& vorher)> uebernehmen;
    // A quiet note in the status bar.
    std::function<void(const QString&)> melden;
  };

  // Watches the address in the settings of `liga`.
  Beobachter(TavWinDaten& liga, Anschluss anschluss, QObject* eltern);
  ~Beobachter() override;

  // A check now, then one each interval; anhalten() stops both and drops a running check.
  void starten();
  void anhalten();
  // RWK_BEOBACHTEN_MS in the environment, else 30 minutes.
  void intervall_setzen(int ms);
  int intervall() const { return takt_.interval(); }
  bool aktiv() const { return takt_.isActive(); }

  // Where the state of the last check is kept for this start folder.
  static QString stand_ordner();

 private:
  void pruefen();
  bool client_bereitstellen(QString& fehler);
  void abschliessen();
  void uebergeben();
  void fehler(const QString& grund);
  void stand_merken();

  void fehler_melden(const std::string& text, const std::string& titel) override;
  void schliessen() override;
  void schliessen_anfordern() override;
  void warten(const std::string& grund) override;

  TavWinDaten& liga_;
  Anschluss anschluss_;
  QTimer takt_;
  QTimer nachholen_;  // polls while the window is busy
  QElapsedTimer letzte_meldung_;
  HttpClient* client_ = nullptr;  // from the network module, with the first check
  std::unique_ptr<Textanzeige> stumm_text_;
  std::unique_ptr<Fortschrittsbalken> stumm_balken_;
  std::unique_ptr<DownloadSchritte> schritte_;
  std::unique_ptr<TavWinDaten> vorher_;  // the league as the check found it
  std::unique_ptr<TavWinDaten> neu_;     // the copy the check loads into
  bool ergebnis_wartet_ = false;
  std::string meldung_;  // what the steps would have said in a box
  std::string adresse_;
  DownloadHerkunft herkunft_;
  std::string zuletzt_geaendert_;
};
