/*
 * Collects a printout as one SvgLeinwand per page and draws on the last of them. Font and pen
 * settings are kept here and also passed to the open page, so that seite_anfangen can repeat them
 * on the next one.
 */
#include "web/seiten_svg.h"

void SeitenSvg::schriftart_setzen(const std::string& name) {
  schriftart_ = name;
  // Before the first page there is nothing to pass the name to; the kept value reaches the page
  // when it opens.
  if (!seiten_.empty()) seiten_.back()->schriftart_setzen(name);
}

void SeitenSvg::schriftgroesse_setzen(int punkte) {
  punkte_ = punkte;
  if (!seiten_.empty()) seiten_.back()->schriftgroesse_setzen(punkte);
}

void SeitenSvg::fett_setzen(bool fett) {
  fett_ = fett;
  if (!seiten_.empty()) seiten_.back()->fett_setzen(fett);
}

void SeitenSvg::stiftbreite_setzen(int pixel) {
  stift_ = pixel;
  if (!seiten_.empty()) seiten_.back()->stiftbreite_setzen(pixel);
}

void SeitenSvg::text(int x, int y, const std::string& text) { aktuelle().text(x, y, text); }

void SeitenSvg::linie(int x1, int y1, int x2, int y2) { aktuelle().linie(x1, y1, x2, y2); }

void SeitenSvg::druck_beginnen() {
  // Drops the pages of an earlier printout, while the font and pen settings stay.
  seiten_.clear();
  seite_anfangen();
}

void SeitenSvg::neue_seite() {
  // The finished page is closed before the next is added, since afterwards back() is the new one.
  if (!seiten_.empty()) seiten_.back()->druck_beenden();
  seite_anfangen();
}

void SeitenSvg::druck_beenden() {
  if (!seiten_.empty()) seiten_.back()->druck_beenden();
}

std::vector<std::string> SeitenSvg::seiten(const std::string& titel) const {
  std::vector<std::string> aus;
  for (const auto& seite : seiten_) aus.push_back(seite->svg(titel));
  return aus;
}

SvgLeinwand& SeitenSvg::aktuelle() {
  // Drawing without druck_beginnen opens a page by itself, so back() has one to return.
  if (seiten_.empty()) seite_anfangen();
  return *seiten_.back();
}

// A new page starts with the font and pen the last one ended with.
void SeitenSvg::seite_anfangen() {
  seiten_.push_back(std::make_unique<SvgLeinwand>(breite_, hoehe_, dpi_));
  SvgLeinwand& seite = *seiten_.back();
  seite.druck_beginnen();
  seite.schriftart_setzen(schriftart_);
  seite.schriftgroesse_setzen(punkte_);
  seite.fett_setzen(fett_);
  seite.stiftbreite_setzen(stift_);
}
