#pragma once
// The window fonts by their design names, with installed stand-ins where a
// font is missing on this system. Sizes are in pixels, as the layout gives them.

#include <QFont>
#include <QString>
#include <QStringList>

// "MS Sans Serif" 11 px: the font of every window and dialog.
QFont schrift_fenster();
// "Gungsuh" 11 px: the competition leader's contact line.
QFont schrift_kontaktzeile();
// "MS Serif" 19 px bold: the tagline of the info dialog.
QFont schrift_tagline();

// The first installed family of the list, or the last one (left to the font
// matcher) when none is installed.
QString erste_vorhandene_familie(const QStringList& familien);
