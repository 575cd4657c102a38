#include <algorithm>
#include <vector>

#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_ausgaben.h"
#include "print/druck_texte.h"
#include "views/disziplin.h"
#include "views/rangliste.h"
#include "views/verzeichnis.h"

namespace {

// One class of a pair: its heading and the rows that print, in rank order.
struct KlassenTabelle {
  bool hat_mannschaften = false;  // at least one ranked team: heading (and rule)
  std::string name;
  std::vector<const tav_win_mannschafts_erg*> zeilen;
};

KlassenTabelle klasse_ordnen(const tav_win_msch_klassen_daten& klasse, const Verzeichnis& verzeichnis) {
  KlassenTabelle tabelle;
  tabelle.name = feld_utf8(klasse.klassen_name);
  const std::vector<int32_t> reihenfolge = klassentabelle_ordnen(klasse.klassen_nr, verzeichnis);
  tabelle.hat_mannschaften = !reihenfolge.empty();
  for (const int32_t nr : reihenfolge) {
    const tav_win_mannschafts_erg* mannschaft = verzeichnis.mannschaft(nr);
    // A team without result record or a non-team id leaves no gap.
    if (mannschaft == nullptr || nr <= 10) continue;
    tabelle.zeilen.push_back(mannschaft);
  }
  return tabelle;
}

}  // namespace

void druck_mannschaftstabellen(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum) {
  const druck_rahmen rahmen = druck_rahmen_beginnen(l, daten, 6, 3, datum);
  const int u = rahmen.u;
  const int v = rahmen.v;
  const int d = aktuelle_disziplin(daten);
  const Verzeichnis verzeichnis(daten, d);
  const int fuss = druck_fuss_oben(rahmen);

  // Title and subtitle; returns the table top.
  auto kopf = [&] {
    l.schriftgroesse_setzen(13);
    const int y0 = druck_titelzeile(rahmen, 8 * u, "Rundenwettkampf-Ergebnisse %s Saison %s");
    const int y1 = druck_schritt(rahmen, y0, 1.2);
    l.text(8 * u, y1, formatiert("Mannschaftstabellen %s", druck_disziplin_name(daten).c_str()));
    l.schriftgroesse_setzen(10);
    return y1 + 2 * v;
  };

  auto zeile = [&](int links, int y, const tav_win_mannschafts_erg& mannschaft) {
    const MannschaftSummen s = mannschaft_summen(mannschaft);
    const float schnitt = s.ringe > 0 ? s.schnitt : 0.0f;
    l.text(links + 10 * u, y, nach_utf8(mannschaftsname(mannschaft.mannschaft_nr, verzeichnis)));
    l.text(links + 30 * u, y, formatiert("%3d", s.pluspunkte));
    l.text(links + 32 * u + u / 2, y, ":");
    l.text(links + 33 * u, y, formatiert("%3d", s.minuspunkte));
    l.text(links + 38 * u, y, formatiert("%6d", s.ringe));
    l.text(links + 44 * u, y, formatiert("%8.1f", static_cast<double>(schnitt)));
  };

  // Draws one class in a half starting at the pair top; returns the y below its last row.
  auto klasse_zeichnen = [&](const KlassenTabelle& klasse, int links, int oben) {
    l.fett_setzen(true);
    l.text(links + 8 * u, oben, formatiert("Klasse %s", klasse.name.c_str()));
    l.fett_setzen(false);
    int y = druck_schritt(rahmen, oben, 1.2);
    for (const tav_win_mannschafts_erg* mannschaft : klasse.zeilen) {
      zeile(links, y, *mannschaft);
      y += v;
    }
    return y;
  };

  l.druck_beginnen();
  const int oben = kopf();
  int y = oben;
  bool seite_leer = true;

  const std::size_t klassen = d >= 0 ? daten.msch_klassen_liste[d].size() : 0;
  for (std::size_t paar = 0; paar < klassen; paar += 2) {
    const KlassenTabelle links = klasse_ordnen(daten.msch_klassen_liste[d][paar], verzeichnis);
    KlassenTabelle rechts;
    if (paar + 1 < klassen) rechts = klasse_ordnen(daten.msch_klassen_liste[d][paar + 1], verzeichnis);
    // A pair in which neither class has a ranked team prints nothing.
    if (!links.hat_mannschaften && !rechts.hat_mannschaften) continue;

    // A pair that would reach below the footer rule goes to a further page.
    auto ende_der_haelfte = [&](const KlassenTabelle& klasse, int paar_oben) {
      if (!klasse.hat_mannschaften) return paar_oben;
      return druck_schritt(rahmen, paar_oben, 1.2) + static_cast<int>(klasse.zeilen.size()) * v;
    };
    const int paar_oben_neu = y + v / 2;
    const int paar_ende = std::max(ende_der_haelfte(links, paar_oben_neu), ende_der_haelfte(rechts, paar_oben_neu));
    if (paar_ende > fuss && !seite_leer) {
      l.linie(53 * u, oben, 53 * u, y);
      y = druck_seitenwechsel(rahmen, kopf);
    }
    seite_leer = false;

    // The rule opens every pair that shows a class, even when only its right
    // class has teams; the right class then starts below it like the left one.
    l.linie(rahmen.links, y, rahmen.rechts, y);
    y += v / 2;
    const int paar_oben = y;
    int links_unten = paar_oben;
    if (links.hat_mannschaften) links_unten = klasse_zeichnen(links, 0, paar_oben);
    y = paar_oben;
    if (rechts.hat_mannschaften) y = klasse_zeichnen(rechts, 48 * u, paar_oben);
    if (y < links_unten) y = links_unten;
    y += v / 2;
  }

  l.linie(53 * u, oben, 53 * u, y);
  druck_fusszeile(rahmen);
  l.druck_beenden();
}
