/*
 * Fills a window's controls from the league and writes the resulting selections back. A refresh
 * puts the remembered selections into the drop-down lists, then builds each tab from what those
 * lists show, and stores the values the builder reports in kopfdaten again; the lists therefore
 * have to be filled before the tabs. A change of one control rebuilds just its tab, over lookups
 * made for that call. The controls are pointers that may be null: such a control is skipped, and
 * as a selection it counts as nothing chosen.
 */
#include "views/ansicht.h"

#include <optional>
#include <string>
#include <vector>

#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/tabs.h"
#include "views/verzeichnis.h"

namespace {

// The position of an entry is what auswahl_lesen passes on as vereins_ansicht, so reordering the
// texts changes what a choice stands for.
const char* const filter_eintraege[6] = {
    "alle Ringergebnisse",
    "Ringergebnisse, die als Mannschaftsschütze erzielt wurden",
    "Ringergebnisse, die als Reserveschütze erzielt wurden",
    "Mannschaftsnummern, in denen die Ergebnisse erzielt wurden",
    "Mannschaftsklassen, in denen die Ergebnisse erzielt wurden",
    "Mannschaftsschützen mit Mannschaftswechsel",
};

struct Spalte {
  std::string titel;
  int breite;
};

// The last column first: a list then grows to its full width in one step
// instead of once per column.
void spalten_setzen(Liste* liste, const std::vector<Spalte>& spalten) {
  if (liste == nullptr) return;
  // The test runs before the decrement, so the unsigned index goes 2, 1, 0 for three columns and
  // stops; with no columns the body is not entered.
  for (std::size_t i = spalten.size(); i-- > 0;)
    liste->spalte_setzen(static_cast<int>(i), spalten[i].titel, spalten[i].breite);
}

// A remembered selection of discipline d; none without a discipline.
int gemerkt(const int8_t (&feld)[anzahl_disziplinen], int d) { return d >= 0 ? feld[d] : -1; }

// A missing control reads as -1, the same value vorauswahl_setzen uses for no selection.
int index_von(const Auswahlliste* liste) { return liste != nullptr ? liste->item_index() : -1; }

// The numbers of the controls do not follow the tabs: the line-ups are in ListView5, the
// individual results in ListView3. The result is null when the control is absent.
Liste* liste_von(Bedienelemente& b, Tab tab) {
  switch (tab) {
    case Tab::mannschaftstabellen: return b.ListView1;
    case Tab::mannschaftsergebnisse: return b.ListView2;
    case Tab::mannschaftsaufstellungen: return b.ListView5;
    case Tab::einzelergebnisse: return b.ListView3;
    case Tab::vereine: return b.ListView4;
  }
  return nullptr;
}

// The tab's rows into the list: the individual results (32,000 rows) as rows
// made on call, which a list on screen makes for the few it shows; the other
// tabs' rows as the builder makes them.
TabInhalt zeilen_zeigen(Liste& liste, Tab tab, const Verzeichnis& verzeichnis, const TabAuswahl& auswahl) {
  // The builder sets zeilen through the reference and the list takes it over. Ownership is shared,
  // so the source of the rows can outlive this function.
  if (tab == Tab::einzelergebnisse) {
    std::shared_ptr<const Zeilenabruf> zeilen;
    TabInhalt inhalt = einzelergebnisse_abrufen(verzeichnis, auswahl, zeilen);
    liste.zeilen_abrufen(std::move(zeilen));
    return inhalt;
  }
  return tab_ausgeben(tab, verzeichnis, auswahl,
                      [&liste](TabZeile& zeile) { liste.zeile_anhaengen(zeile.texte, zeile.zeilenmarke); });
}

// Paint lock, all rows replaced, the build's captions set; unlocked at the end.
TabInhalt zeigen(Liste& liste, Tab tab, const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  liste.zeichnen_sperren();
  liste.alle_loeschen();
  // The old rows are already gone here, so a build without rows leaves the list empty instead of
  // showing outdated ones.
  const TabInhalt inhalt = aufbau == Aufbau::mit_zeilen ? zeilen_zeigen(liste, tab, verzeichnis, auswahl)
                                                        : tab_aufbauen(tab, verzeichnis, auswahl, aufbau);
  // Touches only the columns the builder names; no other column is set here.
  for (const TabSpalte& spalte : inhalt.spalten) liste.spalte_setzen(spalte.spalte, spalte.titel, spalte.breite);
  liste.zeichnen_freigeben();
  return inhalt;
}

// An empty wert means there is nothing new to remember, and the stored selection stays. Without a
// discipline there is no slot to write to.
void merken(int8_t (&feld)[anzahl_disziplinen], int d, const std::optional<int8_t>& wert) {
  if (wert && d >= 0) feld[d] = *wert;
}

// tab_anzeigen over lookups the caller keeps: a refresh builds all five tabs
// over one, as it changes no record list.
void tab_anzeigen(Bedienelemente& b, TavWinDaten& daten, const Verzeichnis& verzeichnis, Tab tab, Aufbau aufbau) {
  // Without a list the tab is still built, because the selections and the visibility it reports
  // are used below either way.
  Liste* liste = liste_von(b, tab);
  const TabInhalt inhalt = liste != nullptr ? zeigen(*liste, tab, verzeichnis, auswahl_lesen(b), aufbau)
                                            : tab_aufbauen(tab, verzeichnis, auswahl_lesen(b), aufbau);
  auto& kopf = daten.kopfdaten;
  const int d = aktuelle_disziplin(daten);
  merken(kopf.akt_kampf, d, inhalt.akt_kampf);
  merken(kopf.akt_klasse, d, inhalt.akt_klasse);
  merken(kopf.akt_verein, d, inhalt.akt_verein);
  // An empty optional leaves both controls as they are; only a reported value shows or hides them.
  if (inhalt.mindestanzahl_sichtbar) {
    if (b.StaticText1 != nullptr) b.StaticText1->sichtbar_setzen(*inhalt.mindestanzahl_sichtbar);
    if (b.ComboBoxAnzErg != nullptr) b.ComboBoxAnzErg->sichtbar_setzen(*inhalt.mindestanzahl_sichtbar);
  }
}

}  // namespace

