// Entry point of the desktop program: restores the last run's data and
// settings, creates the windows once and runs the message loop. Closing the
// main window writes the state file back (TForm1::FormClose).
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/anwendung.h"
#include "app/fenster.h"
#include "data/programmstart.h"

int main(int argc, char** argv) {
  // Before the application object exists: the state file by its bare name in
  // the current directory, or the default settings.
  programmstart();

  QApplication app(argc, argv);
  anwendung_einrichten(app);
  try {
    Fenster fenster;
    fenster.Form1.show();
    QApplication::exec();
  } catch (const std::exception& fehler) {
    QMessageBox::critical(nullptr, "Fehler", QString::fromLocal8Bit(fehler.what()));
  }
  return 0;
}
