/*
 * Builds one SVG document from canvas calls. A text goes into inhalt_ at once with the current
 * font and colour, while lines gather in pfad_ until the pen, colour, pattern or page changes or
 * the job ends; pfad_schliessen() then writes them as one path element. Pages share one coordinate
 * system, each shifted down by the height of those before it. After druck_beenden() the document
 * is read with svg().
 */
#include "print/svg_leinwand.h"
#include "print/xml_text.h"

#include <algorithm>

namespace {

// Generic families after the layouts' fonts, so any browser finds one of the kind.
std::string schriftfamilie(const std::string& name) {
  std::string aus = "'";
  // These characters could end the quoted name or the attribute it stands in, or break the markup,
  // so they are dropped.
  for (const char c : name)
    if (c != '\'' && c != '"' && c != '<' && c != '>' && c != '&') aus += c;
  aus += "', ";
  const bool serif = name.find("Times") != std::string::npos || name.find("Serif") != std::string::npos;
  aus += serif ? "'Liberation Serif', serif" : "'Liberation Sans', sans-serif";
  return aus;
}

}  // namespace

SvgLeinwand::SvgLeinwand(int breite, int hoehe, int dpi)
    : breite_(std::max(breite, 1)), hoehe_(std::max(hoehe, 1)), dpi_(std::max(dpi, 1)) {}

void SvgLeinwand::stiftbreite_setzen(int pixel) {
  if (pixel == stift_) return;
  // The open path is written with the pen in force at that moment, so it must be closed before
  // stift_ changes.
  pfad_schliessen();
  stift_ = pixel;
}

void SvgLeinwand::farbe_setzen(unsigned farbe) {
  if (farbe == farbe_) return;
  pfad_schliessen();
  farbe_ = farbe;
}

void SvgLeinwand::strich_setzen(Strich strich) {
  if (strich == strich_) return;
  pfad_schliessen();
  strich_ = strich;
}

std::string SvgLeinwand::farbe_text() const {
  if (farbe_ == 0) return "#000";
  static const char ziffern[] = "0123456789abcdef";
  std::string aus = "#";
  // Takes four bits at a time from the top: 0xff8000 becomes #ff8000.
  for (int stelle = 20; stelle >= 0; stelle -= 4) aus += ziffern[(farbe_ >> stelle) & 0xf];
  return aus;
}

void SvgLeinwand::text(int x, int y, const std::string& text) {
  if (text.empty()) return;
  // 10 points at 600 dpi give 83 pixels, and the baseline then lies 83 * 4 / 5 = 66 below y.
  const int pixel = punkte_ * dpi_ / 72;
  // The canvas places a text by its top left corner, SVG by its baseline.
  const int grundlinie = (seiten_ > 0 ? seiten_ - 1 : 0) * hoehe_ + y + pixel * 4 / 5;
  inhalt_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(grundlinie) + "\" font-size=\"" +
             std::to_string(pixel) + "\" font-family=\"" + schriftfamilie(schriftart_) + "\"" +
             (fett_ ? " font-weight=\"bold\"" : "") + (farbe_ != 0 ? " fill=\"" + farbe_text() + "\"" : "") + ">";
  xml_text_anhaengen(inhalt_, text);
  inhalt_ += "</text>\n";
}

void SvgLeinwand::linie(int x1, int y1, int x2, int y2) {
  const int oben = (seiten_ > 0 ? seiten_ - 1 : 0) * hoehe_;
  pfad_ += "M" + std::to_string(x1) + " " + std::to_string(oben + y1) + "L" + std::to_string(x2) + " " +
           std::to_string(oben + y2);
}

void SvgLeinwand::pfad_schliessen() {
  if (pfad_.empty()) return;
  // Dashes and dots scale with the pen, as Qt's patterns do on paper.
  const int b = std::max(stift_, 1);
  // A pen of 3 gives the dash pattern 12 6 and the dot pattern 3 6.
  const std::string muster = strich_ == Strich::gestrichelt ? " stroke-dasharray=\"" + std::to_string(4 * b) + " " + std::to_string(2 * b) + "\""
                             : strich_ == Strich::gepunktet ? " stroke-dasharray=\"" + std::to_string(b) + " " + std::to_string(2 * b) + "\""
                                                            : std::string();
  // Square caps would lengthen each dash by half the pen at both ends and so halve the gaps, hence
  // butt for the patterns.
  inhalt_ += "<path fill=\"none\" stroke=\"" + farbe_text() + "\" stroke-width=\"" + std::to_string(b) + "\"" + muster +
             (strich_ == Strich::durchgehend ? " stroke-linecap=\"square\"" : " stroke-linecap=\"butt\"") + " d=\"" + pfad_ +
             "\"/>\n";
  pfad_.clear();
}

void SvgLeinwand::druck_beginnen() {
  // Font, size, weight and pen width carry over from before the job; colour and pattern start
  // afresh.
  inhalt_.clear();
  pfad_.clear();
  farbe_ = 0;
  strich_ = Strich::durchgehend;
  seiten_ = 1;
}

void SvgLeinwand::neue_seite() {
  pfad_schliessen();
  ++seiten_;
}

void SvgLeinwand::druck_beenden() { pfad_schliessen(); }

std::string SvgLeinwand::svg(const std::string& titel) const {
  const int hoehe = std::max(seiten_, 1) * hoehe_;
  // Pixels become whole millimetres at 25.4 to the inch, cut off: 4960 pixels at 600 dpi give 209.
  std::string aus = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                    std::to_string(breite_) + " " + std::to_string(hoehe) + "\" width=\"" +
                    std::to_string(breite_ * 254 / (dpi_ * 10)) + "mm\" height=\"" +
                    std::to_string(hoehe * 254 / (dpi_ * 10)) + "mm\">\n<title>";
  xml_text_anhaengen(aus, titel);
  aus += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  aus += inhalt_;
  aus += pfad_;
  if (!pfad_.empty()) aus += "\n";
  aus += "</svg>\n";
  return aus;
}
