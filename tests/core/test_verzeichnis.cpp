// Lookups by shooter number: the first record in list order wins, as with a
// scan; numbers that are not there, or lie outside 32 bits, find nothing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tav_win_daten.h"
#include "views/verzeichnis.h"

namespace {

// The position a linear scan finds, -1 for none.
template <typename Liste>
long long scan(const Liste& liste, long long nr) {
  for (std::size_t p = 0; p < liste.size(); ++p) {
    const int32_t n = liste[p].schuetzen_nr;
    if (n == nr) return static_cast<long long>(p);
  }
  return -1;
}

template <typename Satz, typename Liste>
long long position(const Satz* satz, const Liste& liste) {
  return satz == nullptr ? -1 : satz - &liste[0];
}

}  // namespace

TEST(Verzeichnis, ShooterLookupMatchesAFirstMatchScan) {
  auto daten = std::make_unique<TavWinDaten>();
  // Clustered numbers as clubs give them, duplicates, zero, negative and extreme numbers.
  std::vector<int32_t> nummern;
  for (int verein = 1; verein <= 300; ++verein)
    for (int n = 1; n <= 40; ++n) nummern.push_back(verein * 1000 + n);
  for (int32_t extra : {101001, 0, -5, INT32_MAX, INT32_MIN, 5001, 101001, 0, -5}) nummern.push_back(extra);
  for (int32_t nr : nummern) {
    tav_win_schuetzen_daten s{};
    s.schuetzen_nr = nr;
    daten->schuetzen_liste.anhaengen(s);
  }
  // The results list in another order: reversed.
  for (std::size_t p = nummern.size(); p-- > 0;) {
    tav_win_schuetz_erg e{};
    e.schuetzen_nr = nummern[p];
    daten->schuetz_erg_liste.anhaengen(e);
  }
  const Verzeichnis v(*daten, 0);
  const long long gesucht[] = {1001, 101001, 300040, 0,  -5,        INT32_MAX,    INT32_MIN, 5001,
                               1000, 301001, 2,      -6, 1LL << 32, -(1LL << 33), 150020};
  for (long long nr : gesucht) {
    SCOPED_TRACE(nr);
    EXPECT_EQ(position(v.schuetze(nr), daten->schuetzen_liste), scan(daten->schuetzen_liste, nr));
    EXPECT_EQ(position(v.schuetz_erg(nr), daten->schuetz_erg_liste), scan(daten->schuetz_erg_liste, nr));
  }
  EXPECT_EQ(position(v.schuetze(101001), daten->schuetzen_liste),
            100 * 40);  // the club's own entry, not the later copy
  EXPECT_EQ(v.schuetze(1LL << 32), nullptr);
}

TEST(Verzeichnis, EmptyListFindsNothing) {
  const auto daten = std::make_unique<TavWinDaten>();
  const Verzeichnis v(*daten, 0);
  for (long long nr : {0LL, 1001LL, -1LL}) {
    EXPECT_EQ(v.schuetze(nr), nullptr);
    EXPECT_EQ(v.schuetz_erg(nr), nullptr);
  }
}
