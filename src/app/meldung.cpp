#include "app/meldung.h"

#include <QMessageBox>

namespace {
void melden(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& text) {
  QMessageBox box(icon, titel, text, QMessageBox::Ok, eltern);
  box.setObjectName("Meldung");
  box.exec();
}
}  // namespace

void fehler_melden(QWidget* eltern, const QString& text) {
  melden(eltern, QMessageBox::Critical, "Fehler", text);
}

void hinweis_melden(QWidget* eltern, const QString& text) {
  melden(eltern, QMessageBox::Information, "Meldung", text);
}
