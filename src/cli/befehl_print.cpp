// rwk print FILE VIEW [options] [--von A] [--bis B] [--datum TT.MM.JJJJ]
//           (--pdf OUT.pdf | --ops) [--seite BxH]:
// the tab's printout as "Drucken" makes it with the printer dialog confirmed at once.
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"
#include "cli/qt_modul.h"
#include "cli/seiten_ausgabe.h"
#include "cli/standard_datei.h"
#include "format/datei_laden.h"
#include "print/aufzeichnung.h"
#include "print/druck_anzeige.h"
#include "print/druck_rahmen.h"
#include "module/seiten_modul.h"

namespace {

// The print-range dialog without a window: its fields start as the dialog
// opens them (or as --von/--bis give them), then leaving the first field and
// then the second corrects them.
class BereichOhneFenster : public DruckbereichDialog {
 public:
  BereichOhneFenster(std::optional<std::string> von, std::optional<std::string> bis)
      : von_vorgabe_(std::move(von)), bis_vorgabe_(std::move(bis)) {}
  // Each field takes its option's text if there is one, else the dialog's own: with --von 3 alone,
  // von_ is "3" and bis_ stays as passed in. The second check runs only if the first left no
  // error, so its result cannot hide the first message. False stands for a range that was refused.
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

  // Public because drucken reads it after printing, to tell a refused range from an error of the
  // printout itself.
  std::string fehler;

