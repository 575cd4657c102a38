#pragma once
// The one layout of every exported web page: head with the league line,
// title and navigation, sections of tables, footer with contact and date.
// Plain HTML5 with one style sheet, no script, nothing from elsewhere.

#include <set>
#include <string>
#include <vector>

#include "export/tabelle.h"
#include "export/web_tabelle.h"

struct Verweis {
  std::string text;  // UTF-8, escaped when written
  std::string ziel;  // relative address, already safe for an attribute
};

// The competition leader's contact, each part UTF-8 and trimmed; empty parts are left out.
struct Kontakt {
  std::string name, fax, mail;
};

struct Seitenkopf {
  std::string titel;                 // h1 and <title>
  std::string liga;                  // "Kreisliga Wiesental · Luftgewehr · Saison 2026/27"
  std::string startseite;            // address of index.html from this page
  std::string stilvorlage;           // address of the style sheet from this page
  std::vector<Verweis> navigation;   // the discipline's pages
  int aktuell = -1;                  // the entry of `navigation` that is this page, or -1
  Kontakt kontakt;
  std::string stand;                 // date of export, TT.MM.JJJJ
  std::string feed;                  // address of the league's Atom feed from this page; none when empty
};

// A section: heading, an optional line of text, then a table. `zusatz_html`
// is trusted markup written after the table (for charts and the like).
struct Abschnitt {
  std::string ueberschrift;
  std::string zeile;
  Tabelle tabelle;
  std::string tabellenklasse;  // extra class of the table's box, e.g. "aufstellung"
  std::string zusatz_html;
  int ebene = 2;    // h2, or h3 inside a section
  std::string id;   // of the section, for links to it ("kampf-4")
  WebTabellenOptionen web;  // links and ids of the table's rows
};

// The frame every page shares: head, menu, footer. Each page is written
// between these two, so a line for all pages is added here once.
std::string seiten_anfang(const Seitenkopf& kopf);
std::string seiten_ende(const Seitenkopf& kopf);
// `ids` collects the ids given on the page, so none repeats.
void abschnitt_html_anhaengen(std::string& aus, const Abschnitt& abschnitt, std::set<std::string>& ids);

// The contact line as it reads in German: "Name, Fax: …, Mail: …", the fax
// number a tel: link and the address a mailto: link; empty without any part.
std::string kontakt_html(const Kontakt& kontakt);

// The style sheet every page links: readable on a phone, clean when printed.
std::string stilvorlage_css();