void vorauswahl_setzen(Auswahlliste& liste, int index) {
  // A remembered index may not fit the refilled list: 7 in a list of five entries selects nothing.
  liste.item_index_setzen(index >= 0 && index < liste.anzahl() ? index : -1);
}

// Starting titles and widths. A build may later replace single columns by index, so the order here
// has to match the one the builders use for their rows.
void spalten_einrichten(Bedienelemente& b) {
  spalten_setzen(b.ListView1, {{"Klasse", 100}, {"Mannschaft", 180}, {"Punkte", 71}, {"Ringe", 67},
                               {"Kämpfe", 50}, {"Ringschnitt", 86}});
  spalten_setzen(b.ListView2, {{"Klasse", 80}, {"Heimmannschaft", 160}, {"Ringe", 50}, {"-----", 30},
                               {"Gastmannschaft", 160}, {"Ringe", 90}});
  spalten_setzen(b.ListView5, {{"SNr.", 47}, {"Heimmannschaft", 170}, {"Ringe", 50}, {"-------", 35},
                               {"SNr.", 47}, {"Gastmannschaft", 170}, {"Ringe", 50}});
  spalten_setzen(b.ListView3, {{"", 30}, {"SNr", 50}, {"Name", 130}, {"Verein", 130},
                               {"Jahrgangs-Klasse", 103}, {"Ringe", 40}, {"", 88}});
  std::vector<Spalte> vereine = {{"Sch-Nr.", 50}, {"Name", 130}, {"Jahrgangs-Klasse", 95}};
  // The rounds follow the three fixed columns, so round k is at column index k + 2.
  for (int k = 1; k <= anzahl_kaempfe; ++k)
    vereine.push_back({"E" + std::to_string(k), k == anzahl_kaempfe ? 33 : 30});
  spalten_setzen(b.ListView4, vereine);
}

// Gathers list positions, not round numbers: in ComboBoxKampNrE position 0 is the sorting by
// average and 1 the first round, while in ComboBoxKnrMa position 0 already is the first round.
TabAuswahl auswahl_lesen(const Bedienelemente& b) {
  TabAuswahl auswahl;
  auswahl.ergebnisse_kampf = index_von(b.ComboBoxKampNrM);
  auswahl.aufstellung_kampf = index_von(b.ComboBoxKnrMa);
  auswahl.mannschaftsklasse = index_von(b.ComboBoxMkl);
  auswahl.einzel_kampf = index_von(b.ComboBoxKampNrE);
  auswahl.jahrgangsklasse = index_von(b.ComboBoxJKL);
  auswahl.mindestzahl = index_von(b.ComboBoxAnzErg);
  auswahl.verein = index_von(b.ComboBoxVereine);
  auswahl.vereins_text = b.ComboBoxVereine != nullptr ? b.ComboBoxVereine->text() : std::string();
  auswahl.vereins_ansicht = index_von(b.ComboBoxVrEa);
  return auswahl;
}

// The temporary lookups live until the call is over, which covers the whole build.
void tab_anzeigen(Bedienelemente& b, TavWinDaten& daten, Tab tab, Aufbau aufbau) {
  tab_anzeigen(b, daten, Verzeichnis(daten, aktuelle_disziplin(daten)), tab, aufbau);
}

