#pragma once
// Test helpers for printouts drawn on the recorder.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/aufzeichnung.h"

// The texts drawn, in drawing order.
inline std::vector<Druckoperation> texte(const Aufzeichnung& a) {
  std::vector<Druckoperation> aus;
  for (const auto& op : a.operationen())
    if (op.art == Druckoperation::Art::text && !op.text.empty()) aus.push_back(op);
  return aus;
}

inline std::vector<Druckoperation> linien(const Aufzeichnung& a) {
  std::vector<Druckoperation> aus;
  for (const auto& op : a.operationen())
    if (op.art == Druckoperation::Art::linie) aus.push_back(op);
  return aus;
}

// The first text operation with exactly this text, or an empty one (seite 0).
inline Druckoperation text_op(const Aufzeichnung& a, const std::string& text) {
  for (const auto& op : texte(a))
    if (op.text == text) return op;
  return Druckoperation{};
}

// Texts drawn at height y, left to right in drawing order.
inline std::vector<std::string> zeile(const Aufzeichnung& a, int seite, int y) {
  std::vector<std::string> aus;
  for (const auto& op : texte(a))
    if (op.seite == seite && op.y1 == y) aus.push_back(op.text);
  return aus;
}

// Every text and rule of a page's body ends above the footer rule at
// H - 3*v; at or below it each page holds only the footer: three texts
// (date, contact line, brand mark) and two rules.
inline ::testing::AssertionResult nichts_ueber_dem_fuss(const Aufzeichnung& a) {
  const int v = a.seitenhoehe() / 65;
  const int fuss = a.seitenhoehe() - 3 * v;
  std::vector<int> fuss_texte(static_cast<std::size_t>(a.seiten()) + 1, 0);
  std::vector<int> fuss_linien(static_cast<std::size_t>(a.seiten()) + 1, 0);
  for (const auto& op : a.operationen()) {
    const auto seite = static_cast<std::size_t>(op.seite);
    if (op.art == Druckoperation::Art::text && !op.text.empty()) {
      if (op.y1 >= fuss) {
        ++fuss_texte[seite];
      } else if (op.y1 + v > fuss) {
        return ::testing::AssertionFailure() << "Text über dem Fuß: " << op.text << " bei y " << op.y1;
      }
    }
    if (op.art == Druckoperation::Art::linie) {
      if (std::min(op.y1, op.y2) >= fuss) {
        ++fuss_linien[seite];
      } else if (std::max(op.y1, op.y2) > fuss) {
        return ::testing::AssertionFailure() << "Linie durch den Fuß bei y " << op.y1;
      }
    }
  }
  for (int s = 1; s <= a.seiten(); ++s) {
    if (fuss_texte[static_cast<std::size_t>(s)] != 3 || fuss_linien[static_cast<std::size_t>(s)] != 2)
      return ::testing::AssertionFailure() << "Seite " << s << ": " << fuss_texte[static_cast<std::size_t>(s)]
                                           << " Texte, " << fuss_linien[static_cast<std::size_t>(s)]
                                           << " Linien im Fuß";
  }
  return ::testing::AssertionSuccess();
}
