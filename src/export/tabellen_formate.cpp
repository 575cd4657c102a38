/*
 * Writes one table as TSV, CSV, JSON or HTML by appending to a growing string; most functions that
 * return a string just wrap an appending one. TSV escapes the cells untrimmed, while the other
 * forms pass each cell through getrimmt first. The row's mark becomes a number in TSV and JSON and
 * a class in HTML, and CSV leaves it out.
 */
#include "export/tabellen_formate.h"

#include "print/xml_text.h"

#include <cstdio>

namespace {

// Empty text counts as no number, which is what makes the callers refuse "-", "5." and ".5".
bool ziffern(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void tsv_maskiert_anhaengen(std::string& aus, std::string_view text) {
  // Plain stretches are appended whole: a cell rarely holds anything to escape.
  std::size_t von = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* ersatz = nullptr;
    switch (text[i]) {
      case '\\':
        ersatz = "\\\\";
        break;
      case '\t':
        ersatz = "\\t";
        break;
      case '\n':
        ersatz = "\\n";
        break;
      case '\r':
        ersatz = "\\r";
        break;
      default:
        continue;
    }
    // Reached only for a character to escape, as the default case continues the loop. For "a",
    // TAB, "b" it appends "a", then the two characters of the escape, and the "b" follows after
    // the loop.
    aus.append(text.substr(von, i - von));
    aus += ersatz;
    von = i + 1;
  }
  aus.append(text.substr(von));
}

// Lets "-5" stay a plain number in csv_feld, where a leading minus would otherwise mark a formula;
// "+5" does not pass.
bool ist_ganzzahl(std::string_view zelle) {
  if (!zelle.empty() && zelle.front() == '-') zelle.remove_prefix(1);
  return ziffern(zelle);
}

void csv_feld(std::string& aus, std::string_view zelle) {
  const std::string_view text = getrimmt(zelle);
  // Must come before the formula check: "-1.5" starts with a minus but is written as "-1,5"
  // without an apostrophe. A date such as "12.10.2026" has a second dot and stays as it is.
  if (ist_dezimalzahl(text)) {
    std::string komma(text);
    komma[komma.find('.')] = ',';
    aus += komma;
    return;
  }
  // A spreadsheet would run such a text as a formula (=HYPERLINK(...), @SUM, +Name).
  const bool formel = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
                      !ist_ganzzahl(text);
  // A comma needs no quotes here because the separator is the semicolon.
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
    if (formel) aus += '\'';
    aus += text;
    return;
  }
  aus += '"';
  // The apostrophe belongs inside the quotes, as part of the field's text: =A;B is written as
  // "'=A;B".
  if (formel) aus += '\'';
  for (const char c : text) {
    if (c == '"') aus += '"';
    aus += c;
  }
  aus += '"';
}

void csv_zeile(std::string& aus, const std::vector<std::string>& felder) {
  for (std::size_t i = 0; i < felder.size(); ++i) {
    if (i > 0) aus += ';';
    csv_feld(aus, felder[i]);
  }
  aus += "\r\n";
}

}  // namespace

bool ist_dezimalzahl(std::string_view zelle) {
  if (!zelle.empty() && zelle.front() == '-') zelle.remove_prefix(1);
  // The first dot divides the text, so in "1.2.3" the rest "2.3" fails the digit test.
  const auto punkt = zelle.find('.');
  return punkt != std::string_view::npos && ziffern(zelle.substr(0, punkt)) && ziffern(zelle.substr(punkt + 1));
}

void tsv_kopf_anhaengen(std::string& aus, const std::vector<std::string>& spalten) {
  // The `#` stands in the column of the row marks, so that captions and cells line up.
  aus += '#';
  for (const auto& spalte : spalten) {
    aus += '\t';
    tsv_maskiert_anhaengen(aus, spalte);
  }
  aus += '\n';
}

void tsv_zeile_anhaengen(std::string& aus, const Tabelle::Zeile& zeile) {
  aus += std::to_string(zeile.marke);
  for (const auto& zelle : zeile.zellen) {
    aus += '\t';
    tsv_maskiert_anhaengen(aus, zelle);
  }
  aus += '\n';
}

std::string als_tsv(const Tabelle& t) {
  std::string aus;
  tsv_kopf_anhaengen(aus, t.spalten);
  for (const auto& zeile : t.zeilen) tsv_zeile_anhaengen(aus, zeile);
  return aus;
}

std::string als_csv(const Tabelle& t, bool mit_bom) {
  // The three bytes are the UTF-8 byte order mark and count only at the very start of a file; pass
  // false for text appended to something else.
  std::string aus = mit_bom ? "\xEF\xBB\xBF" : "";
  csv_zeile(aus, t.spalten);
  for (const auto& zeile : t.zeilen) csv_zeile(aus, zeile.zellen);
  return aus;
}

std::string json_text(std::string_view text) {
  std::string aus;
  json_text_anhaengen(aus, text);
  return aus;
}

void json_text_anhaengen(std::string& aus, std::string_view text) {
  aus += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        aus += "\\\"";
        break;
      case '\\':
        aus += "\\\\";
        break;
      case '\n':
        aus += "\\n";
        break;
      case '\r':
        aus += "\\r";
        break;
      case '\t':
        aus += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char puffer[8];
          std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          aus += puffer;
        } else {
          aus += c;
        }
    }
  }
  aus += '"';
}

std::string als_json(const Tabelle& t) {
  std::string aus;
  als_json_anhaengen(aus, t);
  return aus;
}

void als_json_anhaengen(std::string& aus, const Tabelle& t) {
  aus += "{\"spalten\": [";
  for (std::size_t i = 0; i < t.spalten.size(); ++i) {
    if (i > 0) aus += ", ";
    json_text_anhaengen(aus, getrimmt(t.spalten[i]));
  }
  aus += "], \"zeilen\": [";
  for (std::size_t z = 0; z < t.zeilen.size(); ++z) {
    const auto& zeile = t.zeilen[z];
    aus += z > 0 ? ",\n  " : "\n  ";
    aus += "{\"marke\": ";
    aus += std::to_string(zeile.marke);
    aus += ", \"zellen\": [";
    for (std::size_t i = 0; i < zeile.zellen.size(); ++i) {
      if (i > 0) aus += ", ";
      json_text_anhaengen(aus, getrimmt(zeile.zellen[i]));
    }
    aus += "]}";
  }
  // A table without rows closes on the same line as "zeilen": [], otherwise the bracket follows
  // the last row on a line of its own.
  aus += t.zeilen.empty() ? "]}" : "\n]}";
}

std::string html_maskiert(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  xml_text_anhaengen(aus, text);
  return aus;
}

std::string als_html(const Tabelle& t) {
  std::string aus;
  als_html_anhaengen(aus, t);
  return aus;
}

void als_html_anhaengen(std::string& aus, const Tabelle& t) {
  aus += "<table>\n<thead>\n<tr>";
  for (const auto& spalte : t.spalten) {
    aus += "<th>";
    xml_text_anhaengen(aus, getrimmt(spalte));
    aus += "</th>";
  }
  aus += "</tr>\n</thead>\n<tbody>\n";
  for (const auto& zeile : t.zeilen) {
    // Any mark other than 1 gives a plain row here, whereas TSV and JSON pass the number on.
    aus += zeile.marke == 1 ? "<tr class=\"marke\">" : "<tr>";
    for (const auto& zelle : zeile.zellen) {
      aus += "<td>";
      xml_text_anhaengen(aus, getrimmt(zelle));
      aus += "</td>";
    }
    aus += "</tr>\n";
  }
  aus += "</tbody>\n</table>\n";
}
