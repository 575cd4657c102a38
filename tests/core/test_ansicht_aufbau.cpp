// Building a tab without its rows, or handing its rows out one by one, gives
// the same tab as the full build: what `rwk show` relies on when it applies
// every option first and builds the asked tab once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ansicht_text.h"
#include "store_laden.h"
#include "views/ansicht.h"
#include "views/auswahl_texte.h"
#include "views/tabs.h"

namespace {

// Eight plain ints in a row: the order of these parameters is the key to reading the table in
// auswahlen(). vereins_text is not set here; RowsHandedOutAreTheRowsBuilt fills it in where the
// club exists.
TabAuswahl auswahl(int kampf_m, int knr_ma, int mkl, int kampf_e, int jkl, int anz_erg, int verein, int vr_ea) {
  TabAuswahl a;
  a.ergebnisse_kampf = kampf_m;
  a.aufstellung_kampf = knr_ma;
  a.mannschaftsklasse = mkl;
  a.einzel_kampf = kampf_e;
  a.jahrgangsklasse = jkl;
  a.mindestzahl = anz_erg;
  a.verein = verein;
  a.vereins_ansicht = vr_ea;
  return a;
}

// Selections inside and outside the lists, the ranking by average and by round.
std::vector<TabAuswahl> auswahlen() {
  // The fourth selection has -1, nothing selected, in every field. The last one aims past the
  // ends: round 12, for example, lies behind a round list of 11 entries, whose positions run from
  // 0 to 10.
  return {auswahl(0, 0, 0, 0, 0, 0, 0, 0),  auswahl(1, 1, 1, 1, 0, 0, 1, 1),
          auswahl(3, 2, 0, 2, 1, 2, 2, 5),  auswahl(-1, -1, -1, -1, -1, -1, -1, -1),
          auswahl(0, 0, 0, 0, 0, -1, 0, 3), auswahl(12, 11, 9, 12, 70, 11, 40, 9)};
}

// As text, a mismatch prints the mark and the cells of the rows. Unlike zeilen_text(), this takes
// the cells as they are and does not pad them to the columns.
std::vector<std::string> als_text(const std::vector<TabZeile>& zeilen) {
  std::vector<std::string> text;
  for (const TabZeile& zeile : zeilen) {
    std::string t = std::to_string(zeile.zeilenmarke);
    for (const std::string& zelle : zeile.texte) t += "|" + zelle;
    text.push_back(t);
  }
  return text;
}

std::string spalten_text(const TabInhalt& inhalt) {
  std::string text;
  for (const TabSpalte& s : inhalt.spalten)
    text += std::to_string(s.spalte) + ":" + s.titel + ":" + std::to_string(s.breite) + ";";
  return text;
}

// Compares what a tab has besides its rows. The rows are left to the callers, and so is
// druck_zeilen_gesamt, which only the test of the handed-out rows compares. EXPECT rather than
// ASSERT lets one run report every field that differs.
void rahmen_gleich(const TabInhalt& erwartet, const TabInhalt& gebaut) {
  EXPECT_EQ(spalten_text(gebaut), spalten_text(erwartet));
  EXPECT_EQ(gebaut.akt_kampf, erwartet.akt_kampf);
  EXPECT_EQ(gebaut.akt_klasse, erwartet.akt_klasse);
  EXPECT_EQ(gebaut.akt_verein, erwartet.akt_verein);
  EXPECT_EQ(gebaut.mindestanzahl_sichtbar, erwartet.mindestanzahl_sichtbar);
}

// Together these must give rows for every tab; the counters at the end of
// RowsHandedOutAreTheRowsBuilt fail otherwise.
const char* const fixtures[] = {"views/liga.json", "views/einzel.json", "views/vereine.json",
                                "views/aufstellungen.json"};

}  // namespace

