#include "format/interndaten.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "format/datei_zugriff.h"
#include "data/einstellungen.h"

namespace {

constexpr std::size_t reserviert_groesse = 255;
constexpr std::size_t max_listenlaenge = 32767;

// A list in one read; a list cut short keeps its whole records. A negative
// count is never written: the bytes are not a count, so `unstimmig` is set.
template <typename T>
bool liste_lesen(ByteLeser& ein, tav_liste<T>& liste, bool& unstimmig) {
  int16_t anzahl = 0;
  if (!ein.i16(anzahl)) return false;
  if (anzahl < 0) {
    unstimmig = true;
    return false;
  }
  if (anzahl == 0) return true;
  const auto n = static_cast<std::size_t>(anzahl);
  const std::size_t gelesen =
      liste.anhaengen_gelesen(n, [&ein](void* ziel, std::size_t bytes) { return ein.bis_zu(ziel, bytes); });
  return gelesen == n && ein.ok();
}

template <typename T>
void liste_schreiben(ByteSchreiber& aus, const tav_liste<T>& liste) {
  aus.i16(static_cast<int16_t>(liste.size()));
  for (const auto& satz : liste) aus.bytes(&satz, sizeof satz);
}

}  // namespace

bool ist_interndaten_magic(const char (&kopf)[30]) {
  const std::size_t laenge = std::strlen(interndaten_magic);
  return std::memcmp(kopf, interndaten_magic, laenge) == 0 && kopf[laenge] == '\0';
}

namespace {

// One field of the settings block: where it lies and whether it is a
// zero-terminated text.
struct Einstellungsfeld {
  std::size_t anfang;
  std::size_t groesse;
  bool text;
};

std::vector<Einstellungsfeld> einstellungsfelder() {
  using E = tav_win_einstellungen;
  std::vector<Einstellungsfeld> felder{{offsetof(E, download_url), sizeof(E::download_url), true}};
  for (std::size_t d = 0; d < anzahl_disziplinen; ++d) {
    const std::size_t seite = offsetof(E, seiten) + d * sizeof(tav_win_seiten);
    for (std::size_t t = 0; t < 5; ++t) felder.push_back({seite + t * 1024, 1024, true});
    felder.push_back({seite + 5120, 4096, false});
    felder.push_back({seite + offsetof(tav_win_seiten, datendatei), 1024, true});
  }
  for (std::size_t i = 0; i < 30; ++i) felder.push_back({offsetof(E, schalter) + i, 1, false});
  for (std::size_t i = 0; i < anzahl_disziplinen; ++i) felder.push_back({offsetof(E, kennzahl) + 2 * i, 2, false});
  for (std::size_t d = 0; d < anzahl_disziplinen; ++d) felder.push_back({offsetof(E, programmpfad) + d * 1024, 1024, true});
  return felder;
}

// Takes the first `n` bytes of a cut settings block over the defaults in
// `ziel`: every whole field, and a cut text whose end is among the bytes (the
// download address usually is). A cut number or a text without its end would
// be a wrong value, so the default stays there.
void einstellungen_uebernehmen(const unsigned char* bytes, std::size_t n, tav_win_einstellungen& ziel) {
  auto* z = reinterpret_cast<unsigned char*>(&ziel);
  for (const auto& feld : einstellungsfelder()) {
    if (feld.anfang >= n) break;
    const std::size_t da = std::min(feld.groesse, n - feld.anfang);
    const bool ganz = da == feld.groesse;
    const bool text_ganz = feld.text && std::memchr(bytes + feld.anfang, 0, da) != nullptr;
    if (!ganz && !text_ganz) continue;
    std::memset(z + feld.anfang, 0, feld.groesse);
    std::memcpy(z + feld.anfang, bytes + feld.anfang, da);
  }
}

}  // namespace

