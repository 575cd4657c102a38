/*
 * Writes a league as a static website into a folder: pages for each named discipline, a start
 * page, and on request CSV files, a workbook and a JSON file. liga_exportieren checks the folder,
 * copies the league, compares it with an earlier export and drives one Lauf in a fixed order:
 * starten, disziplin per slot, startseite, abschliessen. A discipline's rows come from the shared
 * Zeilenquelle, which must be set to that discipline first, and its pages leave through seite,
 * which splits long ones. The start page follows the disciplines because it links what they
 * recorded.
 */
#include "export/liga_export.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "format/ergebnisdatei_schreiben.h"
#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "export/ansicht_beilage.h"
#include "export/ankuendigung.h"
#include "export/atom_feed.h"
#include "export/daten_tabellen.h"
#include "export/export_ordner.h"
#include "export/html_seite.h"
#include "export/liga_daten.h"
#include "export/seiten_teile.h"
#include "export/tabellen_formate.h"
#include "export/termine_kalender.h"
#include "export/webseiten_namen.h"
#include "export/xlsx_mappe.h"
#include "export/zeilenquelle.h"
#include "export/verlauf_svg.h"
#include "export/web_ansichten.h"
#include "export/web_tabelle.h"
#include "verlauf/verlauf.h"

namespace {

// The page names a discipline publishes under, from its settings.
struct Seitennamen {
  // datendatei is no page but the name of the results file, and startseite uses only that of the
  // first exported discipline. The others are bare file names inside the discipline's folder, not
  // yet percent-encoded.
  std::string tabelle, begegnungen, mannschaften_schnitt, einzel_kampf, einzel_schnitt, datendatei;
};

// These names are reserved: seitennamen enters them as taken before it looks at the settings, so
// no configured page can overwrite the line-ups or stand where a folder has to go.
constexpr const char* seite_aufstellungen = "aufstellungen.html";
constexpr const char* ordner_vereine = "vereine";
constexpr const char* ordner_csv = "csv";
constexpr const char* ordner_verlauf = "verlauf";

// Cuts the space character only, and only at the end. A field of nothing but spaces becomes empty,
// and that is what callers test when they leave out a season, a date or the league's title.
std::string ohne_endblanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// An address inside the site: every byte outside the unreserved set percent-encoded.
std::string adresse(std::string_view name) {
  static const char hex[] = "0123456789ABCDEF";
  std::string aus;
  // Works byte by byte, so a UTF-8 letter becomes several escapes: ü, the bytes C3 BC, turns into
  // %C3%BC. A slash is encoded as well, to %2F, so a path has to be put together from parts
  // encoded one at a time.
  for (const char c : name) {
    // char may be signed; without the cast a byte such as C3 would be negative and b >> 4 would
    // index before the start of hex. As unsigned it gives 12 and 3, the digits C and 3.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == '.' || c == '_' ||
        c == '-' || c == '~') {
      aus += c;
    } else {
      aus += '%';
      aus += hex[b >> 4];
      aus += hex[b & 15];
    }
  }
  return aus;
}

// Names from the file are taken when they are plain, distinct file names;
// any other falls back to its default, with a warning.
Seitennamen seitennamen(const TavWinDaten& liga, int d, std::string& warnungen) {
  const tav_win_seiten& s = liga.einstellungen.seiten[d];
  // The pointer to member lets one loop check and store all the names. The order of the list
  // settles conflicts: an earlier field keeps a name that a later one repeats.
  struct Feld {
    std::string Seitennamen::*ziel;
    std::string wert;
    const char* standard;
  } felder[] = {
      {&Seitennamen::tabelle, feld_utf8(s.seite_tabelle), "ergebnisse_tabelle.html"},
      {&Seitennamen::begegnungen, feld_utf8(s.seite_begegnungen), "ergebnisse_begegnungen.html"},
      {&Seitennamen::mannschaften_schnitt, feld_utf8(s.seite_mannschaften_schnitt),
       "ergebnisse_mannschaften_schnitt.html"},
      {&Seitennamen::einzel_kampf, feld_utf8(s.seite_einzel_kampf), "ergebnisse_einzelergebnisse_kampf.html"},
      {&Seitennamen::einzel_schnitt, feld_utf8(s.seite_einzel_schnitt), "ergebnisse_einzelergebnisse_schnitt.html"},
      {&Seitennamen::datendatei, feld_utf8(s.datendatei), "tav_d1.lgd"},
  };
  Seitennamen namen;
  // The set starts with the names the folder needs for itself and grows with each accepted one,
  // which keeps the fields distinct among themselves. If the pairings page is given the name the
  // tables page already took, it becomes ergebnisse_begegnungen.html, provided that is still free.
  std::set<std::string> vergeben = {seite_aufstellungen, ordner_vereine, ordner_csv, ordner_verlauf, "index.html"};
  vergeben.insert(std::begin(ansicht_dateien), std::end(ansicht_dateien));
  for (auto& f : felder) {
    std::string name = f.wert;
    if (!ist_einfacher_dateiname(name) || vergeben.count(name) != 0) {
      // The default may be taken as well, by a name an earlier field chose.
      const std::string ersatz = eindeutiger_name(f.standard, vergeben);
      warnungen += "Ungültiger Seitenname \"" + name + "\", verwendet wird \"" + ersatz + "\"\n";
      name = ersatz;
    }
    vergeben.insert(name);
    namen.*f.ziel = name;
  }
  return namen;
}

// Rounds, newest first, in which some team of the discipline has rings.
std::vector<int> runden_mit_mannschaftsergebnissen(const TavWinDaten& liga, int d) {
  std::vector<int> runden;
  // The index r counts from 0, the round numbers handed on from 1. The break leaves only the loop
  // over the teams, so a round enters once however many teams have rings: results in rounds 1 and
  // 3 give {3, 1}.
  for (int r = anzahl_kaempfe - 1; r >= 0; --r)
    for (const auto& m : liga.mannschafts_erg_liste[d])
      if (m.ringe[r] > 0) {
        runden.push_back(r + 1);
        break;
      }
  return runden;
}

