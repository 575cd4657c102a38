/*
 * Prints the team results of one discipline, either as a ranking by average or, for a chosen
 * round, as its pairings class by class. The entry function picks the layout from the selection
 * number and opens the job before anything is drawn. Each layout hands its own head lambda to the
 * page change, which ends the old page with a footer and returns the y of the new head's rule. The
 * last page's footer is left to the entry function.
 */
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

// Teams a column holds, and columns a page holds.
constexpr int zeilen_je_spalte = 55;
// Row indexes 0 to 54 fill the first column, 55 to 109 the second, and 110 opens the next page.
constexpr int zeilen_je_seite = 2 * zeilen_je_spalte;

void rangliste_drucken(Leinwand& l, const druck_rahmen& rahmen, const Verzeichnis& verzeichnis, int d) {
  const int u = rahmen.u;
  const int v = rahmen.v;
  const TavWinDaten& daten = verzeichnis.daten();
  const std::vector<int32_t> positionen = mannschaften_nach_schnitt_ordnen(verzeichnis);

  auto kopf = [&] {
    l.schriftgroesse_setzen(13);
    const int y0 = druck_titelzeile(rahmen, rahmen.links, "Rundenwettkampf-Ergebnisse %s Saison %s");
    const int y1 = druck_schritt(rahmen, y0, 1.2);
    l.text(rahmen.links, y1,
           formatiert("Mannschaftsergebnisse %s, nach Ringschnitt sortiert", druck_disziplin_name(daten).c_str()));
    l.schriftgroesse_setzen(10);
    const int y = y1 + 2 * v;
    l.linie(rahmen.links, y, rahmen.rechts, y);
    return y;
  };
  // nr_x is an absolute column, while basis shifts the other three headings, so the second column
  // passes 59 and 48. The returned y is that of the heading text; the caller still has to step
  // down to the first row.
  auto spaltenkoepfe = [&](int y, int nr_x, int basis) {
    l.schriftgroesse_setzen(8);
    y += v / 3;
    l.text(nr_x * u, y, "Nr.");
    l.text((basis + 14) * u, y, "Mannschaft");
    l.text((basis + 34) * u, y, "Klasse");
    l.text((basis + 42) * u, y, "Ringschnitt");
    l.schriftgroesse_setzen(10);
    return y;
  };

  int oben = kopf();
  int y = spaltenkoepfe(oben, 11, 0);
  // This rule spans both columns, so the second column does not draw it again. Both use the same
  // step of v plus v / 2, which keeps their rows level.
  l.linie(rahmen.links, y + v, rahmen.rechts, y + v);
  y = y + v + v / 2;

  int basis = 0;  // 0 for the first column, 48 for the second
  int erste_spalte_unten = 0;
  float voriger_schnitt = 0.0f;
  for (int platz = 0; platz < static_cast<int>(positionen.size()); ++platz) {
    const int auf_seite = platz % zeilen_je_seite;
    if (platz > 0 && auf_seite == 0) {
      // More than two columns: the next teams go to a further page.
      l.linie(55 * u, oben, 55 * u, erste_spalte_unten);
      oben = druck_seitenwechsel(rahmen, kopf);
      y = spaltenkoepfe(oben, 11, 0);
      l.linie(rahmen.links, y + v, rahmen.rechts, y + v);
      y = y + v + v / 2;
      basis = 0;
      voriger_schnitt = 0.0f;  // the first team of a page shows its rank
    } else if (auf_seite == zeilen_je_spalte) {
      // The divider needs this y later, when the page is finished. voriger_schnitt is kept here,
      // so a tie that runs on into the second column still shows no new rank.
      erste_spalte_unten = y;
      y = oben;
      basis = 48;
      y = spaltenkoepfe(y, 59, basis);
      y = y + v + v / 2;
    }

    // A negative position turns into a huge unsigned value and fails the bounds check. A rejected
    // position still uses up its row and its rank.
    const std::size_t position = static_cast<std::size_t>(positionen[static_cast<std::size_t>(platz)]);
    if (position < daten.mannschafts_erg_liste[d].size()) {
      const tav_win_mannschafts_erg& mannschaft = daten.mannschafts_erg_liste[d][position];
      l.text((basis + 14) * u, y, nach_utf8(mannschaftsname(mannschaft.mannschaft_nr, verzeichnis)));
      if (const tav_win_msch_klassen_daten* klasse = verzeichnis.klasse(mannschaft.klassen_nr)) {
        l.text((basis + 34) * u, y, feld_utf8(klasse->klassen_name));
      }
      const float schnitt = mannschaft_summen(mannschaft).schnitt;
      l.text((basis + 42) * u, y, formatiert("%8.2f", static_cast<double>(schnitt)));
      // Averages of 950.5, 950.5 and 940.0 print the ranks 1, blank and 3. The unrounded values
      // are compared, so two teams that both show 950.50 can still get separate numbers.
      if (schnitt != voriger_schnitt) l.text((basis + 10) * u, y, formatiert("%4d", platz + 1));
      voriger_schnitt = schnitt;
    }
    y += v;
  }
  // The divider separates two columns; a page with one column has none.
  if (!positionen.empty() && (positionen.size() - 1) % zeilen_je_seite >= zeilen_je_spalte) {
    // With 56 teams the last index is 55 and the divider is drawn; with 111 it is 110, which gives
    // 0 and no divider. The test for an empty list comes first because size() - 1 would wrap
    // around.
    l.linie(55 * u, oben, 55 * u, erste_spalte_unten);
  }
}