TEST(Aufbau, WithoutRowsEverythingButTheRowsAsTheFullBuild) {
  for (const char* fixture : fixtures) {
    ASSERT_TRUE(fixture_laden(fixture));
    // -1 is no discipline at all; the two builds must agree on the frame there too.
    for (const int d : {0, 1, -1}) {
      tav_win_daten.kopfdaten.akt_disziplin = static_cast<int8_t>(d);
      for (const TabAuswahl& a : auswahlen()) {
        for (const Tab tab : alle_tabs) {
          SCOPED_TRACE(testing::Message()
                       << fixture << " d " << d << " tab " << tab_index(tab) << " kampf_e " << a.einzel_kampf);
          const TabInhalt voll = tab_aufbauen(tab, tav_win_daten, a);
          const TabInhalt ohne = tab_aufbauen(tab, tav_win_daten, a, Aufbau::ohne_zeilen);
          EXPECT_TRUE(ohne.zeilen.empty());
          rahmen_gleich(voll, ohne);
        }
      }
    }
  }
}

TEST(Aufbau, RowsHandedOutAreTheRowsBuilt) {
  // One counter for each tab, indexed by tab_index(). A further tab needs a larger array, because
  // the index is not checked below.
  std::size_t zeilen_je_tab[5] = {};
  for (const char* fixture : fixtures) {
    ASSERT_TRUE(fixture_laden(fixture));
    for (TabAuswahl a : auswahlen()) {
      // The club list's text as the window shows it for the selected entry.
      const auto& vereine = tav_win_daten.vereins_liste;
      // The sign is tested before the cast, since -1 as std::size_t would be a huge number.
      // Selections without a club, such as -1, keep the vereins_text that auswahl() left.
      if (a.verein >= 0 && static_cast<std::size_t>(a.verein) < vereine.size())
        a.vereins_text = vereins_eintrag(vereine[static_cast<std::size_t>(a.verein)]);
      for (const Tab tab : alle_tabs) {
        SCOPED_TRACE(testing::Message() << fixture << " tab " << tab_index(tab) << " kampf_e " << a.einzel_kampf);
        const TabInhalt voll = tab_aufbauen(tab, tav_win_daten, a);
        std::vector<TabZeile> ausgegeben;
        // The callback copies the rows in the order they arrive, so the comparison below covers
        // their order as well as their content.
        const TabInhalt rahmen =
            tab_ausgeben(tab, tav_win_daten, a, [&ausgegeben](const TabZeile& zeile) { ausgegeben.push_back(zeile); });
        EXPECT_EQ(als_text(ausgegeben), als_text(voll.zeilen));
        EXPECT_TRUE(rahmen.zeilen.empty());
        EXPECT_EQ(rahmen.druck_zeilen_gesamt, voll.druck_zeilen_gesamt);
        rahmen_gleich(voll, rahmen);
        // Summed over the fixtures and selections, so a tab may be empty in some of them as long
        // as one shows rows.
        zeilen_je_tab[tab_index(tab)] += voll.zeilen.size();
      }
    }
  }
  // The selections above do show rows of every tab.
  for (const std::size_t zeilen : zeilen_je_tab) EXPECT_GT(zeilen, 0u);
}

