// The individual results printout, the range dialog's logic, the dispatcher
// and the printer dialog's title.
#include <gtest/gtest.h>

#include "data/text_feld.h"
#include "druck_hilfen.h"
#include "print/druck_anzeige.h"
#include "print/druck_ausgaben.h"
#include "print/druck_zeilen.h"
#include "views/ansicht.h"
#include "views/tabs.h"
#include "store_laden.h"
#include "views/rangliste.h"

namespace {

const Druckdatum datum{7, 3, 2004};

// Shooters 5001.. of club 5 with the given rings in round 1 and round 2.
void schuetzen_anlegen(const std::vector<std::pair<int16_t, int16_t>>& ringe) {
  ASSERT_TRUE(store_laden(R"({"kopfdaten": {"bezeichnung": "Kreisliga", "disziplin_name": ["LG", "", ""],
      "jahrgangsklasse_name": ["Herren", "Jugend"]},
      "termine": {"saison": ["2026/27", "", ""], "kampf_datum": [["01.10.2026", "15.10.2026"], [], []]},
      "vereins_liste": [{"vereins_nr": 5, "vereins_name": "SV Fünf"}]})"));
  for (std::size_t i = 0; i < ringe.size(); ++i) {
    const auto nr = static_cast<int32_t>(5001 + i);
    auto s = leerer_satz<tav_win_schuetzen_daten>();
    s.schuetzen_nr = nr;
    feld_setzen(s.name, "S" + std::to_string(i + 1));
    s.jahrgangsklasse = 1;
    tav_win_daten.schuetzen_liste.anhaengen(s);
    auto e = leerer_satz<tav_win_schuetz_erg>();
    e.schuetzen_nr = nr;
    e.ringe[0][0] = ringe[i].first;
    e.ringe[0][1] = ringe[i].second;
    tav_win_daten.schuetz_erg_liste.anhaengen(e);
  }
}

Aufzeichnung einzel(int kampf, int jahrgang, const std::string& von, const std::string& bis, int* seiten = nullptr,
                    std::string* fehler = nullptr) {
  const std::vector<int32_t> reihenfolge = einzelrangliste_ordnen(kampf, jahrgang, 0, aktuelles_verzeichnis());
  Aufzeichnung a(4800, 6600);
  std::string f;
  const int s = druck_einzelergebnisse(a, tav_win_daten, datum, reihenfolge, kampf, jahrgang, von, bis, f);
  if (seiten) *seiten = s;
  if (fehler) *fehler = f;
  return a;
}

// Ranks shown on a page, "" where the rank is left blank.
std::vector<std::string> raenge(const Aufzeichnung& a, int seite, int x) {
  std::vector<int> zeilen_y;
  for (const auto& op : texte(a))
    if (op.seite == seite && op.x1 == x + 5 * 48 && op.y1 >= 675 && op.y1 < 6297) zeilen_y.push_back(op.y1);
  std::vector<std::string> aus;
  for (int y : zeilen_y) {
    std::string rang;
    for (const auto& op : texte(a))
      if (op.seite == seite && op.y1 == y && op.x1 == x) rang = op.text;
    aus.push_back(rang);
  }
  return aus;
}

class Auswahl : public Auswahlliste {
 public:
  Auswahl(int index, std::string text = {}) : index_(index), text_(std::move(text)) {}
  void leeren() override {}
  void eintrag_anhaengen(const std::string&) override {}
  int anzahl() const override { return 11; }
  int item_index() const override { return index_; }
  void item_index_setzen(int index) override { index_ = index; }
  std::string text() const override { return text_; }
  void sichtbar_setzen(bool) override {}

 private:
  int index_;
  std::string text_;
};

class Dialog : public DruckbereichDialog {
 public:
  bool zeigen(int32_t gesamt, const std::string& von, const std::string& bis, int seiten) override {
    ++gezeigt;
    angezeigt = {std::to_string(gesamt), von, bis, std::to_string(seiten)};
    return ok;
  }
  std::string von_text() const override { return von; }
  std::string bis_text() const override { return bis; }
  bool ok = true;
  std::string von = "1";
  std::string bis = "9999";
  int gezeigt = 0;
  std::vector<std::string> angezeigt;
};

}  // namespace

