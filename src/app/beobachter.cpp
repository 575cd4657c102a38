#include "app/beobachter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "data/text_feld.h"
#include "format/programmstart.h"
#include "module/modul_laden.h"
#include "module/netz_modul.h"
#include "net/bedingter_download.h"

namespace {

constexpr int vorgabe_intervall_ms = 30 * 60 * 1000;
constexpr qint64 meldepause_ms = 60 * 60 * 1000;
constexpr int nachhol_ms = 250;

// The dialog's controls, which a check in the background does not have.
class Stumm : public Textanzeige, public Fortschrittsbalken {
 public:
  void text_setzen(const std::string&) override {}
  void sichtbar_setzen(bool) override {}
  void maximum_setzen(int) override {}
  void position_setzen(int) override {}
};

std::string dateipfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

// The file the conditions are built from: its modification time is the
// server's Last-Modified, its text the address, and beside it the entity tag
// and the body's SHA-256 (bedingter_download.h).
QString stand_datei() { return QDir(Beobachter::stand_ordner()).filePath("stand"); }

QString adresse_des_stands() {
  QFile datei(stand_datei());
  if (!datei.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(datei.readAll());
  return text.startsWith("Adresse: ") ? text.mid(9).trimmed() : QString();
}

}  // namespace

Beobachter::Beobachter(TavWinDaten& liga, Anschluss anschluss, QObject* eltern)
    : QObject(eltern), liga_(liga), anschluss_(std::move(anschluss)) {
  bool gelesen = false;
  const int ms = qEnvironmentVariableIntValue("RWK_BEOBACHTEN_MS", &gelesen);
  intervall_setzen(gelesen && ms > 0 ? ms : vorgabe_intervall_ms);
  connect(&takt_, &QTimer::timeout, this, &Beobachter::pruefen);
  nachholen_.setSingleShot(true);
  nachholen_.setInterval(nachhol_ms);
  connect(&nachholen_, &QTimer::timeout, this, [this] { ergebnis_wartet_ ? uebergeben() : pruefen(); });
  stumm_text_ = std::make_unique<Stumm>();
  stumm_balken_ = std::make_unique<Stumm>();
}

Beobachter::~Beobachter() = default;

// One folder per start folder: two windows on different folders each load
// what is new for their own league.
QString Beobachter::stand_ordner() {
  const QByteArray schluessel =
      QCryptographicHash::hash(QByteArray::fromStdString(startverzeichnis), QCryptographicHash::Sha256).toHex().left(16);
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath("rwk-ergebnisse/beobachtet/" + QString::fromLatin1(schluessel));
}

void Beobachter::intervall_setzen(int ms) { takt_.setInterval(ms); }

void Beobachter::starten() {
  takt_.start();
  QTimer::singleShot(0, this, &Beobachter::pruefen);
}

void Beobachter::anhalten() {
  takt_.stop();
  nachholen_.stop();
  ergebnis_wartet_ = false;
  // The steps are ended, not destroyed: a HEAD may still be waiting in them.
  if (schritte_ && schritte_->zustand() != DownloadSchritte::Zustand::geschlossen) schritte_->abbrechen();
}

void Beobachter::pruefen() {
  if (!takt_.isActive() || schritte_ || ergebnis_wartet_) return;
  if (anschluss_.beschaeftigt()) {
    nachholen_.start();
    return;
  }
  adresse_ = nach_utf8(feld_text(liga_.einstellungen.download_url));
  if (adresse_.empty()) return fehler("Keine Download-Adresse eingestellt.");
  QString grund;
  if (!client_bereitstellen(grund)) return fehler(grund);
  if (!QDir().mkpath(stand_ordner())) return fehler("Der Ordner " + stand_ordner() + " kann nicht angelegt werden.");
  // What was kept for another address says nothing about this one.
  if (adresse_des_stands() != QString::fromStdString(adresse_)) {
    QFile::remove(stand_datei());
    QFile::remove(QString::fromStdString(herkunft_pfad(dateipfad(stand_datei()))));
  }

  vorher_ = std::make_unique<TavWinDaten>(liga_);
  neu_ = std::make_unique<TavWinDaten>(liga_);
  meldung_.clear();
  schritte_ = std::make_unique<DownloadSchritte>(
      *client_, DownloadBedienelemente{stumm_text_.get(), stumm_balken_.get(), stumm_text_.get(), this}, *neu_);
  schritte_->temp_verzeichnis_setzen(dateipfad(stand_ordner()));
  schritte_->nur_wenn_geaendert(dateipfad(stand_datei()));
  schritte_->anzeigen();
}

// Qt Network is loaded with the first check, as with the first download.
bool Beobachter::client_bereitstellen(QString& fehler) {
  if (client_ != nullptr) return true;
  std::string text;
  const auto erzeugen = modul_funktion<HttpClientErzeugen>(netz_modul, http_client_erzeugen_name, text);
  if (erzeugen == nullptr) {
    fehler = QString::fromStdString(text);
    return false;
  }
  client_ = erzeugen(this);
  return true;
}

// Runs from the event loop after the steps have ended, never inside them.
void Beobachter::abschliessen() {
  if (!schritte_) return;
  const std::unique_ptr<DownloadSchritte> schritte = std::move(schritte_);
  if (!takt_.isActive()) return;  // stopped meanwhile: whatever came is dropped
  const DownloadErgebnis ergebnis = schritte->zustand() == DownloadSchritte::Zustand::wartet
                                        ? DownloadErgebnis::abgebrochen
                                        : schritte->download_ergebnis();
  if (ergebnis == DownloadErgebnis::unveraendert) return;
  if (ergebnis != DownloadErgebnis::geladen) {
    const std::string grund = !schritte->fehlergrund().empty() ? schritte->fehlergrund() : meldung_;
    // Our own cancel, and started again before it ended: that start's check is due now.
    if (grund.empty()) return QTimer::singleShot(0, this, &Beobachter::pruefen);
    return fehler(QString::fromStdString(adresse_ + ": " + grund));
  }
  herkunft_ = schritte->herkunft();
  zuletzt_geaendert_ = schritte->zuletzt_geaendert();
  ergebnis_wartet_ = true;
  uebergeben();
}

// The league a check loaded is shown once no dialog is open and no print runs.
void Beobachter::uebergeben() {
  if (anschluss_.beschaeftigt()) {
    nachholen_.start();
    return;
  }
  ergebnis_wartet_ = false;
  const std::unique_ptr<TavWinDaten> neu = std::move(neu_);
  const std::unique_ptr<TavWinDaten> vorher = std::move(vorher_);
  switch (anschluss_.uebernehmen(*neu, *vorher)) {
    case Uebernahme::veraltet:
      nachholen_.start();  // nothing is kept, so the next check fetches the file again
      return;
    case Uebernahme::gleich:
    case Uebernahme::uebernommen:
      stand_merken();
      return;
  }
}

void Beobachter::stand_merken() {
  const QString pfad = stand_datei();
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly) || datei.write("Adresse: " + QByteArray::fromStdString(adresse_) + "\n") < 0 ||
      !datei.commit())
    return fehler("Der Stand der Prüfung kann nicht gespeichert werden: " + pfad);
  std::string grund;
  if (!herkunft_schreiben(dateipfad(pfad), herkunft_, &grund)) return fehler(QString::fromStdString(grund));
  if (!zuletzt_geaendert_.empty()) aenderungszeit_setzen(dateipfad(pfad), zuletzt_geaendert_);
}

void Beobachter::fehler(const QString& grund) {
  if (letzte_meldung_.isValid() && letzte_meldung_.elapsed() < meldepause_ms) return;
  letzte_meldung_.start();
  anschluss_.melden("Automatische Prüfung nicht möglich: " + grund);
}

void Beobachter::fehler_melden(const std::string& text, const std::string&) { meldung_ = text; }

void Beobachter::schliessen() { QMetaObject::invokeMethod(this, &Beobachter::abschliessen, Qt::QueuedConnection); }

void Beobachter::schliessen_anfordern() { schliessen(); }

// The dialog would wait for "&Abbrechen"; a check just ends.
void Beobachter::warten(const std::string& grund) {
  meldung_ = grund;
  schliessen();
}