namespace {

// The full refresh; with `vorn`, only that tab is built with rows (`aufbau`).
void aktualisieren(Bedienelemente& b, TavWinDaten& daten, Aufbau aufbau, std::optional<Tab> vorn) {
  const auto& kopf = daten.kopfdaten;
  const int d = aktuelle_disziplin(daten);
  if (b.Caption != nullptr) {
    const std::string bezeichnung = feld_text(kopf.bezeichnung);
    // A league without a name gets the bare title, with no empty season behind it.
    if (bezeichnung.empty()) {
      b.Caption->text_setzen("Rundenwettkampf-Ergebnisse");
    } else {
      const std::string disziplin = d >= 0 ? feld_text(kopf.disziplin_name[d]) : std::string();
      const std::string saison = d >= 0 ? feld_text(daten.termine.saison[d]) : std::string();
      // The parts are joined in their stored encoding and converted once at the end; converting
      // them earlier as well would do it twice.
      b.Caption->text_setzen(nach_utf8(formatiert("Rundenwettkampf-Ergebnisse %s %s Saison %s", bezeichnung.c_str(),
                                                  disziplin.c_str(), saison.c_str())));
    }
  }
  auswahllisten_fuellen(b, daten);
  kontaktzeile_setzen(b, daten);
  const Verzeichnis verzeichnis(daten, d);
  // With vorn set to the individual results, that tab gets its rows and the others only their
  // captions and selections. With vorn empty, all of them follow aufbau.
  for (const Tab tab : alle_tabs)
    tab_anzeigen(b, daten, verzeichnis, tab, vorn && tab != *vorn ? Aufbau::ohne_zeilen : aufbau);
}

}  // namespace

void ansicht_aktualisieren(Bedienelemente& b, TavWinDaten& daten, Aufbau aufbau) {
  aktualisieren(b, daten, aufbau, std::nullopt);
}

void ansicht_aktualisieren(Bedienelemente& b, TavWinDaten& daten, std::optional<Tab> vorn) {
  aktualisieren(b, daten, Aufbau::mit_zeilen, vorn);
}

// Each list is emptied, refilled and only then given its selection, as vorauswahl_setzen checks
// the index against the number of entries. Without a discipline the remembered selections count as
// -1.
void auswahllisten_fuellen(Bedienelemente& b, const TavWinDaten& daten) {
  const auto& kopf = daten.kopfdaten;
  const int d = aktuelle_disziplin(daten);

  if (b.Disziplin1 != nullptr) {
    b.Disziplin1->leeren();
    for (int i = 0; i < anzahl_disziplinen; ++i) {
      // Unnamed slots are left out, so an entry's position can differ from its slot, which goes
      // along as the last argument. With only slots 0 and 2 named, the second entry carries 2.
      const std::string name = feld_text(kopf.disziplin_name[i]);
      if (!name.empty()) b.Disziplin1->eintrag_anhaengen(nach_utf8(name), i == kopf.akt_disziplin, i);
    }
  }

  const int kampf = gemerkt(kopf.akt_kampf, d);
  for (Auswahlliste* liste : {b.ComboBoxKampNrM, b.ComboBoxKampNrE}) {
    if (liste == nullptr) continue;
    liste->leeren();
    liste->eintrag_anhaengen("nach Ringschnitt sortiert");
    for (int r = 0; r < anzahl_kaempfe; ++r) liste->eintrag_anhaengen(kampf_eintrag(daten.termine, d, r));
    // Shifted by one for the sorting entry on top: a remembered -1 selects that entry, 0 the first
    // round. Without a discipline the shift would pick the top entry too, so -1 is passed
    // outright.
    vorauswahl_setzen(*liste, d >= 0 ? kampf + 1 : -1);
  }

  if (b.ComboBoxJKL != nullptr) {
    b.ComboBoxJKL->leeren();
    b.ComboBoxJKL->eintrag_anhaengen("alle Jahrgangsklassen");
    // The count comes from the file; the name array ends at 68 all the same.
    const int anzahl = std::min<int>(kopf.anz_jahrgangsklassen, anzahl_jahrgangsklassen);
    for (int k = 0; k < anzahl; ++k) b.ComboBoxJKL->eintrag_anhaengen(jahrgangsklasse_text(kopf, k));
    // No shift here, although this list also has an extra entry on top: the stored value is the
    // list position, with 0 for all classes.
    vorauswahl_setzen(*b.ComboBoxJKL, gemerkt(kopf.akt_jahrgangsklasse, d));
  }

  if (b.ComboBoxAnzErg != nullptr) {
    b.ComboBoxAnzErg->leeren();
    for (int n = 1; n <= anzahl_kaempfe; ++n) b.ComboBoxAnzErg->eintrag_anhaengen(std::to_string(n));
    // The entries count from 1, so a stored 3 is position 2, and a stored 0 selects nothing.
    vorauswahl_setzen(*b.ComboBoxAnzErg, d >= 0 ? kopf.anz_ergebnisse[d] - 1 : -1);
  }

  if (b.ComboBoxKnrMa != nullptr) {
    b.ComboBoxKnrMa->leeren();
    for (int r = 0; r < anzahl_kaempfe; ++r) b.ComboBoxKnrMa->eintrag_anhaengen(kampf_eintrag(daten.termine, d, r));
    // This list has no extra entry on top, so the stored round index is the position as it stands.
    vorauswahl_setzen(*b.ComboBoxKnrMa, kampf);
  }

  if (b.ComboBoxMkl != nullptr) {
    b.ComboBoxMkl->leeren();
    std::vector<std::string> klassen;
    // Classes belong to a discipline; with none the list stays empty and the array is not read at
    // a negative index.
    if (d >= 0) {
      klassen.reserve(daten.msch_klassen_liste[d].size());
      for (const auto& klasse : daten.msch_klassen_liste[d])
        klassen.push_back(nach_utf8(" " + feld_text(klasse.klassen_name)));
    }
    b.ComboBoxMkl->eintraege_anhaengen(klassen);
    vorauswahl_setzen(*b.ComboBoxMkl, gemerkt(kopf.akt_klasse, d));
  }

  if (b.ComboBoxVereine != nullptr) {
    b.ComboBoxVereine->leeren();
    std::vector<std::string> vereine;
    vereine.reserve(daten.vereins_liste.size());
    // Every club is offered whatever the discipline; only the selection is kept per discipline.
    for (const auto& verein : daten.vereins_liste) vereine.push_back(vereins_eintrag(verein));
    b.ComboBoxVereine->eintraege_anhaengen(vereine);
    vorauswahl_setzen(*b.ComboBoxVereine, gemerkt(kopf.akt_verein, d));
  }

  if (b.ComboBoxVrEa != nullptr) {
    b.ComboBoxVrEa->leeren();
    for (const char* eintrag : filter_eintraege) b.ComboBoxVrEa->eintrag_anhaengen(eintrag);
    // This choice is not remembered: each refill puts it back to the first entry.
    vorauswahl_setzen(*b.ComboBoxVrEa, 0);
  }
}

