/*
 * Draws the course of a shooter or team as a heading, a line chart and a table of values, made of
 * lines and texts on a Leinwand. Both overloads of verlauf_drucken turn the rounds into series
 * with one slot per round, choose an axis and hand both to the same chart code; they differ in the
 * axis and the table columns. Lengths are multiples of the frame's u and v, so the layout scales
 * with them. Colour, pen width and line pattern are state of the canvas: the helpers that draw
 * series, legend and chart leave them black, 1 and solid, and later drawing relies on that.
 */
#include "verlauf/verlauf_druck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "print/druck_ausgaben.h"

namespace {

// Two series stay apart in colour, in grey print and for colour-blind
// readers (a dark blue and a light orange of a colour-blind-safe palette),
// and again by their line pattern and marker.
constexpr unsigned farbe_erste = 0x0072B2;
constexpr unsigned farbe_zweite = 0xE69F00;
constexpr unsigned farbe_gitter = 0xD0D0D0;

enum class Markenform { quadrat, raute };

// werte is indexed by round, so a round without a value still needs an empty entry; left out, it
// would move all later points to the left.
struct Reihe {
  std::vector<std::optional<double>> werte;  // one per round, nothing where there is none
  Markenform form = Markenform::quadrat;
  unsigned farbe = farbe_erste;
  Leinwand::Strich strich = Leinwand::Strich::durchgehend;
};

// bis has to be greater than von, since Diagramm::y divides by their difference.
struct Achse {
  double von = 0, bis = 1, schritt = 1;
  bool umgekehrt = false;  // the smallest value at the top (places)
};

// Bounds on whole steps of 1, 2 or 5 times a power of ten, about five of
// them, around at least `mindestspanne`: a few rings up or down then look
// like what they are, not like a leap across the chart.
Achse achse_fuer(double kleinster, double groesster, double mindestspanne = 1) {
  // Traced for 90 to 95 with a span of 20: the range widens around 92.5 to 82.5 and 102.5, a fifth
  // of it is 4, the step becomes 5, and rounding outwards gives 80 to 105.
  Achse achse;
  if (groesster - kleinster < mindestspanne) {
    const double mitte = (kleinster + groesster) / 2;
    // Stopped at zero, the range moves up instead of shrinking: 0 to 10 with a span of 20 becomes
    // 0 to 20, not -5 to 15.
    kleinster = std::max(0.0, mitte - mindestspanne / 2);
    groesster = kleinster + mindestspanne;
  }
  const double roh = (groesster - kleinster) / 5.0;
  // A positive mindestspanne keeps roh above zero, which the logarithm needs.
  const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
  achse.schritt = zehner;
  // The smallest factor that reaches roh wins. The 10 is for values above five times zehner: a roh
  // of 7 takes a step of 10.
  for (const double f : {1.0, 2.0, 5.0, 10.0})
    if (f * zehner >= roh) {
      achse.schritt = f * zehner;
      break;
    }
  achse.von = std::floor(kleinster / achse.schritt) * achse.schritt;
  achse.bis = std::ceil(groesster / achse.schritt) * achse.schritt;
  if (achse.bis <= achse.von) achse.bis = achse.von + achse.schritt;
  return achse;
}

// The rings axis spans at least this many rings, or a twentieth of the
// highest value where that is more.
double ringe_mindestspanne(double groesster) { return std::max(20.0, std::ceil(groesster / 20.0)); }

// Maps rounds and values into the chart's rectangle. y grows downwards, so oben is the smaller
// number.
struct Diagramm {
  int links, rechts, oben, unten;
  int runden;
  Achse achse;

