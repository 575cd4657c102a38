#pragma once
// What the commands that draw pages share: the page size of `--ops` and the
// GUI application that the PDF and SVG writers need.

#include <QGuiApplication>
#include <memory>
#include <string>

// "BxH" with two positive whole numbers of reasonable size.
bool seite_lesen(const std::string& text, int& breite, int& hoehe);

// The PDF and SVG writers need a GUI application.
std::unique_ptr<QGuiApplication> gui_anwendung();
