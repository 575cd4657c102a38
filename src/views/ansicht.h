#pragma once
// The frame of the result views: the full refresh, the selection lists, the
// contact line, the discipline switch and one function per change handler.
// Everything derives from the global store for the discipline shown; the
// desktop program, `rwk show` and `rwk print` call these same functions.

#include "bedienung/bedienelemente.h"

// The columns of the five lists as the window lays them out (captions and
// widths); run once when the lists are created, before the first refresh.
void spalten_einrichten(Bedienelemente& b);

// The full refresh: caption, "Disziplin" menu and selection lists, contact
// line, then the five tabs in tab order.
void ansicht_aktualisieren(Bedienelemente& b);

void auswahllisten_fuellen(Bedienelemente& b);
void kontaktzeile_setzen(Bedienelemente& b);

// A "Disziplin" menu item was chosen (DiszClick): show the discipline of the
// slot the item carries and refresh everything.
void disziplin_waehlen(Bedienelemente& b, int slot);

// The change handlers of the eight selection lists; each rebuilds its tab.
void kampf_nr_m_geaendert(Bedienelemente& b);  // ComboBoxKampNrMChange
void knr_ma_geaendert(Bedienelemente& b);      // ComboBoxKnrMaChange
void mkl_geaendert(Bedienelemente& b);         // ComboBoxMklChange
void kampf_nr_e_geaendert(Bedienelemente& b);  // ComboBoxKampNrEChange
void jkl_geaendert(Bedienelemente& b);         // ComboBoxJKLChange
void anz_erg_geaendert(Bedienelemente& b);     // ComboBoxAnzErgChange
void vereine_geaendert(Bedienelemente& b);     // ComboBoxVereineChange
void vr_ea_geaendert(Bedienelemente& b);       // ComboBoxVrEaChange

// Selects an entry of a selection list; an index outside the list selects
// nothing. Runs no change handler.
void vorauswahl_setzen(Auswahlliste& liste, int index);
