#pragma once
// The frame of the result views: the full refresh, the selection lists, the
// contact line, the discipline switch and one function per change handler.
// It reads the selections from the controls, lets the tab builders build from
// the league it is given, shows what they return and stores the selections
// they remember in that league's header block. The desktop program, `rwk show`
// and `rwk print` pass the program's store.

#include <optional>

#include "bedienung/bedienelemente.h"
#include "data/tav_win_daten.h"
#include "views/tab.h"
#include "views/tab_inhalt.h"

// The columns of the five lists as the window lays them out (captions and
// widths); run once when the lists are created, before the first refresh.
void spalten_einrichten(Bedienelemente& b);

// The full refresh: caption, "Disziplin" menu and selection lists, contact
// line, then the five tabs in tab order. Without rows the lists are left
// empty and everything else happens as with them.
void ansicht_aktualisieren(Bedienelemente& b, TavWinDaten& daten, Aufbau aufbau = Aufbau::mit_zeilen);

// The full refresh of a window that shows one tab at a time: only the tab in
// front gets its rows, the other lists are left empty and everything else
// happens as in the full refresh. The window builds each of them with
// tab_anzeigen when it comes in front. Without a tab in front, all get rows.
void ansicht_aktualisieren(Bedienelemente& b, TavWinDaten& daten, std::optional<Tab> vorn);

void auswahllisten_fuellen(Bedienelemente& b, const TavWinDaten& daten);
void kontaktzeile_setzen(Bedienelemente& b, const TavWinDaten& daten);

// The selections of the controls as the tab builders read them.
TabAuswahl auswahl_lesen(const Bedienelemente& b);

// Rebuilds one tab: builds it from the controls' selections, shows it in its
// list (empty when built without rows) and stores what it remembers in the
// header block.
void tab_anzeigen(Bedienelemente& b, TavWinDaten& daten, Tab tab, Aufbau aufbau = Aufbau::mit_zeilen);

// A "Disziplin" menu item was chosen (DiszClick): show the discipline of the
// slot the item carries and refresh everything.
void disziplin_waehlen(Bedienelemente& b, TavWinDaten& daten, int slot, Aufbau aufbau = Aufbau::mit_zeilen);
void disziplin_waehlen(Bedienelemente& b, TavWinDaten& daten, int slot, std::optional<Tab> vorn);

// The change handlers of the eight selection lists; each rebuilds its tab.
void kampf_nr_m_geaendert(Bedienelemente& b, TavWinDaten& daten);  // ComboBoxKampNrMChange
void knr_ma_geaendert(Bedienelemente& b, TavWinDaten& daten);      // ComboBoxKnrMaChange
void mkl_geaendert(Bedienelemente& b, TavWinDaten& daten);         // ComboBoxMklChange
void kampf_nr_e_geaendert(Bedienelemente& b, TavWinDaten& daten);  // ComboBoxKampNrEChange
void jkl_geaendert(Bedienelemente& b, TavWinDaten& daten);         // ComboBoxJKLChange
void anz_erg_geaendert(Bedienelemente& b, TavWinDaten& daten);     // ComboBoxAnzErgChange
void vereine_geaendert(Bedienelemente& b, TavWinDaten& daten);     // ComboBoxVereineChange
void vr_ea_geaendert(Bedienelemente& b, TavWinDaten& daten);       // ComboBoxVrEaChange

// Selects an entry of a selection list; an index outside the list selects
// nothing. Runs no change handler.
void vorauswahl_setzen(Auswahlliste& liste, int index);
