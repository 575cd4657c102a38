#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string_view>

#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tabs.h"

namespace {

// The captions and the minimum list's visibility follow the round selection alone.
TabInhalt einzel_rahmen(const TabAuswahl& auswahl) {
  TabInhalt tab;
  const bool nach_schnitt = auswahl.kampf_nr_e == 0;
  if (nach_schnitt)
    tab.spalten = {{5, "  Schnitt", 70}, {6, " Kämpfe", 60}};
  else
    tab.spalten = {{5, "Ringe", 40}, {6, "", 90}};
  tab.mindestanzahl_sichtbar = nach_schnitt;
  return tab;
}

// `text` right-aligned in `breite` characters, into `ziel`, as printf's "%Nd" does.
void rechtsbuendig(std::string& ziel, std::string_view text, std::size_t breite) {
  ziel.assign(text.size() < breite ? breite - text.size() : 0, ' ');
  ziel.append(text);
}

void zahl_rechts(std::string& ziel, long long zahl, std::size_t breite) {
  char puffer[24];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
  rechtsbuendig(ziel, std::string_view(puffer, static_cast<std::size_t>(ende - puffer)), breite);
}

}  // namespace

TabInhalt einzelergebnisse_ausgeben(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, const ZeilenZiel& ziel) {
  const TavWinDaten& daten = verzeichnis.daten();
  TabInhalt tab = einzel_rahmen(auswahl);
  const int s = auswahl.kampf_nr_e;
  const int d = aktuelle_disziplin(daten);
  const std::vector<int32_t> reihenfolge = einzelrangliste_ordnen(s, auswahl.jkl, auswahl.anz_erg, verzeichnis);
  tab.druck_zeilen_gesamt = static_cast<int32_t>(reihenfolge.size());

  const bool nach_schnitt = s == 0;
  int ringe_vorher = 0;
  float schnitt_vorher = 0.0f;
  const auto& ergebnisse = daten.schuetz_erg_liste;
  // The age classes' texts, converted once per build rather than per row.
  std::vector<std::string> klassen_texte(std::size(daten.kopfdaten.jahrgangsklasse_name) + 1);
  for (std::size_t k = 0; k + 1 < klassen_texte.size(); ++k)
    klassen_texte[k] = jahrgangsklasse_text(daten.kopfdaten, static_cast<int>(k));
  const auto klassen_text = [&klassen_texte](int k) -> const std::string& {
    return k >= 0 && static_cast<std::size_t>(k) + 1 < klassen_texte.size() ? klassen_texte[static_cast<std::size_t>(k)]
                                                                            : klassen_texte.back();
  };
  // Club names converted once per club: a club has dozens of shooters.
  const auto& vereine = daten.vereins_liste;
  std::vector<std::string> vereinsnamen(vereine.size());
  std::vector<bool> vereinsname_da(vereine.size(), false);
  const auto vereinsname = [&](const tav_win_vereins_daten* verein) -> const std::string& {
    const auto i = static_cast<std::size_t>(verein - &vereine[0]);
    if (!vereinsname_da[i]) {
      vereinsnamen[i] = feld_utf8(verein->vereins_name);
      vereinsname_da[i] = true;
    }
    return vereinsnamen[i];
  };
  // One row, refilled for every shooter: nothing of the list is kept here,
  // and its texts keep their memory from row to row.
  TabZeile zeile;
  // The ranking visits the large records at random, and each row needs two
  // of them: its result record, then the shooter's record found through it.
  // A result record is asked for `weit` rows early; once it has arrived,
  // `nah` rows early, its shooter is looked up and asked for in turn.
  constexpr std::size_t weit = 16, nah = 8;
  const auto erg_von = [&](std::size_t p) -> const tav_win_schuetz_erg& {
    return ergebnisse[static_cast<std::size_t>(reihenfolge[p])];
  };
  std::array<const tav_win_schuetzen_daten*, nah> schuetzen_voraus{};
  const auto schuetze_vormerken = [&](std::size_t p) {
    const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(erg_von(p).schuetzen_nr);
    if (schuetze != nullptr) __builtin_prefetch(schuetze);
    schuetzen_voraus[p % nah] = schuetze;
  };
  for (std::size_t p = 0; p < std::min(nah, reihenfolge.size()); ++p) schuetze_vormerken(p);
  for (std::size_t platz = 0; platz < reihenfolge.size(); ++platz) {
    if (platz + weit < reihenfolge.size()) {
      const auto* spaeter = reinterpret_cast<const char*>(&erg_von(platz + weit));
      __builtin_prefetch(spaeter);
      __builtin_prefetch(spaeter + 64);
    }
    const tav_win_schuetz_erg& erg = erg_von(platz);
    const tav_win_schuetzen_daten* schuetze = schuetzen_voraus[platz % nah];
    if (platz + nah < reihenfolge.size()) schuetze_vormerken(platz + nah);
    if (schuetze == nullptr) {
      zeile.texte.assign(1, std::string());
      ziel(zeile);
      continue;
    }
    const tav_win_vereins_daten* verein = verzeichnis.verein(erg.schuetzen_nr / 1000);
    auto& texte = zeile.texte;
    texte.resize(7);
    texte[0].clear();
    zahl_rechts(texte[1], erg.schuetzen_nr, 0);
    feld_utf8_setzen(texte[2], schuetze->name);
    if (verein != nullptr)
      texte[3] = vereinsname(verein);
    else
      texte[3].clear();
    texte[4] = klassen_text(schuetze->jahrgangsklasse);
    if (nach_schnitt) {
      const SchuetzeSummen summen = schuetze_summen(erg, d);
      const float schnitt = static_cast<float>(summen.ringe) / static_cast<float>(summen.kaempfe);
      if (schnitt != schnitt_vorher) texte[0] = std::to_string(platz + 1);
      zwei_stellen_rechts(texte[5], schnitt, 8);
      zahl_rechts(texte[6], summen.kaempfe, 8);
      schnitt_vorher = schnitt;
    } else {
      const int ringe = erg.ringe[d][s - 1];
      if (ringe != ringe_vorher) texte[0] = std::to_string(platz + 1);
      zahl_rechts(texte[5], ringe, 5);
      texte.resize(6);
      ringe_vorher = ringe;
    }
    ziel(zeile);
  }
  return tab;
}

TabInhalt einzelergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  return einzelergebnisse_aufbauen(Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, aufbau);
}

TabInhalt einzelergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  if (aufbau == Aufbau::ohne_zeilen) return einzel_rahmen(auswahl);
  std::vector<TabZeile> zeilen;
  TabInhalt tab =
      einzelergebnisse_ausgeben(verzeichnis, auswahl, [&zeilen](TabZeile& zeile) { zeilen.push_back(std::move(zeile)); });
  tab.zeilen = std::move(zeilen);
  return tab;
}
