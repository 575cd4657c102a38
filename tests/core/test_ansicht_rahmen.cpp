// The frame of the views: caption, menu, contact line, selection lists and
// their preselections, the discipline switch, remembered indexes out of range.
#include <gtest/gtest.h>

#include <functional>

#include "ansicht_text.h"
#include "data/text_feld.h"
#include "store_laden.h"
#include "views/ansicht.h"

namespace {

// The controls take over the global store only in aktualisieren(), so a test loads or changes the
// store first and refreshes afterwards.
struct Fenster {
  SpeicherElemente e;
  void aktualisieren() {
    spalten_einrichten(e.elemente());
    ansicht_aktualisieren(e.elemente(), tav_win_daten);
  }
};

}  // namespace

TEST(Rahmen, CaptionMenuAndListsOfTheDiscipline) {
  ASSERT_TRUE(fixture_laden("views/liga.json"));
  Fenster f;
  f.aktualisieren();
  EXPECT_EQ(f.e.Caption.text, "Rundenwettkampf-Ergebnisse Kreisliga Nord Luftgewehr Saison 2026/27");
  ASSERT_EQ(f.e.Disziplin1.eintraege.size(), 2u);  // slot 1 has no name
  EXPECT_EQ(f.e.Disziplin1.eintraege[0].titel, "Luftgewehr");
  EXPECT_TRUE(f.e.Disziplin1.eintraege[0].markiert);
  EXPECT_EQ(f.e.Disziplin1.eintraege[1].titel, "Luftpistole");
  // Skipping the nameless slot makes menu position and slot differ: position 1 is slot 2.
  // disziplin_waehlen() takes the slot, not the position.
  EXPECT_EQ(f.e.Disziplin1.eintraege[1].slot, 2);
  EXPECT_FALSE(f.e.Disziplin1.eintraege[1].markiert);
  EXPECT_EQ(f.e.StaticText3.text, " Hans Vogt ,   Mail: vogt@example.org");

  // One entry for the ranking by average and ten rounds. Round index r therefore sits at position
  // r + 1 here and in ComboBoxKampNrE, but at r in ComboBoxKnrMa, which has no ranking entry: the
  // remembered 3 gives 4, 4 and 3.
  ASSERT_EQ(f.e.ComboBoxKampNrM.eintraege.size(), 11u);
  EXPECT_EQ(f.e.ComboBoxKampNrM.eintraege[0], "nach Ringschnitt sortiert");
  EXPECT_EQ(f.e.ComboBoxKampNrM.eintraege[4], "Kampf Nr. 4 am 12.11.2026");
  // A round without a date keeps its entry, and the text then ends in a blank.
  EXPECT_EQ(f.e.ComboBoxKampNrM.eintraege[10], "Kampf Nr. 10 am ");
  EXPECT_EQ(f.e.ComboBoxKampNrE.eintraege, f.e.ComboBoxKampNrM.eintraege);
  ASSERT_EQ(f.e.ComboBoxKnrMa.eintraege.size(), 10u);
  EXPECT_EQ(f.e.ComboBoxKnrMa.eintraege[0], "Kampf Nr. 1 am 01.10.2026");
  // akt_kampf 3: "Kampf Nr. 4" in all three round lists
  EXPECT_EQ(f.e.ComboBoxKampNrM.index, 4);
  EXPECT_EQ(f.e.ComboBoxKampNrE.index, 4);
  EXPECT_EQ(f.e.ComboBoxKnrMa.index, 3);
  EXPECT_EQ(f.e.ComboBoxMkl.eintraege, (std::vector<std::string>{" A", " B", " C"}));
  EXPECT_EQ(f.e.ComboBoxMkl.index, 1);
  EXPECT_EQ(f.e.ComboBoxVereine.eintraege[1], "   13   SG Mühlbach   ");
  EXPECT_EQ(f.e.ComboBoxVereine.index, 1);
  EXPECT_EQ(f.e.ComboBoxJKL.eintraege, (std::vector<std::string>{"alle Jahrgangsklassen"}));
  EXPECT_EQ(f.e.ComboBoxAnzErg.eintraege.front(), "1");
  EXPECT_EQ(f.e.ComboBoxAnzErg.eintraege.back(), "10");
  // anz_ergebnisse is a count that starts at 1, so the position is one less: 1 gives 0 and 10
  // gives 9.
  EXPECT_EQ(f.e.ComboBoxAnzErg.index, 0);
  EXPECT_EQ(f.e.ComboBoxVrEa.eintraege.size(), 6u);
  EXPECT_EQ(f.e.ComboBoxVrEa.eintraege[5], "Mannschaftsschützen mit Mannschaftswechsel");
}

