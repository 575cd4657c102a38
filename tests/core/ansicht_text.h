/*
 * Turns an in-memory list into plain strings, so that a test can compare rows and columns with
 * readable expectations.
 */
#pragma once
// Test helper: a list's rows as "mark|cell|cell|...", padded to its columns.

#include <string>
#include <vector>

#include "bedienung/speicher_elemente.h"

inline std::vector<std::string> zeilen_text(const SpeicherListe& liste) {
  std::vector<std::string> ergebnis;
  for (std::size_t z = 0; z < liste.zeilen.size(); ++z) {
    std::string zeile = std::to_string(liste.zeilen[z].zeilenmarke);
    for (std::size_t s = 0; s < liste.spalten.size(); ++s) zeile += "|" + liste.zelle(z, s);
    ergebnis.push_back(zeile);
  }
  return ergebnis;
}

// Joins the columns as "title:width", for example "Klasse:80|Ringe:50"; a list without columns
// gives an empty text.
inline std::string spalten_text(const SpeicherListe& liste) {
  std::string text;
  for (const auto& s : liste.spalten) text += (text.empty() ? "" : "|") + s.titel + ":" + std::to_string(s.breite);
  return text;
}
