#pragma once
// The windows' style: Fusion, with the drop-down lists of the old program and
// without waking Qt's image plugins at start. Fusion reads the images of the
// group box frame and of the menu bar's overflow button with format detection,
// which loads every image plugin (SVG, GIF, ICO, JPEG) and their libraries
// into a program that shows none of those formats.

#include <QPixmap>
#include <QProxyStyle>

class Stil : public QProxyStyle {
 public:
  explicit Stil(QStyle* basis);

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* rueckgabe) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl teil,
                       const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override;

 private:
  const QPixmap& gruppenrahmen() const;

  mutable QPixmap gruppenrahmen_;
  mutable bool gruppenrahmen_gelesen_ = false;
};
