// "Automatisch nach neuen Ergebnissen sehen": the watcher of the download
// address, and how a league it brings is shown and announced.
#include "app/hauptfenster.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "app/benachrichtigung.h"
#include "app/vorlieben.h"
#include "data/text_feld.h"
#include "verlauf/verlauf.h"

QString TForm1::neue_ergebnisse_text(const TavWinDaten& liga) {
  int runde = 0;
  const int disziplinen = std::clamp<int>(liga.kopfdaten.anz_disziplinen, 1, anzahl_disziplinen);
  for (int d = 0; d < disziplinen; ++d) runde = std::max(runde, letzte_runde(liga, d));
  const QString name = QString::fromStdString(feld_utf8(liga.kopfdaten.bezeichnung)).trimmed();
  return QString("Neue Ergebnisse: %1, Wettkampf Nr. %2").arg(name).arg(runde);
}

bool TForm1::beschaeftigt() const {
  return befehl_mit_dialog_ > 0 || QApplication::activeModalWidget() != nullptr ||
         QApplication::activePopupWidget() != nullptr;
}

void TForm1::Beobachten1Click(bool an) {
  beobachten_merken(an);
  if (an)
    beobachter_bereitstellen().starten();
  else if (beobachter_ != nullptr)
    beobachter_->anhalten();
}

Beobachter& TForm1::beobachter_bereitstellen() {
  if (beobachter_ != nullptr) return *beobachter_;
  Beobachter::Anschluss anschluss;
  anschluss.beschaeftigt = [this] { return beschaeftigt(); };
  anschluss.uebernehmen = [this](TavWinDaten& neu, const TavWinDaten& vorher) {
    return beobachtet_uebernehmen(neu, vorher);
  };
  anschluss.melden = [this](const QString& text) { statuszeile_setzen(text); };
  beobachter_ = new Beobachter(tav_win_daten, std::move(anschluss), this);
  return *beobachter_;
}

// As a download through F2 shows it, without the box that waits for OK.
Uebernahme TForm1::beobachtet_uebernehmen(TavWinDaten& neu, const TavWinDaten& vorher) {
  if (!(tav_win_daten == vorher)) return Uebernahme::veraltet;
  if (neu == vorher) return Uebernahme::gleich;
  download_vorher_ = std::make_unique<TavWinDaten>(tav_win_daten);
  tav_win_daten = std::move(neu);
  geladenes_zeigen();
  download_vorher_.reset();

  const QString text = neue_ergebnisse_text(tav_win_daten);
  statuszeile_setzen(text);
  if (benachrichtigung_ == nullptr) {
    // The dialog opens from the event loop, not inside the bus's signal.
    benachrichtigung_ = new Benachrichtigung(
        [this] {
          QTimer::singleShot(0, this, [this] {
            if (beschaeftigt()) return;
            raise();
            activateWindow();
            WasIstNeu1Click();
          });
        },
        this);
  }
  benachrichtigung_->senden(text);
  return Uebernahme::uebernommen;
}
