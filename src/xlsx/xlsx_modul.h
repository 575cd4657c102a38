#pragma once
// Module rwk-xlsx: the workbook of an export, written by libxlsxwriter. That
// library and those it pulls in (zlib, minizip, libcrypto) are loaded only by
// an export with a workbook. The module needs no Qt.

#include <memory>
#include <string>

#include "export/xlsx_mappe.h"

inline constexpr const char* xlsx_modul = "rwk-xlsx";
// A new workbook to be written to the path, or nullptr; the caller deletes it.
using XlsxMappeErzeugen = XlsxMappe* (*)(const char* pfad_utf8);
inline constexpr const char* xlsx_mappe_erzeugen_name = "rwk_xlsx_mappe_erzeugen";

// In the module (and in the tests, which link its code): the workbook itself.
std::unique_ptr<XlsxMappe> xlsx_mappe_anlegen(const std::string& pfad, std::string& fehler);

// In the programs: the workbook through the module, which is opened on the
// first call; nullptr with the German reason when the module is missing,
// damaged or of another build. An XlsxMappeOeffnen for the export.
std::unique_ptr<XlsxMappe> xlsx_mappe_aus_modul(const std::string& pfad, std::string& fehler);
