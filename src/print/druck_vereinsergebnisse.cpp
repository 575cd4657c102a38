/*
 * Prints the results of one club's shooters, one row per result record with a cell for each round.
 * The club number comes from the chosen entry's text; shooters are matched to it, and result
 * records to shooters, by shooter number. The head is drawn by the lambda kopf, which is also
 * handed to the page change and gives back the y where the rows start. Without a discipline the
 * printout has a head and a footer but no rows.
 */
#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_ausgaben.h"
#include "print/druck_texte.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/vereinszellen.h"
#include "views/verzeichnis.h"

namespace {

const char* const filterzeilen[6] = {
    "Alle Ring-Ergebnisse",
    "Ring-Ergebnisse der Mannschaftsschützen",
    "Ring-Ergebnisse der Reserveschützen",
    "Mannschaft-Nummern",
    "Mannschafts-Klassen",
    "Mannschaftsschützen mit Mannschaftswechsel",
};

}  // namespace

void druck_vereinsergebnisse(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum,
                             const std::string& vereins_text, int filter) {
  const druck_rahmen rahmen = druck_rahmen_beginnen(l, daten, 9, 5, datum);
  const int u = rahmen.u;
  const int v = rahmen.v;
  const int d = aktuelle_disziplin(daten);
  const Verzeichnis verzeichnis(daten, d);
  const int fuss = druck_fuss_oben(rahmen);
  const long long vereins_nr = vereins_nr_aus_eintrag(vereins_text);
  // Nothing selected reads as the first filter, as on the tab.
  const int f = filter >= 0 && filter <= 5 ? filter : 0;

  // Title, club, subtitle, filter line between two rules; returns the first row's y.
  auto kopf = [&] {
    l.schriftgroesse_setzen(13);
    const int y0 = druck_titelzeile(rahmen, 9 * u, "Rundenwettkampf-Ergebnisse %s Saison %s");
    const int y1 = druck_schritt(rahmen, y0, 1.5);
    // An unknown club leaves this line blank; y1 is already advanced, so the lines below stay
    // where they are.
    if (const tav_win_vereins_daten* verein = verzeichnis.verein(vereins_nr)) {
      l.text(9 * u, y1, feld_utf8(verein->vereins_name));
    }
    const int y2 = druck_schritt(rahmen, y1, 1.5);
    l.text(9 * u, y2, formatiert("Einzelergebnisse  %s", druck_disziplin_name(daten).c_str()));
    // The size persists on the canvas, so the rows that follow the head are drawn in size 10.
    l.schriftgroesse_setzen(10);
    int y = y2 + 3 * v;
    l.linie(9 * u, y, rahmen.rechts, y);
    y += v;
    l.text(9 * u, y, filterzeilen[f]);
    y += v;
    l.linie(9 * u, y, rahmen.rechts, y);
    return y + v;
  };

  l.druck_beginnen();
  const int erste_zeile = kopf();
  int y = erste_zeile;
  if (d >= 0) {
    for (const tav_win_schuetzen_daten& schuetze : daten.schuetzen_liste) {
      // Integer division drops the last three digits: shooter 12034 belongs to club 12.
      if (schuetze.schuetzen_nr / 1000 != vereins_nr) continue;
      for (const tav_win_schuetz_erg& ergebnis : daten.schuetz_erg_liste) {
        // A shooter without a result record gets no row, one with two records gets two.
        if (ergebnis.schuetzen_nr != schuetze.schuetzen_nr) continue;
        // A row that would reach below the footer rule goes to a further page.
        if (y + v > fuss && y > erste_zeile) y = druck_seitenwechsel(rahmen, kopf);
        l.text(9 * u, y, formatiert("%6d", schuetze.schuetzen_nr));
        l.text(17 * u, y, feld_utf8(schuetze.name));
        l.text(38 * u, y, jahrgangsklasse_text(daten.kopfdaten, schuetze.jahrgangsklasse));
        const bool wechsel = f == sicht_mannschaftswechsel && mannschaftswechsel(ergebnis, d);
        // With u = 7 the cells start at 371, 402 and 433: 371 + 31.5 is cut to 402, and the next
        // step starts from there.
        int x = 53 * u;
        for (int runde = 0; runde < anzahl_kaempfe; ++runde) {
          // Filter 5 shows only the rounds of a shooter who changed teams.
          const bool zeigen = f != sicht_mannschaftswechsel || wechsel;
          l.text(x, y, zeigen ? vereinszelle(ergebnis, d, runde, f).value_or(".") : std::string("."));
          // 4.5 in single precision; the truncation accumulates from cell to cell.
          x = static_cast<int>(static_cast<float>(x) + 4.5f * static_cast<float>(u));
        }
        y += v;
      }
    }
  }
  druck_fusszeile(rahmen);
  l.druck_beenden();
}
