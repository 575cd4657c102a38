#pragma once
// The course of one shooter or one team over the rounds of a discipline:
// what was shot in each round and where that left them, with places from the
// same rankings as the tabs, taken on the league as it stood after the round.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tav_win_daten.h"

struct SchuetzenRunde {
  int kampf = 0;         // 1 to 10
  int ringe = 0;         // 0 or less: no result this round
  int kaempfe = 0;       // rounds shot up to this one
  float schnitt = 0.0f;  // running average, 0 before the first result
  std::optional<int> platz;  // rank by average after this round, as the individual tab shows it
  std::string mannschaft;    // UTF-8: the team the result was shot for
  std::string klasse;        // UTF-8: its class
  bool reserve = false;
};

struct SchuetzenVerlauf {
  bool gefunden = false;
  int32_t schuetzen_nr = 0;
  std::string name, verein, disziplin;  // UTF-8
  std::vector<SchuetzenRunde> runden;   // rounds 1 to the league's last round shot
};

struct MannschaftsRunde {
  int kampf = 0;
  int ringe = 0;  // 0 or less: did not shoot
  int plus = 0, minus = 0;
  std::optional<int> platz;  // place in the class table after this round
};

struct MannschaftsVerlauf {
  bool gefunden = false;
  int32_t mannschaft_nr = 0;
  std::string name, klasse, disziplin;  // UTF-8
  int mannschaften_in_klasse = 0;
  std::vector<MannschaftsRunde> runden;
};

// The last round (1 to 10) in which anyone of discipline d shot; 0 for none.
int letzte_runde(const TavWinDaten& daten, int d);

// The id of the team of discipline d whose display name (UTF-8, trailing
// blanks removed) is `name`; 0 when none has it.
// The course of every team of discipline d (ids above 10, each id once, in
// list order), as mannschafts_verlauf gives each, from one copy of the league.
std::vector<MannschaftsVerlauf> mannschafts_verlaeufe(const TavWinDaten& daten, int d);

int32_t mannschaft_nach_name(const TavWinDaten& daten, int d, const std::string& name);

// `daten` is copied for the places after each round and stays as it was.
SchuetzenVerlauf schuetzen_verlauf(const TavWinDaten& daten, int d, int32_t schuetzen_nr);
MannschaftsVerlauf mannschafts_verlauf(const TavWinDaten& daten, int d, int32_t mannschaft_nr);
