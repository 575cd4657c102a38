#pragma once
// The program's message boxes: modal, a single OK button, German captions.
// Every box of the program goes through here, and so does the seam through
// which the GUI tests answer them without a box on the screen.

#include <QMessageBox>
#include <QString>
#include <string>
#include <vector>

class QWidget;

// Caption "Fehler", error icon.
void fehler_melden(QWidget* eltern, const QString& text);
// Caption "Meldung", information icon.
void hinweis_melden(QWidget* eltern, const QString& text);
// The same boxes with a second line below the text: which file and why, as
// far as the program knows it. An empty detail shows the text alone.
void fehler_melden(QWidget* eltern, const QString& text, const QString& detail);
void hinweis_melden(QWidget* eltern, const QString& text, const QString& detail);
// "<file>: <reason>", the detail of a box about a file.
QString meldung_detail(const QString& datei, const std::string& grund);

// A message box as the program built it.
struct Meldung {
  QString titel;
  QString text;
  QString detail;  // the second line, empty when there is none
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons knoepfe;
};

// Test seam: the next box is not shown but takes this answer at once; answers
// queue up in order.
void meldung_naechste_antwort(QMessageBox::StandardButton antwort);
int meldung_offene_antworten();

// Test seam: with a record set, every box is appended to it and, without a
// queued answer, confirmed with OK instead of being shown (the program's
// boxes have no other button). nullptr shows the boxes again.
void meldungen_aufzeichnen(std::vector<Meldung>* aufzeichnung);

// Caption "Meldung", question icon, buttons "Ja" and "Nein"; true for "Ja".
// Goes through the same seam: a queued answer, or "Nein" while recording.
bool frage_stellen(QWidget* eltern, const QString& text);
