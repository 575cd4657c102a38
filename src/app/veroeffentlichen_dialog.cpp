/*
 * Copies a folder to a target address in a worker thread and shows the course of the run. starten
 * checks the input, puts the transfer into a shared Lauf and starts the thread; fortschritt then
 * runs on the dialog's thread for a reported file, and auswerten once the thread has finished. A
 * non-null faden_ marks a run in progress: starten sets it and auswerten clears it, both on the
 * dialog's thread. Cancelling just sets the atomic flag abbruch, which the transfer polls, so a
 * cancelled run also ends in auswerten.
 */
#include "app/veroeffentlichen_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include "curl/uebertragung_oeffnen.h"
#include "net/veroeffentlichungsziel.h"

VeroeffentlichenDialog::VeroeffentlichenDialog(QWidget* eltern) : QDialog(eltern) {
  setWindowTitle("Veröffentlichen");
  // The widgets are children of the dialog and are deleted with it, so the destructor has none to
  // free.
  auto* raster = new QGridLayout(this);
  auto* label_ordner = new QLabel("Ordner des &Exports:", this);
  EditOrdner = new QLineEdit(this);
  EditOrdner->setObjectName("EditOrdner");
  // The buddy gives the "&" in the label its effect: Alt+E moves the focus to this field.
  label_ordner->setBuddy(EditOrdner);
  ButtonOrdner = new QPushButton("&Wählen...", this);
  ButtonOrdner->setObjectName("ButtonOrdner");
  ButtonOrdner->setAccessibleName("Ordner des Exports wählen");
  auto* label_ziel = new QLabel("&Ziel:", this);
  EditZiel = new QLineEdit(this);
  EditZiel->setObjectName("EditZiel");
  EditZiel->setPlaceholderText("sftp://benutzer@rechner/pfad, ftps://, https:// (WebDAV) oder file:///pfad");
  label_ziel->setBuddy(EditZiel);
  auto* label_passwort = new QLabel("&Passwort:", this);
  EditPasswort = new QLineEdit(this);
  EditPasswort->setObjectName("EditPasswort");
  EditPasswort->setEchoMode(QLineEdit::Password);
  EditPasswort->setPlaceholderText("leer: aus ~/.netrc oder mit dem SSH-Schlüssel");
  label_passwort->setBuddy(EditPasswort);
  auto* hinweis = new QLabel("Das Passwort wird nirgends gespeichert; ~/.netrc nur mit Modus 0600.", this);
  hinweis->setWordWrap(true);
  Fortschritt = new QProgressBar(this);
  Fortschritt->setObjectName("Fortschritt");
  Fortschritt->setAccessibleName("Fortschritt der Übertragung");
  Fortschritt->setValue(0);
  LabelStand = new QLabel(this);
  LabelStand->setObjectName("LabelStand");
  LabelStand->setWordWrap(true);
  LabelStand->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ButtonStart = new QPushButton("&Veröffentlichen", this);
  ButtonStart->setObjectName("ButtonStart");
  ButtonStart->setDefault(true);
  ButtonAbbrechen = new QPushButton("Abbrechen", this);
  ButtonAbbrechen->setObjectName("ButtonAbbrechen");

  raster->addWidget(label_ordner, 0, 0);
  raster->addWidget(EditOrdner, 0, 1);
  raster->addWidget(ButtonOrdner, 0, 2);
  raster->addWidget(label_ziel, 1, 0);
  raster->addWidget(EditZiel, 1, 1, 1, 2);
  raster->addWidget(label_passwort, 2, 0);
  raster->addWidget(EditPasswort, 2, 1, 1, 2);
  raster->addWidget(hinweis, 3, 1, 1, 2);
  raster->addWidget(Fortschritt, 4, 0, 1, 3);
  raster->addWidget(LabelStand, 5, 0, 1, 3);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ButtonStart);
  knoepfe->addWidget(ButtonAbbrechen);
  raster->addLayout(knoepfe, 6, 0, 1, 3);
  setMinimumWidth(520);

  connect(ButtonOrdner, &QPushButton::clicked, this, [this] {
    const QString gewaehlt = QFileDialog::getExistingDirectory(this, "Ordner des Exports", EditOrdner->text());
    // A cancelled folder choice returns an empty string and leaves the field as it was.
    if (!gewaehlt.isEmpty()) EditOrdner->setText(QDir::toNativeSeparators(gewaehlt));
  });
  connect(ButtonStart, &QPushButton::clicked, this, &VeroeffentlichenDialog::starten);
  connect(ButtonAbbrechen, &QPushButton::clicked, this, &VeroeffentlichenDialog::abbrechen_oder_schliessen);
}

