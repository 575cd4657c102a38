#include "export/html_seite.h"

#include "export/tabellen_formate.h"

namespace {

// A telephone number as a tel: address: its digits, a leading + kept.
std::string tel_adresse(std::string_view nummer) {
  std::string aus = "tel:";
  for (const char c : nummer)
    if ((c >= '0' && c <= '9') || (c == '+' && aus.size() == 4)) aus += c;
  return aus;
}

// Only an address of one plain word around one @ becomes a link.
bool ist_mailadresse(std::string_view mail) {
  const auto at = mail.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 == mail.size() || mail.find('@', at + 1) != mail.npos)
    return false;
  for (const char c : mail)
    if (static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == '"' || c == '\\' || c == ':')
      return false;
  return true;
}

}  // namespace

std::string kontakt_html(const Kontakt& k) {
  std::vector<std::string> teile;
  if (!k.name.empty()) teile.push_back(html_maskiert(k.name));
  if (!k.fax.empty()) {
    std::string teil = "Fax: ";
    const std::string adresse = tel_adresse(k.fax);
    if (adresse.size() > 4) teil += "<a href=\"" + adresse + "\">" + html_maskiert(k.fax) + "</a>";
    else teil += html_maskiert(k.fax);
    teile.push_back(std::move(teil));
  }
  if (!k.mail.empty()) {
    std::string teil = "Mail: ";
    if (ist_mailadresse(k.mail))
      teil += "<a href=\"mailto:" + html_maskiert(k.mail) + "\">" + html_maskiert(k.mail) + "</a>";
    else teil += html_maskiert(k.mail);
    teile.push_back(std::move(teil));
  }
  std::string aus;
  for (const auto& teil : teile) aus += (aus.empty() ? "" : ", ") + teil;
  return aus;
}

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
    for (std::size_t i = 0; i < kopf.navigation.size(); ++i) {
      const auto& v = kopf.navigation[i];
      aus += "<li><a href=\"" + v.ziel + "\"" +
             (static_cast<int>(i) == kopf.aktuell ? " aria-current=\"page\"" : "") + ">" + html_maskiert(v.text) +
             "</a></li>\n";
    }
    aus += "</ul>\n</nav>\n";
  }
  aus += "</header>\n<main>\n";
  return aus;
}

void abschnitt_html_anhaengen(std::string& aus, const Abschnitt& a, std::set<std::string>& ids) {
  const std::string h = "h" + std::to_string(a.ebene);
  aus += "<section";
  if (!a.id.empty() && ids.insert(a.id).second) aus += " id=\"" + a.id + "\"";
  aus += ">\n";
  if (!a.ueberschrift.empty()) aus += "<" + h + ">" + html_maskiert(a.ueberschrift) + "</" + h + ">\n";
  if (!a.zeile.empty()) aus += "<p>" + html_maskiert(a.zeile) + "</p>\n";
  aus += "<div class=\"tabelle" + (a.tabellenklasse.empty() ? "" : " " + a.tabellenklasse) + "\">\n";
  const bool verbirgt = web_tabelle_anhaengen(aus, a.tabelle, a.web, ids);
  aus += "</div>\n";
  if (verbirgt) aus += "<p class=\"hinweis\">Auf schmalen Anzeigen sind nicht alle Spalten zu sehen; breite Tabellen lassen sich seitlich verschieben.</p>\n";
  aus += a.zusatz_html;
  aus += "</section>\n";
}

std::string seiten_ende(const Seitenkopf& kopf) {
  std::string aus = "</main>\n<footer>\n";
  const std::string kontakt = kontakt_html(kopf.kontakt);
  if (!kontakt.empty()) aus += "<p>" + kontakt + "</p>\n";
  aus += "<p>Stand: " + html_maskiert(kopf.stand) + "</p>\n</footer>\n</body>\n</html>\n";
  return aus;
}

