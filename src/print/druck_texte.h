#pragma once
// Texts of the store that several printouts read, as UTF-8, each bounded by
// its field and empty where the discipline, round or index names nothing.

#include <cstdint>
#include <string>

// Of the discipline shown.
std::string druck_disziplin_name();
std::string druck_saison();
// Date text of round index 0 to 9 of the discipline shown.
std::string druck_kampf_datum(int runde_index);

// A whole number as the range fields hold it: optional blanks around an
// optional sign and decimal digits, within 32 bits.
bool ganze_zahl_lesen(const std::string& text, int32_t& zahl);
// The message for a text that is not a whole number.
std::string keine_ganze_zahl(const std::string& text);
