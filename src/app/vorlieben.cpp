/*
 * Reads and writes single values of the settings file. Each access makes its own QSettings, which
 * lives for one statement and writes a changed value out when it is destroyed. Nothing is cached
 * here, so a reader sees what was stored last.
 */
#include "app/vorlieben.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace {

// ~/.config/rwk-ergebnisse/rwk-ergebnisse.conf; made when first needed, so
// that a start reads no file it does not use.
std::unique_ptr<QSettings> einstellungen() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "rwk-ergebnisse", "rwk-ergebnisse");
}

const char* schluessel(Ordnerart art) {
  switch (art) {
    case Ordnerart::oeffnen: return "ordner/oeffnen";
    case Ordnerart::speichern: return "ordner/speichern";
    case Ordnerart::exportieren: return "ordner/exportieren";
    case Ordnerart::drucken: break;
  }
  // Stands after the switch so that every path returns; a new Ordnerart without a case would share
  // the printing folder.
  return "ordner/drucken";
}

}  // namespace

QString letzter_ordner(Ordnerart art, const QString& vorgabe) {
  const QString ordner = einstellungen()->value(schluessel(art)).toString();
  return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : vorgabe;
}

void ordner_merken(Ordnerart art, const QString& datei_oder_ordner) {
  const QFileInfo info(datei_oder_ordner);
  // A file not yet written is no directory, so its parent is taken: "/home/a/neu.pdf" gives
  // "/home/a".
  const QString ordner = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
  einstellungen()->setValue(schluessel(art), QDir::cleanPath(ordner));
}

QString veroeffentlichungsziel() { return einstellungen()->value("veroeffentlichen/ziel").toString(); }

void veroeffentlichungsziel_merken(const QString& ziel) { einstellungen()->setValue("veroeffentlichen/ziel", ziel); }

QByteArray fensterlage() { return einstellungen()->value("fenster/lage").toByteArray(); }

void fensterlage_merken(const QByteArray& lage) { einstellungen()->setValue("fenster/lage", lage); }

// Off until the user has chosen otherwise.
bool beobachten() { return einstellungen()->value("download/beobachten", false).toBool(); }

void beobachten_merken(bool an) { einstellungen()->setValue("download/beobachten", an); }
