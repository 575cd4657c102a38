#include "export/html_seite.h"

#include "export/tabellen_formate.h"

std::string seiten_anfang(const Seitenkopf& kopf) {
  std::string aus =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      html_maskiert(kopf.titel) + (kopf.liga.empty() ? "" : " – " + html_maskiert(kopf.liga)) +
      "</title>\n<link rel=\"stylesheet\" href=\"" + kopf.stilvorlage + "\">\n" + (kopf.feed.empty() ? "" : "<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Neue Ergebnisse\" href=\"" + kopf.feed + "\">\n") + "</head>\n<body>\n<header>\n";
  if (!kopf.startseite.empty())
    aus += "<p class=\"liga\"><a href=\"" + kopf.startseite + "\">" + html_maskiert(kopf.liga) + "</a></p>\n";
  else if (!kopf.liga.empty())
    aus += "<p class=\"liga\">" + html_maskiert(kopf.liga) + "</p>\n";
  aus += "<h1>" + html_maskiert(kopf.titel) + "</h1>\n";
  if (!kopf.navigation.empty()) {
    aus += "<nav>\n<ul>\n";
    for (const auto& v : kopf.navigation)
      aus += "<li><a href=\"" + v.ziel + "\">" + html_maskiert(v.text) + "</a></li>\n";
    aus += "</ul>\n</nav>\n";
  }
  aus += "</header>\n<main>\n";
  return aus;
}

std::string abschnitt_html(const Abschnitt& a) {
  std::string aus;
  abschnitt_html_anhaengen(aus, a);
  return aus;
}

void abschnitt_html_anhaengen(std::string& aus, const Abschnitt& a) {
  const std::string h = "h" + std::to_string(a.ebene);
  aus += "<section>\n";
  if (!a.ueberschrift.empty()) aus += "<" + h + ">" + html_maskiert(a.ueberschrift) + "</" + h + ">\n";
  if (!a.zeile.empty()) aus += "<p>" + html_maskiert(a.zeile) + "</p>\n";
  aus += "<div class=\"tabelle" + (a.tabellenklasse.empty() ? "" : " " + a.tabellenklasse) + "\">\n";
  als_html_anhaengen(aus, a.tabelle);
  aus += "</div>\n";
  aus += a.zusatz_html;
  aus += "</section>\n";
}

std::string seiten_ende(const Seitenkopf& kopf) {
  std::string aus = "</main>\n<footer>\n";
  if (!getrimmt(kopf.kontaktzeile).empty())
    aus += "<p>" + html_maskiert(getrimmt(kopf.kontaktzeile)) + "</p>\n";
  aus += "<p>Stand: " + html_maskiert(kopf.stand) + "</p>\n</footer>\n</body>\n</html>\n";
  return aus;
}

// Row shades as in the window: even rows RGB(224, 224, 224), odd ones
// RGB(240, 240, 240), separators plain; match headers of the line-ups bold
// and shaded like every row.
const char* const stilvorlage_css = R"(html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #000; background: #fff;
  margin: 0 auto; max-width: 64em; padding: 0.5em 0.75em; line-height: 1.35; overflow-wrap: anywhere; }
h1 { font-size: 1.35em; margin: 0.2em 0 0.4em; }
h2 { font-size: 1.15em; margin: 1.2em 0 0.4em; }
h3 { font-size: 1em; margin: 1em 0 0.3em; }
a { color: #0645ad; }
p.liga { margin: 0.3em 0; }
nav ul, ul.verweise { list-style: none; padding: 0; margin: 0.4em 0; display: flex; flex-wrap: wrap; gap: 0.3em 1.2em; }
.tabelle { overflow-x: auto; max-width: 100%; margin: 0.3em 0 0.8em; }
table { border-collapse: collapse; font-size: 0.9em; }
th, td { padding: 0.15em 0.5em; text-align: left; white-space: nowrap; overflow-wrap: normal; }
thead th { border-bottom: 1px solid #808080; }
tbody tr:nth-child(odd) { background: #e0e0e0; }
tbody tr:nth-child(even) { background: #f0f0f0; }
.tabelle:not(.aufstellung) tbody tr.marke { background: #fff; }
.aufstellung tbody tr.marke { font-weight: bold; }
tbody tr.marke td { height: 1.2em; }
p.verlauf img { display: block; max-width: 100%; height: auto; border: 1px solid #808080; }
footer { margin-top: 1.5em; border-top: 1px solid #808080; font-size: 0.9em; }
@media print {
  nav, p.liga a { color: #000; text-decoration: none; }
  nav { display: none; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  .tabelle { overflow: visible; }
  tr { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
  tbody tr:nth-child(odd), tbody tr:nth-child(even) { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";
