#include "export/web_tabelle.h"

#include <algorithm>
#include <vector>

#include "export/tabellen_formate.h"
#include "print/xml_text.h"

namespace {

enum class Rolle { text, platz, nummer, name, mannschaft, klasse };

struct Spalte {
  std::size_t index = 0;
  std::string titel;
  Rolle rolle = Rolle::text;
  bool zahl = false;
  int rang = 0;  // 0 always shown; 1 hidden on phones; 2 hidden below a tablet's width
};

bool nur_striche(std::string_view text) { return !text.empty() && text.find_first_not_of('-') == std::string_view::npos; }

bool leer_oder_striche(std::string_view zelle) {
  const std::string_view t = getrimmt(zelle);
  return t.empty() || nur_striche(t);
}

bool ganzzahl(std::string_view t) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  if (t.empty()) return false;
  for (const char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// "7 :   1" -> the two whole numbers around the colon.
bool punkte(std::string_view t, std::string_view& plus, std::string_view& minus) {
  const auto doppelpunkt = t.find(':');
  if (doppelpunkt == std::string_view::npos) return false;
  plus = getrimmt(t.substr(0, doppelpunkt));
  minus = getrimmt(t.substr(doppelpunkt + 1));
  return ganzzahl(plus) && ganzzahl(minus);
}

bool ist_rundenkopf(std::string_view titel) {
  return titel.size() >= 2 && titel.size() <= 3 && titel[0] == 'E' && ganzzahl(titel.substr(1));
}

Spalte spalte_deuten(std::size_t index, std::string_view titel) {
  Spalte s{.index = index, .titel = std::string(titel)};
  if ((index == 0 && titel.empty()) || titel == "Rang" || titel == "Platz") {
    s.rolle = Rolle::platz;
    s.titel = "Platz";
  } else if (titel == "SNr" || titel == "SNr." || titel == "Sch-Nr.") {
    s.rolle = Rolle::nummer;
    s.rang = 1;
  } else if (titel == "Name") {
    s.rolle = Rolle::name;
  } else if (titel == "Mannschaft" || titel == "Heimmannschaft" || titel == "Gastmannschaft") {
    s.rolle = Rolle::mannschaft;
  } else if (titel == "Klasse") {
    s.rolle = Rolle::klasse;
  } else if (titel == "Jahrgangs-Klasse" || titel == "Kämpfe" || titel == "Verein") {
    s.rang = 1;
  } else if (ist_rundenkopf(titel)) {
    s.rang = 2;
  }
  return s;
}

// The kinds of one column as the table's class names them, with its
// position from 1: names wrap, numbers align; rank 1 and 2 give way.
void spaltenart_anhaengen(std::string& klassen, const Spalte& s, int position) {
  const auto nennen = [&](char art) {
    if (!klassen.empty()) klassen += ' ';
    klassen += art;
    klassen += std::to_string(position);
  };
  if (s.rolle == Rolle::name || s.rolle == Rolle::mannschaft) nennen(web_spalte_text);
  else if (s.zahl) nennen(web_spalte_zahl);
  if (s.rang == 1) nennen(web_spalte_schmal);
  if (s.rang == 2) nennen(web_spalte_breit);
}

void id_setzen(std::string& aus, const std::string& id, std::set<std::string>& ids) {
  if (id.empty() || !ids.insert(id).second) return;
  aus += " id=\"";
  aus += id;
  aus += '"';
}

}  // namespace

std::optional<std::size_t> web_platzspalte(const Tabelle& t) {
  for (std::size_t s = 0; s < t.spalten.size(); ++s) {
    const std::string_view titel = getrimmt(t.spalten[s]);
    if ((s == 0 && titel.empty()) || titel == "Rang" || titel == "Platz") return s;
  }
  return std::nullopt;
}

bool ist_web_zahl(std::string_view zelle) {
  std::string_view plus, minus;
  return ganzzahl(zelle) || ist_dezimalzahl(zelle) || punkte(zelle, plus, minus);
}

std::string web_zahl(std::string_view zelle) {
  const std::string_view t = getrimmt(zelle);
  std::string aus(t);
  if (ist_dezimalzahl(t)) {
    aus[aus.find('.')] = ',';
  } else if (std::string_view plus, minus; punkte(t, plus, minus)) {
    aus.assign(plus).append(" : ").append(minus);
  }
  return aus;
}

std::string id_aus_text(std::string_view text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) aus += static_cast<char>(b);
    else if (b >= 'A' && b <= 'Z') aus += static_cast<char>(b - 'A' + 'a');
    else if (b == 0xC3 && i + 1 < text.size()) {
      // The German letters as they are spelt without their dots.
      switch (static_cast<unsigned char>(text[++i])) {
        case 0xA4: case 0x84: aus += "ae"; break;
        case 0xB6: case 0x96: aus += "oe"; break;
        case 0xBC: case 0x9C: aus += "ue"; break;
        case 0x9F: aus += "ss"; break;
        default: aus += '-';
      }
    } else if (aus.empty() || aus.back() != '-') {
      aus += '-';
    }
  }
  while (!aus.empty() && aus.back() == '-') aus.pop_back();
  while (!aus.empty() && aus.front() == '-') aus.erase(0, 1);
  return aus;
}