TEST(DruckEinzelAnzeige, EinzelPagesOf55RowsNumberedAsBlatt) {
  std::vector<std::pair<int16_t, int16_t>> ringe;
  for (int i = 0; i < 120; ++i) ringe.push_back({static_cast<int16_t>(400 - i), 0});
  schuetzen_anlegen(ringe);
  int seiten = 0;
  const Aufzeichnung a = einzel(1, 0, "1", "120", &seiten);
  EXPECT_EQ(seiten, 3);
  EXPECT_EQ(a.seiten(), 3);
  EXPECT_TRUE(nichts_ueber_dem_fuss(a));
  // Round form: E = 9u, R = W - 5u; "Blatt" at R - 13u on the age-class line y2.
  for (int s = 1; s <= 3; ++s) {
    const Druckoperation blatt = text_op(a, "Blatt " + std::to_string(s) + " von 3");
    EXPECT_EQ(std::vector<int>({blatt.seite, blatt.x1, blatt.y1, blatt.punkte}),
              std::vector<int>({s, 4560 - 624, 423, 10}));
  }
  EXPECT_EQ(raenge(a, 1, 16 * 48).size(), 55u);
  EXPECT_EQ(raenge(a, 2, 16 * 48).size(), 55u);
  EXPECT_EQ(raenge(a, 3, 16 * 48).size(), 10u);
  // The rank is the rank in the whole ranking; the last row of a page sits at 6.7v + 54v.
  EXPECT_EQ(text_op(a, "    56").seite, 2);
  EXPECT_EQ(text_op(a, "    56").y1, 675);
  EXPECT_EQ(text_op(a, "    55").y1, 675 + 54 * 101);
  EXPECT_EQ(text_op(a, "   120").seite, 3);
  // The title of this printout is the short one.
  EXPECT_NE(text_op(a, "Rundenwettkampf Kreisliga Saison 2026/27").seite, 0);
  EXPECT_NE(text_op(a, "Einzelergebnisse LG vom Wettkampf Nr. 1 am 01.10.2026").seite, 0);
  // The footer on every page.
  int daten = 0;
  for (const auto& op : texte(a)) daten += op.text == "07/03/2004";
  EXPECT_EQ(daten, 3);
}

TEST(DruckEinzelAnzeige, EinzelOnePageHasNoPageNumber) {
  schuetzen_anlegen({{390, 0}, {380, 0}});
  const Aufzeichnung a = einzel(1, 0, "1", "2");
  EXPECT_EQ(a.seiten(), 1);
  for (const auto& op : texte(a)) EXPECT_EQ(op.text.find("Blatt"), std::string::npos);
}

TEST(DruckEinzelAnzeige, EinzelRankBlanksAndFirstRowOfARange) {
  schuetzen_anlegen({{392, 0}, {392, 0}, {390, 0}, {390, 0}});
  const int rang_x = 16 * 48;
  EXPECT_EQ(raenge(einzel(1, 0, "1", "4"), 1, rang_x), std::vector<std::string>({"     1", "", "     3", ""}));
  // A range starting inside a run of equal values still shows its first rank.
  EXPECT_EQ(raenge(einzel(1, 0, "4", "4"), 1, rang_x), std::vector<std::string>({"     4"}));
  // A row: rank, name, club, age class, rings at L + 67.
  const Aufzeichnung a = einzel(1, 0, "1", "1");
  EXPECT_EQ(zeile(a, 1, 675), std::vector<std::string>({"     1", "S1", "SV Fünf", "Jugend", "392"}));
  EXPECT_EQ(text_op(a, "392").x1, 78 * 48);
}

