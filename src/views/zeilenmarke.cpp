/*
 * Derives a row's background and weight from its index and mark; both styles share the alternating
 * grey, 224 for even and 240 for odd indexes.
 */
#include "views/zeilenmarke.h"

namespace {

ZeilenStil abwechselnd(int zeilenindex) {
  ZeilenStil stil;
  stil.eigener_hintergrund = true;
  const uint8_t grau = zeilenindex % 2 == 0 ? 224 : 240;
  stil.rot = stil.gruen = stil.blau = grau;
  return stil;
}

}  // namespace

ZeilenStil zeilen_stil_ergebnisliste(int zeilenindex, int zeilenmarke) {
  if (zeilenmarke == zeile_markiert) return ZeilenStil{};
  return abwechselnd(zeilenindex);
}

ZeilenStil zeilen_stil_aufstellungen(int zeilenindex, int zeilenmarke) {
  ZeilenStil stil = abwechselnd(zeilenindex);
  stil.fett = zeilenmarke == zeile_markiert;
  return stil;
}