TEST(Rahmen, DisciplineSwitchRefreshesEverything) {
  ASSERT_TRUE(fixture_laden("views/liga.json"));
  Fenster f;
  f.aktualisieren();
  // Any entry other than 0 will do; it makes the reset by the switch visible.
  f.e.ComboBoxVrEa.index = 3;
  disziplin_waehlen(f.e.elemente(), tav_win_daten, 2);
  EXPECT_EQ(tav_win_daten.kopfdaten.akt_disziplin, 2);
  EXPECT_EQ(f.e.Caption.text, "Rundenwettkampf-Ergebnisse Kreisliga Nord Luftpistole Saison 2026");
  EXPECT_FALSE(f.e.Disziplin1.eintraege[0].markiert);
  EXPECT_TRUE(f.e.Disziplin1.eintraege[1].markiert);
  EXPECT_EQ(f.e.StaticText3.text, " Eva Sommer , Fax: 0711 4711");
  EXPECT_EQ(f.e.ComboBoxKnrMa.eintraege[0], "Kampf Nr. 1 am 05.11.2026");
  // The second discipline has no classes, so entries left over from the first would show up here.
  EXPECT_TRUE(f.e.ComboBoxMkl.eintraege.empty());
  EXPECT_TRUE(f.e.ListView1.zeilen.empty());
  EXPECT_EQ(f.e.ComboBoxVrEa.index, 0);  // the filter always starts at "alle Ringergebnisse"
  // The ranking by average of discipline 0 was remembered as round index 0.
  disziplin_waehlen(f.e.elemente(), tav_win_daten, 0);
  f.e.ComboBoxKampNrM.index = 0;
  kampf_nr_m_geaendert(f.e.elemente(), tav_win_daten);
  // Leaving and coming back forces the position to be read from the header instead of staying in
  // the control.
  disziplin_waehlen(f.e.elemente(), tav_win_daten, 2);
  disziplin_waehlen(f.e.elemente(), tav_win_daten, 0);
  // Entry 0 was chosen, yet entry 1 comes back: the header holds round index 0, and 0 + 1 = 1 is
  // the first round. The ranking by average does not survive a switch.
  EXPECT_EQ(f.e.ComboBoxKampNrM.index, 1);
}

TEST(Rahmen, EmptyStoreAndEmptyTexts) {
  // An empty object loads without an error and leaves the store at its defaults.
  ASSERT_TRUE(store_laden("{}"));
  Fenster f;
  f.aktualisieren();
  EXPECT_EQ(f.e.Caption.text, "Rundenwettkampf-Ergebnisse");
  EXPECT_TRUE(f.e.Disziplin1.eintraege.empty());
  EXPECT_EQ(f.e.StaticText3.text, "");  // no lone comma without a league
  // The round list has its full length even without data; only the dates are missing.
  EXPECT_EQ(f.e.ComboBoxKampNrM.eintraege.size(), 11u);
  EXPECT_EQ(f.e.ComboBoxAnzErg.index, -1);  // anz_ergebnisse 0
  // Without clubs there is no entry to select, so the remembered index must not be taken over.
  EXPECT_EQ(f.e.ComboBoxVereine.index, -1);
  for (const SpeicherListe* liste : {&f.e.ListView1, &f.e.ListView2, &f.e.ListView3, &f.e.ListView4, &f.e.ListView5})
    EXPECT_TRUE(liste->zeilen.empty());
}

