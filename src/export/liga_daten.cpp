#include "export/liga_daten.h"

#include <set>
#include <vector>

#include "data/text_feld.h"
#include "export/daten_saetze.h"
#include "export/tabellen_formate.h"
#include "views/auswahl_texte.h"

namespace {

// One JSON object written straight into the output, members in call order.
class Objekt {
 public:
  explicit Objekt(std::string& aus) : aus_(aus) { aus_ += '{'; }
  ~Objekt() { aus_ += '}'; }
  Objekt(const Objekt&) = delete;
  Objekt& operator=(const Objekt&) = delete;

  Objekt& zahl(std::string_view name, long long wert) { return roh(name, std::to_string(wert)); }
  // A reference that may name nothing.
  Objekt& verweis(std::string_view name, bool da, long long wert) {
    return roh(name, da ? std::to_string(wert) : "null");
  }
  Objekt& text(std::string_view name, std::string_view wert) {
    schluessel(name);
    json_text_anhaengen(aus_, wert);
    return *this;
  }
  Objekt& roh(std::string_view name, std::string_view wert) {
    schluessel(name);
    aus_ += wert;
    return *this;
  }
  // Opens a member whose value the caller writes next.
  std::string& wert(std::string_view name) {
    schluessel(name);
    return aus_;
  }

 private:
  void schluessel(std::string_view name) {
    if (!erstes_) aus_ += ',';
    erstes_ = false;
    json_text_anhaengen(aus_, name);
    aus_ += ':';
  }
  std::string& aus_;
  bool erstes_ = true;
};

// A JSON array of objects, one per line, so a diff of two exports reads well.
class Liste {
 public:
  explicit Liste(std::string& aus) : aus_(aus) { aus_ += '['; }
  ~Liste() { aus_ += leer_ ? "]" : "\n]"; }
  Liste(const Liste&) = delete;
  Liste& operator=(const Liste&) = delete;
  std::string& naechstes() {
    aus_ += leer_ ? "\n" : ",\n";
    leer_ = false;
    return aus_;
  }

