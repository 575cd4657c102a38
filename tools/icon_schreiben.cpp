// Writes the target icon as PNG files for the desktop entry:
// rwk_icon ZIELORDNER GROESSE... gives ZIELORDNER/GROESSE/rwk-ergebnisse.png.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "app/zielscheibe.h"

// Draws and saves one icon per size in argument order, stopping at the first failure, so earlier
// files stay; returns 2 for bad arguments, 1 for a failed write.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Aufruf: rwk_icon ZIELORDNER GROESSE...\n");
    return 2;
  }
  const QString ordner = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int kante = std::atoi(argv[i]);
    // atoi yields 0 for text without leading digits, so the lower bound rejects "abc" as well.
    if (kante < 8 || kante > 1024) {
      std::fprintf(stderr, "Ungültige Größe: %s\n", argv[i]);
      return 2;
    }
    const QString unterordner = ordner + '/' + QString::number(kante);
    // save creates no folders, so the size's folder must exist first.
    QDir().mkpath(unterordner);
    if (!zielscheibe_malen(kante).save(unterordner + "/rwk-ergebnisse.png")) {
      std::fprintf(stderr, "Kann %s nicht schreiben.\n", qPrintable(unterordner));
      return 1;
    }
  }
  return 0;
}
