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
  std::string aus = "<svg class=\"verlauf\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                    std::to_string(breite) + " " + std::to_string(hoehe) + "\" role=\"img\"><title>" +
                    html_maskiert(titel) + "</title>\n";
  // The places as lines across, labelled on the left; the rounds below.
  aus += "<g stroke=\"#c0c0c0\" stroke-width=\"1\">";
  for (int p = 1; p <= plaetze; ++p)
    aus += "<line x1=\"" + std::to_string(rand_links) + "\" y1=\"" + std::to_string(y(p)) + "\" x2=\"" +
           std::to_string(breite - rand_rechts) + "\" y2=\"" + std::to_string(y(p)) + "\"/>";
  aus += "</g>\n<g font-size=\"11\" font-family=\"Liberation Sans, Arial, sans-serif\" fill=\"#404040\">";
  for (int p = 1; p <= plaetze; ++p)
    aus += "<text x=\"" + std::to_string(rand_links - 6) + "\" y=\"" + std::to_string(y(p) + 4) +
           "\" text-anchor=\"end\">" + std::to_string(p) + "</text>";
  for (const auto& r : v.runden)
    aus += "<text x=\"" + std::to_string(x(r.kampf)) + "\" y=\"" + std::to_string(hoehe - 6) +
           "\" text-anchor=\"middle\">K" + std::to_string(r.kampf) + "</text>";
  aus += "</g>\n<polyline fill=\"none\" stroke=\"#0645ad\" stroke-width=\"2\" points=\"";
  bool erster = true;
  for (const auto& r : v.runden)
    if (r.platz) {
      aus += (erster ? "" : " ") + std::to_string(x(r.kampf)) + "," + std::to_string(y(*r.platz));
      erster = false;
    }
  aus += "\"/>\n<g fill=\"#0645ad\">";
  for (const auto& r : v.runden)
    if (r.platz)
      aus += "<circle cx=\"" + std::to_string(x(r.kampf)) + "\" cy=\"" + std::to_string(y(*r.platz)) +
             "\" r=\"3.5\"/>";
  aus += "</g>\n</svg>\n";
  return aus;
}