 private:
  std::string& aus_;
  bool leer_ = true;
};

void termine(std::string& aus, const TavWinDaten& liga, int d) {
  Liste liste(aus);
  for (int k = 0; k < anzahl_kaempfe; ++k) {
    const std::string datum = feld_getrimmt(liga.termine.kampf_datum[d][k]);
    if (!datum.empty()) Objekt(liste.naechstes()).zahl("kampf", k + 1).text("datum", datum);
  }
}

// A club number that repeats names the first club, as everywhere in the export.
void vereine(std::string& aus, const TavWinDaten& liga) {
  Liste liste(aus);
  std::set<int> gesehen;
  for (const auto& verein : liga.vereins_liste)
    if (gesehen.insert(verein.vereins_nr).second)
      Objekt(liste.naechstes()).zahl("nr", verein.vereins_nr).text("name", feld_getrimmt(verein.vereins_name));
}

void klassen(std::string& aus, const TavWinDaten& liga, int d) {
  Liste liste(aus);
  std::set<long long> gesehen;
  for (const auto& klasse : liga.msch_klassen_liste[d])
    if (gesehen.insert(klasse.klassen_nr).second)
      Objekt(liste.naechstes()).zahl("nr", klasse.klassen_nr).text("name", feld_getrimmt(klasse.klassen_name));
}

void mannschaften(std::string& aus, const Verzeichnis& v) {
  Liste liste(aus);
  std::set<long long> gesehen;
  for (const auto& m : v.daten().mannschafts_erg_liste[v.disziplin()]) {
    if (m.mannschaft_nr <= 10 || !gesehen.insert(m.mannschaft_nr).second) continue;
    Objekt(liste.naechstes())
        .zahl("nr", m.mannschaft_nr)
        .text("name", getrimmt(nach_utf8(mannschaftsname(m.mannschaft_nr, v))))
        .verweis("verein", v.verein(m.mannschaft_nr / 10) != nullptr, m.mannschaft_nr / 10)
        .verweis("klasse", v.klasse(m.klassen_nr) != nullptr, m.klassen_nr);
  }
}

// Every shooter with a result in the discipline, once, with the rings of each
// round (null for none) under the first result record of its number.
void schuetzen(std::string& aus, const Verzeichnis& v) {
  Liste liste(aus);
  const int d = v.disziplin();
  for (const SchuetzeMitErgebnis& s : schuetzen_mit_ergebnis(v)) {
    const long long nr = s.schuetze->schuetzen_nr;
    std::string ringe = "[";
    for (int r = 0; r < anzahl_kaempfe; ++r) {
      if (r > 0) ringe += ',';
      ringe += s.ergebnis->ringe[d][r] > 0 ? std::to_string(s.ergebnis->ringe[d][r]) : "null";
    }
    ringe += ']';
    Objekt(liste.naechstes())
        .zahl("nr", nr)
        .text("name", feld_getrimmt(s.schuetze->name))
        .verweis("verein", v.verein(nr / 1000) != nullptr, nr / 1000)
        .text("jahrgangsklasse", getrimmt(jahrgangsklasse_text(v.daten().kopfdaten, s.schuetze->jahrgangsklasse)))
        .roh("ringe", ringe);
  }
}

// One side of a pairing: the team, its rings and its points in the round; null without a team.
void seite(Objekt& o, const Verzeichnis& v, std::string_view wer, long long nr, int runde) {
  const std::string w(wer);
  if (!ist_mannschaft(v, nr)) {
    o.roh(w, "null").roh(w + "_ringe", "null").roh(w + "_punkte", "null");
    return;
  }
  const tav_win_mannschafts_erg& m = *v.mannschaft(nr);
  o.zahl(w, nr).zahl(w + "_ringe", m.ringe[runde]).zahl(w + "_punkte", m.pluspunkte[runde]);
}

// The pairings of every round that name a team, class by class as the tab shows a round.
void begegnungen(std::string& aus, const Verzeichnis& v) {
  Liste liste(aus);
  std::vector<int> alle(anzahl_kaempfe);
  for (int k = 0; k < anzahl_kaempfe; ++k) alle[k] = k + 1;
  for (const Paarung& p : paarungen(v, alle, PaarungenMit::einer_mannschaft)) {
    Objekt o(liste.naechstes());
    o.zahl("kampf", p.kampf).zahl("klasse", p.klasse->klassen_nr);
    seite(o, v, "heim", p.heim, p.kampf - 1);
    seite(o, v, "gast", p.gast, p.kampf - 1);
  }
}

// The team tables: every class's teams in the tab's order, each with the place
// its row shows on the page; the average as the tab writes it, null where that is no number.
void tabellen(std::string& aus, const Verzeichnis& v, const Tabelle& tabelle) {
  Liste liste(aus);
  for (const Tabellenzeile& z : tabellenzeilen(v, tabelle)) {
    const std::string schnitt = schnitt_text(z.summen.schnitt, 1);
    Objekt(liste.naechstes())
        .zahl("klasse", z.klasse->klassen_nr)
        .zahl("mannschaft", z.mannschaft)
        .zahl("platz", z.platz)
        .zahl("pluspunkte", z.summen.pluspunkte)
        .zahl("minuspunkte", z.summen.minuspunkte)
        .zahl("ringe", z.summen.ringe)
        .zahl("kaempfe", z.summen.kaempfe)
        .roh("schnitt", schnitt.empty() ? "null" : schnitt);
  }
}

}  // namespace

std::string liga_daten_anfang(std::string_view bezeichnung, std::string_view stand) {
  std::string aus = "{\"formatversion\":" + std::to_string(liga_daten_formatversion) + ",\"bezeichnung\":";
  json_text_anhaengen(aus, bezeichnung);
  aus += ",\"stand\":";
  json_text_anhaengen(aus, stand);
  aus += ",\"disziplinen\":[";
  return aus;
}

std::string disziplin_daten(const TavWinDaten& liga, const DatenDisziplin& dz, const Tabelle& tabelle) {
  const Verzeichnis v(liga, dz.slot);
  std::string aus;
  {
    Objekt o(aus);
    o.zahl("slot", dz.slot).text("name", dz.name).text("ordner", dz.ordner).text("saison", dz.saison);
    termine(o.wert("termine"), liga, dz.slot);
    vereine(o.wert("vereine"), liga);
    klassen(o.wert("klassen"), liga, dz.slot);
    mannschaften(o.wert("mannschaften"), v);
    schuetzen(o.wert("schuetzen"), v);
    begegnungen(o.wert("begegnungen"), v);
    tabellen(o.wert("tabellen"), v, tabelle);
  }
  return aus;
}

std::string liga_daten_ende() { return "\n]}\n"; }
