#pragma once
// The desktop program's own preferences: where the user last opened, saved,
// exported and printed, and where the window stood. They live where the
// desktop keeps such things (QSettings, ~/.config/rwk-ergebnisse/), never in
// the state file, which holds the league and its settings only.

#include <QByteArray>
#include <QString>

// The file dialogs that remember their folder.
enum class Ordnerart { oeffnen, speichern, exportieren, drucken };

// The folder last used for that kind, or `vorgabe` when none is known or it is gone.
QString letzter_ordner(Ordnerart art, const QString& vorgabe);
// Remembers the folder of a chosen file (or the folder itself).
void ordner_merken(Ordnerart art, const QString& datei_oder_ordner);

// Whether the program looks for new results at the download address by itself.
bool beobachten();
void beobachten_merken(bool an);

// The main window's size and place as QWidget::saveGeometry gave them; empty when none was kept.
// The web space "Veröffentlichen..." sent to last; an address without a password.
QString veroeffentlichungsziel();
void veroeffentlichungsziel_merken(const QString& ziel);

QByteArray fensterlage();
void fensterlage_merken(const QByteArray& lage);
