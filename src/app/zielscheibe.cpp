#include "app/zielscheibe.h"

#include <QPainter>
#include <QPixmap>

QImage zielscheibe_malen(int kante) {
  QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, kante > 16);
  const QPointF mitte(kante / 2.0, kante / 2.0);
  const double r = kante / 2.0 - 0.5;
  const double strich = kante <= 64 ? 1.0 : kante / 64.0;

  // White disc with its outer ring.
  p.setPen(QPen(Qt::black, strich));
  p.setBrush(Qt::white);
  p.drawEllipse(mitte, r, r);

  // Inner rings, evenly spaced towards the black centre.
  p.setBrush(Qt::NoBrush);
  constexpr int ringe = 4;
  for (int i = 1; i <= ringe; ++i) {
    const double ri = r * (1.0 - i * 0.16);
    p.drawEllipse(mitte, ri, ri);
  }
  p.setBrush(Qt::black);
  const double zentrum = r * 0.28;
  p.drawEllipse(mitte, zentrum, zentrum);
  // The ten ring, white inside the black centre.
  p.setPen(QPen(Qt::white, strich));
  p.setBrush(Qt::NoBrush);
  if (kante >= 32) p.drawEllipse(mitte, zentrum * 0.45, zentrum * 0.45);
  return bild;
}

QIcon zielscheiben_icon() {
  QIcon icon;
  for (int kante : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(zielscheibe_malen(kante)));
  return icon;
}
