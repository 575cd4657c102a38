// rwk verlauf FILE (--schuetze NR | --mannschaft NR) [--disziplin D] (--svg OUT | --ops):
// the course of a shooter or a team as the dialog "Verlauf" shows it.
#include <iostream>
#include <memory>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"
#include "cli/qt_modul.h"
#include "cli/seiten_ausgabe.h"
#include "cli/standard_datei.h"
#include "format/datei_laden.h"
#include "print/aufzeichnung.h"
#include "print/druck_rahmen.h"
#include "module/seiten_modul.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
#include "views/disziplin.h"

namespace {

// Takes one to nine ASCII digits and nothing else, so a sign, a blank or an empty text is refused
// and stoll has no reason to throw. The largest result, 999999999, still fits the int32_t it is
// cast to later. When the text is refused, `nr` keeps its old value.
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
  // Only the course that was asked for has been computed; the other one is still
  // default-constructed and must not be drawn.
  if (schuetze)
    verlauf_drucken(leinwand, tav_win_daten, datum, sv);
  else
    verlauf_drucken(leinwand, tav_win_daten, datum, mv);
}

// The parser writes into these fields through references. The option pointers answer whether a
// switch was given at all, which the strings cannot: an empty value and a missing option look the
// same there.
struct Argumente {
  AnsichtArgumente ansicht;  // the discipline is chosen as `show` chooses it
  std::string schuetze, mannschaft, svg;
  CLI::Option *schuetze_gegeben = nullptr, *mannschaft_gegeben = nullptr, *svg_gegeben = nullptr,
              *ops_gegeben = nullptr;
  SeitenOptionen seite;
};

