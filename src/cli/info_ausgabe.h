#pragma once
// What `rwk info` prints about a loaded store; `rwk download` prints the same.

#include <ostream>

#include "format/datei_laden.h"
#include "data/tav_win_daten.h"

void info_ausgeben(std::ostream& aus, Dateiart art, const TavWinDaten& store);
