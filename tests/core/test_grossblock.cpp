// The record lists' memory: large blocks aligned for huge pages, every block
// usable to its last byte, and lists that keep their records while growing
// across the threshold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "data/grossblock.h"
#include "data/tav_win_daten.h"

TEST(Grossblock, BlocksAreUsableAndLargeOnesAligned) {
  const std::size_t groessen[] = {1, 4096, grossblock_schwelle - 1, grossblock_schwelle,
                                  grossblock_schwelle + 1, 9 * grossblock_schwelle / 2};
  for (std::size_t bytes : groessen) {
    SCOPED_TRACE(bytes);
    auto* block = static_cast<unsigned char*>(grossblock_holen(bytes));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xA5, bytes);
    EXPECT_EQ(block[0], 0xA5);
    EXPECT_EQ(block[bytes - 1], 0xA5);
    if (bytes >= grossblock_schwelle) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % grossblock_schwelle, 0u);
    }
    grossblock_freigeben(block, bytes);
  }
}

TEST(Grossblock, ListGrowingPastTheThresholdKeepsItsRecords) {
  // 32,000 shooters' results are far more than 2 MiB; appending one by one
  // moves the list from heap blocks into large ones several times.
  tav_liste<tav_win_schuetz_erg> liste;
  constexpr int anzahl = 32000;
  for (int i = 0; i < anzahl; ++i) {
    tav_win_schuetz_erg e{};
    e.schuetzen_nr = i;
    e.klassen_name[2][9][0] = static_cast<char>('A' + i % 26);
    liste.anhaengen(e);
  }
  ASSERT_GE(anzahl * sizeof(tav_win_schuetz_erg), grossblock_schwelle);
  ASSERT_EQ(liste.size(), static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    const int32_t nr = liste[i].schuetzen_nr;
    ASSERT_EQ(nr, i);
    ASSERT_EQ(liste[i].klassen_name[2][9][0], static_cast<char>('A' + i % 26));
  }
  // Copies and moves between lists keep every byte.
  tav_liste<tav_win_schuetz_erg> kopie = liste;
  EXPECT_TRUE(kopie == liste);
  tav_liste<tav_win_schuetz_erg> verschoben = std::move(kopie);
  EXPECT_TRUE(verschoben == liste);
  verschoben.leeren();
  EXPECT_TRUE(verschoben.empty());
}