  // Each round gets an equal strip and its point the middle of it: from 100 to 1100 with 5 rounds,
  // the first lies at 200 and the last at 1000. A course without rounds divides by 1 instead of 0.
  int x(int runde_index) const {
    return links + static_cast<int>((runde_index + 0.5) * (rechts - links) / std::max(runden, 1));
  }
  // anteil is 0 at von and 1 at bis. On a reversed axis from 1 to 5, place 1 lands on oben, place
  // 5 on unten and place 3 halfway.
  int y(double wert) const {
    const double anteil = (wert - achse.von) / (achse.bis - achse.von);
    return achse.umgekehrt ? oben + static_cast<int>(anteil * (unten - oben))
                           : unten - static_cast<int>(anteil * (unten - oben));
  }
};

// Markers are drawn solid, whatever the line's pattern.
void marke(Leinwand& l, int x, int y, int r, Markenform form) {
  l.strich_setzen(Leinwand::Strich::durchgehend);
  if (form == Markenform::quadrat) {
    l.linie(x - r, y - r, x + r, y - r);
    l.linie(x + r, y - r, x + r, y + r);
    l.linie(x + r, y + r, x - r, y + r);
    l.linie(x - r, y + r, x - r, y - r);
  } else {
    l.linie(x, y - r, x + r, y);
    l.linie(x + r, y, x, y + r);
    l.linie(x, y + r, x - r, y);
    l.linie(x - r, y, x, y - r);
  }
}

// Pen widths sized for the page: the series stand out from the axes.
int reihenstift(const druck_rahmen& rahmen) { return std::max(rahmen.u / 5, 2); }
// The lower bounds keep pens and markers visible where rahmen.u is small. With u at 24 the series
// pen is 4, the axis pen 2, and a marker reaches 12 from its centre.
int achsenstift(const druck_rahmen& rahmen) { return std::max(rahmen.u / 12, 1); }
int markengroesse(const druck_rahmen& rahmen) { return std::max(rahmen.u / 2, 3); }

void reihe_zeichnen(Leinwand& l, const druck_rahmen& rahmen, const Diagramm& g, const Reihe& reihe) {
  l.farbe_setzen(reihe.farbe);
  l.stiftbreite_setzen(reihenstift(rahmen));
  std::optional<std::pair<int, int>> vorher;
  for (std::size_t i = 0; i < reihe.werte.size(); ++i) {
    // A gap does not reset vorher, so the line runs straight across it: values in rounds 1 and 3
    // alone are joined directly.
    if (!reihe.werte[i]) continue;
    const int x = g.x(static_cast<int>(i));
    const int y = g.y(*reihe.werte[i]);
    if (vorher) {
      // Set again for each piece, because marke leaves the pattern solid.
      l.strich_setzen(reihe.strich);
      l.linie(vorher->first, vorher->second, x, y);
    }
    marke(l, x, y, markengroesse(rahmen), reihe.form);
    vorher = std::make_pair(x, y);
  }
  l.strich_setzen(Leinwand::Strich::durchgehend);
  l.stiftbreite_setzen(1);
  l.farbe_setzen(0);
}

// A legend entry: a piece of the series' line with its marker, then its name.
void legende(Leinwand& l, const druck_rahmen& rahmen, int x, int y, const Reihe& reihe, const std::string& name) {
  const int mitte = y + rahmen.v / 2;
  l.farbe_setzen(reihe.farbe);
  l.stiftbreite_setzen(reihenstift(rahmen));
  // The line has to come before the marker, which switches the pattern to solid; the other way
  // round a dashed series would lose its dashes in the legend.
  l.strich_setzen(reihe.strich);
  l.linie(x, mitte, x + 4 * rahmen.u, mitte);
  marke(l, x + 2 * rahmen.u, mitte, markengroesse(rahmen), reihe.form);
  l.strich_setzen(Leinwand::Strich::durchgehend);
  l.stiftbreite_setzen(1);
  l.farbe_setzen(0);
  l.text(x + 5 * rahmen.u, y, name);
}

void diagramm_zeichnen(Leinwand& l, const druck_rahmen& rahmen, const Diagramm& g, const std::vector<Reihe>& reihen,
                       const char* format, const std::string& achsentitel) {
  const int u = rahmen.u;
  l.schriftgroesse_setzen(9);
  // Light grid lines at each value, then the axes over them.
  l.farbe_setzen(farbe_gitter);
  // Starts one step after von, which on an upright axis is the bottom line itself. The half step
  // added to the limit absorbs rounding from the repeated addition, so the line at bis is not
  // lost: 80 to 105 by 5 draws 85 to 105.
  for (double w = g.achse.von + g.achse.schritt; w <= g.achse.bis + g.achse.schritt / 2; w += g.achse.schritt)
    l.linie(g.links, g.y(w), g.rechts, g.y(w));
  l.farbe_setzen(0);
  l.stiftbreite_setzen(achsenstift(rahmen));
  l.linie(g.links, g.oben, g.links, g.unten);
  l.linie(g.links, g.unten, g.rechts, g.unten);
  l.stiftbreite_setzen(1);
  // The labels begin at von, unlike the grid, so 80 is written as well.
  for (double w = g.achse.von; w <= g.achse.bis + g.achse.schritt / 2; w += g.achse.schritt) {
    const int y = g.y(w);
    l.linie(g.links - u / 2, y, g.links, y);
    l.text(g.links - 6 * u, y - rahmen.v / 2, formatiert(format, w));
  }
  // The ticks use the same x() as the points, so each number stands under its round.
  for (int r = 0; r < g.runden; ++r) {
    l.linie(g.x(r), g.unten, g.x(r), g.unten + u / 2);
    l.text(g.x(r) - u / 2, g.unten + u, std::to_string(r + 1));
  }
  l.fett_setzen(true);
  l.text(g.links - 6 * u, g.oben - 2 * rahmen.v, achsentitel);
  l.text(g.rechts - 8 * u, g.unten + u + rahmen.v, "Kampf Nr.");
  l.fett_setzen(false);

  for (const Reihe& reihe : reihen) reihe_zeichnen(l, rahmen, g, reihe);
}

// A table row: texts at the given column starts.
void tabellenzeile(Leinwand& l, int y, const std::vector<int>& spalten, const std::vector<std::string>& texte) {
  // Stops at the shorter list. Texts are matched to columns by position, so an absent value is
  // passed as an empty string, not left out.
  for (std::size_t i = 0; i < texte.size() && i < spalten.size(); ++i) l.text(spalten[i], y, texte[i]);
}

// Title, subtitle and the line below; returns the chart's top.
int kopf(Leinwand& l, const druck_rahmen& rahmen, const std::string& titel, const std::string& unterzeile) {
  // Each y is stepped on from the line above, so moving one line moves all below it, chart and
  // table included.
  l.schriftgroesse_setzen(13);
  const int y0 = druck_titelzeile(rahmen, 8 * rahmen.u, "Rundenwettkampf-Ergebnisse %s Saison %s");
  const int y1 = druck_schritt(rahmen, y0, 1.2);
  l.text(8 * rahmen.u, y1, titel);
  l.schriftgroesse_setzen(10);
  const int y2 = druck_schritt(rahmen, y1, 1.5);
  l.text(8 * rahmen.u, y2, unterzeile);
  return y2 + 2 * rahmen.v;
}

}  // namespace

