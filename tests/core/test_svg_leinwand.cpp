// The plain SVG canvas: texts placed by their top left corner land on the
// baseline below it, every text is escaped, lines of one pen share a path,
// a second page is stacked below the first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "print/svg_leinwand.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string seite(const std::function<void(SvgLeinwand&)>& zeichnen, const std::string& titel = "T") {
  SvgLeinwand l(4800, 6600, 600);
  l.druck_beginnen();
  zeichnen(l);
  l.druck_beenden();
  return l.svg(titel);
}

TEST(SvgLeinwand, TextsAreEscapedAndSitOnTheirBaseline) {
  const std::string svg = seite([](SvgLeinwand& l) {
    l.schriftgroesse_setzen(12);  // 100 pixels at 600 dpi
    l.fett_setzen(true);
    l.text(10, 200, "SV <Tell> & \"Söhne\"\x01");
    l.text(10, 400, "");
  }, "Verlauf A&B");
  EXPECT_THAT(svg, HasSubstr("<title>Verlauf A&amp;B</title>"));
  EXPECT_THAT(svg, HasSubstr("<text x=\"10\" y=\"280\" font-size=\"100\""));
  EXPECT_THAT(svg, HasSubstr("font-weight=\"bold\">SV &lt;Tell&gt; &amp; &quot;Söhne&quot;</text>"));
  EXPECT_THAT(svg, Not(HasSubstr("\x01")));
  EXPECT_THAT(svg, Not(HasSubstr("y=\"480\"")));  // an empty text draws nothing
  EXPECT_THAT(svg, HasSubstr("viewBox=\"0 0 4800 6600\" width=\"203mm\" height=\"279mm\""));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(SvgLeinwand, LinesOfOnePenShareAPathAndPagesStack) {
  const std::string svg = seite([](SvgLeinwand& l) {
    l.stiftbreite_setzen(2);
    l.linie(0, 10, 100, 10);
    l.linie(0, 20, 100, 20);
    l.stiftbreite_setzen(5);
    l.linie(1, 2, 3, 4);
    l.neue_seite();
    l.linie(0, 10, 100, 10);
    l.text(0, 0, "zwei");
  });
  EXPECT_THAT(svg, HasSubstr("stroke-width=\"2\" stroke-linecap=\"square\" d=\"M0 10L100 10M0 20L100 20\"/>"));
  EXPECT_THAT(svg, HasSubstr("stroke-width=\"5\" stroke-linecap=\"square\" d=\"M1 2L3 4\"/>"));
  EXPECT_THAT(svg, HasSubstr("d=\"M0 6610L100 6610\""));
  EXPECT_THAT(svg, HasSubstr("y=\"6666\""));  // 10 points: 83 pixels, baseline 66 below the top
  EXPECT_THAT(svg, HasSubstr("viewBox=\"0 0 4800 13200\""));
}

}  // namespace
