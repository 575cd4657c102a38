/*
 * Resets a store's settings to defaults: the block is cleared, then the address and each
 * discipline slot's texts, switches and path are set.
 */
#include "data/einstellungen.h"

#include <cstring>
#include <string>

#include "data/programmverzeichnis.h"
#include "data/text_feld.h"

void einstellungen_vorbelegen(TavWinDaten& ziel) {
  auto& e = ziel.einstellungen;
  // Also zeroes the reserved bytes and the tails of the texts, which are saved and compared byte
  // for byte.
  std::memset(&e, 0, sizeof e);
  feld_setzen(e.download_url, standard_download_url);
  // A path too long for its field would be cut to a wrong one; it stays empty then.
  const std::string verzeichnis = nach_cp1252(programmverzeichnis());
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    auto& s = e.seiten[d];
    feld_setzen(s.seite_tabelle, "ergebnisse_tabelle.html");
    feld_setzen(s.seite_begegnungen, "ergebnisse_begegnungen.html");
    feld_setzen(s.seite_mannschaften_schnitt, "ergebnisse_mannschaften_schnitt.html");
    feld_setzen(s.seite_einzel_kampf, "ergebnisse_einzelergebnisse_kampf.html");
    feld_setzen(s.seite_einzel_schnitt, "ergebnisse_einzelergebnisse_schnitt.html");
    feld_setzen(s.datendatei, "tav_d1.lgd");
    std::memset(e.schalter[d], 1, sizeof e.schalter[d]);
    e.kennzahl[d] = 370;
    // A path of exactly 1024 bytes still fits, because a full field needs no terminator.
    if (verzeichnis.size() <= sizeof e.programmpfad[d]) feld_setzen(e.programmpfad[d], verzeichnis);
  }
}