void runde_drucken(Leinwand& l, const druck_rahmen& rahmen, const Verzeichnis& verzeichnis, int d, int kampf_nr) {
  const int u = rahmen.u;
  const int v = rahmen.v;
  const int runde = kampf_nr - 1;
  const int fuss = druck_fuss_oben(rahmen);
  const TavWinDaten& daten = verzeichnis.daten();

  auto kopf = [&] {
    l.schriftgroesse_setzen(13);
    const int y0 = druck_titelzeile(rahmen, rahmen.links, "Rundenwettkampf-Ergebnisse %s Saison %s");
    const int y1 = druck_schritt(rahmen, y0, 1.2);
    l.text(rahmen.links, y1,
           formatiert("Mannschaftsergebnisse %s vom Wettkampf Nr. %d am %s", druck_disziplin_name(daten).c_str(), kampf_nr,
                        druck_kampf_datum(daten, runde).c_str()));
    l.schriftgroesse_setzen(10);
    const int y = y1 + 2 * v;
    l.linie(rahmen.links, y, rahmen.rechts, y);
    return y;
  };

  // A team without a result record prints nothing, while a record whose rings are zero or negative
  // prints a blank line to fill in. It indexes by runde, so it may be called only after the range
  // check below.
  auto ringe = [&](int x, int y, int16_t nr) {
    const tav_win_mannschafts_erg* mannschaft = verzeichnis.mannschaft(nr);
    if (mannschaft == nullptr) return;
    const int16_t wert = mannschaft->ringe[runde];
    l.text(x, y, wert > 0 ? formatiert("%d", wert) : std::string("_____"));
  };

  int y = kopf();
  // This must come before the lists are indexed by d and the pairings by runde. The caller still
  // adds the footer and ends the job.
  if (d < 0 || runde < 0 || runde >= anzahl_kaempfe) return;  // no such discipline or round: head lines only
  const auto& klassen = daten.msch_klassen_liste[d];
  const auto& gegner = daten.gegner_liste[d];
  bool seite_leer = true;
  for (std::size_t klasse = 0; klasse < klassen.size(); ++klasse) {
    // A class block (rule, three pairings) that would reach below the footer
    // rule goes to a further page.
    if (y + v / 2 + begegnungen_je_kampf * v > fuss && !seite_leer) y = druck_seitenwechsel(rahmen, kopf);
    // A block moves only if something already stands on the page, so a page change never leaves an
    // empty page behind.
    seite_leer = false;
    // A class without its pairing record shows three empty pairings.
    const tav_win_gegner_daten paarungen =
        klasse < gegner.size() ? gegner[klasse] : leerer_satz<tav_win_gegner_daten>();
    l.linie(rahmen.links, y, rahmen.rechts, y);
    y += v / 2;
    for (int paarung = 0; paarung < begegnungen_je_kampf; ++paarung) {
      const tav_win_begegnung& b = paarungen.begegnung[runde][paarung];
      if (paarung == 0) {
        l.fett_setzen(true);
        l.text(15 * u, y, formatiert("Klasse %s", feld_utf8(klassen[klasse].klassen_name).c_str()));
        l.fett_setzen(false);
      }
      l.text(31 * u, y, nach_utf8(mannschaftsname(b.heim_nr, verzeichnis)));
      l.text(50 * u, y, "- " + nach_utf8(mannschaftsname(b.gast_nr, verzeichnis)));
      ringe(72 * u, y, b.heim_nr);
      l.text(77 * u, y, "-");
      ringe(79 * u, y, b.gast_nr);
      y += v;
    }
    y += v / 2;
  }
}

}  // namespace

void druck_mannschaftsergebnisse(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, int kampf_auswahl) {
  const bool rangliste = kampf_auswahl <= 0;
  const druck_rahmen rahmen =
      rangliste ? druck_rahmen_beginnen(l, daten, 8, 5, datum) : druck_rahmen_beginnen(l, daten, 13, 12, datum);
  const int d = aktuelle_disziplin(daten);
  const Verzeichnis verzeichnis(daten, d);
  l.druck_beginnen();
  if (rangliste) {
    rangliste_drucken(l, rahmen, verzeichnis, d);
  } else {
    runde_drucken(l, rahmen, verzeichnis, d, kampf_auswahl);
  }
  druck_fusszeile(rahmen);
  l.druck_beenden();
}
