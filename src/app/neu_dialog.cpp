#include "app/neu_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "verlauf/neu_marken.h"

NeuDialog::NeuDialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName("NeuDialog");
  setWindowTitle("Was ist neu?");
  Kopf = new QLabel(this);
  Kopf->setObjectName("Kopf");
  Bericht = new QPlainTextEdit(this);
  Bericht->setObjectName("Bericht");
  Bericht->setReadOnly(true);
  Bericht->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The report lines up its columns.
  Bericht->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Kopf);
  layout->addWidget(Bericht);
  layout->addWidget(knoepfe);
  resize(640, 420);
}

void NeuDialog::zeigen(const NeuMarken& marken) {
  fuellen(marken);
  exec();
}

void NeuDialog::fuellen(const NeuMarken& marken) {
  if (marken.bericht.empty()) {
    Kopf->setText("Seit dem zuvor angezeigten Stand ist nichts neu.");
    Bericht->clear();
  } else {
    Kopf->setText(QString::fromStdString(neu_hinweis(marken)).replace(0, 1, "N") + ":");
    Bericht->setPlainText(QString::fromStdString(marken.bericht));
  }
}
