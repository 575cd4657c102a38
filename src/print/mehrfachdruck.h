#pragma once
// Copies and page order for a device that does not make them itself (a PDF
// file): the job is held page by page and passed on to the real canvas when
// it ends, as often and in the order the printer dialog asked for.

#include <optional>
#include <string>
#include <vector>

#include "print/leinwand.h"

struct Kopienwahl {
  int anzahl = 1;
  bool sortiert = true;      // whole copies one after the other, else each page N times
  bool rueckwaerts = false;  // last page first
};

class Mehrfachdruck : public Leinwand {
 public:
  Mehrfachdruck(Leinwand& ziel, Kopienwahl wahl);

  int seitenbreite() const override { return ziel_.seitenbreite(); }
  int seitenhoehe() const override { return ziel_.seitenhoehe(); }
  void schriftart_setzen(const std::string& name) override;
  void schriftgroesse_setzen(int punkte) override;
  void fett_setzen(bool fett) override;
  void stiftbreite_setzen(int pixel) override;
  void text(int x, int y, const std::string& text) override;
  void linie(int x1, int y1, int x2, int y2) override;
  void druck_beginnen() override;
  void neue_seite() override;
  void druck_beenden() override;

 private:
  // What a page needs to be drawn again on its own: the settings in force
  // when it began and its operations in order.
  struct Einstellungen {
    std::optional<std::string> schrift;
    std::optional<int> punkte;
    std::optional<bool> fett;
    std::optional<int> stift;
  };
  struct Operation {
    enum class Art { schrift, punkte, fett, stift, text, linie } art;
    int a = 0, b = 0, c = 0, d = 0;
    std::string text;
  };
  struct Seite {
    Einstellungen anfang;
    std::vector<Operation> operationen;
  };

  void seite_anfangen();
  void seite_zeichnen(const Seite& seite);

  Leinwand& ziel_;
  Kopienwahl wahl_;
  Einstellungen jetzt_;
  std::vector<Seite> seiten_;
  bool laeuft_ = false;
};
