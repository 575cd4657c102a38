#include "app/drucken.h"

#include <QDir>
#include <QFileInfo>

#include "app/meldung.h"
#include "app/vorlieben.h"
#include "format/programmstart.h"
#include "print/druck_anzeige.h"
#include "print/druck_rahmen.h"
#include "print/mehrfachdruck.h"
#include "qt/qt_leinwand.h"
#include "module/modul_laden.h"

// Where the print module's code is linked into the program (the GUI tests,
// which set its printer dialog), that copy serves; otherwise the module is
// opened on the first print.
namespace {
Drucker* eingesetzter_drucker = nullptr;
}

void drucker_einsetzen(Drucker* drucker) { eingesetzter_drucker = drucker; }

Drucker* drucker_laden(QWidget* eltern) {
  if (eingesetzter_drucker != nullptr) return eingesetzter_drucker;
  std::string fehler;
  const auto holen = modul_funktion<DruckerHolen>(druck_modul, drucker_holen_name, fehler);
  if (holen == nullptr) {
    fehler_melden(eltern, QString::fromStdString(fehler));
    return nullptr;
  }
  return holen();
}

QString ausgabedatei_name(Tab tab) {
  switch (tab) {
    case Tab::mannschaftstabellen: return "Mannschaftstabellen.pdf";
    case Tab::mannschaftsergebnisse: return "Mannschaftsergebnisse.pdf";
    case Tab::mannschaftsaufstellungen: return "Mannschaftsaufstellungen.pdf";
    case Tab::einzelergebnisse: return "Einzelergebnisse.pdf";
    case Tab::vereine: return "Vereine.pdf";
  }
  return "Ausdruck.pdf";
}

QString druckbefehl_ausfuehren(QWidget* eltern, std::optional<Tab> tab, TavWinDaten& liga, const Bedienelemente& elemente,
                                DruckbereichDialog& bereich) {
  Drucker* drucker = drucker_laden(eltern);
  if (drucker == nullptr) return {};
  // A PDF named after the tab, so that one printout does not overwrite the other.
  if (tab) pdf_name_vorschlagen(*drucker, ausgabedatei_name(*tab));
  const QString titel = QString::fromStdString(tab ? druckdialog_titel(*tab, liga, elemente) : std::string());
  // The job carries the dialog's title; a PDF file gets it as its title.
  drucker->dokumentname_setzen(titel);
  if (!drucker->dialog_zeigen(titel, eltern)) return {};
  // Whatever a dialog let through, the printouts always print every page.
  drucker->alle_seiten_waehlen();
  // Print to a file when no printer is installed: a PDF needs a name.
  if (drucker->pdf_ausgabe() && drucker->ausgabedatei().isEmpty()) {
    fehler_melden(eltern, "Kein Drucker und keine Ausgabedatei gewählt.");
    return {};
  }
  if (!tab) return {};
  QtLeinwand leinwand(drucker->geraet());
  const Kopienwahl wahl = drucker->kopienwahl();
  Mehrfachdruck mehrfach(leinwand, wahl);
  Leinwand& ziel = wahl.anzahl > 1 || wahl.rueckwaerts ? static_cast<Leinwand&>(mehrfach) : leinwand;
  const DruckErgebnis ergebnis = druck_anzeige(*tab, liga, elemente, ziel, bereich, druckdatum_heute());
  if (!ergebnis.fehler.empty()) {
    fehler_melden(eltern, QString::fromStdString(ergebnis.fehler));
  } else if (!leinwand.fehlerfrei()) {
    fehler_melden(eltern, drucker->pdf_ausgabe()
                              ? QString("Die Datei %1 kann nicht geschrieben werden.").arg(drucker->ausgabedatei())
                              : QString("Der Druck konnte nicht ausgeführt werden."));
  } else if (ergebnis.gedruckt) {
    return druck_bestaetigung(*drucker);
  }
  return {};
}

void pdf_name_vorschlagen(Drucker& drucker, const QString& dateiname) {
  if (!drucker.pdf_ausgabe()) return;
  const QString ordner = drucker.ausgabedatei().isEmpty()
                             ? letzter_ordner(Ordnerart::drucken, QString::fromStdString(startverzeichnis))
                             : QFileInfo(drucker.ausgabedatei()).absolutePath();
  drucker.ausgabedatei_setzen(QDir(ordner).filePath(dateiname));
}

QString druck_bestaetigung(Drucker& drucker) {
  if (!drucker.pdf_ausgabe()) return {};
  ordner_merken(Ordnerart::drucken, drucker.ausgabedatei());
  return QString("Ausdruck gespeichert in %1").arg(QDir::toNativeSeparators(drucker.ausgabedatei()));
}
