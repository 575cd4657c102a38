#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "views/formatiert.h"

namespace {

std::string wie_printf(float wert, int breite, int stellen = 2) {
  return formatiert("%*.*f", breite, stellen, static_cast<double>(wert));
}

std::string zwei_stellen(float wert, std::size_t breite) {
  std::string text = "alter Inhalt";
  zwei_stellen_rechts(text, wert, breite);
  return text;
}

std::string eine_stelle(float wert, std::size_t breite) {
  std::string text = "alter Inhalt";
  eine_stelle_rechts(text, wert, breite);
  return text;
}

}  // namespace

// Every average a shooter can have (rings over 1 to 10 rounds, as the views
// divide them) prints as printf prints it, in the widths the lists use.
TEST(ZweiStellen, EveryAverageOfRingsAsPrintf) {
  int verschieden = 0;
  std::string erste;  // the first five that differ, to name them
  for (int kaempfe = 1; kaempfe <= 10; ++kaempfe)
    for (int ringe = -400; ringe <= 6000; ++ringe) {
      const float schnitt = static_cast<float>(ringe) / static_cast<float>(kaempfe);
      for (const int breite : {0, 5, 8}) {
        const std::string ist = zwei_stellen(schnitt, static_cast<std::size_t>(breite));
        const std::string soll = wie_printf(schnitt, breite);
        if (ist != soll && ++verschieden <= 5)
          erste += std::to_string(ringe) + "/" + std::to_string(kaempfe) + " Breite " + std::to_string(breite) +
                   ": erwartet \"" + soll + "\", erhalten \"" + ist + "\"\n";
      }
    }
  EXPECT_EQ(erste, "") << verschieden << " Werte verschieden";
}

// Exact halves of a hundredth round to even; signs, tiny and huge values,
// infinities and NaN as printf writes them.
TEST(ZweiStellen, EdgesAsPrintf) {
  const float faelle[] = {0.125f,   0.375f,   2.625f,      0.005f,   -0.125f, -0.001f, -0.0f, 0.0f,
                          1e-30f,   99.995f,  1e9f,        3e38f,    -3e38f,  std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                          16777215.0f, 21474836.0f, 21474837.0f};
  for (const float wert : faelle) {
    SCOPED_TRACE(wert);
    EXPECT_EQ(zwei_stellen(wert, 8), wie_printf(wert, 8));
    EXPECT_EQ(zwei_stellen(wert, 0), wie_printf(wert, 0));
  }
  EXPECT_EQ(zwei_stellen(0.125f, 8), "    0.12");
  EXPECT_EQ(zwei_stellen(-0.001f, 0), "-0.00");
}

// Every team average (the season's rings over 1 to 10 rounds) prints with
// one decimal as printf's "%8.1f" prints it; so do the edges of two decimals.
TEST(EineStelle, EveryTeamAverageAndTheEdgesAsPrintf) {
  int verschieden = 0;
  std::string erste;  // the first five that differ, to name them
  for (int kaempfe = 1; kaempfe <= 10; ++kaempfe)
    for (int ringe = -400; ringe <= 20000; ++ringe) {
      const float schnitt = static_cast<float>(ringe) / static_cast<float>(kaempfe);
      const std::string ist = eine_stelle(schnitt, 8);
      const std::string soll = wie_printf(schnitt, 8, 1);
      if (ist != soll && ++verschieden <= 5)
        erste += std::to_string(ringe) + "/" + std::to_string(kaempfe) + ": erwartet \"" + soll + "\", erhalten \"" +
                 ist + "\"\n";
    }
  EXPECT_EQ(erste, "") << verschieden << " Werte verschieden";
  const float faelle[] = {0.25f, 0.75f, 0.05f, -0.25f, -0.04f, -0.0f, 1e-30f, 99.95f, 1e9f, 3e38f,
                          std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (const float wert : faelle) {
    SCOPED_TRACE(wert);
    EXPECT_EQ(eine_stelle(wert, 8), wie_printf(wert, 8, 1));
    EXPECT_EQ(eine_stelle(wert, 0), wie_printf(wert, 0, 1));
  }
  EXPECT_EQ(eine_stelle(0.25f, 8), "     0.2");
  EXPECT_EQ(eine_stelle(371.25f, 8), "   371.2");
}

// Whole numbers as printf's "%Nd": both signs, every width the lists use and
// numbers wider than their field.
TEST(ZahlRechts, AsPrintf) {
  std::string text = "alter Inhalt";
  for (const long long zahl : {0LL, 7LL, -7LL, 99LL, 100LL, -100LL, 12345LL, 2147483647LL, -2147483648LL})
    for (const int breite : {0, 3, 5, 8}) {
      zahl_rechts(text, zahl, static_cast<std::size_t>(breite));
      EXPECT_EQ(text, formatiert("%*lld", breite, zahl)) << zahl << " " << breite;
    }
}
