/*
 * Turns a page's sections into HTML blocks and packs those blocks into parts of limited size.
 * abschnitte_als_bloecke decides by an estimate whether a table must be divided, while
 * bloecke_packen afterwards counts the rendered bytes. The caller's `ids` set goes through every
 * rendering, so it must be the same one for all sections of a page. The groups hold pointers into
 * the block vector, which must therefore outlive them and stay unchanged.
 */
#include "export/seiten_teile.h"

#include <algorithm>

namespace {

// About the HTML of a table: a row with its id, a cell without an end tag
// with room for a link's address or escaped characters.
std::size_t geschaetzt(const Tabelle& t) {
  std::size_t n = 64;
  for (const auto& zeile : t.zeilen) {
    n += 24;
    for (const auto& zelle : zeile.zellen) n += zelle.size() + 8;
  }
  return n;
}

void als_block(std::vector<Seitenblock>& bloecke, const Abschnitt& a, std::set<std::string>& ids) {
  // The table of contents shows `zeile` where there is one, else the heading; later parts of a
  // divided table have no `zeile` and so show "(Teil i von n)".
  Seitenblock b{.titel = a.zeile.empty() ? a.ueberschrift : a.zeile};
  abschnitt_html_anhaengen(b.html, a, ids);
  bloecke.push_back(std::move(b));
}

// A part that begins amid a tie shows the tie's place on its first row, as
// the undivided table would: a table of its own counts no place from before.
void platz_am_teilanfang(std::vector<Tabelle::Zeile>& zeilen, std::optional<std::size_t> spalte, std::size_t je_teil) {
  if (!spalte) return;
  std::string platz;
  for (std::size_t z = 0; z < zeilen.size(); ++z) {
    if (*spalte >= zeilen[z].zellen.size()) continue;
    std::string& zelle = zeilen[z].zellen[*spalte];
    // The last place seen is carried down: with three rows per part and places "1.", "2.", "", "",
    // the fourth row opens part two and receives "2.". Marked rows stay blank.
    if (!getrimmt(zelle).empty()) platz = zelle;
    else if (z % je_teil == 0 && zeilen[z].marke == 0) zelle = platz;
  }
}

}  // namespace

std::vector<Seitenblock> abschnitte_als_bloecke(std::vector<Abschnitt>& abschnitte, std::size_t grenze,
                                                std::set<std::string>& ids) {
  std::vector<Seitenblock> bloecke;
  for (Abschnitt& a : abschnitte) {
    const std::size_t groesse = geschaetzt(a.tabelle) + a.zusatz_html.size();
    if (groesse <= grenze || a.tabelle.zeilen.size() < 2) {
      als_block(bloecke, a, ids);
      continue;
    }
    // Rows in even shares, each well under the limit by the estimate.
    const std::size_t teile = std::min(a.tabelle.zeilen.size(), (groesse + grenze * 3 / 4 - 1) / (grenze * 3 / 4));
    // With a limit of 2,000,000 each share aims at 1,500,000, so an estimate of 5,000,000 gives
    // four shares; ten rows then make parts of 3, 3, 3 and 1.
    const std::size_t je_teil = (a.tabelle.zeilen.size() + teile - 1) / teile;
    // Counted anew, since rounding up the rows can need fewer parts: nine rows in four shares are
    // three each, which fills only three parts.
    const std::size_t anzahl = (a.tabelle.zeilen.size() + je_teil - 1) / je_teil;
    // Only the rows are moved out; the captions stay in `a` and are copied into each part.
    std::vector<Tabelle::Zeile> zeilen = std::move(a.tabelle.zeilen);
    platz_am_teilanfang(zeilen, web_platzspalte(a.tabelle), je_teil);
    for (std::size_t t = 0; t < anzahl; ++t) {
      Abschnitt stueck{.ueberschrift = (a.ueberschrift.empty() ? std::string("Tabelle") : a.ueberschrift) +
                                       " (Teil " + std::to_string(t + 1) + " von " + std::to_string(anzahl) + ")",
                       .zeile = t == 0 ? a.zeile : std::string(),
                       .tabellenklasse = a.tabellenklasse,
                       .ebene = a.ebene,
                       .id = t == 0 ? a.id : std::string(),
                       .web = a.web};
      stueck.tabelle.spalten = a.tabelle.spalten;
      const auto von = zeilen.begin() + static_cast<long>(t * je_teil);
      const auto bis = zeilen.begin() + static_cast<long>(std::min(zeilen.size(), (t + 1) * je_teil));
      stueck.tabelle.zeilen.assign(std::make_move_iterator(von), std::make_move_iterator(bis));
      // The extra HTML counted in the estimate is written once, after the last rows.
      if (t + 1 == anzahl) stueck.zusatz_html = a.zusatz_html;
      als_block(bloecke, stueck, ids);
    }
  }
  return bloecke;
}

std::vector<std::vector<const Seitenblock*>> bloecke_packen(const std::vector<Seitenblock>& bloecke,
                                                            std::size_t grenze) {
  std::vector<std::vector<const Seitenblock*>> gruppen;
  std::size_t groesse = 0;
  for (const auto& b : bloecke) {
    // With a limit of 100, blocks of 60, 30 and 20 bytes give one group of 90 and a second of 20.
    if (gruppen.empty() || (groesse + b.html.size() > grenze && !gruppen.back().empty())) {
      gruppen.emplace_back();
      groesse = 0;
    }
    gruppen.back().push_back(&b);
    groesse += b.html.size();
  }
  // Without any block there is still one empty group, so a page has at least one part.
  if (gruppen.empty()) gruppen.emplace_back();
  return gruppen;
}

std::string teil_dateiname(const std::string& name, std::size_t teil) {
  if (teil <= 1) return name;
  // Only the last dot starts the ending: part 2 of "a.b.html" is "a.b_2.html", and a name without
  // a dot gets the number at its end.
  const auto punkt = name.rfind('.');
  const std::string stamm = punkt == std::string::npos ? name : name.substr(0, punkt);
  const std::string endung = punkt == std::string::npos ? std::string() : name.substr(punkt);
  return stamm + "_" + std::to_string(teil) + endung;
}
