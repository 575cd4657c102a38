#pragma once
// A canvas that records the drawing operations of a printout instead of
// painting them: `rwk print --ops` writes them, the tests read them.

#include <string>
#include <vector>

#include "print/leinwand.h"

struct Druckoperation {
  enum class Art { seite, text, linie };
  Art art = Art::text;
  int seite = 0;  // page number (1 for the first page of the job)
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int punkte = 0;      // text: font size in force
  bool fett = false;   // text: bold in force
  std::string schrift;  // text: font name in force
  std::string text;
};

class Aufzeichnung : public Leinwand {
 public:
  Aufzeichnung(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}

  int seitenbreite() const override { return breite_; }
  int seitenhoehe() const override { return hoehe_; }
  void schriftart_setzen(const std::string& name) override { schrift_ = name; }
  void schriftgroesse_setzen(int punkte) override { punkte_ = punkte; }
  void fett_setzen(bool fett) override { fett_ = fett; }
  void stiftbreite_setzen(int pixel) override { stift_ = pixel; }
  void text(int x, int y, const std::string& text) override;
  void linie(int x1, int y1, int x2, int y2) override;
  void druck_beginnen() override;
  void neue_seite() override;
  void druck_beenden() override { ++beendete_jobs_; }

  const std::vector<Druckoperation>& operationen() const { return operationen_; }
  int stiftbreite() const { return stift_; }
  int beendete_jobs() const { return beendete_jobs_; }
  int seiten() const { return seite_; }

  // The operations in the form of `rwk print --ops`: one per line, fields
  // separated by TAB, texts escaped; an empty text has no line.
  std::string als_text() const;

 private:
  int breite_;
  int hoehe_;
  std::string schrift_;
  int punkte_ = 0;
  bool fett_ = false;
  int stift_ = 1;
  int seite_ = 0;
  int beendete_jobs_ = 0;
  std::vector<Druckoperation> operationen_;
};

// Escapes a text for a TAB-separated line: backslash, TAB, LF and CR.
std::string ops_maskieren(const std::string& text);
