/*
 * Feeds a Qt table from one of two stores: a buffer of rows added one by one, or a source that is
 * asked for a row when it is needed. The view passes the calls of the list interface on to its
 * model, which keeps a flag for each row telling whether it is new. The number of flagged rows
 * decides whether the first column needs room for the mark. Changes made between locking and
 * releasing reach the view as one reset. The model exists from the start but is attached to the
 * view at its first showing; column widths set earlier wait in the view.
 */
#include "app/listenansicht.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>

#include "views/zeilenmarke.h"

ListenModell::ListenModell(Zeilenmalerei malerei, QObject* eltern)
    : QAbstractTableModel(eltern), malerei_(malerei) {}

// The table is flat, so a valid parent has no rows. marken_ holds one entry per buffered row and
// so serves as the count.
int ListenModell::rowCount(const QModelIndex& eltern) const {
  if (eltern.isValid()) return 0;
  return static_cast<int>(abruf_ ? abruf_->anzahl() : marken_.size());
}

// The row must exist; there is no range check here.
int ListenModell::zeilenmarke(int zeile) const {
  if (!abruf_) return marken_[static_cast<std::size_t>(zeile)];
  abruf_zeile(static_cast<std::size_t>(zeile));
  return abruf_marke_;
}

// Keeps the last row fetched. Painting seven cells of row 12 asks the source once and finds the
// other six here. SIZE_MAX means that nothing is held, and whoever changes abruf_ must set it
// again, or a row of the old source would be shown.
void ListenModell::abruf_zeile(std::size_t zeile) const {
  if (abruf_gemacht_ == zeile) return;
  abruf_->zeile(zeile, abruf_texte_, abruf_marke_);
  abruf_gemacht_ = zeile;
}

int ListenModell::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : static_cast<int>(spalten_.size());
}

QVariant ListenModell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto zeile = static_cast<std::size_t>(index.row());
  if (rolle == Qt::DisplayRole) {
    const auto spalte = static_cast<std::size_t>(index.column());
    if (abruf_) abruf_zeile(zeile);
    // A row from the source may have fewer texts than the table has columns: with three texts,
    // columns 3 and 4 come out blank.
    const std::string_view zelle_utf8 = !abruf_                        ? zeilen_.zelle(zeile, spalte)
                                        : spalte < abruf_texte_.size() ? std::string_view(abruf_texte_[spalte])
                                                                       : std::string_view();
    const QString text = QString::fromUtf8(zelle_utf8.data(), static_cast<qsizetype>(zelle_utf8.size()));
    // The mark is added only for display; zellen() still returns the text without it, which the
    // checker and the course look-up receive.
    return neu_[zeile] && index.column() == 0 ? QStringLiteral("● ") + text : text;
  }
  if (rolle == Qt::ToolTipRole) return neu_[zeile] ? QVariant(neu_hinweis_) : QVariant();
  // Roles without an answer leave here, before a row on call would be fetched for its mark.
  if (rolle != Qt::BackgroundRole && rolle != Qt::FontRole) return {};

  const ZeilenStil stil = malerei_ == Zeilenmalerei::Begegnungen
                              ? zeilen_stil_aufstellungen(index.row(), zeilenmarke(index.row()))
                              : zeilen_stil_ergebnisliste(index.row(), zeilenmarke(index.row()));
  if (rolle == Qt::BackgroundRole) {
    if (!stil.eigener_hintergrund) return {};  // the list's own background
    return QColor(stil.rot, stil.gruen, stil.blau);
  }
  if (!stil.fett) return {};
  // Only the weight is set; Qt's item delegate takes the rest from the view's font.
  QFont fett;
  fett.setBold(true);
  return fett;
}

// Replaces the whole content of the caller's vector, so one vector can serve for many rows.
void ListenModell::zellen_lesen(std::size_t zeile, std::vector<std::string>& aus) const {
  if (abruf_) {
    abruf_zeile(zeile);
    aus = abruf_texte_;
    return;
  }
  aus.resize(zeilen_.zellen_anzahl(zeile));
  for (std::size_t k = 0; k < aus.size(); ++k) aus[k] = zeilen_.zelle(zeile, k);
}

QVariant ListenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 &&
      abschnitt < spalten_.size())
    return spalten_[abschnitt];
  return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

// Setting a column beyond the end creates those in between with blank titles: with two columns
// present, setting column 4 announces and inserts 2 to 4.
void ListenModell::spalte_setzen(int spalte, const QString& titel) {
  if (spalte < 0) return;
  if (spalte >= spalten_.size()) {
    beginInsertColumns({}, static_cast<int>(spalten_.size()), spalte);
    while (spalten_.size() <= spalte) spalten_.append(QString());
    spalten_[spalte] = titel;
    endInsertColumns();
  } else {
    spalten_[spalte] = titel;
    emit headerDataChanged(Qt::Horizontal, spalte, spalte);
  }
}

