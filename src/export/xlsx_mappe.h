#pragma once
// One workbook with a sheet per view: whole and decimal numbers as numbers,
// the header row frozen, columns sized to their texts. What goes into which
// cell is decided here; the file itself is written by an implementation of
// the few calls below. The programs keep theirs in the module rwk-xlsx, so
// that only an export with a workbook loads the library that writes it.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/tabelle.h"

class XlsxMappe {
 public:
  XlsxMappe() = default;
  virtual ~XlsxMappe() = default;
  XlsxMappe(const XlsxMappe&) = delete;
  XlsxMappe& operator=(const XlsxMappe&) = delete;

  // Adds a sheet; the name is made valid and unique (at most 31 characters).
  // False when anything of it failed.
  bool blatt(const std::string& name, const Tabelle& t);
  // Writes the file; false when anything failed, now or before.
  virtual bool schliessen() = 0;

 protected:
  // A new sheet with the widths of its columns in characters and its first
  // row frozen; both must be known before its first cell.
  virtual bool blatt_anlegen(const std::string& name, const std::vector<double>& breiten) = 0;
  // The cells of a sheet come row by row, each row left to right; zeile 0 is
  // the header row, whose texts are bold.
  virtual bool text(unsigned zeile, unsigned spalte, const std::string& text) = 0;
  // A number shown with `stellen` decimals: 0 as it is, 1 or 2 fixed.
  virtual bool zahl(unsigned zeile, unsigned spalte, double wert, int stellen) = 0;

 private:
  std::set<std::string> namen_;
};

// Opens a new workbook that will be written to `pfad`; nullptr with a German
// reason in `fehler` when there is no writer or it cannot start.
using XlsxMappeOeffnen = std::function<std::unique_ptr<XlsxMappe>(const std::string& pfad, std::string& fehler)>;

// A sheet name as the format allows it: no []:*?/\, at most 31 characters.
std::string blattname(const std::string& wunsch);
