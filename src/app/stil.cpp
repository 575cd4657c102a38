#include "app/stil.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QStyleOptionComplex>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// Fusion's own distance between a group box's title line and its frame.
constexpr int rahmen_abstand = 3;

// An icon of the base style read when it is first drawn or measured. The menu
// bar asks for its overflow button's icon when it is built, although the
// button shows only when the menus do not fit.
class AufgeschobenesIcon : public QIconEngine {
 public:
  AufgeschobenesIcon(const QStyle* basis, QStyle::StandardPixmap art, Qt::LayoutDirection richtung)
      : basis_(basis), art_(art), richtung_(richtung) {}

  void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
    echt().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
  }
  QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
    return echt().pixmap(groesse, modus, zustand);
  }
  QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
    return echt().actualSize(groesse, modus, zustand);
  }
  QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override {
    return echt().availableSizes(modus, zustand);
  }
  // Asked before anything is drawn; the base style has an image for every
  // icon deferred here.
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new AufgeschobenesIcon(*this); }

 private:
  const QIcon& echt() {
    if (!gelesen_ && basis_ != nullptr) {
      QStyleOption option;
      option.direction = richtung_;
      icon_ = basis_->standardIcon(art_, &option, nullptr);
      gelesen_ = true;
    }
    return icon_;
  }

  QPointer<const QStyle> basis_;
  QStyle::StandardPixmap art_;
  Qt::LayoutDirection richtung_;
  QIcon icon_;
  bool gelesen_ = false;
};

}  // namespace

Stil::Stil(QStyle* basis) : QProxyStyle(basis) {}

// Drop-down lists open as a plain list below the box, so that the number of
// rows each list shows at once holds on every platform.
int Stil::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                    QStyleHintReturn* rueckgabe) const {
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
}

// The narrow drop-down button of the old lists: their texts were chosen for
// the room it leaves ("alle Jahrgangsklassen" in 129 pixels).
QRect Stil::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl teil,
                           const QWidget* widget) const {
  if (control == CC_ComboBox && option != nullptr &&
      (teil == SC_ComboBoxArrow || teil == SC_ComboBoxEditField)) {
    const QRect r = option->rect;
    constexpr int knopf = 16;
    const QRect pfeil(r.right() - 1 - knopf, r.top() + 1, knopf, r.height() - 2);
    const QRect feld(r.left() + 3, r.top() + 2, pfeil.left() - r.left() - 4, r.height() - 4);
    return visualRect(option->direction, r, teil == SC_ComboBoxArrow ? pfeil : feld);
  }
  return QProxyStyle::subControlRect(control, option, teil, widget);
}

// Fusion's group box frame, drawn as Fusion draws it, from its image read as
// the PNG it is.
void Stil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                         const QWidget* widget) const {
  if (element == PE_FrameGroupBox && option != nullptr && !gruppenrahmen().isNull()) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int oben = box != nullptr && !box->isCheckable() && box->title().isEmpty()
                         ? rahmen_abstand
                         : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                    option->fontMetrics.height()) +
                               rahmen_abstand;
    qDrawBorderPixmap(maler, option->rect.adjusted(0, oben, 0, 0), QMargins(6, 6, 6, 6), gruppenrahmen());
    return;
  }
  QProxyStyle::drawPrimitive(element, option, maler, widget);
}

QIcon Stil::standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const {
  if (art == SP_ToolBarHorizontalExtensionButton || art == SP_ToolBarVerticalExtensionButton) {
    Qt::LayoutDirection richtung = QApplication::layoutDirection();
    if (option != nullptr)
      richtung = option->direction;
    else if (widget != nullptr)
      richtung = widget->layoutDirection();
    return QIcon(new AufgeschobenesIcon(baseStyle(), art, richtung));
  }
  return QProxyStyle::standardIcon(art, option, widget);
}

const QPixmap& Stil::gruppenrahmen() const {
  if (!gruppenrahmen_gelesen_) {
    QImageReader leser(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    leser.setAutoDetectImageFormat(false);
    gruppenrahmen_ = QPixmap::fromImage(leser.read());
    gruppenrahmen_gelesen_ = true;
  }
  return gruppenrahmen_;
}
