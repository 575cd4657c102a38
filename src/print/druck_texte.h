#pragma once
// Texts of the league that several printouts read, as UTF-8, each bounded by
// its field and empty where the discipline, round or index names nothing.

#include <cstdint>
#include <string>

#include "data/tav_win_daten.h"

// Of the discipline shown.
std::string druck_disziplin_name(const TavWinDaten& daten);
std::string druck_saison(const TavWinDaten& daten);
// Date text of round index 0 to 9 of the discipline shown.
std::string druck_kampf_datum(const TavWinDaten& daten, int runde_index);

// A whole number as the range fields hold it: optional blanks around an
// optional sign and decimal digits, within 32 bits.
bool ganze_zahl_lesen(const std::string& text, int32_t& zahl);
// The message for a text that is not a whole number.
std::string keine_ganze_zahl(const std::string& text);