// Rounds, newest first, in which some shooter has rings in the discipline.
std::vector<int> runden_mit_einzelergebnissen(const TavWinDaten& liga, int d) {
  // One pass over the shooters marks the rounds, a second loop turns the marks into round numbers.
  // A shooter's entry holds rings for several disciplines, hence the index d before the round.
  bool hat[anzahl_kaempfe] = {};
  for (const auto& e : liga.schuetz_erg_liste)
    for (int r = 0; r < anzahl_kaempfe; ++r) hat[r] = hat[r] || e.ringe[d][r] > 0;
  std::vector<int> runden;
  for (int r = anzahl_kaempfe - 1; r >= 0; --r)
    if (hat[r]) runden.push_back(r + 1);
  return runden;
}

// kampf counts from 1, while the dates are indexed from 0. A round without a date gets its number
// alone, as in "Kampf Nr. 3".
std::string kampf_titel(const TavWinDaten& liga, int d, int kampf) {
  const std::string datum = ohne_endblanks(feld_utf8(liga.termine.kampf_datum[d][kampf - 1]));
  return "Kampf Nr. " + std::to_string(kampf) + (datum.empty() ? "" : " am " + datum);
}

// One export run: the folder, the open data files and the progress.
class Lauf {
 public:
  // The builders write the tabs' selections back into the league they are
  // given, so the run works on a copy of its own.
  Lauf(TavWinDaten& liga, const ExportOptionen& optionen, const ExportFortschritt& fortschritt)
      : liga_(liga), optionen_(optionen), fortschritt_(fortschritt), ansicht_(ansicht_ordner_finden(optionen.ansicht_ordner)) {}

  // Has to succeed before the other public methods are called: it creates quelle_, which disziplin
  // uses without a check.
  bool starten(const std::string& ziel, std::string& fehler);
  void disziplin(int d);
  void startseite();
  bool abschliessen(std::string& fehler);

  std::string warnungen;
  // Counts pages, not files: a page split into parts counts once.
  int seiten = 0;
  // Set when starten fails for want of a workbook, so that liga_exportieren can tell this from
  // other failures.
  bool ohne_xlsx = false;
  Ankuendigung* ankuendigung = nullptr;  // feed and calendar, when they are written

 private:
  struct Disziplin {
    int slot;
    std::string name, ordner, saison;
    Kontakt kontakt;
    Seitennamen namen;
    // Team name -> its entry on its club's page, from the discipline's folder; and its number.
    std::map<std::string, std::string> mannschaftsziele;
    std::map<std::string, int> mannschaftsnummern;
    std::vector<std::string> vereine;  // relative addresses and titles, for the start page
    std::vector<std::string> vereinstitel;
  };

  // Here tiefe is the way from the page up to the root of the site: ../ for a page in the
  // discipline's folder, ../../ for a club's page. In seite the parameter of the same name leads
  // only up to the discipline's folder, so there it is empty or ../. aktuell is the page's place
  // in the navigation; club pages leave it at -1.
  Seitenkopf kopf(const Disziplin& dz, const std::string& titel, const std::string& tiefe, int aktuell = -1) const;
  void seite(const std::string& relativ, const Seitenkopf& k, std::vector<Abschnitt>& abschnitte,
             const Disziplin& dz, const std::string& tiefe);
  // The discipline's tidy tables into the CSV files and the workbook.
  void daten(const Disziplin& dz, const Tabelle& tabellen, const std::vector<int>& mannschaftsrunden);
  Disziplin disziplin_vorbereiten(int d);
  void json_disziplin(const Disziplin& dz, const Tabelle& tabellen);
  void tabellenseite(const Disziplin& dz, const Tabelle& tabellen);
  void begegnungsseite(const Disziplin& dz, const std::vector<int>& mannschaftsrunden);
  void mannschaften_schnitt_seite(const Disziplin& dz);
  void einzelseite(const Disziplin& dz, const std::vector<int>& einzelrunden, int mindest);
  void einzel_schnitt_seite(const Disziplin& dz, const std::vector<int>& einzelrunden, int mindest);
  std::vector<Abschnitt> aufstellungen_der_runde(const Disziplin& dz, int kampf,
                                                 const std::vector<std::string>& klassen);
  void aufstellungsseite(const Disziplin& dz, const std::vector<int>& mannschaftsrunden);
  void vereinsseite(Disziplin& dz, std::size_t v, const std::vector<MannschaftsVerlauf>& verlaeufe);
  void vereinsseiten(Disziplin& dz, const std::vector<MannschaftsVerlauf>& verlaeufe);
  void ankuendigen(const Disziplin& dz, const std::vector<int>& mannschaftsrunden);
  // Called once per page, once at the end of each discipline and once each for closing the JSON
  // file and the workbook. The sum for gesamt_ in starten has to change together with these calls.
  // Counting goes on when no callback is set.
  void schritt() {
    ++erledigt_;
    if (fortschritt_) fortschritt_(erledigt_, gesamt_);
  }

  // The league, the options and the callback are held by reference, so they must outlive the run.
  TavWinDaten& liga_;
  const ExportOptionen& optionen_;
  const ExportFortschritt& fortschritt_;
  ExportOrdner ordner_;
  std::unique_ptr<Zeilenquelle> quelle_;
  std::unique_ptr<XlsxMappe> mappe_;
  std::FILE* json_ = nullptr;
  bool erste_disziplin_json_ = true;
  std::vector<Disziplin> disziplinen_;
  std::set<std::string> ordnernamen_;
  // Keyed by the slot and the way up to the discipline's folder. Sections hold a pointer to the
  // inner map while their blocks are made; a std::map doesn't move its entries when others are
  // added, so the pointers stay valid.
  std::map<std::pair<int, std::string>, std::map<std::string, std::string>> ziele_je_tiefe_;
  std::string stand_, bezeichnung_;
  // Contents of the results file, held from starten until startseite writes them: they must be
  // taken early, but the file's name is known only once the first discipline has been prepared.
  std::string ergebnisbytes_;
  int erledigt_ = 0, gesamt_ = 0;
  const std::string ansicht_;  // the browser viewer's files; empty: none at hand
};

