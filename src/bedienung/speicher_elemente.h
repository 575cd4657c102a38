#pragma once
// The controls of the main window kept in memory: they record what the views
// put into them (rows, marks, column captions and widths, entries, selection,
// visibility, menu items). `rwk show`, `rwk print` and the tests use them.

#include <string>
#include <vector>

#include "bedienung/bedienelemente.h"

class SpeicherListe : public Liste {
 public:
  struct Spalte {
    std::string titel;
    int breite = 0;
  };
  struct Zeile {
    std::vector<std::string> texte;
    int zeilenmarke = 0;
  };

  void zeichnen_sperren() override { ++sperren_; }
  void zeichnen_freigeben() override { --sperren_; }
  void alle_loeschen() override { zeilen.clear(); }
  void zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke) override;
  void spalte_setzen(int spalte, const std::string& titel, int breite) override;

  // The cell of a row and column, empty where the row has none.
  const std::string& zelle(std::size_t zeile, std::size_t spalte) const;
  bool gesperrt() const { return sperren_ != 0; }

  std::vector<Spalte> spalten;
  std::vector<Zeile> zeilen;

 private:
  int sperren_ = 0;
};

class SpeicherAuswahlliste : public Auswahlliste {
 public:
  void leeren() override;
  void eintrag_anhaengen(const std::string& text) override { eintraege.push_back(text); }
  int anzahl() const override { return static_cast<int>(eintraege.size()); }
  int item_index() const override { return index; }
  void item_index_setzen(int neu) override { index = neu >= 0 && neu < anzahl() ? neu : -1; }
  std::string text() const override { return index >= 0 ? eintraege[static_cast<std::size_t>(index)] : std::string(); }
  void sichtbar_setzen(bool neu) override { sichtbar = neu; }

  std::vector<std::string> eintraege;
  int index = -1;
  bool sichtbar = true;
};

class SpeicherMenue : public Disziplinmenue {
 public:
  struct Eintrag {
    std::string titel;
    bool markiert = false;
    int slot = 0;
  };
  void leeren() override { eintraege.clear(); }
  void eintrag_anhaengen(const std::string& titel, bool markiert, int slot) override {
    eintraege.push_back({titel, markiert, slot});
  }
  std::vector<Eintrag> eintraege;
};

class SpeicherText : public Textanzeige {
 public:
  void text_setzen(const std::string& neu) override { text = neu; }
  void sichtbar_setzen(bool neu) override { sichtbar = neu; }
  std::string text;
  bool sichtbar = true;
};

// All controls of the main window, wired into a Bedienelemente bundle.
class SpeicherElemente {
 public:
  SpeicherElemente();
  SpeicherElemente(const SpeicherElemente&) = delete;
  SpeicherElemente& operator=(const SpeicherElemente&) = delete;

  Bedienelemente& elemente() { return elemente_; }

  SpeicherText Caption, StaticText3, StaticText1;
  SpeicherMenue Disziplin1;
  SpeicherListe ListView1, ListView2, ListView5, ListView3, ListView4;
  SpeicherAuswahlliste ComboBoxKampNrM, ComboBoxKnrMa, ComboBoxMkl, ComboBoxKampNrE, ComboBoxJKL, ComboBoxAnzErg,
      ComboBoxVereine, ComboBoxVrEa;

 private:
  Bedienelemente elemente_;
};
