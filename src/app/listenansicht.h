#pragma once
// The result lists of the main window (ListView1 to ListView5): report-style,
// read-only lists whose rows the views fill through the `Liste` interface.
// A list keeps its rows as the builders made them (UTF-8) and makes Qt
// strings only for the cells the view asks for, those on screen: the
// individual results have 32,000 rows of 7 cells.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "app/zeilen_puffer.h"
#include "bedienung/bedienelemente.h"

// How a list paints its rows (the colours come from views/zeilenmarke.h):
// rows are shaded alternately by their index; what a marked row does differs.
enum class Zeilenmalerei {
  Trennzeilen,   // ListView1 to ListView4: a marked row keeps the plain background
  Begegnungen,   // ListView5: a marked row is bold and shaded like the others
};

class ListenModell : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ListenModell(Zeilenmalerei malerei, QObject* eltern = nullptr);

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

  void spalte_setzen(int spalte, const QString& titel);
  // Changes between these two calls reach the view as one reset.
  void sperren();
  void freigeben();
  void alle_loeschen();
  void zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke);

  int zeilenmarke(int zeile) const { return marken_[static_cast<std::size_t>(zeile)]; }

  // Decides whether a row shows something new since the data shown before:
  // its cells and its zeilenmarke. A new row carries a "●" before its first
  // cell and the tooltip; its colours stay those of its mark.
  using NeuPruefer = std::function<bool(const std::vector<std::string>& zellen, int zeilenmarke)>;
  void neu_pruefer_setzen(NeuPruefer pruefer);
  // Asks the checker again for every row, after the marks changed.
  void neu_pruefen(const QString& hinweis);
  bool zeile_neu(int zeile) const { return neu_[static_cast<std::size_t>(zeile)]; }
  // The row's cells as the builder gave them.
  std::vector<std::string> zellen(int zeile) const;

 private:
  void zellen_lesen(std::size_t zeile, std::vector<std::string>& aus) const;
  bool neu_fuer(const std::vector<std::string>& zellen, int zeilenmarke) const;

  Zeilenmalerei malerei_;
  QStringList spalten_;
  ZeilenPuffer zeilen_;
  std::vector<int> marken_;
  std::vector<bool> neu_;
  NeuPruefer neu_pruefer_;
  QString neu_hinweis_;
  int sperrtiefe_ = 0;
};

class Listenansicht : public QTableView, public Liste {
  Q_OBJECT
 public:
  Listenansicht(const QString& name, Zeilenmalerei malerei, bool gitterlinien, QWidget* eltern);

  void zeichnen_sperren() override;
  void zeichnen_freigeben() override;
  void alle_loeschen() override;
  void zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke) override;
  void spalte_setzen(int spalte, const std::string& titel, int breite) override;

  ListenModell* modell() const { return modell_; }

 private:
  ListenModell* modell_;
};