void kontaktzeile_setzen(Bedienelemente& b, const TavWinDaten& daten) {
  if (b.StaticText3 == nullptr) return;
  const int d = aktuelle_disziplin(daten);
  // Takes the place of the leader when no discipline is chosen. It is a named variable so that the
  // reference bound below stays valid to the end.
  tav_win_leiter leer{};
  const tav_win_leiter& leiter = d >= 0 ? daten.kopfdaten.wettkampfleiter[d] : leer;
  const std::string name = feld_text(leiter.name);
  const std::string fax = feld_text(leiter.fax);
  const std::string mail = feld_text(leiter.mail);
  // A store without a league names nobody: no lone comma then.
  if (name.empty() && fax.empty() && mail.empty()) {
    b.StaticText3->text_setzen("");
    return;
  }
  // The comma belongs to the name, while fax and mail bring their own labels and are left out when
  // empty: a name N with fax 123 gives " N , Fax: 123".
  std::string zeile = formatiert(" %s , ", name.c_str());
  if (!fax.empty()) zeile += formatiert("Fax: %s", fax.c_str());
  if (!mail.empty()) zeile += formatiert("  Mail: %s", mail.c_str());
  b.StaticText3->text_setzen(nach_utf8(zeile));
}

// The slot is stored before the refresh, because the refresh reads the discipline back through
// aktuelle_disziplin. It has to fit an int8_t.
void disziplin_waehlen(Bedienelemente& b, TavWinDaten& daten, int slot, Aufbau aufbau) {
  daten.kopfdaten.akt_disziplin = static_cast<int8_t>(slot);
  ansicht_aktualisieren(b, daten, aufbau);
}

// Builds rows for the tab vorn alone, or for all tabs when vorn is empty.
void disziplin_waehlen(Bedienelemente& b, TavWinDaten& daten, int slot, std::optional<Tab> vorn) {
  daten.kopfdaten.akt_disziplin = static_cast<int8_t>(slot);
  ansicht_aktualisieren(b, daten, vorn);
}

// The handlers pass no value on: tab_anzeigen reads the controls again through auswahl_lesen. Each
// one rebuilds the single tab its control feeds, and several controls can share a tab, as round
// and class do for the line-ups.
void kampf_nr_m_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::mannschaftsergebnisse); }
void knr_ma_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::mannschaftsaufstellungen); }
void mkl_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::mannschaftsaufstellungen); }
void kampf_nr_e_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::einzelergebnisse); }
void jkl_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::einzelergebnisse); }
void anz_erg_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::einzelergebnisse); }
void vereine_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::vereine); }
void vr_ea_geaendert(Bedienelemente& b, TavWinDaten& daten) { tab_anzeigen(b, daten, Tab::vereine); }
