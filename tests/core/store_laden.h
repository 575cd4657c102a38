#pragma once
// Test helper: fills the global store from JSON (inline or a fixture file).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "format/store_json.h"
#include "data/tav_win_daten.h"
#include "views/disziplin.h"
#include "views/verzeichnis.h"

inline ::testing::AssertionResult store_laden(std::string_view json) {
  tav_win_daten = TavWinDaten{};
  std::string fehler;
  if (!store_aus_json(json, tav_win_daten, fehler)) return ::testing::AssertionFailure() << fehler;
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult fixture_laden(const std::string& name) {
  tav_win_daten = TavWinDaten{};
  std::string fehler;
  if (!store_aus_json_datei(std::string(RWK_FIXTURES) + "/" + name, tav_win_daten, fehler))
    return ::testing::AssertionFailure() << name << ": " << fehler;
  return ::testing::AssertionSuccess();
}

// Lookups into the global store for the discipline it shows.
inline Verzeichnis aktuelles_verzeichnis() { return Verzeichnis(tav_win_daten, aktuelle_disziplin(tav_win_daten)); }