TEST(Rahmen, RememberedIndexesOutsideTheirListsSelectNothing) {
  using K = tav_win_kopfdaten;
  // One case changes a single remembered value and names the one list whose position it decides.
  struct Fall {
    const char* name;
    std::function<void(K&)> setzen;
    SpeicherAuswahlliste SpeicherElemente::*liste;
    int index;
  };
  // The round lists with a ranking entry add one: -1 gives 0, the ranking; -2 gives -1, nothing;
  // 10 gives 11, past the last position 10. ComboBoxKnrMa takes the value as it is, and 10 is past
  // its last position 9.
  const Fall faelle[] = {
      {"akt_kampf 10 / KampNrM", [](K& k) { k.akt_kampf[0] = 10; }, &SpeicherElemente::ComboBoxKampNrM, -1},
      {"akt_kampf 10 / KnrMa", [](K& k) { k.akt_kampf[0] = 10; }, &SpeicherElemente::ComboBoxKnrMa, -1},
      {"akt_kampf -1", [](K& k) { k.akt_kampf[0] = -1; }, &SpeicherElemente::ComboBoxKampNrE, 0},
      {"akt_kampf -2", [](K& k) { k.akt_kampf[0] = -2; }, &SpeicherElemente::ComboBoxKampNrE, -1},
      {"akt_klasse 3", [](K& k) { k.akt_klasse[0] = 3; }, &SpeicherElemente::ComboBoxMkl, -1},
      {"akt_verein -5", [](K& k) { k.akt_verein[0] = -5; }, &SpeicherElemente::ComboBoxVereine, -1},
      {"akt_verein 4", [](K& k) { k.akt_verein[0] = 4; }, &SpeicherElemente::ComboBoxVereine, -1},
      {"akt_jahrgangsklasse 99", [](K& k) { k.akt_jahrgangsklasse[0] = 99; }, &SpeicherElemente::ComboBoxJKL, -1},
      {"anz_ergebnisse 11", [](K& k) { k.anz_ergebnisse[0] = 11; }, &SpeicherElemente::ComboBoxAnzErg, -1},
      {"anz_ergebnisse 10", [](K& k) { k.anz_ergebnisse[0] = 10; }, &SpeicherElemente::ComboBoxAnzErg, 9},
  };
  for (const Fall& fall : faelle) {
    // A fresh store for each case, so that the change of one case does not reach the next.
    ASSERT_TRUE(fixture_laden("views/liga.json"));
    fall.setzen(tav_win_daten.kopfdaten);
    Fenster f;
    f.aktualisieren();
    EXPECT_EQ((f.e.*fall.liste).item_index(), fall.index) << fall.name;
  }
}

TEST(Rahmen, NoDisciplineShowsEmptyViewsWithoutReadingOutside) {
  // 3 is the first index past the slots 0 to 2; 127 and -128 are the limits of the int8_t that
  // holds it.
  for (int d : {3, -1, 127, -128}) {
    ASSERT_TRUE(fixture_laden("views/liga.json"));
    tav_win_daten.kopfdaten.akt_disziplin = static_cast<int8_t>(d);
    tav_win_daten.kopfdaten.anz_jahrgangsklassen = 127;  // more names than the header holds
    Fenster f;
    f.aktualisieren();
    // Without a discipline its name and season stay empty, which leaves two blanks in the middle
    // and one at the end.
    EXPECT_EQ(f.e.Caption.text, "Rundenwettkampf-Ergebnisse Kreisliga Nord  Saison ") << d;
    EXPECT_EQ(f.e.Disziplin1.eintraege.size(), 2u);
    EXPECT_FALSE(f.e.Disziplin1.eintraege[0].markiert);
    EXPECT_EQ(f.e.ComboBoxKampNrM.index, -1);
    // "alle Jahrgangsklassen" plus 68 names: the count of 127 is cut to what the header holds.
    EXPECT_EQ(f.e.ComboBoxJKL.eintraege.size(), 69u);
    for (const SpeicherListe* liste : {&f.e.ListView1, &f.e.ListView2, &f.e.ListView3, &f.e.ListView4, &f.e.ListView5})
      EXPECT_TRUE(liste->zeilen.empty()) << d;
    // The switch brings a discipline back.
    disziplin_waehlen(f.e.elemente(), tav_win_daten, 0);
    // The rows are back after the switch, so an index outside the slots does no lasting harm to
    // the store or the controls.
    EXPECT_EQ(f.e.ListView1.zeilen.size(), 8u);
  }
}

TEST(Rahmen, InitialColumnsOfTheFiveLists) {
  // No store is loaded here: titles and widths are set up without any data.
  SpeicherElemente e;
  spalten_einrichten(e.elemente());
  EXPECT_EQ(spalten_text(e.ListView2), "Klasse:80|Heimmannschaft:160|Ringe:50|-----:30|Gastmannschaft:160|Ringe:90");
  EXPECT_EQ(spalten_text(e.ListView5), "SNr.:47|Heimmannschaft:170|Ringe:50|-------:35|SNr.:47|Gastmannschaft:170|Ringe:50");
  // The first and last columns have no title but still a width, hence ":30" and ":88".
  EXPECT_EQ(spalten_text(e.ListView3), ":30|SNr:50|Name:130|Verein:130|Jahrgangs-Klasse:103|Ringe:40|:88");
  EXPECT_EQ(spalten_text(e.ListView4),
            "Sch-Nr.:50|Name:130|Jahrgangs-Klasse:95|E1:30|E2:30|E3:30|E4:30|E5:30|E6:30|E7:30|E8:30|E9:30|E10:33");
}
