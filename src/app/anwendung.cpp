#include "app/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QStyleFactory>
#include <QTranslator>

#include "app/schriften.h"
#include "app/zielscheibe.h"

namespace {
// Drop-down lists open as a plain list below the box, so that the number of
// rows each list shows at once holds on every platform.
class Stil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* rueckgabe) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
  }

  // The narrow drop-down button of the old lists: their texts were chosen for
  // the room it leaves ("alle Jahrgangsklassen" in 129 pixels).
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl teil,
                       const QWidget* widget) const override {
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
};
}  // namespace

void anwendung_einrichten(QApplication& app) {
  QApplication::setApplicationName("Rundenwettkampf-Ergebnisse");
  QGuiApplication::setDesktopFileName("io.github.rwk_ergebnisse.RwkErgebnisse");
  QApplication::setStyle(new Stil(QStyleFactory::create("Fusion")));
  QApplication::setFont(schrift_fenster());
  QApplication::setWindowIcon(zielscheiben_icon());

  // The standard dialogs (files, printer, overwrite question) speak German too.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* qt_texte = new QTranslator(&app);
  if (qt_texte->load(QLocale(QLocale::German), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qt_texte);
}
