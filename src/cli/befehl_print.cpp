// rwk print FILE VIEW [options] [--von A] [--bis B] [--datum TT.MM.JJJJ]
//           (--pdf OUT.pdf | --ops) [--seite BxH]:
// the tab's printout as "Drucken" makes it with the printer dialog confirmed at once.
#include <QPdfWriter>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"
#include "cli/seiten_ausgabe.h"
#include "data/datei_laden.h"
#include "print/aufzeichnung.h"
#include "print/druck_anzeige.h"
#include "print/druck_rahmen.h"
#include "qt/qt_leinwand.h"

namespace {

// The print-range dialog without a window: its fields start as the dialog
// opens them (or as --von/--bis give them), then leaving the first field and
// then the second corrects them.
class BereichOhneFenster : public DruckbereichDialog {
 public:
  BereichOhneFenster(const std::map<std::string, std::string>& werte) {
    if (auto it = werte.find("--von"); it != werte.end()) von_vorgabe_ = it->second;
    if (auto it = werte.find("--bis"); it != werte.end()) bis_vorgabe_ = it->second;
  }
  bool zeigen(int32_t gesamt, const std::string& von, const std::string& bis, int) override {
    von_ = von_vorgabe_ ? *von_vorgabe_ : von;
    bis_ = bis_vorgabe_ ? *bis_vorgabe_ : bis;
    int seiten = 0;
    fehler = edit1_verlassen(von_, bis_, gesamt, seiten);
    if (fehler.empty()) fehler = edit2_verlassen(von_, bis_, gesamt, seiten);
    return fehler.empty();
  }
  std::string von_text() const override { return von_; }
  std::string bis_text() const override { return bis_; }

  std::string fehler;

 private:
  std::optional<std::string> von_vorgabe_, bis_vorgabe_;
  std::string von_, bis_;
};

int print(const std::vector<std::string>& argumente) {
  if (argumente.size() < 2) {
    std::cerr << "Aufruf: rwk print DATEI ANSICHT [OPTIONEN] [--von A] [--bis B] [--datum TT.MM.JJJJ] "
                 "(--pdf AUS.pdf | --ops) [--seite BxH]\n";
    return rwk_falscher_aufruf;
  }
  AnsichtOptionen optionen;
  std::map<std::string, std::string> werte;
  std::string fehler;
  const std::vector<ZusatzOption> zusatz = {{"--von", true},  {"--bis", true}, {"--datum", true},
                                            {"--pdf", true},  {"--ops", false}, {"--seite", true}};
  if (!ansicht_optionen_lesen({argumente.begin() + 1, argumente.end()}, zusatz, optionen, werte, fehler)) {
    std::cerr << fehler << "\n";
    return rwk_falscher_aufruf;
  }
  const bool pdf = werte.count("--pdf") != 0;
  const bool ops = werte.count("--ops") != 0;
  if (pdf == ops) {
    std::cerr << "Genau eine Ausgabe angeben: --pdf AUS.pdf oder --ops\n";
    return rwk_falscher_aufruf;
  }
  for (const char* bereich : {"--von", "--bis"}) {
    if (werte.count(bereich) != 0 && optionen.ansicht != Tab::einzelergebnisse) {
      std::cerr << "Die Option " << bereich << " gehört nicht zur Ansicht " << ansicht_name(optionen.ansicht)
                << "\n";
      return rwk_falscher_aufruf;
    }
  }
  Druckdatum datum = druckdatum_heute();
  if (auto it = werte.find("--datum"); it != werte.end() && !druckdatum_lesen(it->second, datum)) {
    std::cerr << "Kein Datum der Form TT.MM.JJJJ: " << it->second << "\n";
    return rwk_falscher_aufruf;
  }
  int breite = 4800;
  int hoehe = 6600;
  if (auto it = werte.find("--seite"); it != werte.end()) {
    if (pdf) {
      std::cerr << "Die Option --seite gilt nur mit --ops; die PDF-Datei ist A4\n";
      return rwk_falscher_aufruf;
    }
    if (!seite_lesen(it->second, breite, hoehe)) {
      std::cerr << "Keine Seitengröße der Form BxH: " << it->second << "\n";
      return rwk_falscher_aufruf;
    }
  }

  SpeicherElemente elemente;
  const int geladen = ansicht_herstellen(argumente[0], optionen, elemente, fehler);
  if (geladen != rwk_ok) {
    std::cerr << fehler << "\n";
    return geladen;
  }
  const Tab tab = optionen.ansicht;
  // The printer dialog's title step runs as in the desktop program; on the
  // clubs tab it trims the club's stored name.
  druckdialog_titel(tab, tav_win_daten, elemente.elemente());

  BereichOhneFenster bereich(werte);
  if (ops) {
    Aufzeichnung aufzeichnung(breite, hoehe);
    const DruckErgebnis ergebnis = druck_anzeige(tab, tav_win_daten, elemente.elemente(), aufzeichnung, bereich, datum);
    if (!bereich.fehler.empty() || !ergebnis.fehler.empty()) {
      std::cerr << (bereich.fehler.empty() ? ergebnis.fehler : bereich.fehler) << "\n";
      return rwk_falscher_aufruf;
    }
    std::cout << aufzeichnung.als_text();
    std::cout.flush();
    return std::cout ? rwk_ok : rwk_datei_fehler;
  }

  const auto anwendung = gui_anwendung();
  const auto schreiber = a4_pdf_schreiber(QString::fromStdString(werte["--pdf"]));
  QtLeinwand leinwand(*schreiber);
  const DruckErgebnis ergebnis = druck_anzeige(tab, tav_win_daten, elemente.elemente(), leinwand, bereich, datum);
  if (!bereich.fehler.empty() || !ergebnis.fehler.empty()) {
    std::cerr << (bereich.fehler.empty() ? ergebnis.fehler : bereich.fehler) << "\n";
    return rwk_falscher_aufruf;
  }
  if (!leinwand.fehlerfrei()) {
    std::cerr << meldung_schreibfehler << "\n";
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

const BefehlRegistrierung registrierung{
    "print", {"print DATEI ANSICHT [OPTIONEN] [--von A] [--bis B] [--datum TT.MM.JJJJ] (--pdf AUS.pdf | --ops) "
              "[--seite BxH]   Ausdruck eines Reiters",
              print}};

}  // namespace
