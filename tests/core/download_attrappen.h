/*
 * Keeps the texts, positions, messages and close requests that a download sends to its dialog, in
 * the order they arrive, for a test to read back. The optional hooks run inside such a call, after
 * the record is made, so a test can react at that very moment.
 */
#pragma once
// Stand-ins for the download dialog's controls that record what they were told.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/download_oberflaeche.h"

struct AnzeigeProtokoll : Textanzeige {
  std::vector<std::string> texte;
  std::function<void()> bei_text;
  void text_setzen(const std::string& t) override {
    texte.push_back(t);
    if (bei_text) bei_text();
  }
  void sichtbar_setzen(bool) override {}
};

struct BalkenProtokoll : Fortschrittsbalken {
  int maximum = 100;
  std::vector<int> positionen;
  void maximum_setzen(int m) override { maximum = m; }
  void position_setzen(int p) override { positionen.push_back(p); }
};

struct FensterProtokoll : Downloadfenster {
  std::vector<std::pair<std::string, std::string>> meldungen;  // text, caption
  int geschlossen = 0;
  int angefordert = 0;
  std::vector<std::string> wartegruende;
  // Called by schliessen() and warten(), but not by fehler_melden() or schliessen_anfordern().
  std::function<void()> bei_ende;  // closed or waiting
  void fehler_melden(const std::string& text, const std::string& titel) override {
    meldungen.emplace_back(text, titel);
  }
  void schliessen() override {
    ++geschlossen;
    if (bei_ende) bei_ende();
  }
  void schliessen_anfordern() override { ++angefordert; }
  void warten(const std::string& grund) override {
    wartegruende.push_back(grund);
    if (bei_ende) bei_ende();
  }
};
