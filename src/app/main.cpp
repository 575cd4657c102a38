// Entry point of the desktop program; the window arrives with the GUI work.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Rundenwettkampf-Ergebnisse");
  QMessageBox::information(nullptr, "Meldung", "Das Programmfenster ist noch im Bau.");
  return 0;
}
