#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "views/formatiert.h"

namespace {

std::string wie_printf(float wert, int breite) { return formatiert("%*.2f", breite, static_cast<double>(wert)); }

std::string zwei_stellen(float wert, std::size_t breite) {
  std::string text = "alter Inhalt";
  zwei_stellen_rechts(text, wert, breite);
  return text;
}

}  // namespace

// Every average a shooter can have (rings over 1 to 10 rounds, as the views
// divide them) prints as printf prints it, in the widths the lists use.
TEST(ZweiStellen, EveryAverageOfRingsAsPrintf) {
  int verschieden = 0;
  for (int kaempfe = 1; kaempfe <= 10; ++kaempfe)
    for (int ringe = -400; ringe <= 6000; ++ringe) {
      const float schnitt = static_cast<float>(ringe) / static_cast<float>(kaempfe);
      for (const int breite : {0, 5, 8}) {
        if (zwei_stellen(schnitt, static_cast<std::size_t>(breite)) != wie_printf(schnitt, breite)) ++verschieden;
      }
    }
  EXPECT_EQ(verschieden, 0);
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
