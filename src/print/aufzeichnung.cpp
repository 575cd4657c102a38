/*
 * Appends each drawing call to one list and later writes that list as text lines. The page number
 * is shared state: druck_beginnen sets it to 1, neue_seite raises it, and each operation is
 * stamped with the value then in force.
 */
#include "print/aufzeichnung.h"

// Copies the font settings as they are now, so a later change does not touch texts already
// recorded.
void Aufzeichnung::text(int x, int y, const std::string& text) {
  Druckoperation op;
  op.art = Druckoperation::Art::text;
  op.seite = seite_;
  op.x1 = x;
  op.y1 = y;
  op.punkte = punkte_;
  op.fett = fett_;
  op.schrift = schrift_;
  op.text = text;
  operationen_.push_back(std::move(op));
}

void Aufzeichnung::linie(int x1, int y1, int x2, int y2) {
  Druckoperation op;
  op.art = Druckoperation::Art::linie;
  op.seite = seite_;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  operationen_.push_back(std::move(op));
}

// The list is not cleared: a second job is appended to the first and counts its pages from 1
// again.
void Aufzeichnung::druck_beginnen() {
  seite_ = 1;
  Druckoperation op;
  op.art = Druckoperation::Art::seite;
  op.seite = seite_;
  operationen_.push_back(op);
}

void Aufzeichnung::neue_seite() {
  ++seite_;
  Druckoperation op;
  op.art = Druckoperation::Art::seite;
  op.seite = seite_;
  operationen_.push_back(op);
}

// The backslash is escaped too, so a real TAB and a typed backslash followed by "t" stay
// distinguishable.
std::string ops_maskieren(const std::string& text) {
  std::string aus;
  aus.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': aus += "\\\\"; break;
      case '\t': aus += "\\t"; break;
      case '\n': aus += "\\n"; break;
      case '\r': aus += "\\r"; break;
      default: aus += c;
    }
  }
  return aus;
}

std::string Aufzeichnung::als_text() const {
  std::string aus;
  for (const auto& op : operationen_) {
    switch (op.art) {
      case Druckoperation::Art::seite:
        aus += "page\t" + std::to_string(op.seite) + "\n";
        break;
      case Druckoperation::Art::text:
        // The empty text is left out only here; operationen() still holds it.
        if (op.text.empty()) break;
        aus += "text\t" + std::to_string(op.x1) + "\t" + std::to_string(op.y1) + "\t" +
               std::to_string(op.punkte) + "\t" + (op.fett ? "1" : "0") + "\t" + ops_maskieren(op.text) +
               "\n";
        break;
      case Druckoperation::Art::linie:
        aus += "line\t" + std::to_string(op.x1) + "\t" + std::to_string(op.y1) + "\t" +
               std::to_string(op.x2) + "\t" + std::to_string(op.y2) + "\n";
        break;
    }
  }
  return aus;
}
