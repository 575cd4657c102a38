#pragma once
// Module rwk-seiten: the PDF and SVG files of `rwk print --pdf` and
// `rwk verlauf --svg`, drawn through the Qt canvas with the GUI application
// the writers need.

class Leinwand;

// A page file and the canvas that draws it; deleting it closes the file.
class Seitendatei {
 public:
  virtual ~Seitendatei() = default;
  virtual Leinwand& leinwand() = 0;
  // False when the file could not be created or written.
  virtual bool fehlerfrei() const = 0;
};

inline constexpr const char* seiten_modul = "rwk-seiten";
// An A4 PDF file at 600 dpi with 5 mm margins; the caller deletes it.
using PdfDateiErzeugen = Seitendatei* (*)(const char* pfad_utf8);
inline constexpr const char* pdf_datei_erzeugen_name = "rwk_pdf_datei_erzeugen";
// An A4 SVG drawing with the given title; the caller deletes it.
using SvgDateiErzeugen = Seitendatei* (*)(const char* pfad_utf8, const char* titel_utf8);
inline constexpr const char* svg_datei_erzeugen_name = "rwk_svg_datei_erzeugen";
