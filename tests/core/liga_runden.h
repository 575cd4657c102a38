#pragma once
// Test helper: the demo league, the same league before a round was shot, and
// what the tabs show of a league (read from the in-memory controls).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "format/store_json.h"
#include "data/tav_win_daten.h"
#include "views/ansicht.h"
#include "bedienung/speicher_elemente.h"

namespace liga_runden {

inline TavWinDaten demo_liga() {
  TavWinDaten daten;
  std::string fehler;
  EXPECT_TRUE(store_aus_json_datei(std::string(RWK_EXAMPLES) + "/demo-liga.json", daten, fehler)) << fehler;
  return daten;
}

// The league as it stood before round index r and every later round was shot.
inline TavWinDaten vor_runde(TavWinDaten daten, int r) {
  for (int d = 0; d < anzahl_disziplinen; ++d)
    for (auto& m : daten.mannschafts_erg_liste[d])
      for (int k = r; k < anzahl_kaempfe; ++k) {
        m.ringe[k] = 0;
        m.pluspunkte[k] = 0;
        m.minuspunkte[k] = 0;
      }
  for (auto& e : daten.schuetz_erg_liste)
    for (int d = 0; d < anzahl_disziplinen; ++d)
      for (int k = r; k < anzahl_kaempfe; ++k) e.ringe[d][k] = 0;
  return daten;
}

// The window's controls after loading `daten` as the store shown in discipline d.
struct Tabs {
  SpeicherElemente e;
  Tabs(const TavWinDaten& daten, int d) {
    tav_win_daten = daten;
    tav_win_daten.kopfdaten.akt_disziplin = static_cast<int8_t>(d);
    spalten_einrichten(e.elemente());
    ansicht_aktualisieren(e.elemente(), tav_win_daten);
  }
  // The individual tab for ComboBoxKampNrE item `auswahl`, all age classes, at least one round.
  void einzel(int auswahl) {
    e.ComboBoxKampNrE.item_index_setzen(auswahl);
    e.ComboBoxJKL.item_index_setzen(0);
    e.ComboBoxAnzErg.item_index_setzen(0);
    kampf_nr_e_geaendert(e.elemente(), tav_win_daten);
  }
  // Shooter id -> the row's cells of the individual tab; the rank blanks
  // filled with the rank above.
  std::map<int, std::vector<std::string>> einzel_zeilen() const {
    std::map<int, std::vector<std::string>> zeilen;
    std::string rang;
    for (std::size_t z = 0; z < e.ListView3.zeilen.size(); ++z) {
      if (!e.ListView3.zelle(z, 0).empty()) rang = e.ListView3.zelle(z, 0);
      std::vector<std::string> zellen;
      for (std::size_t s = 0; s < e.ListView3.spalten.size(); ++s) zellen.push_back(e.ListView3.zelle(z, s));
      zellen[0] = rang;
      if (!e.ListView3.zelle(z, 1).empty()) zeilen[std::stoi(e.ListView3.zelle(z, 1))] = zellen;
    }
    return zeilen;
  }
};

}  // namespace liga_runden
