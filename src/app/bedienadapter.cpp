/*
 * Adapts Qt widgets to the interfaces through which the views fill lists, menu, caption and static
 * texts. Text comes in as UTF-8 std::string and is converted here. Changes made by the program to
 * a list run under a QSignalBlocker, so handlers of currentIndexChanged hear only the user.
 * Characters that Qt would read as markup or placeholders are escaped or switched off.
 */
#include "app/bedienadapter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {
// The entries of a dropped-down list are 13 pixels high, as the lists were
// laid out, so that each list shows its number of rows at once.
class Eintragshoehe : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The width still comes from the base class, so long entries are measured as usual.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
  }
};
}  // namespace

Auswahlfeld::Auswahlfeld(const QString& name, int zeilen, QWidget* eltern) : QComboBox(eltern) {
  setObjectName(name);
  setEditable(false);
  setMaxVisibleItems(zeilen);
  setFixedHeight(21);
  setFocusPolicy(Qt::StrongFocus);
}

void Auswahlfeld::showPopup() {
  // Has to happen before the base class opens the list and measures its rows; the flag keeps later
  // openings from adding another delegate.
  if (!eintragshoehe_gesetzt_) {
    setItemDelegate(new Eintragshoehe(this));
    eintragshoehe_gesetzt_ = true;
  }
  QComboBox::showPopup();
}

void Auswahlfeld::leeren() {
  const QSignalBlocker still(this);
  clear();
}

void Auswahlfeld::eintrag_anhaengen(const std::string& text) {
  const QSignalBlocker still(this);
  // A list that had no selection keeps none; Qt would select the first entry.
  const int vorher = currentIndex();
  addItem(QString::fromStdString(text));
  if (vorher < 0) setCurrentIndex(-1);
}

void Auswahlfeld::eintraege_anhaengen(const std::vector<std::string>& texte) {
  if (texte.empty()) return;
  const QSignalBlocker still(this);
  // Read before the insertion, because adding to an empty list makes Qt select entry 0. With -1
  // before, the selection goes back to -1; an existing selection stays as it is.
  const int vorher = currentIndex();
  QStringList eintraege;
  eintraege.reserve(static_cast<qsizetype>(texte.size()));
  for (const std::string& text : texte) eintraege.append(QString::fromStdString(text));
  addItems(eintraege);
  if (vorher < 0) setCurrentIndex(-1);
}

int Auswahlfeld::anzahl() const { return count(); }

int Auswahlfeld::item_index() const { return currentIndex(); }

void Auswahlfeld::item_index_setzen(int index) {
  const QSignalBlocker still(this);
  // Whatever lies outside the list clears the selection: with 3 entries, 0 to 2 select and 3 or -1
  // give none.
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

std::string Auswahlfeld::text() const {
  return currentIndex() < 0 ? std::string() : currentText().toStdString();
}

void Auswahlfeld::sichtbar_setzen(bool sichtbar) { setVisible(sichtbar); }

DisziplinmenueQt::DisziplinmenueQt(QMenu* menue, std::function<void(QAction*)> klick)
    : menue_(menue), klick_(std::move(klick)) {}

void DisziplinmenueQt::leeren() {
  const QList<QAction*> alte = menue_->actions();
  for (QAction* a : alte) {
    // Removing an action from the menu does not delete it, so it needs the deleteLater as well.
    menue_->removeAction(a);
    a->deleteLater();
  }
}

void DisziplinmenueQt::eintrag_anhaengen(const std::string& titel, bool markiert, int slot) {
  QString text = QString::fromStdString(titel);
  text.replace('&', "&&");  // an ampersand in a name is no accelerator
  QAction* a = menue_->addAction(text);
  a->setCheckable(true);
  a->setChecked(markiert);
  a->setData(slot);
  // The handler is copied into the connection, so a click does not reach back into this adapter
  // object.
  QObject::connect(a, &QAction::triggered, menue_, [klick = klick_, a] { klick(a); });
}

void Fenstertitel::text_setzen(const std::string& text) {
  QString titel = QString::fromStdString(text);
  titel.replace("[*]", "[*][*]");  // Qt's placeholder for the modified mark
  fenster_->setWindowTitle(titel);
}

Textfeld::Textfeld(const QString& name, QWidget* eltern) : QLabel(eltern) {
  setObjectName(name);
  // Without this, QLabel could take a text containing tags for rich text.
  setTextFormat(Qt::PlainText);
}

void Textfeld::text_setzen(const std::string& text) { setText(QString::fromStdString(text)); }

void Textfeld::sichtbar_setzen(bool sichtbar) { setVisible(sichtbar); }
