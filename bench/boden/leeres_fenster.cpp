// Floor of the start benchmarks: an empty Qt main window of the given size,
// shown, then idle in its message loop until the measuring script stops it.
#include <QApplication>
#include <QMainWindow>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow fenster;
  const int breite = argc > 2 ? std::atoi(argv[1]) : 629;
  const int hoehe = argc > 2 ? std::atoi(argv[2]) : 493;
  fenster.setFixedSize(breite, hoehe);
  fenster.show();
  return QApplication::exec();
}
