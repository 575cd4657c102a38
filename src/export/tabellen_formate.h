#pragma once
// The forms of one view's rows. TSV keeps every cell as shown; the others
// trim each cell and change nothing else but what their form needs.

#include <string>
#include <string_view>

#include "export/tabelle.h"

// `#` and the captions, then per row its mark and cells; TAB-separated, LF-ended,
// backslash, TAB, LF and CR escaped.
std::string als_tsv(const Tabelle& t);

// The caption line and one row line of als_tsv, appended to `aus`: for writing
// rows as they are built.
void tsv_kopf_anhaengen(std::string& aus, const std::vector<std::string>& spalten);
void tsv_zeile_anhaengen(std::string& aus, const Tabelle::Zeile& zeile);

// For German spreadsheets: byte order mark, `;`, CR LF, a decimal comma in
// decimal numbers, quoting as RFC 4180 only where a field needs it.
std::string als_csv(const Tabelle& t, bool mit_bom = true);

// {"spalten": [...], "zeilen": [{"marke": 0|1, "zellen": [...]}, ...]}
std::string als_json(const Tabelle& t);

// One <table> with <thead> and <tbody>; a marked row carries class="marke".
std::string als_html(const Tabelle& t);

// Text made safe inside HTML elements and attribute values (see print/xml_text.h).
std::string html_maskiert(std::string_view text);

// Text as a JSON string literal, quotes included.
std::string json_text(std::string_view text);

// The same forms appended to `aus`, for large pages and files built in one
// string rather than from many temporary ones.
void als_json_anhaengen(std::string& aus, const Tabelle& t);
void als_html_anhaengen(std::string& aus, const Tabelle& t);
void json_text_anhaengen(std::string& aus, std::string_view text);

// Whether a trimmed cell is a decimal number: -?[0-9]+\.[0-9]+
bool ist_dezimalzahl(std::string_view zelle);
