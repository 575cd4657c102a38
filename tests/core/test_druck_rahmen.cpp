/*
 * Checks the page frame around the printouts against coordinates worked out by hand. Printing goes
 * to an Aufzeichnung, which records texts, lines and pages, and the tests then look up entries in
 * that record. Frame positions come from two whole-number units of the page, u across and v down.
 * Further tests cover date text in both directions and the record's own text form.
 */
#include <gtest/gtest.h>

#include "druck_hilfen.h"
#include "print/aufzeichnung.h"
#include "print/druck_ausgaben.h"
#include "print/druck_rahmen.h"
#include "store_laden.h"

namespace {
const Druckdatum maerz7{7, 3, 2004};
}

TEST(DruckRahmen, UnitsAndEdges) {
  Aufzeichnung a(4800, 6600);
  const druck_rahmen r = druck_rahmen_beginnen(a, tav_win_daten, 6, 3, maerz7);
  // The width is cut into 100 units and the height into 65: 4800 / 100 = 48 and 6600 / 65 = 101,
  // remainder dropped. The left edge is 6 * 48 = 288, the right edge 4800 - 3 * 48 = 4656.
  EXPECT_EQ(r.u, 48);
  EXPECT_EQ(r.v, 101);
  EXPECT_EQ(r.links, 288);
  EXPECT_EQ(r.rechts, 4656);
  EXPECT_EQ(druck_titel_y(r), 151);
  EXPECT_EQ(a.stiftbreite(), 2);
  Aufzeichnung klein(4799, 6499);  // integer division: 47 and 99
  const druck_rahmen k = druck_rahmen_beginnen(klein, tav_win_daten, 9, 5, maerz7);
  EXPECT_EQ(k.u, 47);
  EXPECT_EQ(k.v, 99);
  EXPECT_EQ(k.links, 423);
  EXPECT_EQ(k.rechts, 4799 - 235);
}

TEST(DruckRahmen, WorkedNumbersOnTheTeamTables) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Aufzeichnung a(4800, 6600);
  druck_mannschaftstabellen(a, tav_win_daten, maerz7);

  const Druckoperation titel = text_op(a, "Rundenwettkampf-Ergebnisse Kreisliga Süd Saison 2026/27");
  EXPECT_EQ(titel.x1, 384);
  EXPECT_EQ(titel.y1, 151);
  EXPECT_EQ(titel.punkte, 13);
  EXPECT_EQ(titel.schrift, "Times New Roman");
  EXPECT_FALSE(titel.fett);
  const Druckoperation untertitel = text_op(a, "Mannschaftstabellen Luftgewehr");
  EXPECT_EQ(untertitel.x1, 384);
  EXPECT_EQ(untertitel.y1, 272);
  EXPECT_EQ(untertitel.punkte, 13);

  const Druckoperation datum = text_op(a, "07/03/2004");
  // 4272 is 89 * 48. The date sits 20 below the upper footer rule, whose height 6297 is 6600 - 3 *
  // 101.
  EXPECT_EQ(datum.x1, 4272);
  EXPECT_EQ(datum.y1, 6317);
  EXPECT_EQ(datum.punkte, 10);
  const Druckoperation kontakt =
      text_op(a, "Wettkampfleiter: Hans Gruber, Fax: 07071 1234, Mail: gruber@example.org");
  EXPECT_EQ(kontakt.x1, 288);
  EXPECT_EQ(kontakt.y1, 6337);
  EXPECT_EQ(kontakt.punkte, 8);
  const Druckoperation marke = text_op(a, "Quobrantix");
  EXPECT_EQ(marke.x1, 4440);
  EXPECT_EQ(marke.y1, 6433);
  EXPECT_EQ(marke.punkte, 5);

  // The two footer rules are the last lines, from E to R.
  const auto l = linien(a);
  // Guards the index below: size() is unsigned, so size() - 2 would wrap around on a shorter list.
  ASSERT_GE(l.size(), 2u);
  const Druckoperation& oben = l[l.size() - 2];
  const Druckoperation& unten = l[l.size() - 1];
  EXPECT_EQ(std::vector<int>({oben.x1, oben.y1, oben.x2, oben.y2}), std::vector<int>({288, 6297, 4656, 6297}));
  EXPECT_EQ(std::vector<int>({unten.x1, unten.y1, unten.x2, unten.y2}), std::vector<int>({288, 6417, 4656, 6417}));
  EXPECT_EQ(a.beendete_jobs(), 1);
  EXPECT_EQ(a.seiten(), 1);
}