bool Lauf::starten(const std::string& ziel, std::string& fehler) {
  if (!ordner_.anlegen(ziel, fehler)) return false;
  // The workbook's writer first: without it the run ends before anything is written.
  if (optionen_.xlsx) {
    // The opener is handed fehler for its own message; without an opener the text is set here.
    // Either way an empty mappe_ ends the run.
    if (optionen_.xlsx_oeffnen) mappe_ = optionen_.xlsx_oeffnen(ordner_.pfad_fuer("liga.xlsx"), fehler);
    else fehler = "Dieses Programm kann keine Arbeitsmappe (XLSX) schreiben.";
    if (!mappe_) {
      ohne_xlsx = true;
      return false;
    }
  }
  stand_ = optionen_.stand.empty() ? heutiges_datum() : optionen_.stand;
  bezeichnung_ = ohne_endblanks(feld_utf8(liga_.kopfdaten.bezeichnung));
  // Seven steps per discipline: six pages outside the club folder and the step at the end of
  // disziplin. Each entry of vereins_liste adds one. With 12 clubs that makes 19; two such
  // disciplines, the start page, the workbook and the JSON file give 2 * 19 + 3 = 41.
  for (int d = 0; d < anzahl_disziplinen; ++d)
    if (!feld_text(liga_.kopfdaten.disziplin_name[d]).empty())
      gesamt_ += 7 + static_cast<int>(liga_.vereins_liste.size());
  gesamt_ += 1 + (optionen_.xlsx ? 1 : 0) + (optionen_.json ? 1 : 0);

  // The results file, read or written before the tabs touch the store.
  if (!optionen_.ergebnisdatei.empty()) {
    std::ifstream datei(optionen_.ergebnisdatei, std::ios::binary);
    std::ostringstream bytes;
    bytes << datei.rdbuf();
    // A failed open leaves the input stream in its fail state, which is what is tested here. An
    // empty file passes: the failed insertion then marks only bytes, and ergebnisbytes_ stays
    // empty.
    if (!datei) {
      fehler = "Fehler beim Einlesen der Datei: " + optionen_.ergebnisdatei;
      return false;
    }
    ergebnisbytes_ = bytes.str();
  } else {
    SpeicherAusgabe ausgabe;
    if (!ergebnisdatei_ausgeben(ausgabe, liga_)) {
      fehler = "Fehler beim Schreiben der Datei";
      return false;
    }
    ergebnisbytes_ = std::move(ausgabe.inhalt);
  }
  quelle_ = std::make_unique<Zeilenquelle>(liga_);
  if (optionen_.json) {
    json_ = std::fopen(ordner_.pfad_fuer("liga.json").c_str(), "wb");
    if (json_ == nullptr) ordner_.fehler_melden();
    else
      std::fputs(liga_daten_anfang(bezeichnung_, stand_).c_str(), json_);
  }
  return ordner_.gut();
}

Seitenkopf Lauf::kopf(const Disziplin& dz, const std::string& titel, const std::string& tiefe, int aktuell) const {
  Seitenkopf k;
  k.aktuell = aktuell;
  k.titel = titel;
  // Each optional part brings its own separator, so with neither a title nor a season the line is
  // just the discipline's name.
  k.liga = bezeichnung_ + (bezeichnung_.empty() ? "" : " · ") + dz.name + (dz.saison.empty() ? "" : " · Saison " + dz.saison);
  k.startseite = tiefe + "index.html";
  k.stilvorlage = tiefe + "stil.css";
  // More than 3 characters means ../../, a page in a subfolder, which needs one ../ to reach the
  // discipline's other pages. With ../ the page lies beside them and the links need no prefix.
  const std::string hier = tiefe.size() > 3 ? "../" : "";
  k.navigation = {{"Mannschaftstabellen", hier + adresse(dz.namen.tabelle)},
                  {"Mannschaftsergebnisse", hier + adresse(dz.namen.begegnungen)},
                  {"Mannschaften nach Ringschnitt", hier + adresse(dz.namen.mannschaften_schnitt)},
                  {"Einzelergebnisse", hier + adresse(dz.namen.einzel_kampf)},
                  {"Einzel nach Ringschnitt", hier + adresse(dz.namen.einzel_schnitt)},
                  {"Mannschaftsaufstellungen", hier + seite_aufstellungen}};
  // The viewer lies at the root of the site, so its link starts from tiefe and not from hier. The
  // slot it is given counts from 0.
  if (!ansicht_.empty())
    k.navigation.push_back({"Alle Ansichten", tiefe + ansicht_seite + "?disziplin=" + std::to_string(dz.slot)});
  k.kontakt = dz.kontakt;
  k.stand = stand_;
  k.feed = tiefe + feed_datei;
  return k;
}

