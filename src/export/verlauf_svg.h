#pragma once
// A team's course as a small chart for the screen, written inline into its
// club's page: its place in the class after each round, place 1 on top.

#include <string>

#include "verlauf/verlauf.h"

// One <svg> element (class "verlauf"), described for screen readers by its
// title, drawn in the look of the style sheet's svg.verlauf rules; empty when
// the team has no place after any round.
std::string verlauf_svg(const MannschaftsVerlauf& verlauf);
