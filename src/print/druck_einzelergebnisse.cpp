#include <vector>

#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_ausgaben.h"
#include "print/druck_texte.h"
#include "print/druck_zeilen.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/rangliste.h"
#include "views/verzeichnis.h"

int druck_einzelergebnisse(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum,
                           const std::vector<int32_t>& reihenfolge, int kampf_auswahl, int jahrgang_auswahl,
                           const std::string& von, const std::string& bis, std::string& fehler) {
  const auto gesamt = static_cast<int32_t>(reihenfolge.size());
  int32_t erster_rang = 0;
  int32_t letzter_rang = 0;
  if (!ganze_zahl_lesen(von, erster_rang)) {
    fehler = keine_ganze_zahl(von);
    return 0;
  }
  if (!ganze_zahl_lesen(bis, letzter_rang)) {
    fehler = keine_ganze_zahl(bis);
    return 0;
  }
  if (erster_rang < 1) erster_rang = 1;
  if (letzter_rang > gesamt) letzter_rang = gesamt;
  const int d = aktuelle_disziplin(daten);
  if (letzter_rang < erster_rang || d < 0) return 0;  // nothing to print, no job
  const int seiten = druck_seitenzahl(erster_rang, letzter_rang);

  const int kampf_nr = kampf_auswahl;
  const bool nach_schnitt = kampf_nr <= 0;
  const int L = nach_schnitt ? 8 : 11;
  const druck_rahmen rahmen =
      nach_schnitt ? druck_rahmen_beginnen(l, daten, 6, 3, datum) : druck_rahmen_beginnen(l, daten, 9, 5, datum);
  const int u = rahmen.u;
  const int v = rahmen.v;
  const int E = rahmen.links;
  const Verzeichnis verzeichnis(daten, d);
  const auto& ergebnisse = daten.schuetz_erg_liste;

  const std::string untertitel =
      nach_schnitt ? formatiert("Einzelergebnisse %s , nach Ringschnitt sortiert", druck_disziplin_name(daten).c_str())
                   : formatiert("Einzelergebnisse %s vom Wettkampf Nr. %d am %s", druck_disziplin_name(daten).c_str(),
                                  kampf_nr, druck_kampf_datum(daten, kampf_nr - 1).c_str());

  l.druck_beginnen();
  int32_t rang = erster_rang - 1;  // index into reihenfolge of the next row
  for (int seite = 1; seite <= seiten; ++seite) {
    l.schriftgroesse_setzen(13);
    const int y0 = druck_titelzeile(rahmen, E, "Rundenwettkampf %s Saison %s");
    const int y1 = druck_schritt(rahmen, y0, 1.2);
    l.text(E, y1, untertitel);
    l.schriftgroesse_setzen(10);
    const int y2 = druck_schritt(rahmen, y1, 1.5);
    if (jahrgang_auswahl >= 1) l.text(E, y2, jahrgangsklasse_text(daten.kopfdaten, jahrgang_auswahl - 1));
    if (seiten > 1) l.text(rahmen.rechts - 13 * u, y2, formatiert("Blatt %d von %d", seite, seiten));
    const int y3 = druck_schritt(rahmen, y2, 1.5);
    l.linie(E, y3, rahmen.rechts, y3);
    int y = y3 + v;

    // Every page starts its ranks afresh, so its first row shows its rank.
    int vorige_ringe = 0;
    float voriger_schnitt = 0.0f;
    std::string schnitt_text;
    for (int zeile = 0; zeile < druck_zeilen_pro_seite && rang < letzter_rang; ++zeile, ++rang, y += v) {
      const std::size_t index = static_cast<std::size_t>(rang);
      if (index >= reihenfolge.size()) continue;
      const std::size_t position = static_cast<std::size_t>(reihenfolge[index]);
      if (position >= ergebnisse.size()) continue;
      const tav_win_schuetz_erg& ergebnis = ergebnisse[position];
      const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(ergebnis.schuetzen_nr);
      if (schuetze == nullptr) continue;  // the row stays empty
      const tav_win_vereins_daten* verein = verzeichnis.verein(ergebnis.schuetzen_nr / 1000);
      const std::string vereinsname = verein != nullptr ? feld_utf8(verein->vereins_name) : std::string();

      if (!nach_schnitt) {
        const int ringe = kampf_nr <= 10 ? ergebnis.ringe[d][kampf_nr - 1] : 0;
        if (ringe != vorige_ringe) l.text((L + 5) * u, y, formatiert("%6d", rang + 1));
        l.text((L + 10) * u, y, feld_utf8(schuetze->name));
        l.text((L + 31) * u, y, vereinsname);
        l.text((L + 50) * u, y, jahrgangsklasse_text(daten.kopfdaten, schuetze->jahrgangsklasse));
        l.text((L + 67) * u, y, formatiert("%d", ringe));
        vorige_ringe = ringe;
      } else {
        const float schnitt = schuetze_summen(ergebnis, d).schnitt;
        if (schnitt != voriger_schnitt) l.text((L - 2) * u, y, formatiert("%4d", rang + 1));
        l.text((L + 3) * u, y, feld_utf8(schuetze->name));
        l.text((L + 22) * u, y, vereinsname);
        for (int runde = 0; runde < 10; ++runde) {
          const int x = static_cast<int>(4.5 * u * runde + (L + 40) * u);
          l.text(x, y, formatiert("%3d", ergebnis.ringe[d][runde]));
        }
        zwei_stellen_rechts(schnitt_text, schnitt, 5);
        l.text((L + 87) * u, y, schnitt_text);
        voriger_schnitt = schnitt;
      }
    }
    druck_fusszeile(rahmen);
    if (seite < seiten) l.neue_seite();
  }
  l.druck_beenden();
  return seiten;
}
