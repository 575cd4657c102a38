// rwk verlauf FILE (--schuetze NR | --mannschaft NR) [--disziplin D] (--svg OUT | --ops):
// the course of a shooter or a team as the dialog "Verlauf" shows it.
#include <QSvgGenerator>
#include <iostream>
#include <map>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"
#include "cli/seiten_ausgabe.h"
#include "data/datei_laden.h"
#include "print/aufzeichnung.h"
#include "print/druck_rahmen.h"
#include "qt/qt_leinwand.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
#include "views/disziplin.h"

namespace {

constexpr const char* aufruf =
    "Aufruf: rwk verlauf DATEI (--schuetze NR | --mannschaft NR) [--disziplin D] (--svg AUS.svg | --ops) "
    "[--datum TT.MM.JJJJ] [--seite BxH]";

bool nummer_lesen(const std::string& text, long long& nr) {
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  nr = std::stoll(text);
  return true;
}

// Draws the course of whichever was asked for.
void zeichnen(Leinwand& leinwand, const Druckdatum& datum, bool schuetze, const SchuetzenVerlauf& sv,
              const MannschaftsVerlauf& mv) {
  if (schuetze)
    verlauf_drucken(leinwand, tav_win_daten, datum, sv);
  else
    verlauf_drucken(leinwand, tav_win_daten, datum, mv);
}

int verlauf(const std::vector<std::string>& argumente) {
  if (argumente.empty()) {
    std::cerr << aufruf << "\n";
    return rwk_falscher_aufruf;
  }
  // The discipline is chosen as `show` chooses it; the view itself is not used.
  std::vector<std::string> ansicht_argumente{"tabellen"};
  ansicht_argumente.insert(ansicht_argumente.end(), argumente.begin() + 1, argumente.end());
  AnsichtOptionen optionen;
  std::map<std::string, std::string> werte;
  std::string fehler;
  const std::vector<ZusatzOption> zusatz = {{"--schuetze", true}, {"--mannschaft", true}, {"--svg", true},
                                            {"--ops", false},     {"--datum", true},      {"--seite", true}};
  if (!ansicht_optionen_lesen(ansicht_argumente, zusatz, optionen, werte, fehler)) {
    std::cerr << fehler << "\n" << aufruf << "\n";
    return rwk_falscher_aufruf;
  }
  const bool schuetze = werte.count("--schuetze") != 0;
  if (schuetze == (werte.count("--mannschaft") != 0)) {
    std::cerr << "Genau eines angeben: --schuetze NR oder --mannschaft NR\n";
    return rwk_falscher_aufruf;
  }
  long long nr = 0;
  const std::string& nr_text = werte[schuetze ? "--schuetze" : "--mannschaft"];
  if (!nummer_lesen(nr_text, nr)) {
    std::cerr << "Keine Nummer: " << nr_text << "\n";
    return rwk_falscher_aufruf;
  }
  const bool svg = werte.count("--svg") != 0;
  if (svg == (werte.count("--ops") != 0)) {
    std::cerr << "Genau eine Ausgabe angeben: --svg AUS.svg oder --ops\n";
    return rwk_falscher_aufruf;
  }
  Druckdatum datum = druckdatum_heute();
  if (auto it = werte.find("--datum"); it != werte.end() && !druckdatum_lesen(it->second, datum)) {
    std::cerr << "Kein Datum der Form TT.MM.JJJJ: " << it->second << "\n";
    return rwk_falscher_aufruf;
  }
  int breite = 4800;
  int hoehe = 6600;
  if (auto it = werte.find("--seite"); it != werte.end()) {
    if (svg) {
      std::cerr << "Die Option --seite gilt nur mit --ops; die SVG-Datei ist A4\n";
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
  const int d = aktuelle_disziplin(tav_win_daten);
  SchuetzenVerlauf sv;
  MannschaftsVerlauf mv;
  if (schuetze)
    sv = schuetzen_verlauf(tav_win_daten, d, static_cast<int32_t>(nr));
  else
    mv = mannschafts_verlauf(tav_win_daten, d, static_cast<int32_t>(nr));
  if (schuetze ? !sv.gefunden : !mv.gefunden) {
    std::cerr << (schuetze ? "Kein Schütze mit der Nummer " : "Keine Mannschaft mit der Nummer ") << nr
              << (d >= 0 ? " in dieser Disziplin" : "") << "\n";
    return rwk_falscher_aufruf;
  }

  if (!svg) {
    Aufzeichnung aufzeichnung(breite, hoehe);
    zeichnen(aufzeichnung, datum, schuetze, sv, mv);
    std::cout << aufzeichnung.als_text();
    std::cout.flush();
    return std::cout ? rwk_ok : rwk_datei_fehler;
  }
  const auto anwendung = gui_anwendung();
  const std::string titel = "Verlauf " + (schuetze ? sv.name : mv.name);
  const auto schreiber = a4_svg_schreiber(QString::fromStdString(werte["--svg"]), QString::fromStdString(titel));
  QtLeinwand leinwand(*schreiber);
  zeichnen(leinwand, datum, schuetze, sv, mv);
  if (!leinwand.fehlerfrei()) {
    std::cerr << meldung_schreibfehler << ": " << werte["--svg"] << "\n";
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

const BefehlRegistrierung registrierung{
    "verlauf", {"verlauf DATEI (--schuetze NR | --mannschaft NR) [--disziplin D] (--svg AUS | --ops)", verlauf}};

}  // namespace
