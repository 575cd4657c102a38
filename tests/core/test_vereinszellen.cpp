#include <gtest/gtest.h>

#include "views/vereinszellen.h"

namespace {

// One shooter's results in discipline 0: rings, team number and reserve flag per round.
tav_win_schuetz_erg ergebnis(std::initializer_list<int> teams, std::initializer_list<int> reserve) {
  tav_win_schuetz_erg e{};
  int runde = 0;
  for (int team : teams) {
    e.ringe[0][runde] = 350;
    e.mannschaft[0][runde] = static_cast<uint8_t>(team);
    ++runde;
  }
  runde = 0;
  for (int flag : reserve) e.reserve[0][runde++] = static_cast<uint8_t>(flag);
  return e;
}

}  // namespace

// Any flag other than 0 is a reserve round, in every view: a result is never
// shown both as a team shooter's and as a reserve shooter's.
TEST(Vereinszellen, EveryFlagOtherThanZeroIsAReserveRound) {
  for (const int flag : {0, 1, 2, 255}) {
    const tav_win_schuetz_erg e = ergebnis({1}, {flag});
    const bool reserve = flag != 0;
    EXPECT_EQ(vereinszelle(e, 0, 0, 0), std::optional<std::string>("350")) << flag;
    EXPECT_EQ(vereinszelle(e, 0, 0, 1).has_value(), !reserve) << flag;
    EXPECT_EQ(vereinszelle(e, 0, 0, 2).has_value(), reserve) << flag;
    EXPECT_EQ(vereinszelle(e, 0, 0, 3), std::optional<std::string>(" 1")) << flag;
    EXPECT_EQ(vereinszelle(e, 0, 0, sicht_mannschaftswechsel).has_value(), !reserve) << flag;
  }
}

TEST(Vereinszellen, TeamChangeOnlyBetweenConsecutiveTeamRounds) {
  struct Fall {
    std::initializer_list<int> teams, reserve;
    bool wechsel;
  };
  const Fall faelle[] = {
      {{1, 1, 2}, {0, 0, 0}, true},
      {{1, 1, 2}, {0, 2, 0}, false},  // a reserve round breaks the chain
      {{1, 0, 2}, {0, 0, 0}, false},  // so does a round without a team
      {{11, 21}, {0, 0}, false},      // the team number is the last digit
      {{11, 22}, {0, 0}, true},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(mannschaftswechsel(ergebnis(f.teams, f.reserve), 0), f.wechsel);
  }
}
