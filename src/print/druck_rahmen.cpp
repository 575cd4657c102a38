/*
 * Supplies the shared page geometry, title line, footer and date handling of the printouts. The
 * frame is set up once per printout and then passed to the other functions, which derive their
 * positions from its units u and v. Those positions are whole pixels, truncated at each step.
 */
#include "print/druck_rahmen.h"

#include <cstdio>
#include <ctime>

#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "print/druck_texte.h"
#include "views/disziplin.h"

Druckdatum druckdatum_heute() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  // tm_mon counts from 0 and tm_year from 1900, hence the offsets in the result.
  localtime_r(&jetzt, &lokal);
  return Druckdatum{lokal.tm_mday, lokal.tm_mon + 1, lokal.tm_year + 1900};
}

bool druckdatum_lesen(const std::string& text, Druckdatum& datum) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return false;
  // With ten characters and digits in these places, the std::stoi calls below can neither throw
  // nor see a sign. datum stays untouched on every failure.
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const int tag = std::stoi(text.substr(0, 2));
  const int monat = std::stoi(text.substr(3, 2));
  const int jahr = std::stoi(text.substr(6, 4));
  // The month has to be in range before it indexes tage. The leap rule then accepts 29.02.2024 and
  // 29.02.2000 but rejects 29.02.1900.
  if (monat < 1 || monat > 12 || tag < 1 || jahr < 1) return false;
  static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  const int laenge = tage[monat - 1] + (monat == 2 && schaltjahr ? 1 : 0);
  if (tag > laenge) return false;
  datum = Druckdatum{tag, monat, jahr};
  return true;
}

// The output uses slashes, so druckdatum_lesen does not accept it back.
std::string druckdatum_text(const Druckdatum& datum) {
  return formatiert("%02d/%02d/%d", datum.tag, datum.monat, datum.jahr);
}

// The frame keeps pointers to leinwand and daten, so both must outlive it. The units drop their
// remainder: a width of 2480 gives u = 24, and with b = 5 the right edge is 2480 - 120 = 2360.
druck_rahmen druck_rahmen_beginnen(Leinwand& leinwand, const TavWinDaten& daten, int a, int b,
                                   const Druckdatum& datum) {
  druck_rahmen rahmen;
  rahmen.leinwand = &leinwand;
  rahmen.daten = &daten;
  rahmen.breite = leinwand.seitenbreite();
  rahmen.hoehe = leinwand.seitenhoehe();
  rahmen.u = rahmen.breite / 100;
  rahmen.v = rahmen.hoehe / 65;
  rahmen.links = a * rahmen.u;
  rahmen.rechts = rahmen.breite - b * rahmen.u;
  rahmen.datum = datum;
  leinwand.stiftbreite_setzen(2);
  leinwand.schriftart_setzen("Times New Roman");
  leinwand.schriftgroesse_setzen(13);
  leinwand.fett_setzen(false);
  return rahmen;
}

int druck_titel_y(const druck_rahmen& rahmen) {
  // The factor 1.5 is single precision (exact); the product is truncated.
  return static_cast<int>(1.5f * static_cast<float>(rahmen.v));
}

int druck_schritt(const druck_rahmen& rahmen, int y, double faktor) {
  // Each call truncates on its own, so steps cannot be merged: with v = 53, two steps of 0.2 from
  // 0 reach 20, one of 0.4 reaches 21. Code that measures a block ahead must repeat the steps used
  // to draw it.
  return static_cast<int>(y + faktor * rahmen.v);
}

int druck_fuss_oben(const druck_rahmen& rahmen) { return rahmen.hoehe - 3 * rahmen.v; }

int druck_titelzeile(const druck_rahmen& rahmen, int x, const char* format) {
  const int y0 = druck_titel_y(rahmen);
  const TavWinDaten& daten = *rahmen.daten;
  const std::string bezeichnung = feld_utf8(daten.kopfdaten.bezeichnung);
  // An empty designation also drops the season, and format is then not used.
  if (bezeichnung.empty()) {
    rahmen.leinwand->text(x, y0, "Rundenwettkampf-Ergebnisse");
  } else {
    rahmen.leinwand->text(
        x, y0, formatiert(format, bezeichnung.c_str(), druck_saison(daten).c_str()));
  }
  return y0;
}

void druck_fusszeile(const druck_rahmen& rahmen) {
  Leinwand& l = *rahmen.leinwand;
  const int u = rahmen.u;
  const int v = rahmen.v;
  const int y_f = druck_fuss_oben(rahmen);
  l.linie(rahmen.links, y_f, rahmen.rechts, y_f);

  // The date keeps the size in force when the footer starts.
  const int y_d = druck_schritt(rahmen, y_f, 0.2);
  l.text(rahmen.rechts - 8 * u, y_d, druckdatum_text(rahmen.datum));

  // The size changes from here on, so a head drawn after a page change has to set its own.
  l.schriftgroesse_setzen(8);
  const int y_c = druck_schritt(rahmen, y_d, 0.2);
  const TavWinDaten& daten = *rahmen.daten;
  const int d = aktuelle_disziplin(daten);
  // Stands in when no discipline is selected, so the array is not indexed with a negative d.
  const tav_win_leiter leer{};
  const tav_win_leiter& leiter = d >= 0 ? daten.kopfdaten.wettkampfleiter[d] : leer;
  const std::string name = feld_utf8(leiter.name);
  const std::string fax = feld_utf8(leiter.fax);
  const std::string mail = feld_utf8(leiter.mail);
  if (!mail.empty()) {
    l.text(rahmen.links, y_c,
           formatiert("Wettkampfleiter: %s, Fax: %s, Mail: %s", name.c_str(), fax.c_str(), mail.c_str()));
  } else {
    l.text(rahmen.links, y_c, formatiert("Wettkampfleiter: %s, Fax: %s", name.c_str(), fax.c_str()));
  }

  const int y_r = druck_schritt(rahmen, y_c, 0.8);
  l.linie(rahmen.links, y_r, rahmen.rechts, y_r);

  l.schriftgroesse_setzen(5);
  l.text(rahmen.rechts - 4 * u - u / 2, y_r + v / 6, "Quobrantix");
}
