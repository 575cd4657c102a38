#pragma once
// The results file writer: always version V0401.

#include <cstddef>
#include <string>

#include "format/byte_schreiber.h"
#include "data/tav_win_daten.h"

// Saves the store as a results file: 1 when the whole file was written and is
// in place, 0 otherwise. The old file survives a failed save unchanged. Texts
// lose their trailing blanks in the store too, as they are written. On
// failure `grund`, when given, says why in German.
int ergebnisdatei_schreiben(const std::string& pfad, TavWinDaten& quelle,
                            std::string* grund = nullptr);

// The file's bytes into any output; false when a write failed or a list is
// too long for the format's 16-bit counts (checked before anything is written).
bool ergebnisdatei_ausgeben(Ausgabe& ausgabe, TavWinDaten& quelle);

// Removes trailing blanks of a text field in place. The first character is
// never removed, so a text of blanks only keeps one blank.
void leerzeichen_kuerzen(char* feld, std::size_t breite);
template <std::size_t W>
void leerzeichen_kuerzen(char (&feld)[W]) {
  leerzeichen_kuerzen(feld, W);
}
