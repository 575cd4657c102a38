// What every Qt module exports besides its services: for `rwk`, where Qt's
// warnings go.
#include <QString>
#include <QtGlobal>
#include <iostream>

#include "module/modul.h"

namespace {

bool meldungen_zeigen = false;

// Qt's warnings (fonts, platform plugins) never reach a terminal or a cron
// mail unless the user asks for them with --verbose.
void qt_meldung(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (meldungen_zeigen) std::cerr << "rwk: Qt: " << text.toStdString() << "\n";
}

}  // namespace

RWK_MODUL_EINTRAG void rwk_qt_meldungen_lenken(bool zeigen) {
  meldungen_zeigen = zeigen;
  qInstallMessageHandler(qt_meldung);
}
