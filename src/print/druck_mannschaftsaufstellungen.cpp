#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_ausgaben.h"
#include "print/druck_texte.h"
#include "views/disziplin.h"
#include "views/rangliste.h"
#include "views/verzeichnis.h"

namespace {

// One printout of the line-ups of a round: the frame and the round every
// block shares.
class Aufstellungsdruck {
 public:
  Aufstellungsdruck(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, int runde)
      : l_(l),
        daten_(daten),
        rahmen_(druck_rahmen_beginnen(l, daten, 11, 5, datum)),
        u_(rahmen_.u),
        v_(rahmen_.v),
        runde_(runde),
        d_(aktuelle_disziplin(daten)),
        verzeichnis_(daten, d_),
        fuss_(druck_fuss_oben(rahmen_)) {}

  int disziplin() const { return d_; }
  const druck_rahmen& rahmen() const { return rahmen_; }
  int kopf();
  // The class's heading and its pairings of the round from y; returns the y below them.
  int klasse_drucken(const tav_win_msch_klassen_daten& klasse, const tav_win_gegner_daten& paarungen, int y,
                     int kopf_ende);

 private:
  int block_ende(int y) const;
  int haelfte(int versatz, int y, int16_t mannschaft_nr);
  int begegnung_drucken(const tav_win_begegnung& b, int y);
  int seitenwechsel() {
    return druck_seitenwechsel(rahmen_, [this] { return kopf(); });
  }

