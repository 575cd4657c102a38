// A team's course chart on its club's page: the geometry of the places and
// rounds, the title that names every place, and the look left to the style sheet.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "export/html_seite.h"
#include "export/verlauf_svg.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The chart of a team of a class of `in_klasse` with these places after rounds 1, 2, ...
std::string bild(int in_klasse, const std::vector<std::optional<int>>& plaetze) {
  MannschaftsVerlauf v{.gefunden = true, .mannschaft_nr = 1011, .name = "SV <Tell> I", .klasse = "A & B",
                       .mannschaften_in_klasse = in_klasse};
  for (std::size_t k = 0; k < plaetze.size(); ++k)
    v.runden.push_back({.kampf = static_cast<int>(k + 1), .platz = plaetze[k]});
  return verlauf_svg(v);
}

std::vector<std::string> alle(const std::string& text, const std::string& muster) {
  std::vector<std::string> treffer;
  const std::regex re(muster);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    treffer.push_back((*it)[1]);
  return treffer;
}

TEST(VerlaufSvg, PlaetzeUndKaempfe) {
  // Three teams, four rounds, no place after the third; a place below the class's size widens the grid.
  const std::string svg = bild(3, {2, 1, std::nullopt, 4});
  EXPECT_TRUE(svg.starts_with("<svg class=\"verlauf\" viewBox=\"0 0 320 96\" role=\"img\"><title>"
                              "SV &lt;Tell&gt; I: Platz in der Klasse A &amp; B nach jedem Kampf, "
                              "1. Kampf Platz 2, 2. Kampf Platz 1, 4. Kampf Platz 4</title>\n"))
      << svg;
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // One grid line per place, 18 apart from the top margin, from the labels' edge to the right margin.
  EXPECT_THAT(svg, HasSubstr("<path class=\"g\" d=\"M28 12H308M28 30H308M28 48H308M28 66H308\"/>"));
  EXPECT_EQ(alle(svg, "<text x=\"22\" y=\"(\\d+)\">"), (std::vector<std::string>{"16", "34", "52", "70"}));
  EXPECT_EQ(alle(svg, "<g class=\"l\">(.*?)</g>"),
            std::vector<std::string>{"<text x=\"22\" y=\"16\">1</text><text x=\"22\" y=\"34\">2</text>"
                                     "<text x=\"22\" y=\"52\">3</text><text x=\"22\" y=\"70\">4</text>"});
  // The rounds evenly across (280 / 3 = 93 apart), labelled below the grid.
  EXPECT_EQ(alle(svg, "<g class=\"k\">(.*?)</g>"),
            std::vector<std::string>{"<text x=\"28\" y=\"90\">K1</text><text x=\"121\" y=\"90\">K2</text>"
                                     "<text x=\"214\" y=\"90\">K3</text><text x=\"307\" y=\"90\">K4</text>"});
  // The line and a dot at each place shown, the round without a place left out of both.
  EXPECT_THAT(svg, HasSubstr("<polyline points=\"28,30 121,12 307,66\"/>"));
  EXPECT_THAT(svg, HasSubstr("<path class=\"p\" d=\"M28 30h0M121 12h0M307 66h0\"/>"));
  // The look is the style sheet's, not repeated in each chart.
  for (const char* attribut : {"stroke", "fill", "font", "text-anchor", "<circle", "<line"})
    EXPECT_THAT(svg, Not(HasSubstr(attribut))) << attribut;
}

TEST(VerlaufSvg, OhnePlatzKeinBild) {
  EXPECT_EQ(bild(4, {std::nullopt, std::nullopt}), "");
  EXPECT_EQ(bild(4, {}), "");
  // A single round sits at the left edge, with its one dot.
  const std::string eine = bild(1, {1});
  EXPECT_THAT(eine, HasSubstr("viewBox=\"0 0 320 42\""));
  EXPECT_THAT(eine, HasSubstr("<polyline points=\"28,12\"/>\n<path class=\"p\" d=\"M28 12h0\"/>"));
}

// The look of the charts as it was drawn before: grey grid, dark grey labels,
// a blue line of 2 and dots of radius 3.5 (a round end of width 7).
TEST(VerlaufSvg, AussehenInDerStilvorlage) {
  const std::string css = stilvorlage_css();
  const struct {
    const char* regel;
  } faelle[] = {
      {"svg.verlauf .g { fill: none; stroke: #c0c0c0; stroke-width: 1; }"},
      {"svg.verlauf polyline { fill: none; stroke: #0645ad; stroke-width: 2; }"},
      {"svg.verlauf .p { fill: none; stroke: #0645ad; stroke-width: 7; stroke-linecap: round; }"},
      {"svg.verlauf .l { text-anchor: end; }"},
      {"svg.verlauf .k { text-anchor: middle; }"},
      {"svg.verlauf text { font-size: 11px; font-family: \"Liberation Sans\", Arial, sans-serif; fill: #404040; }"},
  };
  for (const auto& f : faelle) EXPECT_THAT(css, HasSubstr(f.regel));
  // And no class of a chart is without its rule.
  const std::vector<std::string> klassen = alle(bild(2, {1, 2}), " class=\"([a-z]+)\"");
  EXPECT_EQ(klassen, (std::vector<std::string>{"verlauf", "g", "l", "k", "p"}));
  for (const auto& k : klassen)
    EXPECT_THAT(css, HasSubstr((k == "verlauf" ? "svg." : "svg.verlauf .") + k + " {")) << k;
}

}  // namespace
