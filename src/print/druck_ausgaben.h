#pragma once
// The five printouts, one per tab. Each sets up its frame, starts its job,
// draws and ends the job before it returns. Rows that do not fit above the
// footer continue on a further page with the same frame and head lines.

#include <string>

#include <cstdint>
#include <vector>

#include "data/tav_win_daten.h"
#include "print/druck_rahmen.h"
#include "print/leinwand.h"

// Team tables: the standings of every class, two classes side by side.
void druck_mannschaftstabellen(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum);

// Team results; kampf_auswahl is the item index of ComboBoxKampNrM:
// 0 or less all teams by ring average, k >= 1 the pairings of round k.
void druck_mannschaftsergebnisse(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum,
                                 int kampf_auswahl);

// Team line-ups of round kampf_index + 1 (ComboBoxKnrMa) and the class chosen
// in ComboBoxMkl (klassen_index).
void druck_mannschaftsaufstellungen(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum,
                                    int kampf_index, int klassen_index);

// Individual results from rank `von` to rank `bis` (the texts of the range
// dialog's fields) of the ranking `reihenfolge` (einzelrangliste_ordnen with
// the tab's selections), bounded by its size, 55 rows a page. kampf_auswahl
// and jahrgang_auswahl are the item indexes of ComboBoxKampNrE and
// ComboBoxJKL. Returns the pages printed: 0 for an empty range, and 0 with the
// German message in `fehler` when a field is not a whole number (no job is
// started then).
int druck_einzelergebnisse(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum,
                           const std::vector<int32_t>& reihenfolge, int kampf_auswahl, int jahrgang_auswahl,
                           const std::string& von, const std::string& bis, std::string& fehler);

// Club results: the club whose number leads vereins_text (ComboBoxVereine),
// the cells chosen by filter (item index of ComboBoxVrEa).
void druck_vereinsergebnisse(Leinwand& leinwand, const TavWinDaten& daten, const Druckdatum& datum,
                             const std::string& vereins_text, int filter);
