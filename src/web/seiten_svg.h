#pragma once
// A canvas that writes each page of a printout as an SVG document of its own,
// so that the browser can print one page per sheet. The pages are drawn by
// SvgLeinwand; the font settings carry over from page to page as on a printer.

#include <memory>
#include <string>
#include <vector>

#include "print/leinwand.h"
#include "print/svg_leinwand.h"

class SeitenSvg : public Leinwand {
 public:
  SeitenSvg(int breite, int hoehe, int dpi) : breite_(breite), hoehe_(hoehe), dpi_(dpi) {}

  int seitenbreite() const override { return breite_; }
  int seitenhoehe() const override { return hoehe_; }
  void schriftart_setzen(const std::string& name) override;
  void schriftgroesse_setzen(int punkte) override;
  void fett_setzen(bool fett) override;
  void stiftbreite_setzen(int pixel) override;
  void text(int x, int y, const std::string& text) override;
  void linie(int x1, int y1, int x2, int y2) override;
  void druck_beginnen() override;
  void neue_seite() override;
  void druck_beenden() override;

  // The pages drawn so far, each a whole SVG document titled `titel`.
  std::vector<std::string> seiten(const std::string& titel) const;

 private:
  SvgLeinwand& aktuelle();
  void seite_anfangen();

  int breite_, hoehe_, dpi_;
  std::string schriftart_ = "Times New Roman";
  int punkte_ = 10;
  bool fett_ = false;
  int stift_ = 1;
  std::vector<std::unique_ptr<SvgLeinwand>> seiten_;
};
