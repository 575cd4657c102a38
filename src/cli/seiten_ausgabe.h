#pragma once
// What the commands that draw pages share: the page size of `--ops` and the
// GUI application that the PDF and SVG writers need.

#include <QGuiApplication>
#include <memory>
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

// Reads --datum TT.MM.JJJJ (today without it) and --seite BxH, which only the
// operations list takes: a file of `dateiart` ("PDF", "SVG") is A4. None
// after the wrong use was reported.
std::optional<Seitenwahl> seitenwahl_lesen(const std::string* datum, const std::string* seite, bool datei,
                                           const char* dateiart);

// The PDF and SVG writers need a GUI application.
std::unique_ptr<QGuiApplication> gui_anwendung();
