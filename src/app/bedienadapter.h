#pragma once
// Qt widgets behind the small interfaces the views fill: the selection lists,
// the "Disziplin" menu, the window caption and the static texts.

#include <QComboBox>
#include <QLabel>
#include <functional>

#include "bedienung/bedienelemente.h"

class QAction;
class QMenu;

// A drop-down list without free typing. Filling and selecting from the program
// never emits a change; only the user's choice does (currentIndexChanged).
class Auswahlfeld : public QComboBox, public Auswahlliste {
  Q_OBJECT
 public:
  // `zeilen`: entries shown at once when dropped down.
  Auswahlfeld(const QString& name, int zeilen, QWidget* eltern);

  void leeren() override;
  void eintrag_anhaengen(const std::string& text) override;
  // One insertion for the list, where one per entry costs the start of a
  // league with a thousand clubs a millisecond.
  void eintraege_anhaengen(const std::vector<std::string>& texte) override;
  int anzahl() const override;
  int item_index() const override;
  void item_index_setzen(int index) override;
  std::string text() const override;
  void sichtbar_setzen(bool sichtbar) override;

  // The dropped-down list gets its entry height when it first opens: Qt
  // makes that list only then, and the eight lists of the window made at
  // start would cost it a fifth of its own work.
  void showPopup() override;

 private:
  bool eintragshoehe_gesetzt_ = false;
};

// The sub-items of the "Disziplin" menu. Each carries its discipline slot in
// QAction::data(). Removed items are deleted later, from the event loop, so a
// refresh that runs inside an item's own click leaves that item intact until
// the click has been handled.
class DisziplinmenueQt : public Disziplinmenue {
 public:
  DisziplinmenueQt(QMenu* menue, std::function<void(QAction*)> klick);

  void leeren() override;
  void eintrag_anhaengen(const std::string& titel, bool markiert, int slot) override;

 private:
  QMenu* menue_;
  std::function<void(QAction*)> klick_;
};

// The window caption.
class Fenstertitel : public Textanzeige {
 public:
  explicit Fenstertitel(QWidget* fenster) : fenster_(fenster) {}
  void text_setzen(const std::string& text) override;
  void sichtbar_setzen(bool) override {}

 private:
  QWidget* fenster_;
};

// A static text of the window.
class Textfeld : public QLabel, public Textanzeige {
  Q_OBJECT
 public:
  Textfeld(const QString& name, QWidget* eltern);
  void text_setzen(const std::string& text) override;
  void sichtbar_setzen(bool sichtbar) override;
};