namespace {

// What of a view the page shows, and how its rows are grouped.
struct Tabellenform {
  std::vector<const Tabelle::Zeile*> zeilen;
  std::vector<bool> gruppenanfang;
  std::vector<Spalte> spalten;
  bool klassengruppen = false;  // class groups get a body of their own, with an id
  bool plaetze_zaehlen = false;
};

// What runs on from row to row: the last place shown, and the count in the class.
struct Platzfolge {
  std::string platz;
  int in_klasse = 0, klassenplatz = 0;
  std::vector<std::string_view> zahlen, vorige_zahlen;
};

std::string_view zelle_an(const Tabelle::Zeile& zeile, const Spalte& s) {
  return s.index < zeile.zellen.size() ? getrimmt(zeile.zellen[s.index]) : std::string_view{};
}

// Rows that only separate others (empty or dashes) are left out; the row
// after one starts a new group.
void zeilen_waehlen(const Tabelle& t, Tabellenform& form) {
  bool nach_trenner = false;
  for (const auto& zeile : t.zeilen) {
    bool trenner = true;
    for (const auto& zelle : zeile.zellen) trenner = trenner && leer_oder_striche(zelle);
    if (trenner) {
      nach_trenner = !form.zeilen.empty();
      continue;
    }
    form.zeilen.push_back(&zeile);
    form.gruppenanfang.push_back(nach_trenner);
    nach_trenner = false;
  }
}

// Columns of dashes, and columns without a cell on the whole table, are left out.
void spalten_waehlen(const Tabelle& t, const WebTabellenOptionen& optionen, Tabellenform& form) {
  for (std::size_t s = 0; s < t.spalten.size(); ++s) {
    const std::string_view titel = getrimmt(t.spalten[s]);
    if (nur_striche(titel)) continue;
    bool leer = !form.zeilen.empty(), zahl = !form.zeilen.empty();
    for (const auto* zeile : form.zeilen) {
      const std::string_view zelle = s < zeile->zellen.size() ? getrimmt(zeile->zellen[s]) : std::string_view{};
      if (leer_oder_striche(zelle)) continue;
      leer = false;
      zahl = zahl && ist_web_zahl(zelle);
    }
    if (leer) continue;
    Spalte spalte = spalte_deuten(s, titel);
    if (optionen.runden_sind_ergebnis)
      spalte.rang = ist_rundenkopf(titel) ? 0 : spalte.rolle == Rolle::name ? 0 : std::max(spalte.rang, 1);
    spalte.zahl = zahl;
    if (spalte.rolle == Rolle::platz && !zahl && !titel.empty() && titel != "Rang") spalte.rolle = Rolle::text;
    form.spalten.push_back(std::move(spalte));
  }
}

// Class groups where the class leads the row. A class table in the order of
// its ranking gets the places, counted in each class: the same place where
// every number equals the row above's.
void gruppen_und_plaetze_bestimmen(Tabellenform& form) {
  form.klassengruppen = !form.spalten.empty() && form.spalten.front().rolle == Rolle::klasse;
  bool plaetze_zaehlen = form.klassengruppen, mit_punkten = false;
  for (const auto& s : form.spalten) {
    plaetze_zaehlen = plaetze_zaehlen && s.rolle != Rolle::platz;
    mit_punkten = mit_punkten || s.titel == "Punkte";
  }
  form.plaetze_zaehlen = plaetze_zaehlen && mit_punkten;
}

// The columns' kinds go once on the table, by position (the style sheet
// has the rules), so no cell repeats them.
std::string spaltenklassen(const Tabellenform& form) {
  std::string klassen;
  int position = 0;
  for (const auto& s : form.spalten) {
    spaltenart_anhaengen(klassen, s, ++position);
    if (form.plaetze_zaehlen && &s == &form.spalten.front())
      spaltenart_anhaengen(klassen, Spalte{.rolle = Rolle::platz, .zahl = true}, ++position);
  }
  return klassen;
}

// Cells and rows end where the next begins (HTML needs no end tag there);
// a row's line break counts as space at the end of its last cell.
void tabellenkopf_anhaengen(std::string& aus, const Tabellenform& form) {
  const std::string klassen = spaltenklassen(form);
  aus += klassen.empty() ? "<table>" : "<table class=\"" + klassen + "\">";
  aus += "\n<thead>\n<tr>";
  for (const auto& s : form.spalten) {
    aus += "<th>";
    // "Heimmannschaft" and "Ringschnitt" may break inside on a narrow screen.
    const std::string_view titel = s.titel;
    std::size_t fuge = 0;
    for (const std::string_view wort : {"mannschaft", "schnitt"})
      if (titel.size() > wort.size() + 2 && titel.ends_with(wort)) fuge = titel.size() - wort.size();
    xml_text_anhaengen(aus, titel.substr(0, fuge));
    if (fuge > 0) aus += "<wbr>";
    xml_text_anhaengen(aus, titel.substr(fuge));
    if (form.plaetze_zaehlen && &s == &form.spalten.front()) aus += "<th>Platz";
  }
  aus += "\n</thead>\n";
}

// Without a class in the first row, the rows up to the first class have a body without an id.
bool erste_zeile_mit_klasse(const Tabellenform& form) {
  return form.klassengruppen && !form.zeilen.empty() &&
         form.spalten.front().index < form.zeilen.front()->zellen.size() &&
         !getrimmt(form.zeilen.front()->zellen[form.spalten.front().index]).empty();
}

// Opens the body of a class that row z starts; returns the row's id: its
// shooter's number or its team's.
std::string klasse_oeffnen_und_id(std::string& aus, const Tabellenform& form, std::size_t z,
                                  const WebTabellenOptionen& optionen, std::set<std::string>& ids) {
  const Tabelle::Zeile& zeile = *form.zeilen[z];
  std::string id;
  for (const auto& s : form.spalten) {
    const std::string_view zelle = zelle_an(zeile, s);
    if (s.rolle == Rolle::klasse && form.klassengruppen && !zelle.empty()) {
      if (z > 0) aus += "</tbody>\n";
      aus += "<tbody";
      id_setzen(aus, optionen.id_praefix + "klasse-" + id_aus_text(zelle), ids);
      aus += ">\n";
    }
    if (s.rolle == Rolle::nummer && ganzzahl(zelle) && id.empty()) id = optionen.id_praefix + "s" + std::string(zelle);
    if (s.rolle == Rolle::mannschaft && s.titel == "Mannschaft" && optionen.mannschaftsnummern != nullptr) {
      const auto nr = optionen.mannschaftsnummern->find(std::string(zelle));
      if (nr != optionen.mannschaftsnummern->end()) id = optionen.id_praefix + "m" + std::to_string(nr->second);
    }
  }
  return id;
}

void klassenplatz_zaehlen(const Tabellenform& form, const Tabelle::Zeile& zeile, Platzfolge& folge) {
  if (!zelle_an(zeile, form.spalten.front()).empty()) folge.in_klasse = 0;
  folge.zahlen.clear();
  for (const auto& s : form.spalten)
    if (s.zahl) folge.zahlen.push_back(zelle_an(zeile, s));
  if (folge.in_klasse++ == 0 || folge.zahlen != folge.vorige_zahlen) folge.klassenplatz = folge.in_klasse;
  folge.vorige_zahlen.swap(folge.zahlen);
}

void zelle_anhaengen(std::string& aus, const Spalte& s, const Tabelle::Zeile& zeile,
                     const WebTabellenOptionen& optionen, Platzfolge& folge) {
  std::string_view zelle = zelle_an(zeile, s);
  aus += "<td>";
  if (s.rolle == Rolle::platz) {
    // An empty place below a ranked row is a tie: the same place again.
    if (!zelle.empty()) folge.platz.assign(zelle);
    else if (zeile.marke == 0) zelle = folge.platz;
    aus += zelle;
  } else if (s.zahl && !zelle.empty() && !nur_striche(zelle)) {
    aus += web_zahl(zelle);
  } else if (s.rolle == Rolle::mannschaft && optionen.mannschaftsziele != nullptr &&
             optionen.mannschaftsziele->count(std::string(zelle)) != 0) {
    aus += "<a href=\"" + optionen.mannschaftsziele->at(std::string(zelle)) + "\">";
    xml_text_anhaengen(aus, zelle);
    aus += "</a>";
  } else {
    xml_text_anhaengen(aus, zelle);
  }
}

void zeile_anhaengen(std::string& aus, const Tabellenform& form, std::size_t z, const WebTabellenOptionen& optionen,
                     std::set<std::string>& ids, Platzfolge& folge) {
  const Tabelle::Zeile& zeile = *form.zeilen[z];
  std::string klassen = zeile.marke == 1 ? "marke" : "";
  if (form.gruppenanfang[z]) klassen += klassen.empty() ? "neu" : " neu";
  const std::string id = klasse_oeffnen_und_id(aus, form, z, optionen, ids);
  if (form.plaetze_zaehlen) klassenplatz_zaehlen(form, zeile, folge);
  aus += "<tr";
  id_setzen(aus, id, ids);
  if (!klassen.empty()) aus += " class=\"" + klassen + "\"";
  aus += '>';
  for (const auto& s : form.spalten) {
    zelle_anhaengen(aus, s, zeile, optionen, folge);
    if (form.plaetze_zaehlen && &s == &form.spalten.front())
      aus += "<td>" + std::to_string(folge.klassenplatz);
  }
  aus += '\n';
}

}  // namespace

