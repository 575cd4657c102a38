/*
 * Sets the application's names, style, font, icon and German default locale in one place, before
 * windows are built that take these over.
 */
#include "app/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "app/schriften.h"
#include "app/stil.h"
#include "app/zielscheibe.h"

void anwendung_einrichten(QApplication& app) {
  QApplication::setApplicationName("Rundenwettkampf-Ergebnisse");
  QGuiApplication::setDesktopFileName("io.github.rwk_ergebnisse.RwkErgebnisse");
  QApplication::setStyle(new Stil(QStyleFactory::create("Fusion")));
  QApplication::setFont(schrift_fenster());
  QApplication::setWindowIcon(zielscheiben_icon());

  // The standard dialogs (files, printer, overwrite question) speak German too.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Owned by the application and so alive as long as it is; if the qtbase catalogue fails to load,
  // Qt's built-in texts stay.
  auto* qt_texte = new QTranslator(&app);
  if (qt_texte->load(QLocale(QLocale::German), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qt_texte);
}