void Lauf::seite(const std::string& relativ, const Seitenkopf& k, std::vector<Abschnitt>& abschnitte,
                 const Disziplin& dz, const std::string& tiefe) {
  std::set<std::string> ids;
  // Team names link to the team's entry on its club's page; the addresses
  // for a folder depth are made once, not for each of a thousand club pages.
  auto& ziele = ziele_je_tiefe_[{dz.slot, tiefe}];
  if (ziele.empty())
    for (const auto& [name, ziel] : dz.mannschaftsziele) ziele.emplace(name, tiefe + ziel);
  // The links have to be in place before abschnitte_als_bloecke turns the sections into HTML.
  for (auto& a : abschnitte) {
    a.web.mannschaftsziele = &ziele;
    a.web.mannschaftsnummern = &dz.mannschaftsnummern;
  }
  // The limit is meant for a whole file, so the frame around the blocks, with 1024 bytes to spare,
  // comes off first. With a frame of 4000 bytes a limit of 100000 leaves 96000. A limit of 8000 or
  // less gives the blocks 4000, as much as the frame; this also keeps the unsigned subtraction
  // from wrapping round.
  const std::size_t rahmen = seiten_anfang(k).size() + seiten_ende(k).size() + 1024;
  const std::size_t grenze = optionen_.seitengrenze > 2 * rahmen ? optionen_.seitengrenze - rahmen : rahmen;
  const std::vector<Seitenblock> bloecke = abschnitte_als_bloecke(abschnitte, grenze, ids);
  // Room for the table of contents of the parts, once it is known there are parts.
  std::vector<std::vector<const Seitenblock*>> teile = bloecke_packen(bloecke, grenze);
  // Packed again with less room, since each part repeats the whole list of parts. 160 bytes are
  // set aside per entry, with two entries more in case the tighter packing yields further parts: 5
  // parts take 160 * 7 = 1120 from 96000 and leave 94880. The reserve is capped at half the limit,
  // so room for blocks remains.
  if (teile.size() > 1) teile = bloecke_packen(bloecke, grenze - std::min(grenze / 2, 160 * (teile.size() + 2)));

  const auto schraegstrich = relativ.rfind('/');
  // Splits "a/vereine/12.html" into "a/vereine/" and "12.html". Only the file name goes through
  // teil_dateiname, and the links between parts need no folder because the parts lie side by side.
  const std::string ordner = schraegstrich == std::string::npos ? "" : relativ.substr(0, schraegstrich + 1);
  const std::string name = relativ.substr(ordner.size());
  std::string inhalt;
  if (teile.size() > 1) {
    inhalt = "<nav class=\"teile\" aria-label=\"Teile dieser Seite\">\n<ul>\n";
    for (std::size_t t = 0; t < teile.size(); ++t) {
      // A part is labelled with the titles of its first and last block. Equal titles are shown
      // once, and a part without titles gets its number alone.
      const std::string von = teile[t].front()->titel, bis = teile[t].back()->titel;
      inhalt += "<li><a href=\"" + adresse(teil_dateiname(name, t + 1)) + "\">Teil " + std::to_string(t + 1) +
                (von.empty() ? "" : ": " + html_maskiert(von)) +
                (bis.empty() || bis == von ? "" : " – " + html_maskiert(bis)) + "</a></li>\n";
    }
    inhalt += "</ul>\n</nav>\n";
  }
  for (std::size_t t = 0; t < teile.size(); ++t) {
    std::string html = seiten_anfang(k);
    // The sizes are added up first so that the string need not be reallocated again and again
    // while the blocks are appended; the 1024 bytes are for the end of the page.
    std::size_t groesse = html.size() + inhalt.size() + 1024;
    for (const auto* b : teile[t]) groesse += b->html.size();
    html.reserve(groesse);
    html += inhalt;
    for (const auto* b : teile[t]) html += b->html;
    html += seiten_ende(k);
    ordner_.schreiben(ordner + teil_dateiname(name, t + 1), html);
  }
  ++seiten;
  schritt();
}

void Lauf::daten(const Disziplin& dz, const Tabelle& tabellen, const std::vector<int>& mannschaftsrunden) {
  // Spares building the tables when neither output wants them. The workbook is recognised by
  // mappe_, which is set only if starten opened one.
  if (!optionen_.csv && !mappe_) return;
  for (const DatenTabelle& t : daten_tabellen(liga_, dz.slot, tabellen, mannschaftsrunden)) {
    // The start page links these files by the same pattern of folder, csv and table name, so a
    // change of the path has to be made there too.
    if (optionen_.csv) ordner_.schreiben(dz.ordner + "/" + ordner_csv + "/" + t.datei + ".csv", als_csv(t.tabelle));
    if (mappe_ && !mappe_->blatt(dz.name + " " + t.blatt, t.tabelle)) ordner_.fehler_melden();
  }
}

// Each team's entry on its club's page, for the links of team names.
void mannschaften_verknuepfen(const TavWinDaten& liga, std::map<std::string, std::string>& ziele, std::map<std::string, int>& nummern,
                              const std::vector<MannschaftsVerlauf>& verlaeufe) {
  std::set<int> vereine;
  for (const auto& v : liga.vereins_liste) vereine.insert(v.vereins_nr);
  // Dividing a team's number by 10 gives its club's number: team 123 leads to
  // vereine/12.html#m123, an anchor that verlaeufe_des_vereins writes. A team whose club is not in
  // the list keeps its number but gets no link, as no page is made for that club. When a team name
  // repeats, emplace keeps the first entry.
  for (const auto& v : verlaeufe) {
    nummern.emplace(v.name, v.mannschaft_nr);
    if (vereine.count(v.mannschaft_nr / 10) != 0)
      ziele.emplace(v.name, std::string(ordner_vereine) + "/" + std::to_string(v.mannschaft_nr / 10) + ".html#m" +
                                std::to_string(v.mannschaft_nr));
  }
}

Kontakt kontakt_von(const TavWinDaten& liga, int d) {
  const tav_win_leiter& leiter = liga.kopfdaten.wettkampfleiter[d];
  // The std::string around each value makes a copy of its own while the temporary from
  // ohne_endblanks still exists.
  return {.name = std::string(getrimmt(ohne_endblanks(feld_utf8(leiter.name)))),
          .fax = std::string(getrimmt(ohne_endblanks(feld_utf8(leiter.fax)))),
          .mail = std::string(getrimmt(ohne_endblanks(feld_utf8(leiter.mail))))};
}