TEST(DruckRahmen, ShortTitleAndContactLine) {
  // Without a bezeichnung the title stops after its fixed words, although a season is set. Without
  // a mail the contact line ends at the fax number, with no comma left over.
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"disziplin_name": ["LG", "", ""],
      "wettkampfleiter": [{"name": "Eva Roth", "fax": "0711 99"}]},
      "termine": {"saison": ["2026/27", "", ""]}})"));
  Aufzeichnung a(4800, 6600);
  druck_mannschaftstabellen(a, tav_win_daten, maerz7);
  const auto t = texte(a);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0].text, "Rundenwettkampf-Ergebnisse");
  EXPECT_EQ(text_op(a, "Wettkampfleiter: Eva Roth, Fax: 0711 99").y1, 6337);
}

TEST(DruckRahmen, DateText) {
  struct Fall {
    Druckdatum datum;
    const char* text;
  };
  // Day and month are padded to two digits but the year is not, so 987 stays three digits long.
  for (const Fall& f : {Fall{{7, 3, 2004}, "07/03/2004"}, Fall{{5, 6, 2003}, "05/06/2003"},
                        Fall{{31, 12, 1999}, "31/12/1999"}, Fall{{1, 1, 987}, "01/01/987"}}) {
    EXPECT_EQ(druckdatum_text(f.datum), f.text);
  }
}

TEST(DruckRahmen, DateOption) {
  struct Fall {
    const char* text;
    bool gueltig;
    int tag, monat, jahr;
  };
  // A valid text needs two-digit day and month, dots and a real calendar date: 29 February passes
  // in 2024 but not in 2023, and April ends at 30.
  const Fall faelle[] = {
      {"07.03.2004", true, 7, 3, 2004}, {"29.02.2024", true, 29, 2, 2024}, {"29.02.2023", false, 0, 0, 0},
      {"31.04.2026", false, 0, 0, 0},   {"7.3.2004", false, 0, 0, 0},      {"00.01.2026", false, 0, 0, 0},
      {"01.13.2026", false, 0, 0, 0},   {"01-01-2026", false, 0, 0, 0},    {"", false, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    Druckdatum d{9, 9, 9999};
    EXPECT_EQ(druckdatum_lesen(f.text, d), f.gueltig) << f.text;
    if (f.gueltig) {
      EXPECT_EQ(d.tag, f.tag);
      EXPECT_EQ(d.monat, f.monat);
      EXPECT_EQ(d.jahr, f.jahr);
    } else {
      EXPECT_EQ(d.jahr, 9999) << "unchanged on a bad text";
    }
  }
}

TEST(DruckRahmen, AufzeichnungOpsForm) {
  Aufzeichnung a(100, 200);
  a.schriftgroesse_setzen(10);
  a.druck_beginnen();
  a.text(1, 2, "a\tb\\c\nd\re");
  a.text(5, 5, "");  // an empty text has no line
  a.fett_setzen(true);
  a.text(3, 4, "Ä");
  a.linie(1, 2, 3, 4);
  a.neue_seite();
  a.druck_beenden();
  // Each operation takes one line with tab-separated fields, so tabs, backslashes and line ends
  // inside a text must be escaped. A text line also carries the font size and bold flag in force
  // when it was drawn.
  EXPECT_EQ(a.als_text(),
            "page\t1\n"
            "text\t1\t2\t10\t0\ta\\tb\\\\c\\nd\\re\n"
            "text\t3\t4\t10\t1\tÄ\n"
            "line\t1\t2\t3\t4\n"
            "page\t2\n");
}
