// Floor of the start benchmarks: an empty Qt main window of the given size,
// shown, then idle in its message loop until the measuring script stops it.
// With a text, the window shows that one line in a label: the least a window
// with text costs, font set-up and the glyphs of that line included.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow fenster;
  const int breite = argc > 2 ? std::atoi(argv[1]) : 629;
  const int hoehe = argc > 2 ? std::atoi(argv[2]) : 493;
  fenster.setFixedSize(breite, hoehe);
  if (argc > 3) fenster.setCentralWidget(new QLabel(QString::fromUtf8(argv[3])));
  fenster.show();
  return QApplication::exec();
}
