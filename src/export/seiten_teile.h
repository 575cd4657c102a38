#pragma once
// Pages that would grow past a size a phone loads with ease are written as
// parts: the sections are rendered as blocks (a table too large is divided
// by rows), then packed in order into parts of at most the limit, each
// with a table of contents of all parts.

#include <set>
#include <string>
#include <vector>

#include "export/html_seite.h"

struct Seitenblock {
  std::string titel;  // for the table of contents
  std::string html;
};

// The sections as HTML blocks; a section whose HTML would exceed `grenze`
// is divided into several, each headed "… (Teil i von n)".
std::vector<Seitenblock> abschnitte_als_bloecke(std::vector<Abschnitt>& abschnitte, std::size_t grenze,
                                                std::set<std::string>& ids);

// Consecutive blocks grouped so each group's HTML stays within `grenze`
// (a single block larger than that forms its own group).
std::vector<std::vector<const Seitenblock*>> bloecke_packen(const std::vector<Seitenblock>& bloecke,
                                                            std::size_t grenze);

// The file name of part `teil` (from 1) of a page: the first keeps the name.
std::string teil_dateiname(const std::string& name, std::size_t teil);
