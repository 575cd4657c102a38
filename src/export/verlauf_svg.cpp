#include "export/verlauf_svg.h"

#include <algorithm>

#include "export/tabellen_formate.h"

namespace {

constexpr int breite = 320, rand_links = 28, rand_rechts = 12, rand_oben = 12, zeile = 18;

}  // namespace

std::string verlauf_svg(const MannschaftsVerlauf& v) {
  const int runden = static_cast<int>(v.runden.size());
  int plaetze = std::max(v.mannschaften_in_klasse, 1);
  bool irgendein_platz = false;
  for (const auto& r : v.runden)
    if (r.platz) {
      irgendein_platz = true;
      plaetze = std::max(plaetze, *r.platz);
    }
  if (!irgendein_platz || runden == 0) return {};
  const int hoehe = rand_oben + (plaetze - 1) * zeile + 30;
  const int schritt = runden > 1 ? (breite - rand_links - rand_rechts) / (runden - 1) : 0;
  auto x = [&](int kampf) { return rand_links + (kampf - 1) * schritt; };
  auto y = [&](int platz) { return rand_oben + (platz - 1) * zeile; };

  std::string titel = v.name + ": Platz in der Klasse " + v.klasse + " nach jedem Kampf";
  for (const auto& r : v.runden)
    if (r.platz) titel += ", " + std::to_string(r.kampf) + ". Kampf Platz " + std::to_string(*r.platz);
  // The look is the style sheet's (svg.verlauf): here only what differs from chart to chart.
  std::string aus = "<svg class=\"verlauf\" viewBox=\"0 0 " + std::to_string(breite) + " " + std::to_string(hoehe) +
                    "\" role=\"img\"><title>" + html_maskiert(titel) + "</title>\n";
  // The places as lines across, labelled on the left; the rounds below.
  aus += "<path class=\"g\" d=\"";
  for (int p = 1; p <= plaetze; ++p)
    aus += "M" + std::to_string(rand_links) + " " + std::to_string(y(p)) + "H" + std::to_string(breite - rand_rechts);
  aus += "\"/>\n<g class=\"l\">";
  for (int p = 1; p <= plaetze; ++p)
    aus += "<text x=\"" + std::to_string(rand_links - 6) + "\" y=\"" + std::to_string(y(p) + 4) + "\">" +
           std::to_string(p) + "</text>";
  aus += "</g>\n<g class=\"k\">";
  for (const auto& r : v.runden)
    aus += "<text x=\"" + std::to_string(x(r.kampf)) + "\" y=\"" + std::to_string(hoehe - 6) + "\">K" +
           std::to_string(r.kampf) + "</text>";
  // The line through the places, a dot on each: a path of points, each
  // drawn as a round end of the stroke.
  std::string linie, punkte;
  for (const auto& r : v.runden)
    if (r.platz) {
      const std::string px = std::to_string(x(r.kampf)), py = std::to_string(y(*r.platz));
      linie += (linie.empty() ? "" : " ") + px + "," + py;
      punkte += "M" + px + " " + py + "h0";
    }
  aus += "</g>\n<polyline points=\"" + linie + "\"/>\n<path class=\"p\" d=\"" + punkte + "\"/>\n</svg>\n";
  return aus;
}