// The discipline's names, folder and contact, before any page.
Lauf::Disziplin Lauf::disziplin_vorbereiten(int d) {
  Disziplin dz;
  dz.slot = d;
  dz.name = ohne_endblanks(feld_utf8(liga_.kopfdaten.disziplin_name[d]));
  dz.ordner = ordnername(dz.name, d);
  // Two disciplines of one name: the slot tells them apart, and should that
  // name be taken too, the next free number.
  if (ordnernamen_.count(dz.ordner) != 0) dz.ordner += "-" + std::to_string(d + 1);
  dz.ordner = eindeutiger_name(dz.ordner, ordnernamen_);
  dz.saison = ohne_endblanks(feld_utf8(liga_.termine.saison[d]));
  dz.namen = seitennamen(liga_, d, warnungen);
  // The rows fetched from quelle_ after this belong to slot d, until the next discipline is
  // prepared.
  quelle_->disziplin_waehlen(d);
  dz.kontakt = kontakt_von(liga_, d);
  return dz;
}

// The discipline in the data file, its places from the team tables' rows.
void Lauf::json_disziplin(const Disziplin& dz, const Tabelle& tabellen) {
  if (json_ == nullptr) return;
  const std::string eintrag = disziplin_daten(liga_, {dz.slot, dz.name, dz.ordner, dz.saison}, tabellen);
  // JSON allows no comma after the last entry, so the comma is written before each entry except
  // the first, and no entry has to know whether another follows.
  if (std::fputs(erste_disziplin_json_ ? "\n" : ",\n", json_) == EOF ||
      std::fwrite(eintrag.data(), 1, eintrag.size(), json_) != eintrag.size())
    ordner_.fehler_melden();
  erste_disziplin_json_ = false;
}

// Team tables; each team's course is on its club's page.
void Lauf::tabellenseite(const Disziplin& dz, const Tabelle& tabellen) {
  std::vector<Abschnitt> abschnitte{{.tabelle = tabellen}};
  seite(dz.ordner + "/" + dz.namen.tabelle, kopf(dz, "Mannschaftstabellen", "../", 0), abschnitte, dz, "");
}

// Team results of every round with results, newest first.
void Lauf::begegnungsseite(const Disziplin& dz, const std::vector<int>& mannschaftsrunden) {
  std::vector<Abschnitt> abschnitte;
  for (const int kampf : mannschaftsrunden) {
    Abschnitt a{.ueberschrift = kampf_titel(liga_, dz.slot, kampf), .tabelle = quelle_->ergebnisse(kampf),
                .id = "kampf-" + std::to_string(kampf)};
    abschnitte.push_back(std::move(a));
  }
  seite(dz.ordner + "/" + dz.namen.begegnungen, kopf(dz, "Mannschaftsergebnisse", "../", 1), abschnitte, dz, "");
}

// Teams by ring average.
void Lauf::mannschaften_schnitt_seite(const Disziplin& dz) {
  // Round 0 asks for the table by ring average instead of a single round; einzel is called with 0
  // in the same sense.
  std::vector<Abschnitt> abschnitte{{.tabelle = quelle_->ergebnisse(0)}};
  seite(dz.ordner + "/" + dz.namen.mannschaften_schnitt, kopf(dz, "Mannschaften nach Ringschnitt", "../", 2),
        abschnitte, dz, "");
}

// Individual results of the newest round; the shooters' table of the data
// files and the page by average carry every round.
void Lauf::einzelseite(const Disziplin& dz, const std::vector<int>& einzelrunden, int mindest) {
  std::vector<Abschnitt> abschnitte;
  // The list runs from the newest round backwards, so front() is the newest, but only if there is
  // one. seite is called even without results, which also keeps the progress count right.
  if (!einzelrunden.empty()) {
    const int kampf = einzelrunden.front();
    abschnitte.push_back({.ueberschrift = kampf_titel(liga_, dz.slot, kampf),
                          .tabelle = quelle_->einzel(kampf, 0, mindest),
                          .id = "kampf-" + std::to_string(kampf)});
  }
  seite(dz.ordner + "/" + dz.namen.einzel_kampf, kopf(dz, "Einzelergebnisse", "../", 3), abschnitte, dz, "");
}

// Individuals by ring average, with the minimum number of results the tab
// preselects; on the page with the rings of every round.
void Lauf::einzel_schnitt_seite(const Disziplin& dz, const std::vector<int>& einzelrunden, int mindest) {
  // mindest goes both into the selection of the rows and into the line above the table, so the
  // text states the threshold that was asked for.
  const Tabelle schnitt = quelle_->einzel(0, 0, mindest);
  std::vector<Abschnitt> abschnitte{
      {.zeile = "gewertet ab " + std::to_string(mindest) + " Ergebnissen",
       .tabelle = einzel_mit_runden(schnitt, liga_, dz.slot, einzelrunden.empty() ? 0 : einzelrunden.front())}};
  seite(dz.ordner + "/" + dz.namen.einzel_schnitt, kopf(dz, "Einzel nach Ringschnitt", "../", 4), abschnitte, dz, "");
}

// One round's line-ups, class by class; none when no class has pairings.
std::vector<Abschnitt> Lauf::aufstellungen_der_runde(const Disziplin& dz, int kampf,
                                                     const std::vector<std::string>& klassen) {
  std::vector<Abschnitt> runde;
  // The classes are collected first and dropped together at the end. As soon as one class has
  // pairings the empty ones stay as well, because the round's title hangs on the first class and
  // would be lost if that one were left out.
  bool gepaart = false;
  // The index c is what selects the class in quelle_, so klassen has to be the unchanged list from
  // klassen_eintraege.
  for (std::size_t c = 0; c < klassen.size(); ++c) {
    const std::string klasse(getrimmt(klassen[c]));
    Abschnitt a{.ueberschrift = klasse,
                .tabelle = quelle_->aufstellungen(kampf, static_cast<int>(c)),
                .tabellenklasse = "aufstellung",
                .ebene = 3,
                .id = "kampf-" + std::to_string(kampf) + "-klasse-" + id_aus_text(klasse),
                .web = {.id_praefix = "k" + std::to_string(kampf) + "-"}};
    if (c == 0) a.zeile = kampf_titel(liga_, dz.slot, kampf);
    gepaart = gepaart || !a.tabelle.zeilen.empty();
    runde.push_back(std::move(a));
  }
  if (!gepaart) runde.clear();
  return runde;
}