TEST(DruckEinzelAnzeige, EinzelRankedFormAllRoundsAndAverage) {
  schuetzen_anlegen({{380, 370}, {375, 375}, {300, 0}});
  tav_win_daten.schuetz_erg_liste[0].ringe[0][3] = 372;  // rounds 1, 2 and 4
  const Aufzeichnung a = einzel(0, 2, "1", "99");
  // Age-class item 2 names entry 1 on the line under the subtitle.
  EXPECT_EQ(text_op(a, "Jugend").y1, 423);
  EXPECT_EQ(text_op(a, "Jugend").x1, 6 * 48);
  EXPECT_NE(text_op(a, "Einzelergebnisse LG , nach Ringschnitt sortiert").seite, 0);
  // 374.00, 375.00, 300.00 (one round): ranks by average.
  EXPECT_EQ(zeile(a, 1, 675),
            std::vector<std::string>({"   1", "S2", "SV Fünf", "375", "375", "  0", "  0", "  0", "  0", "  0", "  0",
                                      "  0", "  0", "375.00"}));
  EXPECT_EQ(zeile(a, 1, 776),
            std::vector<std::string>({"   2", "S1", "SV Fünf", "380", "370", "  0", "372", "  0", "  0", "  0", "  0",
                                      "  0", "  0", "374.00"}));
  std::vector<int> xs;
  for (const auto& op : texte(a))
    if (op.y1 == 675) xs.push_back(op.x1);
  EXPECT_EQ(xs, std::vector<int>({288, 528, 1440, 2304, 2520, 2736, 2952, 3168, 3384, 3600, 3816, 4032, 4248, 4560}));
}

TEST(DruckEinzelAnzeige, EinzelRangeBoundsAndErrors) {
  schuetzen_anlegen({{390, 0}, {380, 0}, {370, 0}});
  int seiten = -1;
  std::string fehler;
  // An end above the total is bounded; a start below 1 counts as 1.
  Aufzeichnung a = einzel(1, 0, "-5", "500", &seiten, &fehler);
  EXPECT_EQ(seiten, 1);
  EXPECT_EQ(raenge(a, 1, 16 * 48).size(), 3u);
  // An end below the start, or no ranked row, prints nothing: no job at all.
  a = einzel(1, 0, "3", "2", &seiten);
  EXPECT_EQ(seiten, 0);
  EXPECT_TRUE(a.operationen().empty());
  a = einzel(5, 0, "1", "1", &seiten);
  EXPECT_TRUE(a.operationen().empty());
  // Not a whole number: the message, and no job.
  for (const char* text : {"", "abc", "1x", "99999999999"}) {
    a = einzel(1, 0, text, "3", &seiten, &fehler);
    EXPECT_EQ(seiten, 0);
    EXPECT_TRUE(a.operationen().empty());
    EXPECT_EQ(fehler, "'" + std::string(text) + "' ist keine gültige ganze Zahl.");
  }
  a = einzel(1, 0, "1", "zwei", &seiten, &fehler);
  EXPECT_TRUE(a.operationen().empty());
  EXPECT_EQ(fehler, "'zwei' ist keine gültige ganze Zahl.");
}

TEST(DruckEinzelAnzeige, DruckbereichPageCount) {
  struct Fall {
    long long von, bis;
    int seiten;
  };
  for (const Fall& f : {Fall{1, 55, 1}, Fall{1, 56, 2}, Fall{1, 110, 2}, Fall{1, 111, 3}, Fall{1, 54, 1},
                        Fall{1, 0, 0}, Fall{56, 60, 1}, Fall{30, 10, 0}})
    EXPECT_EQ(druck_seitenzahl(f.von, f.bis), f.seiten) << f.von << ".." << f.bis;
}

