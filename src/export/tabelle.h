#pragma once
// One view's rows as plain values: the column captions and, per row, its mark
// and one cell per column, exactly as the tab shows them (blanks kept). All
// published forms (TSV, CSV, JSON, HTML, XLSX) are written from this.

#include <string>
#include <string_view>
#include <vector>

struct Tabelle {
  struct Zeile {
    int marke = 0;  // zeilenmarke: 0 normal, 1 marked
    std::vector<std::string> zellen;
  };
  std::vector<std::string> spalten;
  std::vector<Zeile> zeilen;
};

// A cell without its leading and trailing blanks, as every form but TSV shows it.
std::string_view getrimmt(std::string_view zelle);
