/*
 * Reads and writes the store as one run of raw blocks and counted lists. The file has no tags or
 * offsets between the parts, so interndaten_einlesen and interndaten_ausgeben must go through them
 * in the same order, and a change to one needs the same change in the other. The path versions
 * open or save the file and leave the format to these two.
 */
#include "data/interndaten.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "data/datei_zugriff.h"

namespace {

constexpr std::size_t reserviert_groesse = 255;
constexpr std::size_t max_listenlaenge = 32767;

// A list is a 16-bit count followed by that many raw records. Records are appended as they arrive,
// so a failure leaves a partial list, which the caller discards with its scratch store.
template <typename T>
bool liste_lesen(ByteLeser& ein, tav_liste<T>& liste) {
  int16_t anzahl = 0;
  if (!ein.i16(anzahl)) return false;
  for (int i = 0; i < anzahl; ++i) {
    T satz;
    if (!ein.bytes(&satz, sizeof satz)) return false;
    liste.anhaengen(satz);
  }
  return true;
}

template <typename T>
void liste_schreiben(ByteSchreiber& aus, const tav_liste<T>& liste) {
  // The cast loses nothing because interndaten_ausgeben has checked the lengths beforehand.
  aus.i16(static_cast<int16_t>(liste.size()));
  for (const auto& satz : liste) aus.bytes(&satz, sizeof satz);
}

}  // namespace

bool ist_interndaten_magic(const char (&kopf)[30]) {
  const std::size_t laenge = std::strlen(interndaten_magic);
  // The 26 characters must match and byte 26 must be zero; bytes 27 to 29 are not looked at.
  return std::memcmp(kopf, interndaten_magic, laenge) == 0 && kopf[laenge] == '\0';
}

bool interndaten_einlesen(ByteLeser& ein, TavWinDaten& ziel) {
  char kopf[30] = {};
  if (ein.bis_zu(kopf, sizeof kopf) != sizeof kopf || !ist_interndaten_magic(kopf)) return false;

  // The scratch store lives on the heap, as its fixed blocks alone take about 38 KB.
  auto neu = std::make_unique<TavWinDaten>();
  bool ok = ein.bytes(&neu->kopfdaten, sizeof neu->kopfdaten) && ein.ueberspringen(reserviert_groesse) &&
            ein.bytes(&neu->termine, sizeof neu->termine) && liste_lesen(ein, neu->vereins_liste);
  // Once ok is false, the && keeps the remaining lists from being read at a wrong position.
  for (auto& liste : neu->msch_klassen_liste) ok = ok && liste_lesen(ein, liste);
  for (auto& liste : neu->mannschafts_erg_liste) ok = ok && liste_lesen(ein, liste);
  for (auto& liste : neu->gegner_liste) ok = ok && liste_lesen(ein, liste);
  ok = ok && liste_lesen(ein, neu->schuetzen_liste) && liste_lesen(ein, neu->schuetz_erg_liste) &&
       ein.bytes(&neu->einstellungen, sizeof neu->einstellungen);
  if (!ok || !ein.ok()) return false;
  ziel = std::move(*neu);
  return true;
}

bool interndaten_lesen(const std::string& pfad, TavWinDaten& ziel) {
  schreibschutz_aufheben(pfad);
  std::FILE* datei = std::fopen(pfad.c_str(), "rb");
  if (datei == nullptr) return false;
  ByteLeser leser(datei);
  const bool ok = interndaten_einlesen(leser, ziel);
  std::fclose(datei);
  return ok;
}

bool interndaten_ausgeben(Ausgabe& ausgabe, const TavWinDaten& q) {
  // The counts are 16-bit; a longer list cannot be written truthfully.
  bool passt = q.vereins_liste.size() <= max_listenlaenge && q.schuetzen_liste.size() <= max_listenlaenge &&
               q.schuetz_erg_liste.size() <= max_listenlaenge;
  for (int d = 0; d < 3; ++d)
    passt = passt && q.msch_klassen_liste[d].size() <= max_listenlaenge &&
            q.mannschafts_erg_liste[d].size() <= max_listenlaenge && q.gegner_liste[d].size() <= max_listenlaenge;
  // Refused before the first byte is written: 32768 records would be stored as the count -32768
  // and read back as an empty list.
  if (!passt) return false;

  ByteSchreiber aus(ausgabe);
  // Writes the full 30 bytes, zero padding included, which is the length the reader expects.
  aus.bytes(interndaten_magic, sizeof interndaten_magic);
  aus.bytes(&q.kopfdaten, sizeof q.kopfdaten);
  aus.nullen(reserviert_groesse);
  aus.bytes(&q.termine, sizeof q.termine);
  liste_schreiben(aus, q.vereins_liste);
  for (const auto& liste : q.msch_klassen_liste) liste_schreiben(aus, liste);
  for (const auto& liste : q.mannschafts_erg_liste) liste_schreiben(aus, liste);
  for (const auto& liste : q.gegner_liste) liste_schreiben(aus, liste);
  liste_schreiben(aus, q.schuetzen_liste);
  liste_schreiben(aus, q.schuetz_erg_liste);
  aus.bytes(&q.einstellungen, sizeof q.einstellungen);
  return aus.abschliessen();
}

bool interndaten_schreiben(const std::string& pfad, const TavWinDaten& quelle) {
  return sicher_speichern(pfad, [&](Ausgabe& ausgabe) { return interndaten_ausgeben(ausgabe, quelle); });
}
