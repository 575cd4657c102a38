/*
 * Creates a workbook through the factory function of its module; a null result comes with a
 * reason, whether module or workbook failed.
 */
#include "module/modul_laden.h"
#include "xlsx/xlsx_modul.h"

std::unique_ptr<XlsxMappe> xlsx_mappe_aus_modul(const std::string& pfad, std::string& fehler) {
  const auto erzeugen = modul_funktion<XlsxMappeErzeugen>(xlsx_modul, xlsx_mappe_erzeugen_name, fehler);
  if (erzeugen == nullptr) return nullptr;
  std::unique_ptr<XlsxMappe> mappe(erzeugen(pfad.c_str()));
  if (mappe == nullptr) fehler = "Die Arbeitsmappe lässt sich nicht anlegen: " + pfad;
  return mappe;
}
