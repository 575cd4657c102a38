/*
 * Builds every box as a real QMessageBox, then decides whether it reaches the screen. A box is
 * first appended to the record if one is set, then answered from the queue; failing that,
 * recording settles it silently, and only otherwise does it run modally. Queue and record are
 * shared by all boxes of the process.
 */
#include "app/meldung.h"

#include <QAbstractButton>
#include <QDir>
#include <deque>

namespace {

std::deque<QMessageBox::StandardButton> antworten;
// Not owned: the caller's vector must live until another record or nullptr is set.
std::vector<Meldung>* aufzeichnung = nullptr;

void melden(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& text,
            const QString& detail = {}) {
  QMessageBox box(icon, titel, text, QMessageBox::Ok, eltern);
  box.setObjectName("Meldung");
  if (!detail.isEmpty()) box.setInformativeText(detail);
  if (aufzeichnung != nullptr) aufzeichnung->push_back({titel, text, detail, icon, box.standardButtons()});
  if (!antworten.empty()) {
    // The answer's value is ignored, but a plain OK box still uses one up: a Yes queued for a
    // question is lost if an error box comes first.
    antworten.pop_front();
    return;
  }
  if (aufzeichnung != nullptr) return;
  box.exec();
}

}  // namespace

void fehler_melden(QWidget* eltern, const QString& text) {
  melden(eltern, QMessageBox::Critical, "Fehler", text);
}

void hinweis_melden(QWidget* eltern, const QString& text) {
  melden(eltern, QMessageBox::Information, "Meldung", text);
}

void fehler_melden(QWidget* eltern, const QString& text, const QString& detail) {
  melden(eltern, QMessageBox::Critical, "Fehler", text, detail);
}

void hinweis_melden(QWidget* eltern, const QString& text, const QString& detail) {
  melden(eltern, QMessageBox::Information, "Meldung", text, detail);
}

QString meldung_detail(const QString& datei, const std::string& grund) {
  const QString name = QDir::toNativeSeparators(datei);
  // An empty reason leaves just the path, without a dangling colon.
  return grund.empty() ? name : name + ": " + QString::fromStdString(grund);
}

void meldung_naechste_antwort(QMessageBox::StandardButton antwort) { antworten.push_back(antwort); }

int meldung_offene_antworten() { return static_cast<int>(antworten.size()); }

void meldungen_aufzeichnen(std::vector<Meldung>* neu) { aufzeichnung = neu; }

bool frage_stellen(QWidget* eltern, const QString& text) {
  QMessageBox box(QMessageBox::Question, "Meldung", text, QMessageBox::Yes | QMessageBox::No, eltern);
  box.setObjectName("Meldung");
  box.button(QMessageBox::Yes)->setText("Ja");
  box.button(QMessageBox::No)->setText("Nein");
  box.setDefaultButton(QMessageBox::Yes);
  if (aufzeichnung != nullptr) aufzeichnung->push_back({"Meldung", text, {}, QMessageBox::Question, box.standardButtons()});
  if (!antworten.empty()) {
    const QMessageBox::StandardButton antwort = antworten.front();
    antworten.pop_front();
    // Anything but Yes counts as no, a queued Ok included.
    return antwort == QMessageBox::Yes;
  }
  if (aufzeichnung != nullptr) return false;
  return box.exec() == QMessageBox::Yes;
}
