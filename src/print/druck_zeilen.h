#pragma once
#include <cstdint>

// Rows of the individual ranking last computed; the individual results view
// sets it, the print-range dialog and the individual printout bound by it.
extern int32_t druck_zeilen_gesamt;

// Rows per printed page of the individual results.
inline constexpr int druck_zeilen_pro_seite = 55;