VeroeffentlichenDialog::~VeroeffentlichenDialog() {
  // A run still going stops after its current file and then deletes itself;
  // a progress report waiting for this dialog is dropped with it.
  if (lauf_ != nullptr) lauf_->abbruch = true;
}

void VeroeffentlichenDialog::ordner_setzen(const QString& ordner) { EditOrdner->setText(ordner); }
void VeroeffentlichenDialog::ziel_setzen(const QString& ziel) { EditZiel->setText(ziel); }
void VeroeffentlichenDialog::passwort_setzen(const QString& passwort) { EditPasswort->setText(passwort); }
// Folder and target lose blanks at both ends, as pasting may bring them; the password is used
// exactly as typed.
QString VeroeffentlichenDialog::ordner() const { return EditOrdner->text().trimmed(); }
QString VeroeffentlichenDialog::ziel() const { return EditZiel->text().trimmed(); }
QString VeroeffentlichenDialog::stand() const { return LabelStand->text(); }

void VeroeffentlichenDialog::melden(const QString& text) { LabelStand->setText(text); }

// Returns null with the reason in `grund` when the address cannot be read or no transfer comes of
// it. The password is read from its field here, at the start of a run, and handed on beside the
// address, not within it.
std::unique_ptr<Uebertragung> VeroeffentlichenDialog::uebertragung_waehlen(const std::string& adresse,
                                                                          QString& grund) {
  std::string text;
  const auto ziel = ziel_lesen(adresse, text);
  if (!ziel) {
    grund = QString::fromStdString(text);
    return nullptr;
  }
  Uebertragungswahl wahl = uebertragung_oeffnen(*ziel, {}, {}, EditPasswort->text().toStdString());
  grund = QString::fromStdString(wahl.grund);
  // A member of a local variable is not moved by itself on return, and a unique_ptr cannot be
  // copied, hence the std::move.
  return std::move(wahl.uebertragung);
}

void VeroeffentlichenDialog::starten() {
  // One run at a time: lauf_ and faden_ have room for a single one, so a second call does nothing.
  if (faden_ != nullptr) return;
  const QString ordner = QDir::cleanPath(this->ordner());
  // The empty text needs its own test, because QDir takes an empty path as the current directory,
  // which would pass as existing.
  if (this->ordner().isEmpty() || !QDir(ordner).exists()) {
    melden("Kein Ordner: " + this->ordner());
    return;
  }
  if (ziel().isEmpty()) {
    melden("Kein Ziel angegeben.");
    return;
  }
  QString grund;
  auto lauf = std::make_shared<Lauf>();
  lauf->uebertragung = uebertragung_waehlen(ziel().toStdString(), grund);
  if (lauf->uebertragung == nullptr) {
    melden(grund);
    return;
  }
  // Set only now that folder, target and transfer are accepted; an early return above leaves the
  // dialog idle with its fields open.
  lauf_ = lauf;
  // The range 0 to 0 turns the bar into a busy indicator, as the number of files is unknown until
  // the first call of fortschritt.
  Fortschritt->setRange(0, 0);
  melden("Vergleich mit dem Ziel...");
  sperren(true);
  const std::string pfad = ordner.toStdString();
  // The thread holds its own reference to the Lauf and its own copy of the path. It writes
  // `ergebnis`, which the dialog reads only after finished, so that field needs no lock.
  faden_ = QThread::create([this, lauf, pfad] {
    lauf->ergebnis = veroeffentlichen(
        pfad, *lauf->uebertragung, lauf->plan, false,
        [this](const std::string& datei, bool entfernen, int nr, int gesamt) {
          // Waits until the dialog shows the file, so that "Abbrechen" takes
          // effect before the next one whatever the speed of the transfer.
          const QString name = QString::fromStdString(datei);
          // Widgets may be touched only on the dialog's thread, so the call is passed over to it.
          // As this thread blocks meanwhile, the dialog's thread must never wait for it to end, or
          // both would hang.
          QMetaObject::invokeMethod(this, [this, name, entfernen, nr, gesamt] { fortschritt(name, entfernen, nr, gesamt); },
                                    Qt::BlockingQueuedConnection);
        },
        [lauf] { return lauf->abbruch.load(); });
  });
  // The thread object has no parent and deletes itself; auswerten merely forgets the pointer.
  connect(faden_, &QThread::finished, faden_, &QObject::deleteLater);
  // finished is emitted in the worker, but with the dialog as receiver auswerten is queued to the
  // dialog's thread.
  connect(faden_, &QThread::finished, this, &VeroeffentlichenDialog::auswerten);
  faden_->start();
}