void verlauf_drucken(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, const SchuetzenVerlauf& v) {
  const druck_rahmen rahmen = druck_rahmen_beginnen(l, daten, 6, 3, datum);
  const int u = rahmen.u;
  const int zeile = rahmen.v;
  l.druck_beginnen();
  std::string unterzeile = formatiert("Nr. %d", v.schuetzen_nr);
  // Without a club name its comma goes too.
  if (!v.verein.empty()) unterzeile += ", " + v.verein;
  unterzeile += ", " + v.disziplin;
  const int oben = kopf(l, rahmen, "Verlauf " + v.name, unterzeile) + 2 * zeile;

  Reihe ringe{{}, Markenform::quadrat, farbe_erste, Leinwand::Strich::durchgehend};
  Reihe schnitt{{}, Markenform::raute, farbe_zweite, Leinwand::Strich::gestrichelt};
  std::optional<double> kleinster, groesster;
  const auto merken = [&](double w) {
    kleinster = kleinster ? std::min(*kleinster, w) : w;
    groesster = groesster ? std::max(*groesster, w) : w;
  };
  for (const SchuetzenRunde& r : v.runden) {
    // The two series have different gaps: rings are missing in each round not shot, the average
    // only before the first result. Rings 95, 0, 97 give the points 95, none, 97 beside averages
    // of 95, 95, 96.
    ringe.werte.push_back(r.ringe > 0 ? std::optional<double>(r.ringe) : std::nullopt);
    schnitt.werte.push_back(r.kaempfe > 0 ? std::optional<double>(r.schnitt) : std::nullopt);
    if (r.ringe > 0) merken(r.ringe);
    if (r.kaempfe > 0) merken(r.schnitt);
  }
  // Without a result the range falls back to 0 to 10, which the minimum span of 20 widens to 0 to
  // 20. With a highest value of 1000 the span would be 50.
  Diagramm g{14 * u, rahmen.rechts - 4 * u, oben, oben + 24 * zeile, static_cast<int>(v.runden.size()),
             achse_fuer(kleinster.value_or(0), groesster.value_or(10), ringe_mindestspanne(groesster.value_or(10)))};
  diagramm_zeichnen(l, rahmen, g, {ringe, schnitt}, "%5.0f", "Ringe");

  // The chart left the font size at 9.
  l.schriftgroesse_setzen(10);
  int y = g.unten + 3 * zeile;
  legende(l, rahmen, 16 * u, y, ringe, "Ringe");
  legende(l, rahmen, 34 * u, y, schnitt, "Schnitt");

  y += 2 * zeile;
  const std::vector<int> spalten{8 * u, 18 * u, 28 * u, 40 * u, 50 * u, 80 * u};
  l.fett_setzen(true);
  tabellenzeile(l, y, spalten, {"Kampf Nr.", "Ringe", "Schnitt", "Rang", "Mannschaft", "Klasse"});
  l.fett_setzen(false);
  y += zeile;
  l.linie(rahmen.links, y, rahmen.rechts, y);
  y += zeile / 3;
  for (const SchuetzenRunde& r : v.runden) {
    tabellenzeile(l, y, spalten,
                  {std::to_string(r.kampf), r.ringe > 0 ? formatiert("%5d", r.ringe) : std::string(),
                   r.kaempfe > 0 ? formatiert("%8.2f", static_cast<double>(r.schnitt)) : std::string(),
                   r.platz ? std::to_string(*r.platz) : std::string(),
                   r.mannschaft + (r.reserve ? " (Reserve)" : ""), r.klasse});
    y += zeile;
  }
  druck_fusszeile(rahmen);
  l.druck_beenden();
}

