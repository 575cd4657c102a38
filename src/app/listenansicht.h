#pragma once
// The result lists of the main window (ListView1 to ListView5): report-style,
// read-only lists whose rows the views fill through the `Liste` interface.
// A list keeps its rows as the builders made them (UTF-8) and makes Qt
// strings only for the cells the view asks for, those on screen: the
// individual results have 32,000 rows of 7 cells. Rows on call it makes one
// at a time, as the view asks for them.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <memory>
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
  // An empty list keeps the source; one with rows adds its rows as made.
  void zeilen_abrufen(std::shared_ptr<const Zeilenabruf> abruf);

  int zeilenmarke(int zeile) const;

  // Decides whether a row shows something new since the data shown before:
  // its cells and its zeilenmarke. A new row carries a "●" before its first
  // cell and the tooltip; its colours stay those of its mark.
  using NeuPruefer = std::function<bool(const std::vector<std::string>& zellen, int zeilenmarke)>;
  void neu_pruefer_setzen(NeuPruefer pruefer);
  // Asks the checker again for every row, after the marks changed. Without
  // marks for rows (`zeilenmarken` false) it asks for none, now or for rows
  // added later, and no row is new: rows on call are then made only when shown.
  void neu_pruefen(const QString& hinweis, bool zeilenmarken = true);
  bool zeile_neu(int zeile) const { return neu_[static_cast<std::size_t>(zeile)]; }
  // Whether any row carries the mark.
  bool hat_neue() const { return neue_ > 0; }
  // The row's cells as the builder gave them.
  std::vector<std::string> zellen(int zeile) const;

 private:
  void zellen_lesen(std::size_t zeile, std::vector<std::string>& aus) const;
  bool neu_fuer(const std::vector<std::string>& zellen, int zeilenmarke) const;
  // The row on call, made once for the many cells and roles the view asks of it.
  void abruf_zeile(std::size_t zeile) const;
  // Asks the checker for every row, when there are marks for rows.
  void alle_neu_bestimmen();
  // The source's rows into the buffer, before rows are added after them.
  void abruf_aufloesen();

  Zeilenmalerei malerei_;
  QStringList spalten_;
  ZeilenPuffer zeilen_;
  std::vector<int> marken_;
  std::shared_ptr<const Zeilenabruf> abruf_;  // the rows when set; the buffer is then empty
  mutable std::size_t abruf_gemacht_ = SIZE_MAX;
  mutable std::vector<std::string> abruf_texte_;
  mutable int abruf_marke_ = 0;
  std::vector<bool> neu_;  // one per row
  std::size_t neue_ = 0;   // rows of neu_ that are true
  NeuPruefer neu_pruefer_;
  bool zeilenmarken_ = true;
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
  void zeilen_abrufen(std::shared_ptr<const Zeilenabruf> abruf) override;
  void spalte_setzen(int spalte, const std::string& titel, int breite) override;

  ListenModell* modell() const { return modell_; }
  // One line of help the list shows while it has no rows; empty for none.
  void leerhinweis_setzen(const QString& text);
  const QString& leerhinweis() const { return leerhinweis_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  // The model is attached when the list is first shown: the table and its two
  // heads connect some 45 signals to it, which the lists on the tabs behind
  // the one in front need not pay at start. Until then model() is null.
  void modell_anbinden();
  void spaltenbreite(int spalte, int breite);
  // The first column widens by the mark's width while a row is marked, so
  // that the mark never pushes its number out of sight.
  void markenbreite_anpassen();

  ListenModell* modell_;
  std::vector<int> breiten_;  // column widths set before the model was attached; -1 unset
  int erste_breite_ = -1;     // the first column's width as the tab set it
  bool mit_marken_ = false;
  QString leerhinweis_;
};