// Line-ups of every round that has pairings, class by class: the rounds
// shot newest first, then those to come in order, whose line-ups may be
// set already.
void Lauf::aufstellungsseite(const Disziplin& dz, const std::vector<int>& mannschaftsrunden) {
  std::vector<Abschnitt> abschnitte;
  const auto klassen = quelle_->klassen_eintraege();
  // With rounds 3 and 1 shot, the order becomes 3, 1, 2, 4 and so on: a round skipped without
  // results also comes after those shot. Rounds without pairings drop out in
  // aufstellungen_der_runde.
  std::vector<int> runden = mannschaftsrunden;
  for (int kampf = 1; kampf <= anzahl_kaempfe; ++kampf)
    if (std::find(runden.begin(), runden.end(), kampf) == runden.end()) runden.push_back(kampf);
  for (const int kampf : runden)
    for (auto& a : aufstellungen_der_runde(dz, kampf, klassen)) abschnitte.push_back(std::move(a));
  seite(dz.ordner + "/" + seite_aufstellungen, kopf(dz, "Mannschaftsaufstellungen", "../", 5), abschnitte, dz, "");
}

// The course of each team of the club, as sections under its shooters.
std::string verlaeufe_des_vereins(int nr, const std::vector<MannschaftsVerlauf>& verlaeufe) {
  std::string html;
  for (const auto& mv : verlaeufe)
    if (mv.mannschaft_nr / 10 == nr) {
      // An empty drawing is taken to mean that the team has no place yet. The drawing goes in as
      // markup, whereas name and class are escaped. The section's id must match the links made in
      // mannschaften_verknuepfen.
      const std::string svg = verlauf_svg(mv);
      html += "<section id=\"m" + std::to_string(mv.mannschaft_nr) + "\">\n<h2>" + html_maskiert(mv.name) +
              "</h2>\n<p>Klasse " + html_maskiert(mv.klasse) +
              (svg.empty() ? ": noch kein Platz</p>\n" : ": Platz nach jedem Kampf</p>\n" + svg) + "</section>\n";
    }
  return html;
}

// One club's page: its shooters in one table (from the filters of all rings,
// reserve rings and team numbers), then the course of each of its teams.
void Lauf::vereinsseite(Disziplin& dz, std::size_t v, const std::vector<MannschaftsVerlauf>& verlaeufe) {
  // v is the place in vereins_liste and selects the rows; nr is the club's number, which names the
  // page and picks out its teams.
  const int nr = liga_.vereins_liste[v].vereins_nr;
  const std::string name = ohne_endblanks(feld_utf8(liga_.vereins_liste[v].vereins_name));
  const std::string titel = name + " (Verein Nr. " + std::to_string(nr) + ")";
  const auto filtertabelle = [&](int f) { return quelle_->vereine(static_cast<int>(v), f); };
  std::vector<Abschnitt> abschnitte{
      {.ueberschrift = "Schützen",
       .tabelle = verein_in_einer_tabelle(filtertabelle(0), filtertabelle(2), filtertabelle(3)),
       .zusatz_html = verlaeufe_des_vereins(nr, verlaeufe),
       .web = {.runden_sind_ergebnis = true}}};
  const std::string datei = std::string(ordner_vereine) + "/" + std::to_string(nr) + ".html";
  // The page lies two levels below the root but only one below the discipline's folder, hence the
  // two different ways up.
  seite(dz.ordner + "/" + datei, kopf(dz, titel, "../../"), abschnitte, dz, "../");
  // Kept relative to the discipline's folder, which startseite puts in front. The path consists of
  // a fixed folder name and a number, so it goes into links unencoded.
  dz.vereine.push_back(datei);
  dz.vereinstitel.push_back(titel);
}

// Each club's page. A club number that repeats names the first club. The
// data files carry the six filters of every club as one view.
void Lauf::vereinsseiten(Disziplin& dz, const std::vector<MannschaftsVerlauf>& verlaeufe) {
  const auto vereine = quelle_->vereins_eintraege();
  std::set<int> gesehen;
  // v indexes both lists, so the shorter one sets the bound.
  for (std::size_t v = 0; v < vereine.size() && v < liga_.vereins_liste.size(); ++v) {
    // The page is named after the number alone, so a second club with the same number would
    // overwrite the first one's page. Its step is counted all the same, since gesamt_ includes
    // each entry of the list.
    if (!gesehen.insert(liga_.vereins_liste[v].vereins_nr).second) {
      schritt();
      continue;
    }
    vereinsseite(dz, v, verlaeufe);
  }
}

// Has to run while quelle_ is still set to this discipline, because the announcement is given that
// source. The page address is relative to the root, with folder and file name encoded separately.
void Lauf::ankuendigen(const Disziplin& dz, const std::vector<int>& mannschaftsrunden) {
  if (ankuendigung == nullptr) return;
  const int d = dz.slot;
  AnkuendigungsDisziplin a{.slot = d,
                           .name = dz.name,
                           .saison = dz.saison,
                           .seite = adresse(dz.ordner) + "/" + adresse(dz.namen.begegnungen),
                           .runden = mannschaftsrunden};
  for (int k = 0; k < anzahl_kaempfe; ++k)
    a.kampf_daten[k] = ohne_endblanks(feld_utf8(liga_.termine.kampf_datum[d][k]));
  ankuendigung->disziplin(a, *quelle_);
}

