/*
 * Turns the command line into an Aufruf and opens a handed-over file in the main window. Parsing
 * prints nothing and ends nothing: the outcome lies in the returned value, and the caller acts on
 * it.
 */
#include "app/aufruf.h"

#include <QCommandLineParser>
#include <QTimer>

#include "app/hauptfenster.h"

Aufruf aufruf_lesen(const QStringList& argumente) {
  QCommandLineParser parser;
  const QCommandLineOption hilfe(QStringList{"h", "help"});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(hilfe);
  parser.addOption(version);
  parser.addPositionalArgument("DATEI", "Ergebnisdatei");

  Aufruf aufruf;
  if (!parser.parse(argumente)) {
    aufruf.art = Aufruf::Art::fehler;
    const QStringList unbekannt = parser.unknownOptionNames();
    // An error without an unknown name is, for example, a value given to a plain switch, as in
    // --version=1.
    aufruf.fehler = unbekannt.isEmpty() ? "Falscher Aufruf: " + parser.errorText()
                                        : "Unbekannte Option: " + unbekannt.front();
    return aufruf;
  }
  // Help wins over version, and both come before the file count, so "--help a b" shows the help
  // and is no error.
  if (parser.isSet(hilfe)) {
    aufruf.art = Aufruf::Art::hilfe;
    return aufruf;
  }
  if (parser.isSet(version)) {
    aufruf.art = Aufruf::Art::version;
    return aufruf;
  }
  const QStringList dateien = parser.positionalArguments();
  if (dateien.size() > 1) {
    aufruf.art = Aufruf::Art::fehler;
    aufruf.fehler = "Nur eine Datei angeben, nicht " + QString::number(dateien.size());
    return aufruf;
  }
  if (!dateien.isEmpty()) aufruf.datei = dateien.front();
  return aufruf;
}

QString aufruf_hilfe() {
  return "Aufruf: rwk-ergebnisse [OPTIONEN] [DATEI]\n"
         "\n"
         "Zeigt die Ergebnisse eines Rundenwettkampfs und druckt sie. Eine angegebene DATEI\n"
         "(.lgd) wird nach dem Start geöffnet wie mit \"Öffnen\".\n"
         "\n"
         "Optionen:\n"
         "  -h, --help   diese Hilfe zeigen und beenden\n"
         "  --version    Version zeigen und beenden\n"
         "  --           beendet die Optionen; was folgt, ist die DATEI\n"
         "\n"
         "Exit-Codes: 0 beendet, 1 keine Anzeige erreichbar, 2 falscher Aufruf.\n"
         "Ohne Anzeige zeigt und druckt rwk dieselben Ergebnisse (rwk --help).\n";
}

void uebergebene_datei_oeffnen(TForm1& fenster, const QString& pfad) {
  // The zero timer fires from the event loop. With the window as its context the call is dropped
  // if the window dies first, so the captured reference stays valid; the path is captured by copy.
  QTimer::singleShot(0, &fenster, [&fenster, pfad] { fenster.datei_oeffnen(pfad); });
}