// Checks the whole call before the file is touched, then loads it, computes one course and draws
// it either as text or into an SVG file. Each early return has its message on stderr already.
int verlauf(const Argumente& a) {
  AnsichtOptionen optionen;
  std::string fehler;
  if (!ansicht_optionen_lesen(a.ansicht, optionen, fehler)) {
    fehler_melden(fehler);
    return rwk_falscher_aufruf;
  }
  const bool schuetze = a.schuetze_gegeben->count() != 0;
  // Equality catches both kinds of wrong use: neither option given (false == false) and both given
  // (true == true).
  if (schuetze == (a.mannschaft_gegeben->count() != 0)) {
    fehler_melden("Genau eines angeben: --schuetze NR oder --mannschaft NR");
    return rwk_falscher_aufruf;
  }
  long long nr = 0;
  const std::string& nr_text = schuetze ? a.schuetze : a.mannschaft;
  if (!nummer_lesen(nr_text, nr)) {
    fehler_melden("Keine Nummer: " + nr_text);
    return rwk_falscher_aufruf;
  }
  const bool svg = a.svg_gegeben->count() != 0;
  if (svg == (a.ops_gegeben->count() != 0)) {
    fehler_melden("Genau eine Ausgabe angeben: --svg AUS.svg oder --ops");
    return rwk_falscher_aufruf;
  }
  // With `svg` true a given --seite is refused. The function reports its own errors, so nothing is
  // printed here.
  const std::optional<Seitenwahl> wahl = seitenwahl_lesen(a.seite, svg, "SVG");
  if (!wahl) return rwk_falscher_aufruf;

  SpeicherElemente elemente;
  const int geladen = ansicht_herstellen(a.ansicht.datei, optionen, elemente, fehler);
  if (geladen != rwk_ok) {
    fehler_melden(fehler);
    return geladen;
  }
  // Read only after loading, because it depends on the store that was just filled. A negative
  // value drops the words about the discipline from the message below.
  const int d = aktuelle_disziplin(tav_win_daten);
  SchuetzenVerlauf sv;
  MannschaftsVerlauf mv;
  if (schuetze)
    sv = schuetzen_verlauf(tav_win_daten, d, static_cast<int32_t>(nr));
  else
    mv = mannschafts_verlauf(tav_win_daten, d, static_cast<int32_t>(nr));
  if (schuetze ? !sv.gefunden : !mv.gefunden) {
    fehler_melden((schuetze ? "Kein Schütze mit der Nummer " : "Keine Mannschaft mit der Nummer ") +
                  std::to_string(nr) + (d >= 0 ? " in dieser Disziplin" : ""));
    return rwk_falscher_aufruf;
  }

  // Only this branch uses the page size from `wahl`; the text goes to standard output directly,
  // without a temporary file.
  if (!svg) {
    Aufzeichnung aufzeichnung(wahl->breite, wahl->hoehe);
    zeichnen(aufzeichnung, wahl->datum, schuetze, sv, mv);
    std::cout << aufzeichnung.als_text();
    return rwk_ok;
  }
  // The SVG writer comes from the page module, so that no other command loads Qt.
  const auto svg_erzeugen = qt_modul_funktion<SvgDateiErzeugen>(seiten_modul, svg_datei_erzeugen_name);
  // The reason is already on stderr, written by qt_modul_eintrag.
  if (svg_erzeugen == nullptr) return rwk_falscher_aufruf;
  const std::string titel = "Verlauf " + (schuetze ? sv.name : mv.name);
  // `pfad` need not be the name the user gave: for "-" it is a temporary file. The inner `svg` is
  // the page file and hides the bool of the same name; its state is asked after drawing, so that
  // errors during drawing count.
  const auto schreiben = [&](const std::string& pfad) {
    const std::unique_ptr<Seitendatei> svg(svg_erzeugen(pfad.c_str(), titel.c_str()));
    zeichnen(svg->leinwand(), wahl->datum, schuetze, sv, mv);
    return svg->fehlerfrei();
  };
  if (!ausgabe_sicher_schreiben(a.svg, schreiben, fehler)) {
    // `fehler` stays empty when the writer failed without giving a reason; schreibfehler_meldung
    // then looks for one at the target.
    fehler_melden(fehler.empty() ? schreibfehler_meldung(a.svg) : fehler);
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

// The parser keeps references into `*a` after this function has returned, so the arguments live in
// a shared_ptr. The returned function holds a copy of it and keeps them alive until the command
// has run.
Ausfuehrung verlauf_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  // This command takes no view argument, yet ansicht_optionen_lesen gets the same structure as for
  // `show`, so the view is set here.
  a->ansicht.ansicht = "tabellen";
  befehl.add_option("DATEI", a->ansicht.datei, "Ergebnisdatei (.lgd) oder Tavint.rid; - liest die Standardeingabe")
      ->required()
      ->type_name("");
  a->schuetze_gegeben = befehl.add_option("--schuetze", a->schuetze, "Verlauf des Schützen NR")->type_name("NR");
  a->mannschaft_gegeben =
      befehl.add_option("--mannschaft", a->mannschaft, "Verlauf der Mannschaft NR")->type_name("NR");
  // The option and its text are filed under the same key, and the parser writes straight into the
  // filed string.
  a->ansicht.optionen["--disziplin"] =
      befehl.add_option("--disziplin", a->ansicht.werte["--disziplin"], "Disziplin D (0 bis 2)")->type_name("D");
  a->svg_gegeben =
      befehl.add_option("--svg", a->svg, "als SVG (A4); - schreibt auf die Standardausgabe")->type_name("AUS.svg");
  a->ops_gegeben = befehl.add_flag("--ops")->description("die Zeichenoperationen als Text");
  a->seite.datum_gegeben = befehl.add_option("--datum", a->seite.datum, "Druckdatum der Fußzeile")->type_name("TT.MM.JJJJ");
  a->seite.seite_gegeben =
      befehl.add_option("--seite", a->seite.seite, "druckbare Fläche für --ops (Vorgabe 4800x6600)")->type_name("BxH");
  return [a] { return verlauf(*a); };
}

const BefehlRegistrierung registrierung{
    "verlauf", {"Verlauf eines Schützen oder einer Mannschaft als SVG oder Zeichenoperationen", verlauf_einrichten}};

}  // namespace
