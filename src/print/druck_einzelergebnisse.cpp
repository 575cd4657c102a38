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

namespace {

// The ranks von to bis as the range dialog gives them, bounded by the
// ranking's size; false with the message when a field is no whole number.
bool rangbereich_lesen(const std::string& von, const std::string& bis, int32_t gesamt, int32_t& erster_rang,
                       int32_t& letzter_rang, std::string& fehler) {
  if (!ganze_zahl_lesen(von, erster_rang)) {
    fehler = keine_ganze_zahl(von);
    return false;
  }
  if (!ganze_zahl_lesen(bis, letzter_rang)) {
    fehler = keine_ganze_zahl(bis);
    return false;
  }
  if (erster_rang < 1) erster_rang = 1;
  if (letzter_rang > gesamt) letzter_rang = gesamt;
  return true;
}

// One printout of the individual results, of a round or by ring average:
// the frame and the columns every page shares.
class Einzeldruck {
 public:
  Einzeldruck(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, int d, int kampf_nr)
      : l_(l),
        daten_(daten),
        d_(d),
        kampf_nr_(kampf_nr),
        nach_schnitt_(kampf_nr <= 0),
        L_(nach_schnitt_ ? 8 : 11),
        rahmen_(nach_schnitt_ ? druck_rahmen_beginnen(l, daten, 6, 3, datum)
                              : druck_rahmen_beginnen(l, daten, 9, 5, datum)),
        u_(rahmen_.u),
        v_(rahmen_.v),
        verzeichnis_(daten, d) {}

  std::string untertitel() const;
  // Title, subtitle, age class and sheet number; returns the first row's y.
  int seitenkopf(const std::string& untertitel, int jahrgang_auswahl, int seite, int seiten);
  // Up to a page of rows from index `rang` of the ranking; returns the next index.
  int32_t seite_fuellen(const std::vector<int32_t>& reihenfolge, int32_t rang, int32_t letzter_rang, int y);
  const druck_rahmen& rahmen() const { return rahmen_; }

 private:
  int zeile_nach_kampf(int y, int32_t rang, const tav_win_schuetz_erg& ergebnis,
                       const tav_win_schuetzen_daten& schuetze, const std::string& vereinsname, int vorige_ringe);
  float zeile_nach_schnitt(int y, int32_t rang, const tav_win_schuetz_erg& ergebnis,
                           const tav_win_schuetzen_daten& schuetze, const std::string& vereinsname,
                           float voriger_schnitt);

