#pragma once
// The course of a shooter or a team as a page: title, a chart over the
// rounds and the table of its values, in the frame of every printout. The
// dialog "Verlauf" shows this page, prints it and exports it; `rwk verlauf`
// writes it as SVG or as drawing operations.

#include "print/druck_rahmen.h"
#include "print/leinwand.h"
#include "verlauf/verlauf.h"

// Rings per round and the running average.
void verlauf_drucken(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum,
                     const SchuetzenVerlauf& verlauf);
// Place in the class after each round, 1 at the top.
void verlauf_drucken(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum,
                     const MannschaftsVerlauf& verlauf);
