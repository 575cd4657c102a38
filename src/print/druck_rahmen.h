#pragma once
// The page frame every printout shares: page units, edges, the title line and
// the footer with date, contact line, two rules and the brand mark.

#include <string>

#include "data/tav_win_daten.h"
#include "print/leinwand.h"
#include "views/formatiert.h"

// The printing date: local date when the printout starts, or fixed by the caller.
struct Druckdatum {
  int tag = 1;
  int monat = 1;
  int jahr = 2000;
};

// Today's local date.
Druckdatum druckdatum_heute();
// Reads "TT.MM.JJJJ" (a real calendar date); false when the text is none.
bool druckdatum_lesen(const std::string& text, Druckdatum& datum);
// "%02d/%02d/%d": day, month, year.
std::string druckdatum_text(const Druckdatum& datum);

// The frame of one printout, in device pixels of the printable area.
struct druck_rahmen {
  Leinwand* leinwand = nullptr;
  const TavWinDaten* daten = nullptr;  // the league printed: title and contact line
  int breite = 0;  // page width W
  int hoehe = 0;   // page height H
  int u = 0;       // column unit W / 100
  int v = 0;       // line unit H / 65
  int links = 0;   // E: where rules and the contact line begin
  int rechts = 0;  // R: where rules end
  Druckdatum datum;
};

// Sets up the frame with E = a*u and R = W - b*u, a pen of 2 pixels and
// "Times New Roman" 13 points regular. It does not start the job.
druck_rahmen druck_rahmen_beginnen(Leinwand& leinwand, const TavWinDaten& daten, int a, int b,
                                   const Druckdatum& datum);

// y0 = floor(1.5 * v), the title line's height.
int druck_titel_y(const druck_rahmen& rahmen);

// Draws the title line at (x, y0) and returns y0: "Rundenwettkampf-Ergebnisse"
// for an empty league designation, otherwise `format` (two %s) with the
// designation and the season of the discipline shown.
int druck_titelzeile(const druck_rahmen& rahmen, int x, const char* format);

// The footer at its fixed place above the page bottom; it leaves the font at 5 points.
void druck_fusszeile(const druck_rahmen& rahmen);

// Ends the page with its footer, starts the next one and draws its head lines
// with `kopf`; returns what `kopf` returns (the y below the head).
template <typename Kopf>
int druck_seitenwechsel(const druck_rahmen& rahmen, Kopf&& kopf) {
  druck_fusszeile(rahmen);
  rahmen.leinwand->neue_seite();
  return kopf();
}

// The y of the footer rule (H - 3*v): a printout's body stays above it.
int druck_fuss_oben(const druck_rahmen& rahmen);

// floor(y + f*v) with a double-precision factor.
int druck_schritt(const druck_rahmen& rahmen, int y, double faktor);

