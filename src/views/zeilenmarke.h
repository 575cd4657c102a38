#pragma once
// The mark every row of the five result lists carries, and how a row is
// painted from it. The desktop program's lists paint by this; the core
// decides.

#include <cstdint>

inline constexpr int zeile_normal = 0;
// ListView1 to ListView4: a separator between groups; ListView5: a match header.
inline constexpr int zeile_markiert = 1;

struct ZeilenStil {
  bool eigener_hintergrund = false;  // false: the list's own background
  uint8_t rot = 0, gruen = 0, blau = 0;
  bool fett = false;
};

// ListView1 to ListView4 (ListView1CustomDrawItem): marked rows keep the
// list's background, others alternate by their index among all rows.
ZeilenStil zeilen_stil_ergebnisliste(int zeilenindex, int zeilenmarke);

// ListView5 (ListView5CustomDrawItem): marked rows bold; every row alternates.
ZeilenStil zeilen_stil_aufstellungen(int zeilenindex, int zeilenmarke);