void VeroeffentlichenDialog::fortschritt(const QString& pfad, bool entfernen, int nr, int gesamt) {
  Fortschritt->setRange(0, gesamt);
  // The report comes before the file is transferred, so the bar counts those done: file 3 of 10
  // shows 2 of 10.
  Fortschritt->setValue(nr - 1);
  // After a cancel the notice of abbrechen_oder_schliessen stays in place. Prefix and path go in
  // last and in one pass, so a "%1" within a file name is not taken for a placeholder.
  if (!lauf_->abbruch) melden(QString("[%1/%2] %3%4").arg(nr).arg(gesamt).arg(entfernen ? "entfernen: " : "senden: ", pfad));
  emit datei_begonnen(nr, gesamt);
}

// Puts the dialog back to idle before beendet is emitted, so that a slot may call starten again at
// once.
void VeroeffentlichenDialog::auswerten() {
  faden_ = nullptr;
  // Copied before lauf_ is released, since that may destroy the Lauf.
  const Veroeffentlichungsergebnis ergebnis = lauf_->ergebnis;
  lauf_.reset();
  sperren(false);
  const bool erfolg = ergebnis.fehler == Uebertragungsfehler::keiner;
  // A run that reported no file still has the busy range 0 to 0; the fixed range ends that and
  // shows a full bar for success, an empty one otherwise.
  Fortschritt->setRange(0, 1);
  Fortschritt->setValue(erfolg ? 1 : 0);
  QString text = QString::fromStdString(erfolg ? zusammenfassung(ergebnis) : ergebnis.meldung);
  // A failed run may already have changed the target: with 3 files sent and 1 removed, the summary
  // follows below the error message.
  if (!erfolg && ergebnis.gesendet + ergebnis.entfernt > 0)
    text += "\n" + QString::fromStdString(zusammenfassung(ergebnis));
  melden(text);
  emit beendet(erfolg);
}

// The cancel button stays enabled during a run; its caption names what abbrechen_oder_schliessen
// will do next.
void VeroeffentlichenDialog::sperren(bool laufend) {
  EditOrdner->setEnabled(!laufend);
  ButtonOrdner->setEnabled(!laufend);
  EditZiel->setEnabled(!laufend);
  EditPasswort->setEnabled(!laufend);
  ButtonStart->setEnabled(!laufend);
  ButtonAbbrechen->setText(laufend ? "Abbrechen" : "Schließen");
}

void VeroeffentlichenDialog::abbrechen_oder_schliessen() {
  if (faden_ == nullptr) {
    // The base class is named because the dialog's own reject leads back here and would recurse
    // without end.
    QDialog::reject();
    return;
  }
  // The dialog stays open until auswerten has run; after that, the same button closes it.
  lauf_->abbruch = true;
  melden("Wird abgebrochen...");
}

// Escape and the window's close button cancel a run first, as "Abbrechen" does.
void VeroeffentlichenDialog::reject() { abbrechen_oder_schliessen(); }