// Calls may nest: only the outermost pair begins and ends the reset. While the depth is above
// zero, the methods that add or clear rows send no signals of their own.
void ListenModell::sperren() {
  if (sperrtiefe_++ == 0) beginResetModel();
}

void ListenModell::freigeben() {
  // A release without a lock is ignored; otherwise the depth would turn negative and later pairs
  // would no longer match.
  if (sperrtiefe_ == 0) return;
  if (--sperrtiefe_ == 0) endResetModel();
}

// Rows, marks and flags go together, since they share one index. Columns, checker and lock depth
// stay.
void ListenModell::alle_loeschen() {
  if (sperrtiefe_ == 0) beginResetModel();
  zeilen_.leeren();
  marken_.clear();
  neu_.clear();
  neue_ = 0;
  abruf_.reset();
  abruf_gemacht_ = SIZE_MAX;
  if (sperrtiefe_ == 0) endResetModel();
}

void ListenModell::zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke) {
  // Rows on call must move into the buffer first, because a list reads from one store only. The
  // row count is the same before and after.
  abruf_aufloesen();
  const int zeile = rowCount();
  if (sperrtiefe_ == 0) beginInsertRows({}, zeile, zeile);
  const bool neu = neu_fuer(texte, zeilenmarke);
  zeilen_.anhaengen(texte);
  neu_.push_back(neu);
  neue_ += neu ? 1 : 0;
  marken_.push_back(zeilenmarke);
  if (sperrtiefe_ == 0) endInsertRows();
}

void ListenModell::zeilen_abrufen(std::shared_ptr<const Zeilenabruf> abruf) {
  if (!abruf || abruf->anzahl() == 0) return;
  // A list with rows cannot keep the source: with two rows present and three on call, all five end
  // up in the buffer.
  if (rowCount() > 0) {
    std::vector<std::string> texte;
    int marke = 0;
    for (std::size_t z = 0; z < abruf->anzahl(); ++z) {
      abruf->zeile(z, texte, marke);
      zeile_anhaengen(texte, marke);
    }
    return;
  }
  const int anzahl = static_cast<int>(abruf->anzahl());
  if (sperrtiefe_ == 0) beginInsertRows({}, 0, anzahl - 1);
  abruf_ = std::move(abruf);
  abruf_gemacht_ = SIZE_MAX;
  // The flags need their full length first, since alle_neu_bestimmen goes by the size of neu_. The
  // early return above also keeps the last row index, anzahl - 1, from being negative.
  neu_.assign(static_cast<std::size_t>(anzahl), false);
  alle_neu_bestimmen();
  if (sperrtiefe_ == 0) endInsertRows();
}

void ListenModell::abruf_aufloesen() {
  if (!abruf_) return;
  // The move leaves abruf_ null, so the row count now follows marken_. The flags stay as they are,
  // one per row already, and no signal is needed because the view sees the same rows.
  const std::shared_ptr<const Zeilenabruf> abruf = std::move(abruf_);
  abruf_gemacht_ = SIZE_MAX;
  std::vector<std::string> texte;
  int marke = 0;
  for (std::size_t z = 0; z < abruf->anzahl(); ++z) {
    abruf->zeile(z, texte, marke);
    zeilen_.anhaengen(texte);
    marken_.push_back(marke);
  }
}

// Rows already present keep their flags until neu_pruefen is called.
void ListenModell::neu_pruefer_setzen(NeuPruefer pruefer) { neu_pruefer_ = std::move(pruefer); }

bool ListenModell::neu_fuer(const std::vector<std::string>& zellen, int zeilenmarke) const {
  return zeilenmarken_ && neu_pruefer_ && neu_pruefer_(zellen, zeilenmarke);
}

// Recounts neue_ from zero along with the flags. With a source set, this fetches each of its rows
// once, which the early return avoids when there are no marks for rows.
void ListenModell::alle_neu_bestimmen() {
  neue_ = 0;
  if (!zeilenmarken_ || !neu_pruefer_) {
    neu_.assign(neu_.size(), false);
    return;
  }
  std::vector<std::string> zellen;  // one buffer for every row
  for (std::size_t z = 0; z < neu_.size(); ++z) {
    zellen_lesen(z, zellen);
    neu_[z] = neu_pruefer_(zellen, zeilenmarke(static_cast<int>(z)));
    neue_ += neu_[z] ? 1 : 0;
  }
}

