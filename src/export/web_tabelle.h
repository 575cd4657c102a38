#pragma once
// A view's rows as a league site shows them: the desktop list's leftovers
// (separator columns and rows, columns empty on the whole table) left out, a
// "Platz" column with ties as the same place, numbers right-aligned with a
// decimal comma, team names linked to their entry, an id on every shooter,
// team and class row, and the less important columns marked so a narrow
// screen can hide them. The cells are the view's own; nothing is re-ranked.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "export/tabelle.h"

struct WebTabellenOptionen {
  // Team display name (trailing blanks removed) -> its address from the page.
  const std::map<std::string, std::string>* mannschaftsziele = nullptr;
  // Team display name -> its number, for the ids of team rows.
  const std::map<std::string, int>* mannschaftsnummern = nullptr;
  std::string id_praefix;  // leads every row id, so sections of one page stay apart
  // A table whose rounds are its results (a club's shooters) keeps them on
  // every screen and lets its text columns give way instead.
  bool runden_sind_ergebnis = false;
};

// A table names the kind of each column in its class, by the letter and
// the column's position from 1 ("z6 t3 s2 b8"), so the cells carry no class:
// a number (right-aligned, figures of equal width), a text that may wrap,
// a column that gives way on a phone, one shown only from a tablet's width.
inline constexpr char web_spalte_zahl = 'z', web_spalte_text = 't', web_spalte_schmal = 's', web_spalte_breit = 'b';
// No table of the site is wider: the individuals by average with every round
// have 17 columns. The style sheet has the rules up to here.
inline constexpr int web_spalten_hoechstens = 24;

// Appends one <table>; `ids` holds the ids already given on the page, an id
// that would repeat is left out. True when some column hides on narrow screens.
bool web_tabelle_anhaengen(std::string& aus, const Tabelle& t, const WebTabellenOptionen& optionen,
                           std::set<std::string>& ids);

// The place each row of a class table shows in the page's "Platz" column,
// counted as web_tabelle_anhaengen counts it; 0 for a row the page leaves out
// or shows without a place. The data file takes its places from here.
std::vector<int> web_klassenplaetze(const Tabelle& t);

// The column the page shows as "Platz": the first one captioned "Rang" or
// "Platz", or the first column when its caption is empty.
std::optional<std::size_t> web_platzspalte(const Tabelle& t);

// A number of a view as a German page writes it: "1496.5" as "1496,5",
// points "7 :   1" as "7 : 1"; any other text as it is (trimmed).
std::string web_zahl(std::string_view zelle);

// Whether a trimmed cell is a whole or decimal number or points "a : b".
bool ist_web_zahl(std::string_view zelle);

// A fragment name from any text: lower-case ASCII letters, digits and '-'.
std::string id_aus_text(std::string_view text);
