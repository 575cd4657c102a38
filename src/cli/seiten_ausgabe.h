#pragma once
// What the commands that draw pages share: the printing date and the page
// size of `--ops`. The PDF and SVG writers come from a module
// (module/seiten_modul.h).

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "print/druck_rahmen.h"

// "BxH" with two positive whole numbers of reasonable size.
bool seite_lesen(const std::string& text, int& breite, int& hoehe);

// The printing date and the page of the operations list.
struct Seitenwahl {
  Druckdatum datum;
  int breite = 4800;
  int hoehe = 6600;
};

// --datum and --seite as the drawing commands take them; each command adds
// them in its own place of its help.
struct SeitenOptionen {
  std::string datum, seite;
  CLI::Option *datum_gegeben = nullptr, *seite_gegeben = nullptr;
};

// Reads --datum TT.MM.JJJJ (today without it) and --seite BxH, which only the
// operations list takes: a file of `dateiart` ("PDF", "SVG") is A4. None
// after the wrong use was reported.
std::optional<Seitenwahl> seitenwahl_lesen(const SeitenOptionen& optionen, bool datei, const char* dateiart);