void verlauf_drucken(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, const MannschaftsVerlauf& v) {
  const druck_rahmen rahmen = druck_rahmen_beginnen(l, daten, 6, 3, datum);
  const int u = rahmen.u;
  const int zeile = rahmen.v;
  l.druck_beginnen();
  const int oben = kopf(l, rahmen, "Verlauf " + v.name, "Klasse " + v.klasse + ", " + v.disziplin) + 2 * zeile;

  Reihe platz{{}, Markenform::quadrat, farbe_erste, Leinwand::Strich::durchgehend};
  // The axis covers the whole class, not just the places reached, so a team that stays third of
  // twelve is drawn near the top. A place beyond the class size still stretches it.
  int letzter = std::max(v.mannschaften_in_klasse, 1);
  for (const MannschaftsRunde& r : v.runden) {
    platz.werte.push_back(r.platz ? std::optional<double>(*r.platz) : std::nullopt);
    if (r.platz) letzter = std::max(letzter, *r.platz);
  }
  Achse achse;
  achse.von = 1;
  // At least 2: in a class of one team, von and bis would both be 1 and y() would divide by zero.
  achse.bis = std::max(letzter, 2);
  achse.schritt = 1;
  achse.umgekehrt = true;
  Diagramm g{14 * u, rahmen.rechts - 4 * u, oben, oben + 20 * zeile, static_cast<int>(v.runden.size()), achse};
  diagramm_zeichnen(l, rahmen, g, {platz}, "%2.0f.", "Platz");

  l.schriftgroesse_setzen(10);
  int y = g.unten + 3 * zeile;
  const std::vector<int> spalten{8 * u, 20 * u, 32 * u, 44 * u};
  l.fett_setzen(true);
  tabellenzeile(l, y, spalten, {"Kampf Nr.", "Platz", "Punkte", "Ringe"});
  l.fett_setzen(false);
  y += zeile;
  l.linie(rahmen.links, y, rahmen.rechts, y);
  y += zeile / 3;
  for (const MannschaftsRunde& r : v.runden) {
    // A round not shot blanks points and rings, so it does not read as 0 : 0; its place is still
    // printed when there is one.
    const bool geschossen = r.ringe > 0;
    tabellenzeile(l, y, spalten,
                  {std::to_string(r.kampf), r.platz ? formatiert("%d.", *r.platz) : std::string(),
                   geschossen ? formatiert("%d : %d", r.plus, r.minus) : std::string(),
                   geschossen ? formatiert("%d", r.ringe) : std::string()});
    y += zeile;
  }
  druck_fusszeile(rahmen);
  l.druck_beenden();
}
