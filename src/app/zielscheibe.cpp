#include "app/zielscheibe.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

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

namespace {

// Draws the target in the size a window asks for, when it asks, and keeps it:
// a start draws only the sizes its windows show.
class ZielscheibenEngine : public QIconEngine {
 public:
  void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
    maler->drawPixmap(rechteck, pixmap(rechteck.size(), modus, zustand));
  }
  QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
    const int kante = std::max(1, std::min(groesse.width(), groesse.height()));
    auto it = gemalt_.find(kante);
    if (it == gemalt_.end()) it = gemalt_.emplace(kante, QPixmap::fromImage(zielscheibe_malen(kante))).first;
    return it->second;
  }
  QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
    const int kante = std::max(1, std::min(groesse.width(), groesse.height()));
    return {kante, kante};
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  }
  QIconEngine* clone() const override { return new ZielscheibenEngine(*this); }
  QString key() const override { return QStringLiteral("zielscheibe"); }

 private:
  std::map<int, QPixmap> gemalt_;
};

}  // namespace

QIcon zielscheiben_icon() { return QIcon(new ZielscheibenEngine); }
