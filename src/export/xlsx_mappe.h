#pragma once
// One workbook with a sheet per view: whole and decimal numbers as numbers,
// the header row frozen, columns sized to their texts.

#include <set>
#include <string>

#include "export/tabelle.h"

struct lxw_workbook;

class XlsxMappe {
 public:
  explicit XlsxMappe(const std::string& pfad);
  ~XlsxMappe();
  XlsxMappe(const XlsxMappe&) = delete;
  XlsxMappe& operator=(const XlsxMappe&) = delete;

  // Adds a sheet; the name is made valid and unique (at most 31 characters).
  bool blatt(const std::string& name, const Tabelle& t);
  // Writes the file; false when anything failed.
  bool schliessen();

 private:
  lxw_workbook* mappe_ = nullptr;
  struct Formate;
  Formate* formate_ = nullptr;
  std::set<std::string> namen_;
  bool gut_ = true;
};

// A sheet name as the format allows it: no []:*?/\, at most 31 characters.
std::string blattname(const std::string& wunsch);