TEST(DruckEinzelAnzeige, DruckbereichExitHandlersCorrectTheRange) {
  struct Fall {
    bool erstes;  // Edit1Exit, else Edit2Exit
    std::string von, bis;
    int32_t gesamt;
    std::string von_neu, bis_neu;
    int seiten;
  };
  const Fall faelle[] = {
      {true, "0", "60", 120, "1", "60", 2},
      {true, "500", "60", 120, "120", "120", 1},
      {true, "30", "10", 120, "30", "30", 1},
      {true, "1", "0", 0, "0", "0", 1},
      {false, "30", "10", 120, "30", "30", 1},
      {false, "1", "0", 120, "1", "1", 1},
      {false, "1", "500", 120, "1", "120", 3},
      {false, "500", "60", 120, "500", "500", 1},  // the start is never lowered here
  };
  for (const Fall& f : faelle) {
    std::string von = f.von, bis = f.bis;
    int seiten = -1;
    const std::string fehler = f.erstes ? edit1_verlassen(von, bis, f.gesamt, seiten)
                                        : edit2_verlassen(von, bis, f.gesamt, seiten);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(von, f.von_neu) << f.von << " " << f.bis;
    EXPECT_EQ(bis, f.bis_neu) << f.von << " " << f.bis;
    EXPECT_EQ(seiten, f.seiten) << f.von << " " << f.bis;
  }
}

TEST(DruckEinzelAnzeige, DruckbereichExitHandlerStopsAtATextThatIsNoNumber) {
  int seiten = 7;
  std::string von = "", bis = "5";
  EXPECT_EQ(edit1_verlassen(von, bis, 10, seiten), "'' ist keine gültige ganze Zahl.");
  // Steps before the failing one have run: Edit1 0 became 1, then Edit2 fails.
  von = "0";
  bis = "x";
  EXPECT_EQ(edit1_verlassen(von, bis, 10, seiten), "'x' ist keine gültige ganze Zahl.");
  EXPECT_EQ(von, "1");
  EXPECT_EQ(bis, "x");
  von = "a";
  bis = "900";
  EXPECT_EQ(edit2_verlassen(von, bis, 10, seiten), "'a' ist keine gültige ganze Zahl.");
  EXPECT_EQ(bis, "10");
  EXPECT_EQ(seiten, 7);
}

TEST(DruckEinzelAnzeige, AnzeigeDispatchesByTabAndOpensTheRangeDialog) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Auswahl kampf_m(3), knr(2), mkl(0), kampf_e(0), jkl(0), anz(0), vereine(0, "   13   SG Mühlbach"), filter(0);
  Bedienelemente e;
  e.ComboBoxKampNrM = &kampf_m;
  e.ComboBoxKnrMa = &knr;
  e.ComboBoxMkl = &mkl;
  e.ComboBoxKampNrE = &kampf_e;
  e.ComboBoxJKL = &jkl;
  e.ComboBoxAnzErg = &anz;
  e.ComboBoxVereine = &vereine;
  e.ComboBoxVrEa = &filter;

  struct Fall {
    Tab tab;
    const char* kennzeichen;  // a text only that tab's printout draws
  };
  for (const Fall& f : {Fall{Tab::mannschaftstabellen, "Mannschaftstabellen Luftgewehr"},
                        Fall{Tab::mannschaftsergebnisse,
                             "Mannschaftsergebnisse Luftgewehr vom Wettkampf Nr. 3 am 29.10.2026"},
                        Fall{Tab::mannschaftsaufstellungen, "Mannschaftsaufstellungen vom Wettkampf Nr. 3 am 29.10.2026"},
                        Fall{Tab::einzelergebnisse, "Einzelergebnisse Luftgewehr , nach Ringschnitt sortiert"},
                        Fall{Tab::vereine, "SG Mühlbach"}}) {
    Dialog dialog;
    Aufzeichnung a(4800, 6600);
    const DruckErgebnis erg = druck_anzeige(f.tab, tav_win_daten, e, a, dialog, datum);
    EXPECT_TRUE(erg.gedruckt) << tab_index(f.tab);
    EXPECT_NE(text_op(a, f.kennzeichen).seite, 0) << tab_index(f.tab);
    EXPECT_EQ(dialog.gezeigt, f.tab == Tab::einzelergebnisse ? 1 : 0);
  }

  // The range dialog opens with the total, 1 to total and its page count.
  Dialog dialog;
  Aufzeichnung a(4800, 6600);
  druck_anzeige(Tab::einzelergebnisse, tav_win_daten, e, a, dialog, datum);
  EXPECT_EQ(dialog.angezeigt, std::vector<std::string>({"8", "1", "8", "1"}));
  // The tab ranks the same rows the dialog bounds the range by.
  EXPECT_EQ(einzelergebnisse_aufbauen(tav_win_daten, auswahl_lesen(e)).druck_zeilen_gesamt, 8);

  // Cancel prints nothing; a text that is no number prints nothing and says so.
  dialog.ok = false;
  Aufzeichnung b(4800, 6600);
  EXPECT_FALSE(druck_anzeige(Tab::einzelergebnisse, tav_win_daten, e, b, dialog, datum).gedruckt);
  EXPECT_TRUE(b.operationen().empty());
  dialog.ok = true;
  dialog.von = "eins";
  const DruckErgebnis erg = druck_anzeige(Tab::einzelergebnisse, tav_win_daten, e, b, dialog, datum);
  EXPECT_FALSE(erg.gedruckt);
  EXPECT_EQ(erg.fehler, "'eins' ist keine gültige ganze Zahl.");
  EXPECT_TRUE(b.operationen().empty());

  // A page index beyond the five tabs names no tab, so nothing is printed.
  EXPECT_EQ(tab_aus_index(5), std::nullopt);
  EXPECT_EQ(tab_aus_index(-1), std::nullopt);
  for (const Tab tab : alle_tabs) EXPECT_EQ(tab_aus_index(tab_index(tab)), tab);
}