Leseergebnis interndaten_auswerten(ByteLeser& ein, TavWinDaten& ziel) {
  Leseergebnis e;
  char kopf[30] = {};
  if (ein.bis_zu(kopf, sizeof kopf) != sizeof kopf || !ist_interndaten_magic(kopf)) {
    e.fehler = ein.systemfehler() != 0 ? Lesefehler::lesefehler : Lesefehler::fremde_datei;
    e.systemfehler = ein.systemfehler();
    return e;
  }

  // A file that ends early still holds the user's league and address: keep
  // every item that is complete, the complete records of a cut list and the
  // fields of a cut settings block; the rest stays empty or default. A file
  // with an impossible count or bytes left over is damaged the same way.
  auto neu = std::make_unique<TavWinDaten>();
  einstellungen_vorbelegen(*neu);
  int eintrag = 2;  // items 2 to 11 of the file, in order
  bool unstimmig = false;
  bool ok = ein.bytes(&neu->kopfdaten, sizeof neu->kopfdaten);
  ok = ok && ++eintrag && ein.ueberspringen(reserviert_groesse);
  ok = ok && ++eintrag && ein.bytes(&neu->termine, sizeof neu->termine);
  ok = ok && ++eintrag && liste_lesen(ein, neu->vereins_liste, unstimmig);
  ok = ok && ++eintrag;
  for (auto& liste : neu->msch_klassen_liste) ok = ok && liste_lesen(ein, liste, unstimmig);
  ok = ok && ++eintrag;
  for (auto& liste : neu->mannschafts_erg_liste) ok = ok && liste_lesen(ein, liste, unstimmig);
  ok = ok && ++eintrag;
  for (auto& liste : neu->gegner_liste) ok = ok && liste_lesen(ein, liste, unstimmig);
  ok = ok && ++eintrag && liste_lesen(ein, neu->schuetzen_liste, unstimmig);
  ok = ok && ++eintrag && liste_lesen(ein, neu->schuetz_erg_liste, unstimmig);
  if (ok && ++eintrag) {
    std::vector<unsigned char> block(sizeof neu->einstellungen);
    const std::size_t da = ein.bis_zu(block.data(), block.size());
    einstellungen_uebernehmen(block.data(), da, neu->einstellungen);
    ok = da == block.size() && ein.ok();
  }
  // The structure must account for every byte: a count changed to a smaller
  // one reads the following records as the next lists and leaves bytes over.
  unsigned char rest = 0;
  const bool uebrig = ok && ein.ok() && ein.bis_zu(&rest, 1) == 1;
  if (!ok || !ein.ok() || uebrig) {
    if (ein.systemfehler() != 0) {
      e.fehler = Lesefehler::lesefehler;
      e.systemfehler = ein.systemfehler();
    } else if (unstimmig) {
      e.fehler = Lesefehler::unstimmig;
      e.eintrag = eintrag;
    } else if (uebrig) {
      e.fehler = Lesefehler::ueberzaehlig;
    } else {
      e.fehler = Lesefehler::endet_vorzeitig;
      e.eintrag = eintrag;
    }
    e.teilweise_gelesen = true;
  }
  ziel = std::move(*neu);
  return e;
}

bool interndaten_einlesen(ByteLeser& ein, TavWinDaten& ziel) {
  const Leseergebnis e = interndaten_auswerten(ein, ziel);
  return e.ok() || e.teilweise_gelesen;
}

Leseergebnis interndaten_laden(const std::string& pfad, TavWinDaten& ziel, Schreibschutz schreibschutz) {
  if (schreibschutz == Schreibschutz::aufheben) schreibschutz_aufheben(pfad);
  LeseDatei datei(pfad);
  if (!datei.offen()) return datei.ergebnis();
  ByteLeser leser(datei.datei());
  return interndaten_auswerten(leser, ziel);
}

bool interndaten_lesen(const std::string& pfad, TavWinDaten& ziel) {
  const Leseergebnis e = interndaten_laden(pfad, ziel, Schreibschutz::aufheben);
  return e.ok() || e.teilweise_gelesen;
}

bool interndaten_ausgeben(Ausgabe& ausgabe, const TavWinDaten& q) {
  // The counts are 16-bit; a longer list cannot be written truthfully.
  bool passt = q.vereins_liste.size() <= max_listenlaenge && q.schuetzen_liste.size() <= max_listenlaenge &&
               q.schuetz_erg_liste.size() <= max_listenlaenge;
  for (int d = 0; d < anzahl_disziplinen; ++d)
    passt = passt && q.msch_klassen_liste[d].size() <= max_listenlaenge &&
            q.mannschafts_erg_liste[d].size() <= max_listenlaenge && q.gegner_liste[d].size() <= max_listenlaenge;
  if (!passt) return false;

  ByteSchreiber aus(ausgabe);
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

bool interndaten_schreiben(const std::string& pfad, const TavWinDaten& quelle, std::string* grund) {
  return sicher_speichern(pfad, [&](Ausgabe& ausgabe) { return interndaten_ausgeben(ausgabe, quelle); }, grund);
}