void ListenModell::neu_pruefen(const QString& hinweis, bool zeilenmarken) {
  neu_hinweis_ = hinweis;
  zeilenmarken_ = zeilenmarken;
  alle_neu_bestimmen();
  // An empty list has no valid index to report. The signal also lets the view adapt its first
  // column.
  if (!neu_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::vector<std::string> ListenModell::zellen(int zeile) const {
  std::vector<std::string> ergebnis;
  if (zeile >= 0 && zeile < rowCount()) zellen_lesen(static_cast<std::size_t>(zeile), ergebnis);
  return ergebnis;
}

namespace {
// Column heads of a fixed height. The table asks for their size hint at every
// change of a column, and Qt's measures every caption for it; of that hint
// the table uses only the height, which is fixed here.
class Spaltenkopf : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;
  // The constructor of the view fixes the height, which sets minimumHeight too.
  QSize sizeHint() const override { return {length(), minimumHeight()}; }
};
}  // namespace

// The model is created here but not yet set on the view; its signals are connected directly, so
// they arrive before that as well.
Listenansicht::Listenansicht(const QString& name, Zeilenmalerei malerei, bool gitterlinien,
                             QWidget* eltern)
    : QTableView(eltern), modell_(new ListenModell(malerei, this)) {
  setObjectName(name);
  // The head is replaced before the settings below, which would otherwise go to the one discarded.
  setHorizontalHeader(new Spaltenkopf(Qt::Horizontal, this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(gitterlinien);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  setAlternatingRowColors(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
  connect(modell_, &QAbstractItemModel::modelReset, this, &Listenansicht::markenbreite_anpassen);
  connect(modell_, &QAbstractItemModel::rowsInserted, this, &Listenansicht::markenbreite_anpassen);
  connect(modell_, &QAbstractItemModel::dataChanged, this, &Listenansicht::markenbreite_anpassen);
}

// Works from the width the tab set, not the current one, so repeated changes do not add up: with
// 60 and a mark 14 wide, the column goes to 74 and back to 60. Before that width is known there is
// nothing to adapt.
void Listenansicht::markenbreite_anpassen() {
  if (mit_marken_ == modell_->hat_neue() || erste_breite_ < 0) return;
  mit_marken_ = modell_->hat_neue();
  spaltenbreite(0, erste_breite_ + (mit_marken_ ? fontMetrics().horizontalAdvance(QStringLiteral("● ")) : 0));
}

void Listenansicht::zeichnen_sperren() {
  setUpdatesEnabled(false);
  modell_->sperren();
}

void Listenansicht::zeichnen_freigeben() {
  // The reset ends before painting is switched on again, so the view does not paint a half-filled
  // model.
  modell_->freigeben();
  setUpdatesEnabled(true);
}

void Listenansicht::alle_loeschen() { modell_->alle_loeschen(); }

void Listenansicht::zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke) {
  modell_->zeile_anhaengen(texte, zeilenmarke);
}

void Listenansicht::zeilen_abrufen(std::shared_ptr<const Zeilenabruf> abruf) {
  modell_->zeilen_abrufen(std::move(abruf));
}

void Listenansicht::spalte_setzen(int spalte, const std::string& titel, int breite) {
  // The model comes first: an attached view can only set the width of a column that exists.
  modell_->spalte_setzen(spalte, QString::fromStdString(titel));
  if (spalte < 0) return;
  if (spalte == 0) {
    erste_breite_ = breite;
    // Recording the state here keeps markenbreite_anpassen from acting again for the same marks.
    mit_marken_ = modell_->hat_neue();
    if (mit_marken_) breite += fontMetrics().horizontalAdvance(QStringLiteral("● "));
  }
  spaltenbreite(spalte, breite);
}

// Without an attached model there are no columns to size, so the width is kept for later. Storing
// column 3 first fills 0 to 2 with -1, which leaves them at Qt's default.
void Listenansicht::spaltenbreite(int spalte, int breite) {
  if (model() != nullptr) {
    setColumnWidth(spalte, breite);
    return;
  }
  if (breiten_.size() <= static_cast<std::size_t>(spalte)) breiten_.resize(static_cast<std::size_t>(spalte) + 1, -1);
  breiten_[static_cast<std::size_t>(spalte)] = breite;
}

void Listenansicht::showEvent(QShowEvent* ereignis) {
  // Attached before the base class handles the event, so the first showing already has its columns
  // and rows.
  modell_anbinden();
  QTableView::showEvent(ereignis);
}

void Listenansicht::modell_anbinden() {
  if (model() != nullptr) return;
  setModel(modell_);
  for (std::size_t spalte = 0; spalte < breiten_.size(); ++spalte)
    if (breiten_[spalte] >= 0) setColumnWidth(static_cast<int>(spalte), breiten_[spalte]);
  breiten_.clear();
}

void Listenansicht::leerhinweis_setzen(const QString& text) {
  if (text == leerhinweis_) return;
  leerhinweis_ = text;
  // Screen readers do not see painted text: the list describes itself so.
  setAccessibleDescription(text);
  viewport()->update();
}

void Listenansicht::paintEvent(QPaintEvent* ereignis) {
  QTableView::paintEvent(ereignis);
  // Asks modell_ itself; the hint is drawn over the empty viewport after the table has painted.
  if (leerhinweis_.isEmpty() || modell_->rowCount() > 0) return;
  QPainter maler(viewport());
  maler.setPen(palette().color(QPalette::PlaceholderText));
  maler.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop, leerhinweis_);
}