  Leinwand& l_;
  const TavWinDaten& daten_;
  const int d_;
  const int kampf_nr_;
  const bool nach_schnitt_;
  const int L_;
  const druck_rahmen rahmen_;
  const int u_;
  const int v_;
  const Verzeichnis verzeichnis_;
  std::string schnitt_text_;
};

std::string Einzeldruck::untertitel() const {
  return nach_schnitt_
             ? formatiert("Einzelergebnisse %s , nach Ringschnitt sortiert", druck_disziplin_name(daten_).c_str())
             : formatiert("Einzelergebnisse %s vom Wettkampf Nr. %d am %s", druck_disziplin_name(daten_).c_str(),
                          kampf_nr_, druck_kampf_datum(daten_, kampf_nr_ - 1).c_str());
}

int Einzeldruck::seitenkopf(const std::string& untertitel, int jahrgang_auswahl, int seite, int seiten) {
  const int E = rahmen_.links;
  l_.schriftgroesse_setzen(13);
  const int y0 = druck_titelzeile(rahmen_, E, "Rundenwettkampf %s Saison %s");
  const int y1 = druck_schritt(rahmen_, y0, 1.2);
  l_.text(E, y1, untertitel);
  l_.schriftgroesse_setzen(10);
  const int y2 = druck_schritt(rahmen_, y1, 1.5);
  if (jahrgang_auswahl >= 1) l_.text(E, y2, jahrgangsklasse_text(daten_.kopfdaten, jahrgang_auswahl - 1));
  if (seiten > 1) l_.text(rahmen_.rechts - 13 * u_, y2, formatiert("Blatt %d von %d", seite, seiten));
  const int y3 = druck_schritt(rahmen_, y2, 1.5);
  l_.linie(E, y3, rahmen_.rechts, y3);
  return y3 + v_;
}

int32_t Einzeldruck::seite_fuellen(const std::vector<int32_t>& reihenfolge, int32_t rang, int32_t letzter_rang, int y) {
  const auto& ergebnisse = daten_.schuetz_erg_liste;
  // Every page starts its ranks afresh, so its first row shows its rank.
  int vorige_ringe = 0;
  float voriger_schnitt = 0.0f;
  for (int zeile = 0; zeile < druck_zeilen_pro_seite && rang < letzter_rang; ++zeile, ++rang, y += v_) {
    const std::size_t index = static_cast<std::size_t>(rang);
    if (index >= reihenfolge.size()) continue;
    const std::size_t position = static_cast<std::size_t>(reihenfolge[index]);
    if (position >= ergebnisse.size()) continue;
    const tav_win_schuetz_erg& ergebnis = ergebnisse[position];
    const tav_win_schuetzen_daten* schuetze = verzeichnis_.schuetze(ergebnis.schuetzen_nr);
    if (schuetze == nullptr) continue;  // the row stays empty
    const tav_win_vereins_daten* verein = verzeichnis_.verein(ergebnis.schuetzen_nr / 1000);
    const std::string vereinsname = verein != nullptr ? feld_utf8(verein->vereins_name) : std::string();
    if (!nach_schnitt_)
      vorige_ringe = zeile_nach_kampf(y, rang, ergebnis, *schuetze, vereinsname, vorige_ringe);
    else
      voriger_schnitt = zeile_nach_schnitt(y, rang, ergebnis, *schuetze, vereinsname, voriger_schnitt);
  }
  return rang;
}

// A row of a round: the rank only where the rings differ from the row
// above's. Returns the row's rings.
int Einzeldruck::zeile_nach_kampf(int y, int32_t rang, const tav_win_schuetz_erg& ergebnis,
                                  const tav_win_schuetzen_daten& schuetze, const std::string& vereinsname,
                                  int vorige_ringe) {
  const int ringe = kampf_nr_ <= anzahl_kaempfe ? ergebnis.ringe[d_][kampf_nr_ - 1] : 0;
  if (ringe != vorige_ringe) l_.text((L_ + 5) * u_, y, formatiert("%6d", rang + 1));
  l_.text((L_ + 10) * u_, y, feld_utf8(schuetze.name));
  l_.text((L_ + 31) * u_, y, vereinsname);
  l_.text((L_ + 50) * u_, y, jahrgangsklasse_text(daten_.kopfdaten, schuetze.jahrgangsklasse));
  l_.text((L_ + 67) * u_, y, formatiert("%d", ringe));
  return ringe;
}

// A row by average, with the rings of every round: the rank only where the
// average differs from the row above's. Returns the row's average.
float Einzeldruck::zeile_nach_schnitt(int y, int32_t rang, const tav_win_schuetz_erg& ergebnis,
                                      const tav_win_schuetzen_daten& schuetze, const std::string& vereinsname,
                                      float voriger_schnitt) {
  const float schnitt = schuetze_summen(ergebnis, d_).schnitt;
  if (schnitt != voriger_schnitt) l_.text((L_ - 2) * u_, y, formatiert("%4d", rang + 1));
  l_.text((L_ + 3) * u_, y, feld_utf8(schuetze.name));
  l_.text((L_ + 22) * u_, y, vereinsname);
  for (int runde = 0; runde < anzahl_kaempfe; ++runde) {
    const int x = static_cast<int>(4.5 * u_ * runde + (L_ + 40) * u_);
    l_.text(x, y, formatiert("%3d", ergebnis.ringe[d_][runde]));
  }
  zwei_stellen_rechts(schnitt_text_, schnitt, 5);
  l_.text((L_ + 87) * u_, y, schnitt_text_);
  return schnitt;
}

}  // namespace

int druck_einzelergebnisse(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum,
                           const std::vector<int32_t>& reihenfolge, int kampf_auswahl, int jahrgang_auswahl,
                           const std::string& von, const std::string& bis, std::string& fehler) {
  int32_t erster_rang = 0;
  int32_t letzter_rang = 0;
  if (!rangbereich_lesen(von, bis, static_cast<int32_t>(reihenfolge.size()), erster_rang, letzter_rang, fehler))
    return 0;
  const int d = aktuelle_disziplin(daten);
  if (letzter_rang < erster_rang || d < 0) return 0;  // nothing to print, no job
  const int seiten = druck_seitenzahl(erster_rang, letzter_rang);

  Einzeldruck druck(l, daten, datum, d, kampf_auswahl);
  const std::string untertitel = druck.untertitel();
  l.druck_beginnen();
  int32_t rang = erster_rang - 1;  // index into reihenfolge of the next row
  for (int seite = 1; seite <= seiten; ++seite) {
    const int y = druck.seitenkopf(untertitel, jahrgang_auswahl, seite, seiten);
    rang = druck.seite_fuellen(reihenfolge, rang, letzter_rang, y);
    druck_fusszeile(druck.rahmen());
    if (seite < seiten) l.neue_seite();
  }
  l.druck_beenden();
  return seiten;
}
