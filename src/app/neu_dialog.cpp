/*
 * Turns a comparison into a tree of discipline, section, group and entry, or the stored report
 * into a flat list when there is no comparison. Each entry row carries an index into two parallel
 * lists, which lead from an activated row to its slot and target. The filter only hides and
 * expands rows, so those indexes stay valid until the next filling.
 */
#include "app/neu_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "vergleich/neu_marken.h"

namespace {
constexpr int ziel_rolle = Qt::UserRole + 1;
}

NeuDialog::NeuDialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName("NeuDialog");
  setWindowTitle("Was ist neu?");
  Kopf = new QLabel(this);
  Kopf->setObjectName("Kopf");
  Kopf->setWordWrap(true);
  Filter = new QLineEdit(this);
  Filter->setObjectName("Filter");
  Filter->setPlaceholderText("Verein, Mannschaft oder Schütze suchen");
  Filter->setAccessibleName("Filter");
  Liste = new QTreeWidget(this);
  Liste->setObjectName("Liste");
  Liste->setAccessibleName("Was ist neu?");
  Liste->setHeaderHidden(true);
  Liste->setUniformRowHeights(true);
  Liste->setToolTip("Doppelklick oder Enter: zur Zeile im Karteireiter");
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  knoepfe->button(QDialogButtonBox::Ok)->setAutoDefault(false);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Filter, &QLineEdit::textChanged, this, &NeuDialog::filtern);
  // Branches emit this signal too; eintrag_gewaehlt() sorts them out by their missing index.
  connect(Liste, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* e) { eintrag_gewaehlt(e); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Kopf);
  layout->addWidget(Filter);
  layout->addWidget(Liste);
  layout->addWidget(knoepfe);
  resize(640, 480);
}

void NeuDialog::zeigen(const NeuMarken& marken, const LigaVergleich* vergleich, const QString& leer_grund) {
  fuellen(marken, vergleich, leer_grund);
  exec();
}

void NeuDialog::fuellen(const NeuMarken& marken, const LigaVergleich* vergleich, const QString& leer_grund) {
  Liste->clear();
  ziele_.clear();
  slots_.clear();
  // Clearing a leftover text triggers filtern() at once, which finds the tree already empty.
  // Without this, the new rows would appear unfiltered under an old search text.
  Filter->clear();
  // A comparison between different leagues counts as nothing new, even if it holds differences.
  // Without a comparison the stored report decides.
  const bool leer = vergleich != nullptr ? vergleich->gleich() || !vergleich->gleiche_liga : marken.bericht.empty();
  if (leer) {
    Kopf->setText(leer_grund.isEmpty() ? QString("Seit dem zuvor angezeigten Stand ist nichts neu.") : leer_grund);
    Filter->setEnabled(false);
    return;
  }
  Filter->setEnabled(true);
  const QString seit = QString::fromStdString(neu_hinweis(marken)).mid(9);  // after "neu seit "
  if (vergleich != nullptr && aelterer_stand(*vergleich))
    Kopf->setText("Älterer Stand geladen: verglichen mit " + seit + " fehlen diese Ergebnisse.");
  else
    Kopf->setText("Neu seit " + seit + ":");

  if (vergleich == nullptr) {
    // After a restart only the report of the marks is left.
    for (const QString& zeile : QString::fromStdString(marken.bericht).split('\n', Qt::SkipEmptyParts))
      new QTreeWidgetItem(Liste, QStringList{zeile});
    // These rows have no index, so activating them does nothing, but having no children they are
    // filtered like entries.
    return;
  }
  for (const NeuDisziplin& d : neu_gliedern(*vergleich)) {
    auto* disziplin = new QTreeWidgetItem(Liste, QStringList{QString::fromStdString(d.titel)});
    for (const NeuAbschnitt& a : d.abschnitte) {
      auto* abschnitt = new QTreeWidgetItem(disziplin, QStringList{QString::fromStdString(a.titel)});
      for (const NeuGruppe& g : a.gruppen) {
        auto* gruppe = new QTreeWidgetItem(abschnitt, QStringList{QString::fromStdString(g.titel)});
        for (const NeuEintrag& e : g.eintraege) {
          auto* eintrag = new QTreeWidgetItem(gruppe, QStringList{QString::fromStdString(e.text)});
          // The index is the size before the push: the first entry gets 0 and finds its data at
          // ziele_[0] and slots_[0]. Both lists must grow together.
          eintrag->setData(0, ziel_rolle, static_cast<int>(ziele_.size()));
          ziele_.push_back(e.ziel);
          slots_.push_back(d.slot);
        }
      }
      // Groups stay closed, so at first only their titles show; a filter hit opens them.
      abschnitt->setExpanded(true);
    }
    disziplin->setExpanded(true);
  }
}

// Only the entries' own text is searched: a word found just in a group title hides that group.
// Emptying the text shows all rows again but leaves opened branches open.
void NeuDialog::filtern(const QString& text) {
  // Entries are the leaves; a branch shows while one of its leaves does.
  std::function<bool(QTreeWidgetItem*)> zeigen = [&](QTreeWidgetItem* e) {
    if (e->childCount() == 0) {
      const bool passt = text.isEmpty() || e->text(0).contains(text, Qt::CaseInsensitive);
      e->setHidden(!passt);
      return passt;
    }
    bool eines = false;
    // The call stands before the || so that it runs for every child; the other way round, the
    // first hit would leave later siblings with their old visibility.
    for (int i = 0; i < e->childCount(); ++i) eines = zeigen(e->child(i)) || eines;
    e->setHidden(!eines);
    if (eines && !text.isEmpty()) e->setExpanded(true);
    return eines;
  };
  for (int i = 0; i < Liste->topLevelItemCount(); ++i) zeigen(Liste->topLevelItem(i));
}

void NeuDialog::eintrag_gewaehlt(QTreeWidgetItem* eintrag) {
  const QVariant index = eintrag->data(0, ziel_rolle);
  if (!index.isValid() || !gehen_) return;
  const auto i = static_cast<std::size_t>(index.toInt());
  // Hides the dialog before the jump; exec() returns only after this handler is done. The target
  // is passed as a reference into ziele_, so gehen_ must not refill this dialog.
  accept();
  gehen_(slots_[i], ziele_[i]);
}
