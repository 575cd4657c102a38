#pragma once
// A league generator of our own for benchmarks: a consistent league of any
// size up to the largest the files can carry, the same for the same seed.
//
// Per discipline the clubs field `klassen` team classes of `mannschaften_je_klasse`
// teams each (a class number travels as one byte in the results file, so at
// most 255 classes). Teams are dealt to the clubs in turn, so a club has
// team numbers 1, 2, ... Each team shoots every round against the other
// teams of its class (a double round robin of six teams fills ten rounds),
// with a line-up of `aufstellung` shooters of its club; the team's rings are
// the sum of its line-up, points 2:0 for the higher total, 1:1 for a draw.
// Every shooter has results in every discipline and round: as a team shooter
// where a line-up names them, otherwise as a reserve of their club's first team.

#include <cstdint>

#include "data/tav_win_daten.h"

struct LigaGroesse {
  int disziplinen = 3;
  int vereine = 999;
  int schuetzen = 32000;
  int klassen = 255;
  int mannschaften_je_klasse = 6;
  int aufstellung = 4;
  int jahrgangsklassen = 8;
};

// Replaces `ziel` with a generated league. Settings are left zero.
void liga_erzeugen(TavWinDaten& ziel, const LigaGroesse& groesse = {}, uint32_t saat = 1);

// Puts the largest league (32,000 shooters, 255 classes per discipline) into
// the global store; it is generated once per process.
void groesste_liga_laden();
