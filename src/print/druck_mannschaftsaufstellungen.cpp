#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_ausgaben.h"
#include "print/druck_texte.h"
#include "views/disziplin.h"
#include "views/rangliste.h"
#include "views/verzeichnis.h"

void druck_mannschaftsaufstellungen(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, int kampf_index,
                                    int klassen_index) {
  const druck_rahmen rahmen = druck_rahmen_beginnen(l, daten, 11, 5, datum);
  const int u = rahmen.u;
  const int v = rahmen.v;
  const int runde = kampf_index;
  const int d = aktuelle_disziplin(daten);
  const Verzeichnis verzeichnis(daten, d);
  const int fuss = druck_fuss_oben(rahmen);

  // Title, round and discipline lines; returns the y below them.
  auto kopf = [&] {
    l.schriftgroesse_setzen(13);
    const int y0 = druck_titelzeile(rahmen, 11 * u, "Rundenwettkampf-Ergebnisse %s Saison %s");
    const int y1 = druck_schritt(rahmen, y0, 1.5);
    l.text(11 * u, y1,
           formatiert("Mannschaftsaufstellungen vom Wettkampf Nr. %d am %s", runde + 1,
                        druck_kampf_datum(daten, runde).c_str()));
    const int y2 = druck_schritt(rahmen, y1, 1.5);
    l.text(11 * u, y2, druck_disziplin_name(daten));
    return druck_schritt(rahmen, y2, 1.5);
  };

  // Where a pairing block whose names line is at y ends.
  auto block_ende = [&](int y) {
    y = druck_schritt(rahmen, y, 1.5) + v;
    y += 4 * v + v / 4 + v / 4;
    return druck_schritt(rahmen, y, 1.5) + 6 * v;
  };

  // One team's ten places and its sum block in the half at `versatz`; returns the y below it.
  auto haelfte = [&](int versatz, int y, int16_t mannschaft_nr) {
    const tav_win_mannschafts_erg* mannschaft = verzeichnis.mannschaft(mannschaft_nr);
    for (int platz = 0; platz < 10; ++platz) {
      const int32_t nr = mannschaft != nullptr ? mannschaft->schuetzen_nr[runde][platz] : 0;
      if (nr % 1000 > 0) {
        l.text(versatz + 15 * u, y, formatiert("%5d", nr));
        if (const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(nr)) {
          l.text(versatz + 21 * u, y, feld_utf8(schuetze->name));
          if (const tav_win_schuetz_erg* ergebnis = verzeichnis.schuetz_erg(nr)) {
            l.text(versatz + 43 * u, y, formatiert("%5d", ergebnis->ringe[d][runde]));
          }
        }
      }
      y += v;
      if (platz == 3) {
        y += v / 4;
        l.linie(versatz + 42 * u, y, versatz + 48 * u, y);
        y += v / 4;
        // A team without result record has no total to show.
        if (mannschaft != nullptr) l.text(versatz + 43 * u, y, formatiert("%5d", mannschaft->ringe[runde]));
        y = druck_schritt(rahmen, y, 1.5);
      }
    }
    return y;
  };

  l.druck_beginnen();
  int y = kopf();
  const int kopf_ende = y;
  // Without a round, or without the pairing record of the chosen class,
  // there is nothing to show, as on the tab.
  const bool runde_gueltig = d >= 0 && runde >= 0 && runde <= 9;
  if (runde_gueltig && klassen_index >= 0 && static_cast<std::size_t>(klassen_index) < daten.gegner_liste[d].size()) {
    const tav_win_gegner_daten& paarungen = daten.gegner_liste[d][static_cast<std::size_t>(klassen_index)];
    for (const tav_win_msch_klassen_daten& klasse : daten.msch_klassen_liste[d]) {
      if (static_cast<long long>(klasse.klassen_nr) != static_cast<long long>(klassen_index) + 1) continue;

      // A class heading goes to a further page together with its first block.
      int bedarf = y + 5 * v;
      for (int paarung = 0; paarung < 3; ++paarung) {
        const tav_win_begegnung& b = paarungen.begegnung[runde][paarung];
        if (b.heim_nr > 10 && b.gast_nr > 10) {
          bedarf = block_ende(y + 5 * v + 3 * v * paarung);
          break;
        }
      }
      if (bedarf > fuss && y > kopf_ende) y = druck_seitenwechsel(rahmen, kopf);

      l.text(11 * u, y, formatiert("Klasse %s", feld_utf8(klasse.klassen_name).c_str()));
      y += 5 * v;
      for (const tav_win_begegnung& b : paarungen.begegnung[runde]) {
        if (b.heim_nr > 10 && b.gast_nr > 10) {
          if (block_ende(y) > fuss && y > kopf_ende) y = druck_seitenwechsel(rahmen, kopf);
          const int namenszeile = y;
          l.schriftgroesse_setzen(13);
          l.text(13 * u, y, nach_utf8(mannschaftsname(b.heim_nr, verzeichnis)));
          l.text(55 * u, y, nach_utf8(mannschaftsname(b.gast_nr, verzeichnis)));
          y = druck_schritt(rahmen, y, 1.5);
          l.schriftgroesse_setzen(10);
          l.linie(rahmen.links, y, rahmen.rechts, y);
          y += v;
          const int spalten_oben = y;
          haelfte(0, spalten_oben, b.heim_nr);
          y = haelfte(42 * u, spalten_oben, b.gast_nr);
          l.linie(53 * u, namenszeile, 53 * u, y);
        }
        y += 3 * v;
      }
    }
  }
  druck_fusszeile(rahmen);
  l.druck_beenden();
}
