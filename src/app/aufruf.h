#pragma once
// The command line of the desktop program: the file a file manager or the
// user hands over, --help and --version. Without an argument the program
// starts as it always did.

#include <QString>
#include <QStringList>

class TForm1;

struct Aufruf {
  enum class Art { starten, hilfe, version, fehler };
  Art art = Art::starten;
  QString datei;   // to open after start-up; empty for none
  QString fehler;  // German, for Art::fehler
};

// Reads the arguments (the program's name first).
Aufruf aufruf_lesen(const QStringList& argumente);

// The German help text of `rwk-ergebnisse --help`.
QString aufruf_hilfe();

// Opens the handed-over file as "Öffnen" does after its dialog, once the
// message loop runs, so that a message box has its window behind it.
void uebergebene_datei_oeffnen(TForm1& fenster, const QString& pfad);