  Leinwand& l_;
  const TavWinDaten& daten_;
  const druck_rahmen rahmen_;
  const int u_;
  const int v_;
  const int runde_;
  const int d_;
  const Verzeichnis verzeichnis_;
  const int fuss_;
};

// Title, round and discipline lines; returns the y below them.
int Aufstellungsdruck::kopf() {
  l_.schriftgroesse_setzen(13);
  const int y0 = druck_titelzeile(rahmen_, 11 * u_, "Rundenwettkampf-Ergebnisse %s Saison %s");
  const int y1 = druck_schritt(rahmen_, y0, 1.5);
  l_.text(11 * u_, y1,
          formatiert("Mannschaftsaufstellungen vom Wettkampf Nr. %d am %s", runde_ + 1,
                     druck_kampf_datum(daten_, runde_).c_str()));
  const int y2 = druck_schritt(rahmen_, y1, 1.5);
  l_.text(11 * u_, y2, druck_disziplin_name(daten_));
  return druck_schritt(rahmen_, y2, 1.5);
}

// Where a pairing block whose names line is at y ends.
int Aufstellungsdruck::block_ende(int y) const {
  y = druck_schritt(rahmen_, y, 1.5) + v_;
  y += 4 * v_ + v_ / 4 + v_ / 4;
  return druck_schritt(rahmen_, y, 1.5) + 6 * v_;
}

// One team's ten places and its sum block in the half at `versatz`; returns the y below it.
int Aufstellungsdruck::haelfte(int versatz, int y, int16_t mannschaft_nr) {
  const tav_win_mannschafts_erg* mannschaft = verzeichnis_.mannschaft(mannschaft_nr);
  for (int platz = 0; platz < aufstellungsplaetze; ++platz) {
    const int32_t nr = mannschaft != nullptr ? mannschaft->schuetzen_nr[runde_][platz] : 0;
    if (nr % 1000 > 0) {
      l_.text(versatz + 15 * u_, y, formatiert("%5d", nr));
      if (const tav_win_schuetzen_daten* schuetze = verzeichnis_.schuetze(nr)) {
        l_.text(versatz + 21 * u_, y, feld_utf8(schuetze->name));
        if (const tav_win_schuetz_erg* ergebnis = verzeichnis_.schuetz_erg(nr)) {
          l_.text(versatz + 43 * u_, y, formatiert("%5d", ergebnis->ringe[d_][runde_]));
        }
      }
    }
    y += v_;
    if (platz == 3) {
      y += v_ / 4;
      l_.linie(versatz + 42 * u_, y, versatz + 48 * u_, y);
      y += v_ / 4;
      // A team without result record has no total to show.
      if (mannschaft != nullptr) l_.text(versatz + 43 * u_, y, formatiert("%5d", mannschaft->ringe[runde_]));
      y = druck_schritt(rahmen_, y, 1.5);
    }
  }
  return y;
}

// The names of both teams, then their line-ups side by side; returns the y below.
int Aufstellungsdruck::begegnung_drucken(const tav_win_begegnung& b, int y) {
  const int namenszeile = y;
  l_.schriftgroesse_setzen(13);
  l_.text(13 * u_, y, nach_utf8(mannschaftsname(b.heim_nr, verzeichnis_)));
  l_.text(55 * u_, y, nach_utf8(mannschaftsname(b.gast_nr, verzeichnis_)));
  y = druck_schritt(rahmen_, y, 1.5);
  l_.schriftgroesse_setzen(10);
  l_.linie(rahmen_.links, y, rahmen_.rechts, y);
  y += v_;
  const int spalten_oben = y;
  haelfte(0, spalten_oben, b.heim_nr);
  y = haelfte(42 * u_, spalten_oben, b.gast_nr);
  l_.linie(53 * u_, namenszeile, 53 * u_, y);
  return y;
}

int Aufstellungsdruck::klasse_drucken(const tav_win_msch_klassen_daten& klasse, const tav_win_gegner_daten& paarungen,
                                      int y, int kopf_ende) {
  // A class heading goes to a further page together with its first block.
  int bedarf = y + 5 * v_;
  for (int paarung = 0; paarung < begegnungen_je_kampf; ++paarung) {
    const tav_win_begegnung& b = paarungen.begegnung[runde_][paarung];
    if (b.heim_nr > 10 && b.gast_nr > 10) {
      bedarf = block_ende(y + 5 * v_ + 3 * v_ * paarung);
      break;
    }
  }
  if (bedarf > fuss_ && y > kopf_ende) y = seitenwechsel();

  l_.text(11 * u_, y, formatiert("Klasse %s", feld_utf8(klasse.klassen_name).c_str()));
  y += 5 * v_;
  for (const tav_win_begegnung& b : paarungen.begegnung[runde_]) {
    if (b.heim_nr > 10 && b.gast_nr > 10) {
      if (block_ende(y) > fuss_ && y > kopf_ende) y = seitenwechsel();
      y = begegnung_drucken(b, y);
    }
    y += 3 * v_;
  }
  return y;
}

}  // namespace

void druck_mannschaftsaufstellungen(Leinwand& l, const TavWinDaten& daten, const Druckdatum& datum, int kampf_index,
                                    int klassen_index) {
  Aufstellungsdruck druck(l, daten, datum, kampf_index);
  const int runde = kampf_index;
  const int d = druck.disziplin();
  l.druck_beginnen();
  int y = druck.kopf();
  const int kopf_ende = y;
  // Without a round, or without the pairing record of the chosen class,
  // there is nothing to show, as on the tab.
  const bool runde_gueltig = d >= 0 && runde >= 0 && runde < anzahl_kaempfe;
  if (runde_gueltig && klassen_index >= 0 && static_cast<std::size_t>(klassen_index) < daten.gegner_liste[d].size()) {
    const tav_win_gegner_daten& paarungen = daten.gegner_liste[d][static_cast<std::size_t>(klassen_index)];
    for (const tav_win_msch_klassen_daten& klasse : daten.msch_klassen_liste[d])
      if (static_cast<long long>(klasse.klassen_nr) == static_cast<long long>(klassen_index) + 1)
        y = druck.klasse_drucken(klasse, paarungen, y, kopf_ende);
  }
  druck_fusszeile(druck.rahmen());
  l.druck_beenden();
}
