#pragma once
// The print command's core: the printer dialog's title per tab, the dispatch
// to the tab's printout, and the print-range dialog's logic for the
// individual results.

#include <cstdint>
#include <string>

#include "print/druck_rahmen.h"
#include "print/leinwand.h"
#include "bedienung/bedienelemente.h"
#include "data/tav_win_daten.h"
#include "views/tab.h"

// The print-range dialog ("Druckbereich") as the dispatcher needs it.
class DruckbereichDialog {
 public:
  virtual ~DruckbereichDialog() = default;
  // Fills the fields (total rows, first and last row, page count) and shows
  // the dialog modally; false when the user cancels it.
  virtual bool zeigen(int32_t gesamt, const std::string& von, const std::string& bis, int seiten) = 0;
  // The texts of the two range fields after the dialog has closed.
  virtual std::string von_text() const = 0;
  virtual std::string bis_text() const = 0;
};

// What a print command came to.
struct DruckErgebnis {
  bool gedruckt = false;   // a print job ran
  std::string fehler;      // German message when a range field was not a whole number
};

// Prints the tab from the selections of the main window's controls. For the
// individual results it ranks the shooters, opens the range dialog and prints
// unless it is cancelled.
DruckErgebnis druck_anzeige(Tab tab, const TavWinDaten& daten, const Bedienelemente& elemente, Leinwand& leinwand,
                            DruckbereichDialog& dialog, const Druckdatum& datum);

// The printer dialog's title for the tab. On the clubs tab it names the
// selected club and trims the trailing blanks of its stored name, in the
// league itself, as a save would.
std::string druckdialog_titel(Tab tab, TavWinDaten& daten, const Bedienelemente& elemente);

// The range fields' exit handlers: they correct the texts in place and give
// the page count. A text that is not a whole number stops the handler at
// that step: the result is then the German message, and `seiten` is unchanged.
std::string edit1_verlassen(std::string& edit1, std::string& edit2, int32_t gesamt, int& seiten);
std::string edit2_verlassen(std::string& edit1, std::string& edit2, int32_t gesamt, int& seiten);