 private:
  // Empty optionals mean that the option was not given, which differs from an option given with an
  // empty text.
  std::optional<std::string> von_vorgabe_, bis_vorgabe_;
  std::string von_, bis_;
};

struct Argumente {
  AnsichtArgumente ansicht;
  std::string von, bis, pdf;
  // Set by print_einrichten and dereferenced unchecked in drucken, so each must be filled before
  // the command runs. Their count() tells whether the option was on the command line.
  CLI::Option *von_gegeben = nullptr, *bis_gegeben = nullptr, *pdf_gegeben = nullptr, *ops_gegeben = nullptr;
  SeitenOptionen seite;
};

std::optional<std::string> wert_falls(const CLI::Option* option, const std::string& wert) {
  return option->count() != 0 ? std::optional<std::string>(wert) : std::nullopt;
}

// Wrong use is settled first, from the arguments alone; only then is the file loaded, the title
// step run and the output produced. Errors in the range itself show up only while printing, since
// they depend on the total handed to the dialog.
int drucken(const Argumente& a) {
  AnsichtOptionen optionen;
  std::string fehler;
  if (!ansicht_optionen_lesen(a.ansicht, optionen, fehler)) {
    fehler_melden(fehler);
    return rwk_falscher_aufruf;
  }
  const bool pdf = a.pdf_gegeben->count() != 0;
  const bool ops = a.ops_gegeben->count() != 0;
  // Equal means both or neither: --pdf together with --ops is refused just like a call without an
  // output.
  if (pdf == ops) {
    fehler_melden("Genau eine Ausgabe angeben: --pdf AUS.pdf oder --ops");
    return rwk_falscher_aufruf;
  }
  // A print range exists only for the individual results; with any other view the first of the two
  // options found is named in the message.
  for (const CLI::Option* bereich : {a.von_gegeben, a.bis_gegeben}) {
    if (bereich->count() != 0 && optionen.ansicht != Tab::einzelergebnisse) {
      fehler_melden("Die Option " + bereich->get_name() + " gehört nicht zur Ansicht " +
                    ansicht_name(optionen.ansicht));
      return rwk_falscher_aufruf;
    }
  }
  const std::optional<Seitenwahl> wahl = seitenwahl_lesen(a.seite, pdf, "PDF");
  if (!wahl) return rwk_falscher_aufruf;

  SpeicherElemente elemente;
  // The exit code is passed on as it is, so a load failure and wrong use keep their different
  // codes.
  const int geladen = ansicht_herstellen(a.ansicht.datei, optionen, elemente, fehler);
  if (geladen != rwk_ok) {
    fehler_melden(fehler);
    return geladen;
  }
  const Tab tab = optionen.ansicht;
  // The printer dialog's title step runs as in the desktop program; on the
  // clubs tab it trims the club's stored name.
  druckdialog_titel(tab, tav_win_daten, elemente.elemente());

  BereichOhneFenster bereich(wert_falls(a.von_gegeben, a.von), wert_falls(a.bis_gegeben, a.bis));
  if (ops) {
    Aufzeichnung aufzeichnung(wahl->breite, wahl->hoehe);
    const DruckErgebnis ergebnis = druck_anzeige(tab, tav_win_daten, elemente.elemente(), aufzeichnung, bereich, wahl->datum);
    // A range error comes before the printout's own. The recording is written to standard output
    // only after this check, so a failed run leaves no partial text there.
    if (!bereich.fehler.empty() || !ergebnis.fehler.empty()) {
      fehler_melden(bereich.fehler.empty() ? ergebnis.fehler : bereich.fehler);
      return rwk_falscher_aufruf;
    }
    std::cout << aufzeichnung.als_text();
    return rwk_ok;
  }

  // The PDF writer comes from the page module, so that no other command loads Qt.
  const auto pdf_erzeugen = qt_modul_funktion<PdfDateiErzeugen>(seiten_modul, pdf_datei_erzeugen_name);
  if (pdf_erzeugen == nullptr) return rwk_falscher_aufruf;
  // Declared outside the callback because the error texts are needed after
  // ausgabe_sicher_schreiben has returned.
  DruckErgebnis ergebnis;
  bool fehlerfrei = true;
  const auto schreiben = [&](const std::string& pfad) {
    const std::unique_ptr<Seitendatei> pdf(pdf_erzeugen(pfad.c_str()));
    ergebnis = druck_anzeige(tab, tav_win_daten, elemente.elemente(), pdf->leinwand(), bereich, wahl->datum);
    fehlerfrei = pdf->fehlerfrei();
    // A refused range or a failed printout also counts as a failed write here, even if the PDF
    // writer itself reports no error.
    return fehlerfrei && bereich.fehler.empty() && ergebnis.fehler.empty();
  };
  const bool geschrieben = ausgabe_sicher_schreiben(a.pdf, schreiben, fehler);
  // Must come before the test of geschrieben: these errors make the callback return false too, and
  // would otherwise be reported as a write failure with exit code 1 instead of 2.
  if (!bereich.fehler.empty() || !ergebnis.fehler.empty()) {
    fehler_melden(bereich.fehler.empty() ? ergebnis.fehler : bereich.fehler);
    return rwk_falscher_aufruf;
  }
  if (!geschrieben) {
    fehler_melden(fehler.empty() ? schreibfehler_meldung(a.pdf) : fehler);
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

Ausfuehrung print_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  ansicht_argumente_einrichten(befehl, a->ansicht);
  a->von_gegeben = befehl.add_option("--von", a->von, "erster Rang (nur einzel)")->type_name("A");
  a->bis_gegeben = befehl.add_option("--bis", a->bis, "letzter Rang (nur einzel)")->type_name("B");
  a->seite.datum_gegeben = befehl.add_option("--datum", a->seite.datum, "Druckdatum der Fußzeile")->type_name("TT.MM.JJJJ");
  a->pdf_gegeben = befehl.add_option("--pdf", a->pdf, "als PDF (A4) schreiben; - schreibt auf die Standardausgabe")
                       ->type_name("AUS.pdf");
  // The flag has no variable bound to it; its count() is the only record that it was given.
  a->ops_gegeben = befehl.add_flag("--ops")->description("die Zeichenoperationen als Text");
  a->seite.seite_gegeben =
      befehl.add_option("--seite", a->seite.seite, "druckbare Fläche für --ops (Vorgabe 4800x6600)")->type_name("BxH");
  return [a] { return drucken(*a); };
}

const BefehlRegistrierung registrierung{"print", {"Ausdruck eines Reiters als PDF oder Zeichenoperationen", print_einrichten}};

}  // namespace