// The order matters. Preparing selects the discipline in quelle_, and the link targets must be
// complete before the first page, because seite keeps them per depth from then on. The team tables
// are made once and serve the JSON file, their page and the data files. dz is stored last, when
// vereinsseiten has filled the club list that startseite reads.
void Lauf::disziplin(int d) {
  Disziplin dz = disziplin_vorbereiten(d);
  const std::vector<MannschaftsVerlauf> verlaeufe = mannschafts_verlaeufe(liga_, d);
  mannschaften_verknuepfen(liga_, dz.mannschaftsziele, dz.mannschaftsnummern, verlaeufe);
  const Tabelle tabellen = quelle_->tabellen();
  json_disziplin(dz, tabellen);
  tabellenseite(dz, tabellen);
  const std::vector<int> mannschaftsrunden = runden_mit_mannschaftsergebnissen(liga_, d);
  daten(dz, tabellen, mannschaftsrunden);
  begegnungsseite(dz, mannschaftsrunden);
  mannschaften_schnitt_seite(dz);
  // A setting of 0 counts as 1, and one above the number of rounds as that number, which a shooter
  // with a result in each round can still reach.
  const int mindest = std::clamp<int>(liga_.kopfdaten.anz_ergebnisse[d], 1, anzahl_kaempfe);
  const std::vector<int> einzelrunden = runden_mit_einzelergebnissen(liga_, d);
  einzelseite(dz, einzelrunden, mindest);
  einzel_schnitt_seite(dz, einzelrunden, mindest);
  aufstellungsseite(dz, mannschaftsrunden);
  vereinsseiten(dz, verlaeufe);
  ankuendigen(dz, mannschaftsrunden);
  schritt();
  disziplinen_.push_back(std::move(dz));
}

void Lauf::startseite() {
  Seitenkopf k;
  k.titel = bezeichnung_.empty() ? "Rundenwettkampf-Ergebnisse" : bezeichnung_;
  k.stilvorlage = "stil.css";
  k.stand = stand_;
  if (ankuendigung != nullptr) k.feed = feed_datei;
  // The results file once at the root, under the name the first discipline's settings give it.
  std::string datendatei = disziplinen_.empty() ? "tav_d1.lgd" : disziplinen_.front().namen.datendatei;
  const bool fuer_ansicht =
      std::find(std::begin(ansicht_dateien), std::end(ansicht_dateien), datendatei) != std::end(ansicht_dateien);
  // seitennamen compared this name with those inside the discipline's folder, but the file is
  // written at the root. It is therefore checked once more against what lies there: the discipline
  // folders, the style sheet, the data files, the feed, the calendar and the viewer.
  if (ordnernamen_.count(datendatei) != 0 || datendatei == "stil.css" || datendatei == "liga.json" ||
      datendatei == "liga.xlsx" || datendatei == feed_datei || datendatei == kalender_datei || fuer_ansicht) {
    warnungen += "Ungültiger Seitenname \"" + datendatei + "\", verwendet wird \"tav_d1.lgd\"\n";
    datendatei = "tav_d1.lgd";
  }
  ordner_.schreiben(datendatei, ergebnisbytes_);
  // The viewer beside the one results file, which it opens when its address names none.
  if (!ansicht_.empty()) ansicht_beilegen(ordner_, ansicht_, "", datendatei);
  std::string html = seiten_anfang(k);
  html += "<p><a href=\"" + adresse(datendatei) + "\">Ergebnisdatei</a></p>\n";
  for (const auto& dz : disziplinen_) {
    html += "<section>\n<h2>" + html_maskiert(dz.name) + "</h2>\n";
    if (!dz.saison.empty()) html += "<p>Saison " + html_maskiert(dz.saison) + "</p>\n";
    if (const std::string kontakt = kontakt_html(dz.kontakt); !kontakt.empty()) html += "<p>" + kontakt + "</p>\n";
    html += "<ul class=\"verweise\">\n";
    // Only the navigation of this header is used. With ../ its page links have no prefix, so the
    // discipline's folder can be put in front; the viewer's link then reads folder/../ and leads
    // back to the root. The targets are encoded already, so only the folder is encoded here.
    for (const auto& v : kopf(dz, "", "../").navigation)
      html += "<li><a href=\"" + adresse(dz.ordner) + "/" + v.ziel + "\">" + html_maskiert(v.text) + "</a></li>\n";
    html += "</ul>\n";
    if (!dz.vereine.empty()) {
      html += "<h3>Vereine</h3>\n<ul class=\"verweise\">\n";
      for (std::size_t i = 0; i < dz.vereine.size(); ++i)
        html += "<li><a href=\"" + adresse(dz.ordner) + "/" + dz.vereine[i] + "\">" +
                html_maskiert(dz.vereinstitel[i]) + "</a></li>\n";
      html += "</ul>\n";
    }
    html += "</section>\n";
  }
  if (optionen_.csv || optionen_.xlsx || optionen_.json) {
    html += "<section>\n<h2>Daten</h2>\n<ul class=\"verweise\">\n";
    if (optionen_.csv)
      for (const auto& dz : disziplinen_) {
        html += "<li>" + html_maskiert(dz.name) + " (CSV):";
        // The address of the element tells the first one, which follows a space, from the rest,
        // which follow a comma. The loop must go by reference: a copy would not have the address
        // of the array's first element.
        for (const auto& n : daten_tabellen_namen)
          html += std::string(&n == daten_tabellen_namen ? " " : ", ") + "<a href=\"" + adresse(dz.ordner) + "/" +
                  ordner_csv + "/" + n.datei + ".csv\">" + n.blatt + "</a>";
        html += "</li>\n";
      }
    if (optionen_.xlsx) html += "<li><a href=\"liga.xlsx\">Arbeitsmappe (XLSX)</a></li>\n";
    if (optionen_.json) html += "<li><a href=\"liga.json\">Ligadaten (JSON)</a></li>\n";
    html += "</ul>\n</section>\n";
  }
  if (ankuendigung != nullptr)
    html += "<section>\n<h2>Abonnieren</h2>\n<ul class=\"verweise\">\n<li><a href=\"" + std::string(feed_datei) +
            "\">Neue Ergebnisse (Atom-Feed)</a></li>\n<li><a href=\"" + kalender_datei +
            "\">Termine (Kalender)</a></li>\n</ul>\n</section>\n";
  html += seiten_ende(k);
  ordner_.schreiben("index.html", html);
  ordner_.schreiben("stil.css", stilvorlage_css());
  ++seiten;
  schritt();
}