TEST(DruckEinzelAnzeige, AnzeigePrinterDialogTitle) {
  ASSERT_TRUE(fixture_laden("druck/liga.json"));
  Auswahl vereine(0, "   12   SV Tell   ");
  Bedienelemente e;
  e.ComboBoxVereine = &vereine;
  EXPECT_EQ(druckdialog_titel(Tab::mannschaftstabellen, tav_win_daten, e), "Mannschaftstabelle drucken");
  EXPECT_EQ(druckdialog_titel(Tab::mannschaftsergebnisse, tav_win_daten, e), "Mannschaftsergebnisse drucken");
  EXPECT_EQ(druckdialog_titel(Tab::mannschaftsaufstellungen, tav_win_daten, e), "Mannschaftsaufstellungen drucken");
  EXPECT_EQ(druckdialog_titel(Tab::einzelergebnisse, tav_win_daten, e), "Einzelergebnisse drucken");
  // The club with number 12, its stored name trimmed in the club record itself.
  EXPECT_EQ(feld_text(tav_win_daten.vereins_liste[0].vereins_name), "SV Tell   ");
  EXPECT_EQ(druckdialog_titel(Tab::vereine, tav_win_daten, e), "Rundwettkampfschützen SV Tell drucken");
  EXPECT_EQ(feld_text(tav_win_daten.vereins_liste[0].vereins_name), "SV Tell");
  // A name of blanks keeps its first blank; an unknown club names none.
  feld_setzen(tav_win_daten.vereins_liste[1].vereins_name, "    ");
  Auswahl blank(1, "13");
  e.ComboBoxVereine = &blank;
  EXPECT_EQ(druckdialog_titel(Tab::vereine, tav_win_daten, e), "Rundwettkampfschützen   drucken");
  EXPECT_EQ(feld_text(tav_win_daten.vereins_liste[1].vereins_name), " ");
  Auswahl fremd(0, "   99   Niemand");
  e.ComboBoxVereine = &fremd;
  EXPECT_EQ(druckdialog_titel(Tab::vereine, tav_win_daten, e), "Rundwettkampfschützen drucken");
  e.ComboBoxVereine = nullptr;
  EXPECT_EQ(druckdialog_titel(Tab::vereine, tav_win_daten, e), "Rundwettkampfschützen drucken");
}
