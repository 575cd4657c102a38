#pragma once
// The program's icon, a shooting target: thin black rings around a black
// centre on white. Drawn here so that window and desktop entry share it.

#include <QIcon>
#include <QImage>

// The target on a transparent square of the given edge in pixels.
QImage zielscheibe_malen(int kante);

// The window icon, drawn in each size when a window first shows it.
QIcon zielscheiben_icon();
