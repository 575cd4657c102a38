#pragma once
// The few controls the views fill and the download steps report to, as small
// interfaces of our own. The desktop program implements them with Qt widgets;
// `rwk show` and the tests keep them in memory. All texts crossing these
// interfaces are UTF-8.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Rows made one at a time, when a list asks for them: the individual results
// have 32,000, and a window shows a few dozen. A source keeps its own copy of
// what its rows show, so it stays valid while the league changes under it.
class Zeilenabruf {
 public:
  virtual ~Zeilenabruf() = default;
  virtual std::size_t anzahl() const = 0;
  // Row `index` (below anzahl()) into `texte`, whose memory is reused, and its zeilenmarke.
  virtual void zeile(std::size_t index, std::vector<std::string>& texte, int& zeilenmarke) const = 0;
};

// A list view in report style (ListView1 to ListView5).
class Liste {
 public:
  virtual ~Liste() = default;
  virtual void zeichnen_sperren() = 0;
  virtual void zeichnen_freigeben() = 0;
  virtual void alle_loeschen() = 0;
  // Adds a row: the first column's text, then the further columns in order,
  // and the row's zeilenmarke (0 normal, 1 marked).
  virtual void zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke) = 0;
  // Adds the rows of `abruf` after those there. A list may keep the source
  // and make each row when it needs it; this one makes them all at once.
  virtual void zeilen_abrufen(std::shared_ptr<const Zeilenabruf> abruf) {
    if (!abruf) return;
    std::vector<std::string> texte;
    int zeilenmarke = 0;
    for (std::size_t i = 0; i < abruf->anzahl(); ++i) {
      abruf->zeile(i, texte, zeilenmarke);
      zeile_anhaengen(texte, zeilenmarke);
    }
  }
  virtual void spalte_setzen(int spalte, const std::string& titel, int breite) = 0;
};

// A drop-down selection list (the eight combo boxes).
class Auswahlliste {
 public:
  virtual ~Auswahlliste() = default;
  virtual void leeren() = 0;
  virtual void eintrag_anhaengen(const std::string& text) = 0;
  // Many entries at once, as eintrag_anhaengen one after the other would add them.
  virtual void eintraege_anhaengen(const std::vector<std::string>& texte) {
    for (const std::string& text : texte) eintrag_anhaengen(text);
  }
  virtual int anzahl() const = 0;
  // -1 when no entry is selected.
  virtual int item_index() const = 0;
  // Selects an entry without running the change handler; an index outside
  // the list selects nothing.
  virtual void item_index_setzen(int index) = 0;
  // The text of the selected entry, empty when none is selected.
  virtual std::string text() const = 0;
  virtual void sichtbar_setzen(bool sichtbar) = 0;
};

// The "Disziplin" menu: its sub-items, each carrying its discipline slot.
class Disziplinmenue {
 public:
  virtual ~Disziplinmenue() = default;
  virtual void leeren() = 0;
  virtual void eintrag_anhaengen(const std::string& titel, bool markiert, int slot) = 0;
};

// A text the views set: the window caption, a static text.
class Textanzeige {
 public:
  virtual ~Textanzeige() = default;
  virtual void text_setzen(const std::string& text) = 0;
  virtual void sichtbar_setzen(bool sichtbar) = 0;
};

// The controls of the main window that the views and printouts use, by the
// names the window gives them.
struct Bedienelemente {
  Textanzeige* Caption = nullptr;      // window title
  Textanzeige* StaticText3 = nullptr;  // contact line
  Textanzeige* StaticText1 = nullptr;  // label "Mindestanzahl Ergebnisse:"
  Disziplinmenue* Disziplin1 = nullptr;

  Liste* ListView1 = nullptr;  // team tables
  Liste* ListView2 = nullptr;  // team results
  Liste* ListView5 = nullptr;  // team line-ups
  Liste* ListView3 = nullptr;  // individual results
  Liste* ListView4 = nullptr;  // clubs

  Auswahlliste* ComboBoxKampNrM = nullptr;
  Auswahlliste* ComboBoxKnrMa = nullptr;
  Auswahlliste* ComboBoxMkl = nullptr;
  Auswahlliste* ComboBoxKampNrE = nullptr;
  Auswahlliste* ComboBoxJKL = nullptr;
  Auswahlliste* ComboBoxAnzErg = nullptr;
  Auswahlliste* ComboBoxVereine = nullptr;
  Auswahlliste* ComboBoxVrEa = nullptr;
};
