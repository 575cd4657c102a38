/*
 * Stretches registered widgets whenever the parent is resized, always computing from the geometry
 * stored at registration, so repeated resizes add up no rounding or drift.
 */
#include "app/mitwachsen.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

Mitwachsen::Mitwachsen(QWidget* eltern, QSize grundgroesse) : Mitwachsen(eltern, eltern, grundgroesse) {}

Mitwachsen::Mitwachsen(QWidget* eltern, QWidget* bezug, QSize grundgroesse)
    : QObject(eltern), eltern_(eltern), bezug_(bezug), grund_(grundgroesse) {
  eltern->installEventFilter(this);
}

void Mitwachsen::in_der_breite(QWidget* w) {
  // The current geometry becomes the base, so register a widget only once it stands at its
  // laid-out place.
  eintraege_.push_back({w, w->geometry(), false, -1});
  anpassen(eintraege_.back());
}

void Mitwachsen::in_breite_und_hoehe(QWidget* w) {
  eintraege_.push_back({w, w->geometry(), true, -1});
  anpassen(eintraege_.back());
}

void Mitwachsen::mit_rand_unten(QWidget* w, int rand) {
  eintraege_.push_back({w, w->geometry(), true, rand});
  anpassen(eintraege_.back());
}

void Mitwachsen::anpassen(const Eintrag& e) const {
  QRect r = e.grund;
  // Laid out for 600, now 700 wide: 100 is added. Below 600 nothing is taken away.
  r.setWidth(e.grund.width() + std::max(0, bezug_->width() - grund_.width()));
  if (e.rand >= 0)
    r.setHeight(std::max(1, eltern_->height() - e.grund.top() - e.rand));
  else if (e.hoehe)
    r.setHeight(e.grund.height() + std::max(0, bezug_->height() - grund_.height()));
  if (r != e.w->geometry()) e.w->setGeometry(r);
}

bool Mitwachsen::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == eltern_ && ereignis->type() == QEvent::Resize)
    for (const Eintrag& e : eintraege_) anpassen(e);
  // False lets the parent handle the event as well.
  return false;
}
