#include "app/schriften.h"

#include <QFontDatabase>

QString erste_vorhandene_familie(const QStringList& familien) {
  const QStringList vorhanden = QFontDatabase::families();
  for (const QString& familie : familien) {
    if (vorhanden.contains(familie, Qt::CaseInsensitive)) return familie;
  }
  return familien.isEmpty() ? QString() : familien.back();
}

namespace {
QFont schrift(const QStringList& familien, QFont::StyleHint art, int pixel, bool fett = false) {
  QFont f(erste_vorhandene_familie(familien));
  f.setStyleHint(art);
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}
}  // namespace

// The old bitmap sans runs about five percent narrower than Liberation Sans
// at the same height; narrowed by that much, every label, column head and
// hand-broken help line keeps to the width it was laid out for.
QFont schrift_fenster() {
  QFont f = schrift({"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"},
                    QFont::SansSerif, 11);
  if (f.family().compare("MS Sans Serif", Qt::CaseInsensitive) != 0) f.setStretch(95);
  return f;
}

QFont schrift_kontaktzeile() {
  return schrift({"Gungsuh", "Liberation Serif", "Tinos", "DejaVu Serif", "Serif"}, QFont::Serif,
                 11);
}

QFont schrift_tagline() {
  return schrift({"MS Serif", "Liberation Serif", "Tinos", "DejaVu Serif", "Serif"}, QFont::Serif,
                 19, true);
}
