#pragma once
// The program's message boxes: modal, a single OK button, German captions.
// Every box of the program goes through here.

#include <QString>

class QWidget;

// Caption "Fehler", error icon.
void fehler_melden(QWidget* eltern, const QString& text);
// Caption "Meldung", information icon.
void hinweis_melden(QWidget* eltern, const QString& text);