bool Lauf::abschliessen(std::string& fehler) {
  // Feed and calendar gather entries from the disciplines, so they can be written only after the
  // last one has been announced.
  if (ankuendigung != nullptr) {
    ordner_.schreiben(feed_datei, ankuendigung->feed());
    ordner_.schreiben(kalender_datei, ankuendigung->kalender());
    if (const int n = ankuendigung->unlesbare_termine(); n > 0)
      warnungen += std::to_string(n) + (n == 1 ? " Termin ist" : " Termine sind") +
                   " kein lesbares Datum und fehlen in " + kalender_datei + "\n";
  }
  if (json_ != nullptr) {
    std::fputs(liga_daten_ende().c_str(), json_);
    // fclose writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(json_) != 0) ordner_.fehler_melden();
    json_ = nullptr;
    schritt();
  }
  if (mappe_) {
    if (!mappe_->schliessen()) ordner_.fehler_melden();
    mappe_.reset();
    schritt();
  }
  // Comes last: the JSON file and the workbook were opened under paths in this folder, so they
  // have to be closed, and their failures reported, before the folder is finished and decides the
  // result.
  return ordner_.abschliessen(fehler);
}

}  // namespace

// Uses local time, not UTC, and pads day and month to two digits. The text takes 10 characters and
// a terminating zero, which fit into the 16. localtime_r fills the struct given to it instead of
// one shared by the process.
std::string heutiges_datum() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  localtime_r(&jetzt, &lokal);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &lokal);
  return text;
}

ExportErgebnis liga_exportieren(const TavWinDaten& liga, const std::string& angegeben, const ExportOptionen& optionen,
                                const ExportFortschritt& fortschritt) {
  ExportErgebnis ergebnis;
  // "site/" names the folder "site"; through a link ("link/") it is no folder of ours.
  std::string ordner = angegeben;
  while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
  // Only an empty argument ends here: the loop above stops at one character, so "/" stays as it
  // is.
  if (ordner.empty()) {
    ergebnis.status = ExportStatus::kein_export;
    ergebnis.meldung = "Kein Ordner für den Export angegeben";
    return ergebnis;
  }
  if (zielordner_pruefen(ordner) == Zielordner::fremd) {
    ergebnis.status = ExportStatus::kein_export;
    ergebnis.meldung = "Der Ordner enthält keinen früheren Export und wird nicht ersetzt: " + ordner;
    return ergebnis;
  }
  // The tabs remember their selections while the rows are made: they do so in a copy.
  const auto arbeit = std::make_unique<TavWinDaten>(liga);
  // What is new since the previous export in this folder, for the feed.
  std::optional<LigaVergleich> vergleich;
  std::string frueherer_feed;
  // The earlier export has to be read now, before the run writes its own. If no earlier state can
  // be obtained, vergleich stays empty, and a missing feed file gives an empty text. The
  // comparison also precedes the run because the run changes arbeit.
  if (zielordner_pruefen(ordner) == Zielordner::frueherer_export) {
    if (const auto frueher = frueherer_stand(ordner)) vergleich = ligen_vergleichen(*frueher, liga_stand_erfassen(*arbeit));
    std::ifstream feed(ordner + "/" + feed_datei, std::ios::binary);
    std::ostringstream text;
    text << feed.rdbuf();
    frueherer_feed = text.str();
  }
  Ankuendigung ankuendigung(ohne_endblanks(feld_utf8(liga.kopfdaten.bezeichnung)), std::time(nullptr),
                            std::move(vergleich), std::move(frueherer_feed));
  std::string fehler;
  bool gut = false;
  int seiten = 0;
  std::string warnungen;
  bool ohne_xlsx = false;
  {
    // The enclosing block destroys the run, with its folder, workbook and row source, before the
    // status is worked out below. What is needed afterwards is copied out of it first.
    Lauf lauf(*arbeit, optionen, fortschritt);
    lauf.ankuendigung = &ankuendigung;
    if (lauf.starten(ordner, fehler)) {
      // Slots without a name are left out by the same test with which starten counts the steps; if
      // the two differ, the progress does not match its total.
      for (int d = 0; d < anzahl_disziplinen; ++d)
        if (!feld_text(liga.kopfdaten.disziplin_name[d]).empty()) lauf.disziplin(d);
      lauf.startseite();
      gut = lauf.abschliessen(fehler);
    }
    seiten = lauf.seiten;
    warnungen = lauf.warnungen;
    ohne_xlsx = lauf.ohne_xlsx;
  }
  if (!gut) {
    // The missing workbook is looked at first, since it has a status of its own. Otherwise the
    // folder is examined again: if it now counts as foreign the status is the same as for the
    // refusal above, and any other failure counts as not writable.
    ergebnis.status = ohne_xlsx                                        ? ExportStatus::ohne_xlsx
                      : zielordner_pruefen(ordner) == Zielordner::fremd ? ExportStatus::kein_export
                                                                        : ExportStatus::nicht_schreibbar;
    ergebnis.meldung = fehler.empty() ? "Fehler beim Schreiben des Ordners: " + ordner : fehler;
    return ergebnis;
  }
  ergebnis.seiten = seiten;
  // On success the message carries the collected warnings, each ending in a line break, and is
  // empty when there were none.
  ergebnis.meldung = warnungen;
  return ergebnis;
}
