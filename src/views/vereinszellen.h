#pragma once
// What a club's shooter shows in a round, shared by the clubs tab and its
// printout: the six views of the view selector and the team change test.

#include <optional>
#include <string>

#include "data/tav_win_daten.h"

// The view that lists only shooters who changed their team.
inline constexpr int sicht_mannschaftswechsel = 5;

// A result counts as shot by a reserve shooter when its flag is not 0; the
// file writes 0 or 1, and any other value is read the same way everywhere.
bool als_reserve_geschossen(const tav_win_schuetz_erg& ergebnis, int d, int runde);

// Whether a team shooter moved to another team between two consecutive
// rounds; a reserve round or a round without a team breaks the chain.
bool mannschaftswechsel(const tav_win_schuetz_erg& ergebnis, int d);

// The text of round `runde` in view `sicht` (0 to 5); none when the view
// shows nothing there. The tab leaves such a cell empty, the printout puts ".".
std::optional<std::string> vereinszelle(const tav_win_schuetz_erg& ergebnis, int d, int runde, int sicht);
