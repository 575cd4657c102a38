#pragma once
// The printer canvas on a Qt paint device: QPrinter in the desktop program,
// QPdfWriter for `rwk print --pdf`, an image on screen, an SVG file. One
// painter per job; a device without pages keeps drawing on its one page.

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>

#include "print/leinwand.h"

class QIODevice;
class QPdfWriter;

class QtLeinwand : public Leinwand {
 public:
  explicit QtLeinwand(QPaintDevice& geraet);

  int seitenbreite() const override;
  int seitenhoehe() const override;
  void schriftart_setzen(const std::string& name) override;
  void schriftgroesse_setzen(int punkte) override;
  void fett_setzen(bool fett) override;
  void stiftbreite_setzen(int pixel) override;
  void farbe_setzen(unsigned farbe) override;
  void strich_setzen(Strich strich) override;
  void text(int x, int y, const std::string& text) override;
  void linie(int x1, int y1, int x2, int y2) override;
  void druck_beginnen() override;
  void neue_seite() override;
  void druck_beenden() override;

  // False when the device could not be opened (a file that cannot be
  // created, a printer that refuses the job).
  bool fehlerfrei() const { return fehlerfrei_; }

 private:
  void einstellen();

  QPaintDevice& geraet_;
  QPainter maler_;
  QFont schrift_;
  int stift_ = 1;
  unsigned farbe_ = 0;
  Strich strich_ = Strich::durchgehend;
  bool fehlerfrei_ = true;
};

// The font for a family name of the page layouts. The layouts name a
// Windows font; where it is missing a metric-compatible one takes its place
// ("Times New Roman" -> "Liberation Serif"), so texts keep their widths.
QFont druckschrift(const std::string& name);

// A4 PDF writer at 600 dpi with 5 mm margins, the printable area of a
// typical printer: 4724 x 6780 device pixels.
std::unique_ptr<QPdfWriter> a4_pdf_schreiber(const QString& pfad);
// The same into an open device, whose write errors the caller can see.
std::unique_ptr<QPdfWriter> a4_pdf_schreiber(QIODevice* geraet);
