#pragma once
// "Veröffentlichen...": copies an export folder to the club's web space, as
// `rwk publish` does, with a bar per file and "Abbrechen". The transfer runs
// in a thread of its own, so the window stays responsive; a cancelled run
// leaves every file on the server old or new, and the next run completes it.

#include <QDialog>
#include <atomic>
#include <memory>

#include "net/veroeffentlichung.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;

class VeroeffentlichenDialog : public QDialog {
  Q_OBJECT
 public:
  explicit VeroeffentlichenDialog(QWidget* eltern = nullptr);
  ~VeroeffentlichenDialog() override;

  void ordner_setzen(const QString& ordner);
  void ziel_setzen(const QString& ziel);
  // For a target whose server asks for one and has none in ~/.netrc.
  void passwort_setzen(const QString& passwort);
  QString ordner() const;
  QString ziel() const;
  // What the dialog says now: the file in transfer, the summary or why it failed.
  QString stand() const;
  bool laeuft() const { return faden_ != nullptr; }

  // "Veröffentlichen": checks folder and target, then starts the transfer.
  void starten();

 signals:
  // A file is about to go up or be removed (nr counts from 1).
  void datei_begonnen(int nr, int gesamt);
  // The run has ended; `erfolg` false when it failed or was cancelled.
  void beendet(bool erfolg);

 protected:
  void reject() override;

 private:
  std::unique_ptr<Uebertragung> uebertragung_waehlen(const std::string& ziel, QString& grund);
  void abbrechen_oder_schliessen();
  void sperren(bool laufend);
  void melden(const QString& text);
  void fortschritt(const QString& pfad, bool entfernen, int nr, int gesamt);
  void auswerten();

  QLineEdit* EditOrdner = nullptr;
  QPushButton* ButtonOrdner = nullptr;
  QLineEdit* EditZiel = nullptr;
  QLineEdit* EditPasswort = nullptr;  // held only while the dialog lives
  QProgressBar* Fortschritt = nullptr;
  QLabel* LabelStand = nullptr;
  QPushButton* ButtonStart = nullptr;
  QPushButton* ButtonAbbrechen = nullptr;

  // What the transfer's thread shares with the dialog; it outlives a dialog
  // closed during a run until the thread has stopped after its current file.
  struct Lauf {
    std::unique_ptr<Uebertragung> uebertragung;
    std::atomic<bool> abbruch{false};
    Veroeffentlichungsplan plan;
    Veroeffentlichungsergebnis ergebnis;
  };
  std::shared_ptr<Lauf> lauf_;
  QThread* faden_ = nullptr;
};