namespace {

// The rule of every column of one kind, at every position a table can have:
// "table.z3 tr>:nth-child(3)" for a number in the third column.
std::string spaltenregel(char art, std::string_view zellen, std::string_view deklarationen) {
  std::string regel;
  for (int position = 1; position <= web_spalten_hoechstens; ++position) {
    const std::string n = std::to_string(position);
    regel += (position == 1 ? "" : ",\n") + std::string("table.") + art + n + " " + std::string(zellen) +
             ":nth-child(" + n + ")";
  }
  return regel + " { " + std::string(deklarationen) + " }\n";
}

// Row shades as in the window: odd rows RGB(224, 224, 224), even ones
// RGB(240, 240, 240). The head stays in view while the table scrolls in its
// box. Each table names its columns' kinds by position in its class: zN a
// number (right-aligned, tabular figures), tN a text that wraps, sN gives way
// on a phone (below 40em), bN below a tablet's width (56em: single rounds),
// so the name and result stay in view; printed, every column shows again.
// A course chart is drawn by the rules of svg.verlauf: the places' grid (g),
// their labels (l) and the rounds' (k), the line and its dots (p).
const char* const stil_anfang = R"(html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #000; background: #fff;
  margin: 0 auto; max-width: 72em; padding: 0.5em 0.75em; line-height: 1.35; overflow-wrap: anywhere; }
h1 { font-size: 1.35em; margin: 0.2em 0 0.4em; }
h2 { font-size: 1.15em; margin: 1.2em 0 0.4em; }
h3 { font-size: 1em; margin: 1em 0 0.3em; }
a { color: #0645ad; }
p.liga { margin: 0.3em 0; }
nav ul, ul.verweise { list-style: none; padding: 0; margin: 0.4em 0; display: flex; flex-wrap: wrap; gap: 0.3em 1.2em; }
nav a[aria-current="page"] { color: #000; font-weight: bold; text-decoration: none; border-bottom: 3px solid #0645ad; }
.tabelle { overflow: auto; max-width: 100%; max-height: 100vh; margin: 0.3em 0 0.8em; }
table { border-collapse: separate; border-spacing: 0; font-size: 0.9em; }
th, td { padding: 0.2em 0.5em; text-align: left; white-space: nowrap; overflow-wrap: normal; }
thead th { position: sticky; top: 0; z-index: 1; background: #fff; border-bottom: 1px solid #808080; }
)";

const char* const stil_mitte = R"(tbody tr:nth-child(odd) { background: #e0e0e0; }
tbody tr:nth-child(even) { background: #f0f0f0; }
tbody + tbody tr:first-child td, tr.neu td { border-top: 1px solid #808080; }
.aufstellung tbody tr.marke { font-weight: bold; }
:target { outline: 2px solid #0645ad; }
p.hinweis { display: none; font-size: 0.85em; margin: -0.5em 0 0.8em; color: #404040; }
svg.verlauf { display: block; width: 100%; max-width: 32em; height: auto; }
svg.verlauf text { font-size: 11px; font-family: "Liberation Sans", Arial, sans-serif; fill: #404040; }
svg.verlauf .l { text-anchor: end; }
svg.verlauf .k { text-anchor: middle; }
svg.verlauf .g { fill: none; stroke: #c0c0c0; stroke-width: 1; }
svg.verlauf polyline { fill: none; stroke: #0645ad; stroke-width: 2; }
svg.verlauf .p { fill: none; stroke: #0645ad; stroke-width: 7; stroke-linecap: round; }
footer { margin-top: 1.5em; border-top: 1px solid #808080; font-size: 0.9em; }
)";

// Printed, a column shows again: "table[class] tr>:nth-child(n)" is as
// specific as the rules that hide one and comes after them.
const char* const stil_druck = R"(@media print {
  nav, p.liga a { color: #000; text-decoration: none; }
  nav, p.hinweis { display: none; }
  table[class] tr>:nth-child(n) { display: table-cell; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  .tabelle { overflow: visible; max-height: none; }
  thead th { position: static; }
  tr { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
  tbody tr:nth-child(odd), tbody tr:nth-child(even) { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";

}  // namespace

std::string stilvorlage_css() {
  std::string css = stil_anfang;
  css += spaltenregel(web_spalte_zahl, "tr>", "text-align: right; font-variant-numeric: tabular-nums;");
  css += spaltenregel(web_spalte_text, "tr>", "white-space: normal;");
  css += spaltenregel(web_spalte_text, "td", "min-width: 6em;");
  css += stil_mitte;
  css += "@media (max-width: 56em) {\n" + spaltenregel(web_spalte_breit, "tr>", "display: none;") +
         "p.hinweis { display: block; }\n}\n";
  css += "@media (max-width: 40em) {\n" + spaltenregel(web_spalte_schmal, "tr>", "display: none;") +
         "body { padding: 0.5em 0.4em; }\nth, td { padding: 0.2em 0.3em; }\n}\n";
  css += stil_druck;
  return css;
}
