#pragma once
// A canvas that writes the page layouts as plain SVG text, for the web pages
// of an export: no platform, no fonts needed to draw. Texts carry the font's
// name with generic fall-backs; lines of one pen width share one path.
// Further pages are stacked below the first.

#include <string>

#include "print/leinwand.h"

class SvgLeinwand : public Leinwand {
 public:
  // The page in device pixels at `dpi` pixels per inch (font sizes are points).
  SvgLeinwand(int breite, int hoehe, int dpi);

  int seitenbreite() const override { return breite_; }
  int seitenhoehe() const override { return hoehe_; }
  void schriftart_setzen(const std::string& name) override { schriftart_ = name; }
  void schriftgroesse_setzen(int punkte) override { punkte_ = punkte; }
  void fett_setzen(bool fett) override { fett_ = fett; }
  void stiftbreite_setzen(int pixel) override;
  void farbe_setzen(unsigned farbe) override;
  void strich_setzen(Strich strich) override;
  void text(int x, int y, const std::string& text) override;
  void linie(int x1, int y1, int x2, int y2) override;
  void druck_beginnen() override;
  void neue_seite() override;
  void druck_beenden() override;

  // The document; complete once the job has ended. `titel` becomes its <title>.
  std::string svg(const std::string& titel) const;

 private:
  void pfad_schliessen();
  std::string farbe_text() const;

  int breite_, hoehe_, dpi_;
  std::string schriftart_ = "Times New Roman";
  int punkte_ = 10;
  bool fett_ = false;
  int stift_ = 1;
  unsigned farbe_ = 0;
  Strich strich_ = Strich::durchgehend;
  int seiten_ = 0;
  std::string inhalt_;
  std::string pfad_;  // the open path of the current pen
};
