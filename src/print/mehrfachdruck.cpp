/*
 * Records a print job as pages of operations and replays them on the target canvas when the job
 * ends. The setters note their value in jetzt_ at any time but add an operation just while a job
 * runs; texts and lines outside a job are dropped. Each page starts with a copy of jetzt_, so that
 * pages can be drawn out of order and repeatedly. Nothing is drawn on the target before
 * druck_beenden().
 */
#include "print/mehrfachdruck.h"

#include <algorithm>

Mehrfachdruck::Mehrfachdruck(Leinwand& ziel, Kopienwahl wahl) : ziel_(ziel), wahl_(wahl) {
  // A count of 0 or less still prints one copy.
  wahl_.anzahl = std::max(wahl_.anzahl, 1);
}

void Mehrfachdruck::schriftart_setzen(const std::string& name) {
  jetzt_.schrift = name;
  if (laeuft_) seiten_.back().operationen.push_back({Operation::Art::schrift, 0, 0, 0, 0, name});
}

void Mehrfachdruck::schriftgroesse_setzen(int punkte) {
  jetzt_.punkte = punkte;
  if (laeuft_) seiten_.back().operationen.push_back({Operation::Art::punkte, punkte, 0, 0, 0, {}});
}

void Mehrfachdruck::fett_setzen(bool fett) {
  jetzt_.fett = fett;
  if (laeuft_) seiten_.back().operationen.push_back({Operation::Art::fett, fett ? 1 : 0, 0, 0, 0, {}});
}

void Mehrfachdruck::stiftbreite_setzen(int pixel) {
  jetzt_.stift = pixel;
  if (laeuft_) seiten_.back().operationen.push_back({Operation::Art::stift, pixel, 0, 0, 0, {}});
}

void Mehrfachdruck::text(int x, int y, const std::string& text) {
  if (laeuft_) seiten_.back().operationen.push_back({Operation::Art::text, x, y, 0, 0, text});
}

void Mehrfachdruck::linie(int x1, int y1, int x2, int y2) {
  if (laeuft_) seiten_.back().operationen.push_back({Operation::Art::linie, x1, y1, x2, y2, {}});
}

void Mehrfachdruck::seite_anfangen() { seiten_.push_back({jetzt_, {}}); }

void Mehrfachdruck::druck_beginnen() {
  // Beginning again during a job discards the pages held so far.
  seiten_.clear();
  laeuft_ = true;
  seite_anfangen();
}

void Mehrfachdruck::neue_seite() {
  if (laeuft_) seite_anfangen();
}

void Mehrfachdruck::seite_zeichnen(const Seite& seite) {
  // A page copied out of order must not inherit the settings of the page
  // drawn before it.
  if (seite.anfang.schrift) ziel_.schriftart_setzen(*seite.anfang.schrift);
  if (seite.anfang.punkte) ziel_.schriftgroesse_setzen(*seite.anfang.punkte);
  if (seite.anfang.fett) ziel_.fett_setzen(*seite.anfang.fett);
  if (seite.anfang.stift) ziel_.stiftbreite_setzen(*seite.anfang.stift);
  for (const Operation& op : seite.operationen) {
    switch (op.art) {
      case Operation::Art::schrift: ziel_.schriftart_setzen(op.text); break;
      case Operation::Art::punkte: ziel_.schriftgroesse_setzen(op.a); break;
      case Operation::Art::fett: ziel_.fett_setzen(op.a != 0); break;
      case Operation::Art::stift: ziel_.stiftbreite_setzen(op.a); break;
      case Operation::Art::text: ziel_.text(op.a, op.b, op.text); break;
      case Operation::Art::linie: ziel_.linie(op.a, op.b, op.c, op.d); break;
    }
  }
}

void Mehrfachdruck::druck_beenden() {
  if (!laeuft_) return;
  laeuft_ = false;
  // These point into seiten_, so the pages must not be changed or cleared until the last one is
  // drawn.
  std::vector<const Seite*> folge;
  for (const Seite& s : seiten_) folge.push_back(&s);
  if (wahl_.rueckwaerts) std::reverse(folge.begin(), folge.end());

  bool erste = true;
  auto zeichnen = [&](const Seite* seite) {
    // The first page comes with the job itself; calling neue_seite() for it too would put an empty
    // page in front.
    if (erste) {
      ziel_.druck_beginnen();
      erste = false;
    } else {
      ziel_.neue_seite();
    }
    seite_zeichnen(*seite);
  };
  // For pages 1 and 2 in two copies, sorted gives 1 2 1 2 and unsorted 1 1 2 2; with rueckwaerts
  // they become 2 1 2 1 and 2 2 1 1.
  if (wahl_.sortiert) {
    for (int k = 0; k < wahl_.anzahl; ++k)
      for (const Seite* s : folge) zeichnen(s);
  } else {
    for (const Seite* s : folge)
      for (int k = 0; k < wahl_.anzahl; ++k) zeichnen(s);
  }
  ziel_.druck_beenden();
  seiten_.clear();
  // The caller's settings after the job are those it set last.
  if (jetzt_.schrift) ziel_.schriftart_setzen(*jetzt_.schrift);
  if (jetzt_.punkte) ziel_.schriftgroesse_setzen(*jetzt_.punkte);
  if (jetzt_.fett) ziel_.fett_setzen(*jetzt_.fett);
  if (jetzt_.stift) ziel_.stiftbreite_setzen(*jetzt_.stift);
}
