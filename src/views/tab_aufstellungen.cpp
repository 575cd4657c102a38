#include "data/text_feld.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"
#include "views/zeilenmarke.h"

using namespace tab_hilfen;

namespace {

// Id, name and rings of a line-up slot, or three empty cells.
void schuetze_zellen(std::vector<std::string>& zeile, int32_t nr, int d, int r, const Verzeichnis& verzeichnis) {
  if (nr % 1000 < 1) {
    zeile.insert(zeile.end(), 3, std::string());
    return;
  }
  const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(nr);
  const tav_win_schuetz_erg* ergebnis = verzeichnis.schuetz_erg(nr);
  zeile.push_back(formatiert("%5d", nr));
  zeile.push_back(schuetze != nullptr ? feld_utf8(schuetze->name) : std::string());
  zeile.push_back(ergebnis != nullptr ? formatiert("%5d", ergebnis->ringe[d][r]) : std::string());
}

void begegnung_block(Liste& liste, int16_t heim, int16_t gast, int d, int r, const Verzeichnis& verzeichnis) {
  liste.zeile_anhaengen({"", nach_utf8(mannschaftsname(heim, verzeichnis)), "", "", "",
                         nach_utf8(mannschaftsname(gast, verzeichnis))},
                        zeile_markiert);
  const tav_win_mannschafts_erg* heim_satz = verzeichnis.mannschaft(heim);
  const tav_win_mannschafts_erg* gast_satz = verzeichnis.mannschaft(gast);
  const int heim_summe = heim_satz != nullptr ? heim_satz->ringe[r] : 0;
  const int gast_summe = gast_satz != nullptr ? gast_satz->ringe[r] : 0;

  for (int l = 0; l < 10; ++l) {
    const int32_t a = heim_satz != nullptr ? heim_satz->schuetzen_nr[r][l] : 0;
    const int32_t bnr = gast_satz != nullptr ? gast_satz->schuetzen_nr[r][l] : 0;
    // Only the home line-up decides whether a position has a row.
    if (heim_satz != nullptr && (a % 1000 >= 1 || verzeichnis.schuetze(a) != nullptr)) {
      std::vector<std::string> zeile;
      schuetze_zellen(zeile, a, d, r, verzeichnis);
      zeile.emplace_back();
      schuetze_zellen(zeile, bnr, d, r, verzeichnis);
      liste.zeile_anhaengen(zeile, zeile_normal);
    }
    if (l == 3) {
      liste.zeile_anhaengen({"", "", "---------", "", "", "", "---------"}, zeile_normal);
      liste.zeile_anhaengen({"", "", formatiert("%4d", heim_summe), "", "", "", formatiert("%4d", gast_summe)},
                            zeile_normal);
    }
  }
  liste.zeile_anhaengen({""}, zeile_normal);
}

}  // namespace

void aufstellungen_aufbauen(Bedienelemente& b) {
  const int r = index_von(b.ComboBoxKnrMa);
  const int c = index_von(b.ComboBoxMkl);
  const int d = aktuelle_disziplin();
  if (d >= 0) {
    tav_win_daten.kopfdaten.akt_kampf[d] = als_gemerkte_auswahl(r);
    tav_win_daten.kopfdaten.akt_klasse[d] = als_gemerkte_auswahl(c);
  }

  Liste& liste = liste_oder_leer(b.ListView5);
  Neuaufbau neu(liste);
  if (d < 0 || r < 0 || r > 9 || c < 0) return;

  // Class numbers count from 1 in list order: the class and its pairing
  // record are both the one chosen in the list.
  const Verzeichnis verzeichnis(d);
  const auto& gegner = tav_win_daten.gegner_liste[d];
  if (verzeichnis.klasse(static_cast<long long>(c) + 1) == nullptr || static_cast<std::size_t>(c) >= gegner.size()) return;

  for (const tav_win_begegnung& paarung : gegner[static_cast<std::size_t>(c)].begegnung[r]) {
    if (paarung.heim_nr <= 10 || paarung.gast_nr <= 10) continue;
    begegnung_block(liste, paarung.heim_nr, paarung.gast_nr, d, r, verzeichnis);
  }
}
