#pragma once
// "Was ist neu?": what the last load brought, per discipline and round,
// grouped by kind, with a filter; a double-click goes to the entry's row.

#include <QDialog>
#include <functional>
#include <vector>

#include "vergleich/neu_gliederung.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
struct NeuMarken;

class NeuDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NeuDialog(QWidget* eltern);
  // Fills the dialog and shows it modally. `vergleich` is the comparison of
  // this run's last load, nullptr after a restart (then the marks' report is
  // shown); `leer_grund` says why a comparison found nothing.
  void zeigen(const NeuMarken& marken, const LigaVergleich* vergleich, const QString& leer_grund);
  void fuellen(const NeuMarken& marken, const LigaVergleich* vergleich, const QString& leer_grund);
  // Where a double-click on an entry goes: its discipline slot and row.
  void ziel_setzen(std::function<void(int slot, const NeuZiel& ziel)> gehen) { gehen_ = std::move(gehen); }
  // Shows only entries containing the text (any case); groups keep their counts.
  void filtern(const QString& text);

 private:
  void eintrag_gewaehlt(QTreeWidgetItem* eintrag);

  QLabel* Kopf = nullptr;
  QLineEdit* Filter = nullptr;
  QTreeWidget* Liste = nullptr;
  std::vector<NeuZiel> ziele_;  // by the entries' index in their data
  std::vector<int> slots_;
  std::function<void(int, const NeuZiel&)> gehen_;
};