bool web_tabelle_anhaengen(std::string& aus, const Tabelle& t, const WebTabellenOptionen& optionen,
                           std::set<std::string>& ids) {
  Tabellenform form;
  zeilen_waehlen(t, form);
  spalten_waehlen(t, optionen, form);
  gruppen_und_plaetze_bestimmen(form);
  tabellenkopf_anhaengen(aus, form);
  if (!erste_zeile_mit_klasse(form)) aus += "<tbody>\n";
  Platzfolge folge;
  for (std::size_t z = 0; z < form.zeilen.size(); ++z) zeile_anhaengen(aus, form, z, optionen, ids, folge);
  aus += "</tbody>\n</table>\n";
  for (const auto& s : form.spalten)
    if (s.rang > 0) return true;
  return false;
}

std::vector<int> web_klassenplaetze(const Tabelle& t) {
  Tabellenform form;
  zeilen_waehlen(t, form);
  spalten_waehlen(t, {}, form);
  gruppen_und_plaetze_bestimmen(form);
  std::vector<int> plaetze(t.zeilen.size(), 0);
  if (!form.plaetze_zaehlen) return plaetze;
  Platzfolge folge;
  for (const Tabelle::Zeile* zeile : form.zeilen) {
    klassenplatz_zaehlen(form, *zeile, folge);
    plaetze[static_cast<std::size_t>(zeile - t.zeilen.data())] = folge.klassenplatz;
  }
  return plaetze;
}
