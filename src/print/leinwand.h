#pragma once
// The printer canvas the page layouts draw on. The desktop program paints on
// the chosen printer, `rwk print --pdf` on an A4 PDF file, `rwk print --ops`
// and the tests on a recorder. Texts are UTF-8.

#include <string>

class Leinwand {
 public:
  virtual ~Leinwand() = default;

  // The printable area in device pixels; the origin is its top left corner,
  // x grows to the right, y downwards.
  virtual int seitenbreite() const = 0;
  virtual int seitenhoehe() const = 0;

  // Font settings persist until changed, across pages and jobs. Sizes are
  // points at the device's resolution.
  virtual void schriftart_setzen(const std::string& name) = 0;
  virtual void schriftgroesse_setzen(int punkte) = 0;
  virtual void fett_setzen(bool fett) = 0;
  // Width of the pen for lines, in device pixels.
  virtual void stiftbreite_setzen(int pixel) = 0;
  // Colour of lines and texts from now on, 0xRRGGBB; black at the start of a
  // job. A canvas that only records positions may ignore it.
  virtual void farbe_setzen(unsigned farbe) { (void)farbe; }
  // Pattern of lines from now on; solid at the start of a job.
  enum class Strich { durchgehend, gestrichelt, gepunktet };
  virtual void strich_setzen(Strich strich) { (void)strich; }

  // A text in the current font, its top left corner at (x, y).
  virtual void text(int x, int y, const std::string& text) = 0;
  // A straight line with the current pen.
  virtual void linie(int x1, int y1, int x2, int y2) = 0;

  // The job begins on its first page; neue_seite() starts the next one.
  virtual void druck_beginnen() = 0;
  virtual void neue_seite() = 0;
  virtual void druck_beenden() = 0;
};
