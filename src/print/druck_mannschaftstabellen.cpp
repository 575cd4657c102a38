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

// One printout of the team tables: the frame every pair of classes shares.
class Tabellendruck {
 public:
  Tabellendruck(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum)
      : l_(l),
        daten_(daten),
        rahmen_(druck_rahmen_beginnen(l, daten, 6, 3, datum)),
        u_(rahmen_.u),
        v_(rahmen_.v),
        d_(aktuelle_disziplin(daten)),
        verzeichnis_(daten, d_),
        fuss_(druck_fuss_oben(rahmen_)) {}

  int disziplin() const { return d_; }
  const Verzeichnis& verzeichnis() const { return verzeichnis_; }
  int kopf();
  // The pair of classes from y, on a further page when it does not fit below
  // the page's first; returns the y below it.
  int paar_drucken(const KlassenTabelle& links, const KlassenTabelle& rechts, int y, int oben, bool& seite_leer);
  const druck_rahmen& rahmen() const { return rahmen_; }
  // The rule between the halves, from the table top down to y.
  void mittellinie(int oben, int y) { l_.linie(53 * u_, oben, 53 * u_, y); }

 private:
  void zeile(int links, int y, const tav_win_mannschafts_erg& mannschaft);
  int klasse_zeichnen(const KlassenTabelle& klasse, int links, int oben);
  int ende_der_haelfte(const KlassenTabelle& klasse, int paar_oben) const;

  Leinwand& l_;
  const TavWinDaten& daten_;
  const druck_rahmen rahmen_;
  const int u_;
  const int v_;
  const int d_;
  const Verzeichnis verzeichnis_;
  const int fuss_;
};

// Title and subtitle; returns the table top.
int Tabellendruck::kopf() {
  l_.schriftgroesse_setzen(13);
  const int y0 = druck_titelzeile(rahmen_, 8 * u_, "Rundenwettkampf-Ergebnisse %s Saison %s");
  const int y1 = druck_schritt(rahmen_, y0, 1.2);
  l_.text(8 * u_, y1, formatiert("Mannschaftstabellen %s", druck_disziplin_name(daten_).c_str()));
  l_.schriftgroesse_setzen(10);
  return y1 + 2 * v_;
}

void Tabellendruck::zeile(int links, int y, const tav_win_mannschafts_erg& mannschaft) {
  const MannschaftSummen s = mannschaft_summen(mannschaft);
  const float schnitt = s.ringe > 0 ? s.schnitt : 0.0f;
  l_.text(links + 10 * u_, y, nach_utf8(mannschaftsname(mannschaft.mannschaft_nr, verzeichnis_)));
  l_.text(links + 30 * u_, y, formatiert("%3d", s.pluspunkte));
  l_.text(links + 32 * u_ + u_ / 2, y, ":");
  l_.text(links + 33 * u_, y, formatiert("%3d", s.minuspunkte));
  l_.text(links + 38 * u_, y, formatiert("%6d", s.ringe));
  l_.text(links + 44 * u_, y, formatiert("%8.1f", static_cast<double>(schnitt)));
}

// Draws one class in a half starting at the pair top; returns the y below its last row.
int Tabellendruck::klasse_zeichnen(const KlassenTabelle& klasse, int links, int oben) {
  l_.fett_setzen(true);
  l_.text(links + 8 * u_, oben, formatiert("Klasse %s", klasse.name.c_str()));
  l_.fett_setzen(false);
  int y = druck_schritt(rahmen_, oben, 1.2);
  for (const tav_win_mannschafts_erg* mannschaft : klasse.zeilen) {
    zeile(links, y, *mannschaft);
    y += v_;
  }
  return y;
}

int Tabellendruck::ende_der_haelfte(const KlassenTabelle& klasse, int paar_oben) const {
  if (!klasse.hat_mannschaften) return paar_oben;
  return druck_schritt(rahmen_, paar_oben, 1.2) + static_cast<int>(klasse.zeilen.size()) * v_;
}

int Tabellendruck::paar_drucken(const KlassenTabelle& links, const KlassenTabelle& rechts, int y, int oben,
                                bool& seite_leer) {
  // A pair that would reach below the footer rule goes to a further page.
  const int paar_oben_neu = y + v_ / 2;
  const int paar_ende = std::max(ende_der_haelfte(links, paar_oben_neu), ende_der_haelfte(rechts, paar_oben_neu));
  if (paar_ende > fuss_ && !seite_leer) {
    mittellinie(oben, y);
    y = druck_seitenwechsel(rahmen_, [this] { return kopf(); });
  }
  seite_leer = false;

  // The rule opens every pair that shows a class, even when only its right
  // class has teams; the right class then starts below it like the left one.
  l_.linie(rahmen_.links, y, rahmen_.rechts, y);
  y += v_ / 2;
  const int paar_oben = y;
  int links_unten = paar_oben;
  if (links.hat_mannschaften) links_unten = klasse_zeichnen(links, 0, paar_oben);
  y = paar_oben;
  if (rechts.hat_mannschaften) y = klasse_zeichnen(rechts, 48 * u_, paar_oben);
  if (y < links_unten) y = links_unten;
  return y + v_ / 2;
}

}  // namespace

void druck_mannschaftstabellen(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum) {
  Tabellendruck druck(l, daten, datum);
  const int d = druck.disziplin();
  l.druck_beginnen();
  const int oben = druck.kopf();
  int y = oben;
  bool seite_leer = true;
  // Two classes side by side.
  const std::size_t klassen = d >= 0 ? daten.msch_klassen_liste[d].size() : 0;
  for (std::size_t paar = 0; paar < klassen; paar += 2) {
    const KlassenTabelle links = klasse_ordnen(daten.msch_klassen_liste[d][paar], druck.verzeichnis());
    KlassenTabelle rechts;
    if (paar + 1 < klassen) rechts = klasse_ordnen(daten.msch_klassen_liste[d][paar + 1], druck.verzeichnis());
    // A pair in which neither class has a ranked team prints nothing.
    if (!links.hat_mannschaften && !rechts.hat_mannschaften) continue;
    y = druck.paar_drucken(links, rechts, y, oben, seite_leer);
  }
  druck.mittellinie(oben, y);
  druck_fusszeile(druck.rahmen());
  l.druck_beenden();
}
