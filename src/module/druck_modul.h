#pragma once
// Module rwk-druck: the desktop program's printer on Qt Print Support, opened
// with the first print, so that a start does not load that library.

#include <QString>
#include <functional>

#include "print/mehrfachdruck.h"

class QPaintDevice;
class QPrinter;
class QWidget;

// The application's printer: the printer dialog's choices (printer, copies,
// file) stay for the next print.
class Drucker {
 public:
  virtual ~Drucker() = default;
  // Output goes to a PDF file rather than to a printer.
  virtual bool pdf_ausgabe() const = 0;
  virtual QString ausgabedatei() const = 0;
  virtual void ausgabedatei_setzen(const QString& pfad) = 0;
  // The job's name; a PDF file gets it as its title.
  virtual void dokumentname_setzen(const QString& name) = 0;
  // Shows the printer dialog titled `titel`; true when confirmed.
  virtual bool dialog_zeigen(const QString& titel, QWidget* eltern) = 0;
  // Every page, whatever range a dialog let through.
  virtual void alle_seiten_waehlen() = 0;
  // Copies and page order that the device leaves to the program.
  virtual Kopienwahl kopienwahl() const = 0;
  // What the printout is painted on.
  virtual QPaintDevice& geraet() = 0;
};

inline constexpr const char* druck_modul = "rwk-druck";
// The one printer of the program, owned by the module.
using DruckerHolen = Drucker* (*)();
inline constexpr const char* drucker_holen_name = "rwk_drucker";

// Inside the module, and in the GUI tests, which link it: the printer dialog
// (the module shows QPrintDialog; tests put a stand-in here) and the printer
// behind Drucker.
using Druckdialog = std::function<bool(QPrinter& drucker, const QString& titel, QWidget* eltern)>;
Druckdialog& druckdialog();
QPrinter& anwendungsdrucker();