TEST(Aufbau, RefreshWithoutRowsRemembersAndSelectsAsTheFullOne) {
  // A remembered round outside the list: the refresh's builds write back other
  // values, which the discipline switch to the same slot then reads.
  struct Fall {
    int8_t akt_kampf, akt_klasse, akt_verein;
  };
  // Round 50 and club -3 cannot be positions in their lists, while the last case holds small,
  // ordinary values. Each set is written to the slot of the discipline shown.
  const Fall faelle[] = {{50, 0, 1}, {2, 7, -3}, {-1, -1, 60}, {0, 1, 0}};
  for (const char* fixture : fixtures) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(testing::Message() << fixture << " " << int{fall.akt_kampf} << " " << int{fall.akt_klasse} << " "
                                      << int{fall.akt_verein});
      // Index 0 is the run with rows, index 1 the one without. Each run has its own controls and
      // keeps its own copy of the store, because both work on the one global store.
      TavWinDaten ergebnis[2];
      SpeicherElemente elemente[2];
      for (int i = 0; i < 2; ++i) {
        // Loaded anew for each run: the builds write to the header, and the second run must not
        // start from what the first one left there.
        ASSERT_TRUE(fixture_laden(fixture));
        auto& kopf = tav_win_daten.kopfdaten;
        const int d = kopf.akt_disziplin;
        // d indexes the arrays of the header below, so a fixture without a discipline has to stop
        // the test here.
        ASSERT_GE(d, 0);
        kopf.akt_kampf[d] = fall.akt_kampf;
        kopf.akt_klasse[d] = fall.akt_klasse;
        kopf.akt_verein[d] = fall.akt_verein;
        const Aufbau aufbau = i == 0 ? Aufbau::mit_zeilen : Aufbau::ohne_zeilen;
        Bedienelemente& b = elemente[i].elemente();
        spalten_einrichten(b);
        ansicht_aktualisieren(b, tav_win_daten, aufbau);
        // d is the discipline already shown, so the switch reads back the values that the refresh
        // has just written to this slot.
        disziplin_waehlen(b, tav_win_daten, d, aufbau);
        // Item 0 in these three lists means the ranking by average, all age classes and at least
        // one result.
        elemente[i].ComboBoxKampNrE.item_index_setzen(0);
        elemente[i].ComboBoxJKL.item_index_setzen(0);
        elemente[i].ComboBoxAnzErg.item_index_setzen(0);
        tab_anzeigen(b, tav_win_daten, Tab::einzelergebnisse, aufbau);
        ergebnis[i] = tav_win_daten;
      }
      // The bytes of the whole header are compared, so a remembered value that no check below
      // names counts as well.
      EXPECT_EQ(std::memcmp(&ergebnis[0].kopfdaten, &ergebnis[1].kopfdaten, sizeof(tav_win_kopfdaten)), 0);
      const SpeicherElemente& voll = elemente[0];
      const SpeicherElemente& ohne = elemente[1];
      // Pointers to members pick the same control out of both windows, which lets one set of
      // checks serve all the selection lists.
      for (SpeicherAuswahlliste SpeicherElemente::*liste :
           {&SpeicherElemente::ComboBoxKampNrM, &SpeicherElemente::ComboBoxKnrMa, &SpeicherElemente::ComboBoxMkl,
            &SpeicherElemente::ComboBoxKampNrE, &SpeicherElemente::ComboBoxJKL, &SpeicherElemente::ComboBoxAnzErg,
            &SpeicherElemente::ComboBoxVereine, &SpeicherElemente::ComboBoxVrEa}) {
        EXPECT_EQ((ohne.*liste).index, (voll.*liste).index);
        EXPECT_EQ((ohne.*liste).eintraege, (voll.*liste).eintraege);
        EXPECT_EQ((ohne.*liste).sichtbar, (voll.*liste).sichtbar);
      }
      for (SpeicherListe SpeicherElemente::*liste :
           {&SpeicherElemente::ListView1, &SpeicherElemente::ListView2, &SpeicherElemente::ListView5,
            &SpeicherElemente::ListView3, &SpeicherElemente::ListView4}) {
        // The columns must match although the rows are missing, since a build without rows still
        // sets titles and widths.
        EXPECT_EQ(spalten_text(ohne.*liste), spalten_text(voll.*liste));
        EXPECT_TRUE((ohne.*liste).zeilen.empty());
      }
      if (std::string(fixture) == "views/einzel.json") {
        // Shows that the selections above do lead to rows in the full run; otherwise the empty
        // lists of the other run would prove little.
        EXPECT_FALSE(voll.ListView3.zeilen.empty());
      }
      EXPECT_EQ(ohne.StaticText1.sichtbar, voll.StaticText1.sichtbar);
      EXPECT_EQ(ohne.Caption.text, voll.Caption.text);
      EXPECT_EQ(ohne.StaticText3.text, voll.StaticText3.text);
    }
  }
}
