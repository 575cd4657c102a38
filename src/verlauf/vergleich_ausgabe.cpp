/*
 * Turns a finished LigaVergleich into German text, one line of JSON or a short status line. Each
 * result is built as a whole string in memory, and the comparison is only read. The text leaves
 * out empty sections and shows a missing value as a dash, while the JSON keeps its keys and writes
 * empty arrays and null. Some details are only in the text: the other changes, and the names of
 * shooters who were added, removed or moved in rank.
 */
#include "verlauf/vergleich_ausgabe.h"

#include <nlohmann/json.hpp>

#include "views/formatiert.h"

namespace {

// A result looks like "1432 Ringe, 6:2 Punkte"; the dash stands for no result at all, not for one
// of 0 rings.
std::string ergebnis_text(const std::optional<MannschaftsErgebnis>& e) {
  if (!e) return "–";
  return formatiert("%d Ringe, %d:%d Punkte", e->ringe, e->plus, e->minus);
}

// Tests whether there is a value, not what it is: a stored 0 prints as "0".
template <typename T>
std::string wert_text(const std::optional<T>& wert) {
  return wert ? std::to_string(*wert) : std::string("–");
}

// Left-aligned in a column of `breite` characters; UTF-8 counts by characters.
std::string spalte(const std::string& text, std::size_t breite) {
  // Counts the bytes that do not continue a UTF-8 character (10xxxxxx). "Müller" has 7 bytes but 6
  // characters, so a column of 26 adds 20 blanks. Longer text is not cut and pushes the rest of
  // its line to the right.
  std::size_t zeichen = 0;
  for (const char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return zeichen < breite ? text + std::string(breite - zeichen, ' ') : text;
}

std::string alt_neu(const std::string& alt, const std::string& neu) { return alt + " → " + neu; }

// Joins the rounds in the order given: 3 gives "3", and 3, 4, 5 give "3, 4 und 5". An empty list
// gives an empty text, so callers test for that before writing the words around it.
std::string kaempfe_text(const std::vector<int>& kaempfe) {
  std::string text;
  for (std::size_t i = 0; i < kaempfe.size(); ++i) {
    if (i > 0) text += i + 1 == kaempfe.size() ? " und " : ", ";
    text += std::to_string(kaempfe[i]);
  }
  return text;
}

// Both branches name the JSON type because the conditional needs a common type; no value becomes
// null.
template <typename T>
nlohmann::ordered_json optional_json(const std::optional<T>& wert) {
  return wert ? nlohmann::ordered_json(*wert) : nlohmann::ordered_json(nullptr);
}

// The list of key and value pairs becomes an object, whose keys ordered_json keeps in this order.
nlohmann::ordered_json ergebnis_json(const std::optional<MannschaftsErgebnis>& e) {
  if (!e) return nullptr;
  return {{"ringe", e->ringe}, {"plus", e->plus}, {"minus", e->minus}};
}

}  // namespace

// Checks for different leagues first, then for equality; both end with a single sentence.
// Otherwise the disciplines follow in their stored order, and after them the changes that belong
// to the league as a whole.
std::string vergleich_text(const LigaVergleich& v) {
  if (!v.gleiche_liga)
    return "Verschiedene Ligen: „" + v.liga_alt + "“ und „" + v.liga_neu + "“.\n";
  if (v.gleich()) return "Keine Änderungen.\n";

  std::string text;
  for (const auto& d : v.disziplinen) {
    // Written for each entry of disziplinen; the sections below appear only when their list has
    // entries.
    text += "Disziplin " + d.name + "\n";
    if (!d.neue_kaempfe.empty()) text += "  Neu: Wettkampf Nr. " + kaempfe_text(d.neue_kaempfe) + "\n";
    if (!d.mannschaftsergebnisse.empty()) {
      text += "  Mannschaftsergebnisse:\n";
      for (const auto& m : d.mannschaftsergebnisse)
        text += formatiert("    Kampf Nr. %2d  ", m.kampf) + spalte(m.mannschaft, 30) + " " +
                alt_neu(ergebnis_text(m.alt), ergebnis_text(m.neu)) + "\n";
    }
    if (!d.einzelergebnisse.empty()) {
      text += "  Einzelergebnisse:\n";
      // A new result reads "– → 95", a removed one "95 → –".
      for (const auto& e : d.einzelergebnisse)
        text += formatiert("    Kampf Nr. %2d  %6d ", e.kampf, e.schuetzen_nr) + spalte(e.name, 26) + " " +
                alt_neu(wert_text(e.alt), wert_text(e.neu)) + "\n";
    }
    if (!d.tabellen.empty()) {
      text += "  Mannschaftstabellen (Platz):\n";
      for (const auto& t : d.tabellen)
        text += "    Klasse " + spalte(t.klasse, 7) + " " + spalte(t.mannschaft, 30) + " " +
                alt_neu(wert_text(t.platz_alt), wert_text(t.platz_neu)) + "\n";
    }
    if (!d.einzel_schnitt.empty()) {
      text += "  Einzelergebnisse nach Ringschnitt (Rang):\n";
      for (const auto& s : d.einzel_schnitt)
        text += formatiert("    %6d ", s.schuetzen_nr) + spalte(s.name, 26) + " " +
                alt_neu(wert_text(s.platz_alt), wert_text(s.platz_neu)) + "\n";
    }
  }
  if (!v.schuetzen_neu.empty()) {
    text += "Neue Schützen:\n";
    // The names run parallel to the numbers, so both lists must have the same length. As %s takes
    // a C string, a name ends at its first NUL.
    for (std::size_t i = 0; i < v.schuetzen_neu.size(); ++i)
      text += formatiert("  %6d %s\n", v.schuetzen_neu[i], v.schuetzen_neu_namen[i].c_str());
  }
  if (!v.schuetzen_weg.empty()) {
    text += "Entfernte Schützen:\n";
    for (std::size_t i = 0; i < v.schuetzen_weg.size(); ++i)
      text += formatiert("  %6d %s\n", v.schuetzen_weg[i], v.schuetzen_weg_namen[i].c_str());
  }
  if (!v.weiteres.empty()) {
    text += "Weitere Änderungen:";
    // A blank follows the colon and a comma separates the rest, as in "Weitere Änderungen: A, B".
    for (std::size_t i = 0; i < v.weiteres.size(); ++i) text += (i == 0 ? " " : ", ") + v.weiteres[i];
    text += "\n";
  }
  return text;
}

// Uses ordered_json so the keys come out in the order they are set here, not sorted by name. There
// is no early return: different or equal leagues still give the complete object, with gleiche_liga
// telling them apart from the start.
std::string vergleich_json(const LigaVergleich& v) {
  nlohmann::ordered_json j;
  j["gleiche_liga"] = v.gleiche_liga;
  j["disziplinen"] = nlohmann::ordered_json::array();
  for (const auto& d : v.disziplinen) {
    nlohmann::ordered_json dj;
    dj["slot"] = d.slot;
    dj["name"] = d.name;
    dj["neue_kaempfe"] = d.neue_kaempfe;
    // Set to an array beforehand, as are the lists below: without it, a list with no changes would
    // be missing from the object.
    dj["mannschaftsergebnisse"] = nlohmann::ordered_json::array();
    for (const auto& m : d.mannschaftsergebnisse)
      dj["mannschaftsergebnisse"].push_back({{"kampf", m.kampf},
                                             {"mannschaft_nr", m.mannschaft_nr},
                                             {"mannschaft", m.mannschaft},
                                             {"alt", ergebnis_json(m.alt)},
                                             {"neu", ergebnis_json(m.neu)}});
    dj["einzelergebnisse"] = nlohmann::ordered_json::array();
    for (const auto& e : d.einzelergebnisse)
      dj["einzelergebnisse"].push_back({{"kampf", e.kampf},
                                        {"schuetzen_nr", e.schuetzen_nr},
                                        {"name", e.name},
                                        {"alt", optional_json(e.alt)},
                                        {"neu", optional_json(e.neu)}});
    dj["tabellen"] = nlohmann::ordered_json::array();
    for (const auto& t : d.tabellen)
      dj["tabellen"].push_back({{"klasse", t.klasse},
                                {"mannschaft_nr", t.mannschaft_nr},
                                {"mannschaft", t.mannschaft},
                                {"platz_alt", optional_json(t.platz_alt)},
                                {"platz_neu", optional_json(t.platz_neu)}});
    dj["einzel_schnitt"] = nlohmann::ordered_json::array();
    // Unlike the text, these entries carry the shooter's number without the name.
    for (const auto& s : d.einzel_schnitt)
      dj["einzel_schnitt"].push_back(
          {{"schuetzen_nr", s.schuetzen_nr}, {"platz_alt", optional_json(s.platz_alt)}, {"platz_neu", optional_json(s.platz_neu)}});
    j["disziplinen"].push_back(std::move(dj));
  }
  // Numbers only; schuetzen_neu_namen and schuetzen_weg_namen are not written.
  j["schuetzen_neu"] = v.schuetzen_neu;
  j["schuetzen_weg"] = v.schuetzen_weg;
  // Texts may carry cp1252 bytes that did not convert; replace rather than throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Finds the discipline by its slot, not by its position in the list. The result is empty if the
// slot is not among them or has no new results.
std::string vergleich_statuszeile(const LigaVergleich& v, int slot) {
  for (const auto& d : v.disziplinen) {
    if (d.slot != slot) continue;
    std::size_t mannschaften = 0, einzel = 0;
    // Only entries with a new value count, so a result that was removed does not show up as new.
    for (const auto& m : d.mannschaftsergebnisse) mannschaften += m.neu ? 1 : 0;
    for (const auto& e : d.einzelergebnisse) einzel += e.neu ? 1 : 0;
    if (mannschaften == 0 && einzel == 0) return {};
    std::string text = "Neu: ";
    // Left out when results changed only in rounds already known: "Neu: 2 Mannschafts- und 8
    // Einzelergebnisse".
    if (!d.neue_kaempfe.empty()) text += "Wettkampf Nr. " + kaempfe_text(d.neue_kaempfe) + ", ";
    return text + std::to_string(mannschaften) + " Mannschafts- und " + std::to_string(einzel) + " Einzelergebnisse";
  }
  return {};
}
