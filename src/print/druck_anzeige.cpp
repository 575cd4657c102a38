/*
 * Leads from a tab's selections to its printout or dialog title, and keeps the two range fields of
 * the individual results consistent. druck_anzeige reads the selections once and hands them to the
 * printout of the tab. For the individual results it first ranks the shooters and shows the
 * dialog, then passes the field texts on unparsed, so the printout reads and bounds them itself.
 * The two exit handlers correct the field texts and work out the page count.
 */
#include "print/druck_anzeige.h"

#include "format/ergebnisdatei_schreiben.h"
#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_ausgaben.h"
#include "print/druck_texte.h"
#include "print/druck_zeilen.h"
#include "views/auswahl_texte.h"
#include "views/ansicht.h"
#include "views/disziplin.h"
#include "views/rangliste.h"

namespace {

// The first two steps of leaving a field: 0 becomes 1, beyond the total the total.
void feld_eingrenzen(std::string& feld, int32_t& wert, int32_t gesamt) {
  // The order of the two steps shows with a total of 0: the 0 first becomes 1 and is then set back
  // to 0. Negative numbers pass unchanged.
  if (wert == 0) {
    feld = "1";
    wert = 1;
  }
  if (wert > gesamt) {
    feld = std::to_string(gesamt);
    wert = gesamt;
  }
}

}  // namespace

// Bounds the start by the total and then raises the end to it if needed: with a total of 40, "50"
// and "12" both become "40". If the end is not a whole number, the start keeps its correction
// although the message is returned.
std::string edit1_verlassen(std::string& edit1, std::string& edit2, int32_t gesamt, int& seiten) {
  int32_t von = 0;
  int32_t bis = 0;
  if (!ganze_zahl_lesen(edit1, von)) return keine_ganze_zahl(edit1);
  feld_eingrenzen(edit1, von, gesamt);
  if (!ganze_zahl_lesen(edit2, bis)) return keine_ganze_zahl(edit2);
  if (bis < von) {
    edit2 = edit1;
    bis = von;
  }
  seiten = druck_seitenzahl(von, bis);
  return {};
}

std::string edit2_verlassen(std::string& edit1, std::string& edit2, int32_t gesamt, int& seiten) {
  int32_t von = 0;
  int32_t bis = 0;
  // The end is read and bounded before the start is looked at, so a bad start still leaves edit2
  // corrected.
  if (!ganze_zahl_lesen(edit2, bis)) return keine_ganze_zahl(edit2);
  feld_eingrenzen(edit2, bis, gesamt);
  if (!ganze_zahl_lesen(edit1, von)) return keine_ganze_zahl(edit1);
  // The end is raised to the start; the start is never lowered here.
  if (bis < von) {
    edit2 = edit1;
    bis = von;
  }
  seiten = druck_seitenzahl(von, bis);
  return {};
}

DruckErgebnis druck_anzeige(Tab tab, const TavWinDaten& daten, const Bedienelemente& e, Leinwand& leinwand,
                            DruckbereichDialog& dialog, const Druckdatum& datum) {
  DruckErgebnis ergebnis;
  // The selections as the tab read them, so the printout shows what the tab shows.
  const TabAuswahl auswahl = auswahl_lesen(e);
  switch (tab) {
    case Tab::mannschaftstabellen:
      druck_mannschaftstabellen(leinwand, daten, datum);
      ergebnis.gedruckt = true;
      break;
    case Tab::mannschaftsergebnisse:
      druck_mannschaftsergebnisse(leinwand, daten, datum, auswahl.ergebnisse_kampf);
      ergebnis.gedruckt = true;
      break;
    case Tab::mannschaftsaufstellungen:
      druck_mannschaftsaufstellungen(leinwand, daten, datum, auswahl.aufstellung_kampf, auswahl.mannschaftsklasse);
      ergebnis.gedruckt = true;
      break;
    case Tab::einzelergebnisse: {
      const int kampf = auswahl.einzel_kampf;
      const int jahrgang = auswahl.jahrgangsklasse;
      // Ranked once: the dialog's total and the printed rows come from the same order.
      const std::vector<int32_t> reihenfolge = einzelrangliste_ordnen(
          kampf, jahrgang, auswahl.mindestzahl, Verzeichnis(daten, aktuelle_disziplin(daten)));
      const auto gesamt = static_cast<int32_t>(reihenfolge.size());
      // Cancelling leaves `gedruckt` false and `fehler` empty, which tells it apart from a field
      // that is not a whole number.
      if (!dialog.zeigen(gesamt, "1", std::to_string(gesamt), druck_seitenzahl(1, gesamt))) break;
      // The result is the page count, so an empty range, such as from 5 to 3, counts as not
      // printed.
      ergebnis.gedruckt = druck_einzelergebnisse(leinwand, daten, datum, reihenfolge, kampf, jahrgang,
                                                 dialog.von_text(), dialog.bis_text(), ergebnis.fehler) > 0;
      break;
    }
    case Tab::vereine:
      druck_vereinsergebnisse(leinwand, daten, datum, auswahl.vereins_text, auswahl.vereins_ansicht);
      ergebnis.gedruckt = true;
      break;
  }
  return ergebnis;
}

std::string druckdialog_titel(Tab tab, TavWinDaten& daten, const Bedienelemente& e) {
  switch (tab) {
    case Tab::mannschaftstabellen: return "Mannschaftstabelle drucken";
    case Tab::mannschaftsergebnisse: return "Mannschaftsergebnisse drucken";
    case Tab::mannschaftsaufstellungen: return "Mannschaftsaufstellungen drucken";
    case Tab::einzelergebnisse: return "Einzelergebnisse drucken";
    case Tab::vereine: {
      const long long nr = vereins_nr_aus_eintrag(auswahl_lesen(e).vereins_text);
      // The loop needs a reference that is not const, because the trimming below must reach the
      // stored name and not a copy.
      for (tav_win_vereins_daten& verein : daten.vereins_liste) {
        if (verein.vereins_nr != nr) continue;
        leerzeichen_kuerzen(verein.vereins_name);
        return "Rundwettkampfschützen " + feld_utf8(verein.vereins_name) + " drucken";
      }
      // No club with that number: the title names none.
      return "Rundwettkampfschützen drucken";
    }
  }
  // Every case above returns, so only a value outside the listed tabs gets here.
  return {};
}
