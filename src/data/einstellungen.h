#pragma once
// The settings block's defaults, which apply when no state file was read.

#include <string>

#include "data/tav_win_daten.h"

// Host of the league's web server in the default download address. An example
// host: the competition leader's real server is entered in the settings dialog.
inline constexpr const char* standard_download_url = "rwk.example.org/download/tav_d1.lgd";

// Fills the whole settings block with its defaults; the league data is not touched.
void einstellungen_vorbelegen(TavWinDaten& ziel);
