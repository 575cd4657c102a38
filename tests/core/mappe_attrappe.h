#pragma once
// Workbooks for the export's tests: one that records what it is asked to
// write, and the real writer where this build has it.

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "export/xlsx_mappe.h"
#ifdef RWK_MIT_XLSX
#include "xlsx/xlsx_modul.h"
#endif

struct MappeAufzeichnung {
  struct Zelle {
    unsigned zeile, spalte;
    std::string text;  // a number as "ZAHL wert/stellen"
  };
  struct Blatt {
    std::string name;
    std::vector<double> breiten;
    std::vector<Zelle> zellen;
  };
  std::vector<Blatt> blaetter;
  std::string pfad;
  bool geschlossen = false;
};

// Records into `aufzeichnung`; the call number `scheitern_bei` (counting from
// 1 over all calls) fails, and so does closing once anything failed.
class MappeAttrappe : public XlsxMappe {
 public:
  explicit MappeAttrappe(MappeAufzeichnung& aufzeichnung, int scheitern_bei = 0)
      : a_(aufzeichnung), scheitern_bei_(scheitern_bei) {}

  bool schliessen() override {
    a_.geschlossen = true;
    std::ofstream datei(a_.pfad, std::ios::binary);
    datei << "Attrappe";
    return gut_ && datei.good();
  }

 protected:
  bool blatt_anlegen(const std::string& name, const std::vector<double>& breiten) override {
    a_.blaetter.push_back({name, breiten, {}});
    return aufruf();
  }
  bool text(unsigned zeile, unsigned spalte, const std::string& text) override {
    a_.blaetter.back().zellen.push_back({zeile, spalte, text});
    return aufruf();
  }
  bool zahl(unsigned zeile, unsigned spalte, double wert, int stellen) override {
    char text[64];
    std::snprintf(text, sizeof text, "ZAHL %.17g/%d", wert, stellen);
    a_.blaetter.back().zellen.push_back({zeile, spalte, text});
    return aufruf();
  }

 private:
  bool aufruf() {
    const bool gut = ++aufrufe_ != scheitern_bei_;
    gut_ = gut_ && gut;
    return gut;
  }
  MappeAufzeichnung& a_;
  int scheitern_bei_;
  int aufrufe_ = 0;
  bool gut_ = true;
};

// An XlsxMappeOeffnen that hands out a recording workbook.
inline XlsxMappeOeffnen aufzeichnend(MappeAufzeichnung& a) {
  return [&a](const std::string& pfad, std::string&) -> std::unique_ptr<XlsxMappe> {
    a.pfad = pfad;
    return std::make_unique<MappeAttrappe>(a);
  };
}

// The workbook writer the programs open as their module, linked into the
// tests; empty where this build has no libxlsxwriter.
inline XlsxMappeOeffnen echte_mappe() {
#ifdef RWK_MIT_XLSX
  return xlsx_mappe_anlegen;
#else
  return {};
#endif
}
