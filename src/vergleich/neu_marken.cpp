/*
 * Turns a league comparison into marks for new results, tells for a displayed row whether a mark
 * applies and which team or shooter it names, and keeps the marks in a text file. neu_marken_aus
 * fills the lists; zeile_neu looks cells up in key sets that suche derives from those lists.
 * neu_marken_text and neu_marken_auswerten are the two halves of one line format and have to
 * change together. Loading adds a size limit and tells read errors from unusable content.
 */
#include "vergleich/neu_marken.h"

#include <cerrno>
#include <cstdio>
#include <sstream>

#include "format/datei_zugriff.h"
#include "format/lesedatei.h"
#include "format/programmstart.h"
#include "vergleich/vergleich_ausgabe.h"

namespace {

std::string getrimmt(const std::string& text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return {};
  return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// A shooter id as the lists show it ("%5d", "%ld"); 0 when the cell holds none.
int32_t nummer(const std::string& zelle) {
  const std::string text = getrimmt(zelle);
  // Nine digits at most keep the sum within int32_t: 999,999,999 is below 2,147,483,647.
  if (text.empty() || text.size() > 9) return 0;
  int32_t nr = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    nr = nr * 10 + (c - '0');
  }
  return nr;
}

const std::string& zelle(const std::vector<std::string>& zellen, std::size_t i) {
  // Static because a reference to it is returned; a row with too few cells reads as having empty
  // ones.
  static const std::string leer;
  return i < zellen.size() ? zellen[i] : leer;
}

// A round of 0 stands for "any round": each mark is also kept under it.
std::string mannschaft_schluessel(int slot, int kampf, const std::string& name) {
  // The TABs keep the numbers apart: slot 1 round 12 and slot 11 round 2 would otherwise both
  // start with 112.
  return std::to_string(slot) + '\t' + std::to_string(kampf) + '\t' + name;
}

uint64_t einzel_schluessel(int slot, int kampf, int32_t nr) {
  // Slot in bits 40 to 47, round in 32 to 39, id in the low 32: slot 1, round 2, id 5 gives
  // 1,108,101,562,373. The unsigned casts keep a negative value from spreading its sign bits over
  // the other fields.
  return static_cast<uint64_t>(static_cast<uint8_t>(slot)) << 40 | static_cast<uint64_t>(static_cast<uint8_t>(kampf)) << 32 |
         static_cast<uint32_t>(nr);
}

// Rebuilds a key set when its list's length differs from the one it was built from, teams and
// shooters separately. Only lengths are compared, so changing an entry in place doesn't trigger a
// rebuild.
const NeuMarken::Suche& suche(const NeuMarken& m) {
  NeuMarken::Suche& s = m.suche;
  if (s.mannschaften != m.mannschaften.size()) {
    s.mannschaft_schluessel.clear();
    for (const auto& e : m.mannschaften) {
      s.mannschaft_schluessel.insert(mannschaft_schluessel(e.slot, e.kampf, e.name));
      s.mannschaft_schluessel.insert(mannschaft_schluessel(e.slot, 0, e.name));
    }
    s.mannschaften = m.mannschaften.size();
  }
  if (s.einzel != m.einzel.size()) {
    s.einzel_schluessel.clear();
    s.einzel_schluessel.reserve(2 * m.einzel.size());
    for (const auto& e : m.einzel) {
      s.einzel_schluessel.insert(einzel_schluessel(e.slot, e.kampf, e.nr));
      s.einzel_schluessel.insert(einzel_schluessel(e.slot, 0, e.nr));
    }
    s.einzel = m.einzel.size();
  }
  return s;
}

bool mannschaft_neu(const NeuMarken& m, int slot, int kampf, const std::string& zelle_text) {
  const std::string name = getrimmt(zelle_text);
  if (name.empty()) return false;
  return suche(m).mannschaft_schluessel.count(mannschaft_schluessel(slot, kampf, name)) > 0;
}

bool schuetze_neu(const NeuMarken& m, int slot, int kampf, const std::string& zelle_text) {
  const int32_t nr = nummer(zelle_text);
  if (nr <= 0) return false;
  return suche(m).einzel_schluessel.count(einzel_schluessel(slot, kampf, nr)) > 0;
}

// Texts go one per line: backslash, TAB and LF escaped.
std::string maskiert(const std::string& text) {
  std::string aus;
  for (const char c : text) {
    if (c == '\\')
      aus += "\\\\";
    else if (c == '\t')
      aus += "\\t";
    else if (c == '\n')
      aus += "\\n";
    else
      aus += c;
  }
  return aus;
}

// Reverses maskiert; false on a lone backslash at the end or an unknown escape. The scan takes
// escapes in pairs, so an escaped backslash followed by t gives back a backslash and a t, not a
// TAB.
bool entmaskieren(const std::string& text, std::string& aus) {
  aus.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      aus += text[i];
      continue;
    }
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\': aus += '\\'; break;
      case 't': aus += '\t'; break;
      case 'n': aus += '\n'; break;
      default: return false;
    }
  }
  return true;
}

// Gives at least one field, even for an empty line, so the first may be read without a check. A
// TAB at the end adds an empty last field.
std::vector<std::string> felder(const std::string& zeile) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (;;) {
    const auto tab = zeile.find('\t', anfang);
    teile.push_back(zeile.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang));
    if (tab == std::string::npos) return teile;
    anfang = tab + 1;
  }
}

// Accepts digits only, no sign or blank. Ten digits fit long long, so nothing overflows before the
// range check: 9999999999 is read in full and then refused against INT32_MAX.
bool zahl(const std::string& text, long long von, long long bis, long long& wert) {
  if (text.empty() || text.size() > 10) return false;
  wert = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    wert = wert * 10 + (c - '0');
  }
  return wert >= von && wert <= bis;
}

// A discipline slot from 0 and a round from 1, as the lines of the file give them.
bool slot_zahl(const std::string& text, long long& wert) { return zahl(text, 0, anzahl_disziplinen - 1, wert); }
bool kampf_zahl(const std::string& text, long long& wert) { return zahl(text, 1, anzahl_kaempfe, wert); }

constexpr const char* kennung = "RWK-Neu 1";

}  // namespace

NeuMarken neu_marken_aus(const LigaVergleich& v, const std::string& liga, const std::string& seit,
                         const std::string& geladen) {
  NeuMarken m;
  m.liga = liga;
  m.seit = seit;
  m.geladen = geladen;
  if (!v.gleiche_liga || v.gleich()) return m;
  m.bericht = vergleich_text(v);
  for (int slot = 0; slot < anzahl_disziplinen; ++slot)
    m.statuszeile[static_cast<std::size_t>(slot)] = vergleich_statuszeile(v, slot);
  for (const auto& d : v.disziplinen) {
    // Only entries with a new value become marks: added and corrected results do, removed ones
    // don't.
    for (const auto& e : d.mannschaftsergebnisse)
      if (e.neu) m.mannschaften.push_back({d.slot, e.kampf, e.mannschaft_nr, e.mannschaft});
    for (const auto& e : d.einzelergebnisse)
      if (e.neu) m.einzel.push_back({d.slot, e.kampf, e.schuetzen_nr});
  }
  return m;
}

std::string neu_hinweis(const NeuMarken& m) {
  return "neu seit " + (m.seit.empty() ? std::string("dem zuvor angezeigten Stand") : m.seit);
}

bool zeile_neu(const NeuMarken& m, int slot, Tab tab, int kampf, int zeilenmarke, const std::vector<std::string>& z) {
  if (m.ohne_zeilenmarken()) return false;
  switch (tab) {
    case Tab::mannschaftstabellen:
      // Asks with round 0 whatever kampf was passed: a table row is new if the team has a mark in
      // any round.
      return zeilenmarke == 0 && mannschaft_neu(m, slot, 0, zelle(z, 1));
    case Tab::mannschaftsergebnisse:
      // With a round shown, a mark for cell 1 or cell 4 is enough; with kampf 0 only cell 1 is
      // looked up, against any round.
      return zeilenmarke == 0 && (mannschaft_neu(m, slot, kampf, zelle(z, 1)) ||
                                  (kampf > 0 && mannschaft_neu(m, slot, kampf, zelle(z, 4))));
    case Tab::mannschaftsaufstellungen:
      // Line-ups show one round only; a match header names the two teams.
      if (kampf <= 0) return false;
      if (zeilenmarke == 1) return mannschaft_neu(m, slot, kampf, zelle(z, 1)) || mannschaft_neu(m, slot, kampf, zelle(z, 5));
      return schuetze_neu(m, slot, kampf, zelle(z, 0)) || schuetze_neu(m, slot, kampf, zelle(z, 4));
    case Tab::einzelergebnisse:
      return schuetze_neu(m, slot, kampf, zelle(z, 1));
    case Tab::vereine:
      return schuetze_neu(m, slot, 0, zelle(z, 0));
    default:
      return false;
  }
}

// Reads the same cells as zeile_neu but picks one side by column. In a line-up row that is no
// match header, column 2 gives the id in cell 0 and column 3 the one in cell 4. A cell without an
// id gives 0.
Zeilenziel zeilenziel(Tab tab, int kampf, int spalte, int zeilenmarke, const std::vector<std::string>& z) {
  Zeilenziel ziel;
  switch (tab) {
    case Tab::mannschaftstabellen:
      if (zeilenmarke == 0) ziel.mannschaft_name = getrimmt(zelle(z, 1));
      break;
    case Tab::mannschaftsergebnisse:
      if (zeilenmarke == 0) ziel.mannschaft_name = getrimmt(zelle(z, kampf > 0 && spalte >= 3 ? 4 : 1));
      break;
    case Tab::mannschaftsaufstellungen:
      if (zeilenmarke == 1)
        ziel.mannschaft_name = getrimmt(zelle(z, spalte >= 3 ? 5 : 1));
      else
        ziel.schuetzen_nr = nummer(zelle(z, spalte >= 3 ? 4 : 0));
      break;
    case Tab::einzelergebnisse:
      ziel.schuetzen_nr = nummer(zelle(z, 1));
      break;
    case Tab::vereine:
      ziel.schuetzen_nr = nummer(zelle(z, 0));
      break;
    default:
      break;
  }
  return ziel;
}

std::string neu_marken_pfad() { return startverzeichnis + "/Tavint.neu"; }

// Each line after the first is a keyword and its fields, split by TABs. Texts are escaped, so a
// report with line breaks still takes one line and a TAB in a team name adds no field.
std::string neu_marken_text(const NeuMarken& m) {
  std::ostringstream aus;
  aus << kennung << "\n";
  aus << "liga\t" << maskiert(m.liga) << "\n";
  aus << "seit\t" << maskiert(m.seit) << "\n";
  aus << "geladen\t" << maskiert(m.geladen) << "\n";
  aus << "bericht\t" << maskiert(m.bericht) << "\n";
  for (int slot = 0; slot < anzahl_disziplinen; ++slot)
    aus << "status\t" << slot << "\t" << maskiert(m.statuszeile[static_cast<std::size_t>(slot)]) << "\n";
  for (const auto& e : m.mannschaften)
    aus << "m\t" << e.slot << "\t" << e.kampf << "\t" << e.nr << "\t" << maskiert(e.name) << "\n";
  for (const auto& e : m.einzel) aus << "e\t" << e.slot << "\t" << e.kampf << "\t" << e.nr << "\n";
  return aus.str();
}

bool neu_marken_schreiben(const std::string& pfad, const NeuMarken& m) {
  const std::string inhalt = neu_marken_text(m);
  return sicher_speichern(pfad, [&](Ausgabe& ziel) { return ziel.schreiben(inhalt.data(), inhalt.size()); });
}

// Parses into a local object and hands it over only once each line was accepted, so a failure
// leaves marken reset, not half filled. An unknown keyword, a wrong field count, a number out of
// range or an empty line refuses the whole content.
bool neu_marken_auswerten(std::string_view inhalt, NeuMarken& marken) {
  marken = NeuMarken{};
  std::istringstream ein{std::string(inhalt)};
  std::string zeile;
  if (!std::getline(ein, zeile) || zeile != kennung) return false;
  NeuMarken m;
  while (std::getline(ein, zeile)) {
    const std::vector<std::string> f = felder(zeile);
    long long a = 0, b = 0, c = 0;
    bool gut = false;
    if (f[0] == "liga" && f.size() == 2)
      gut = entmaskieren(f[1], m.liga);
    else if (f[0] == "seit" && f.size() == 2)
      gut = entmaskieren(f[1], m.seit);
    else if (f[0] == "geladen" && f.size() == 2)
      gut = entmaskieren(f[1], m.geladen);
    else if (f[0] == "bericht" && f.size() == 2)
      gut = entmaskieren(f[1], m.bericht);
    else if (f[0] == "status" && f.size() == 3 && slot_zahl(f[1], a))
      gut = entmaskieren(f[2], m.statuszeile[static_cast<std::size_t>(a)]);
    else if (f[0] == "m" && f.size() == 5 && slot_zahl(f[1], a) && kampf_zahl(f[2], b) && zahl(f[3], 0, INT32_MAX, c)) {
      NeuMarken::Mannschaft e{static_cast<int>(a), static_cast<int>(b), static_cast<int32_t>(c), {}};
      gut = entmaskieren(f[4], e.name);
      m.mannschaften.push_back(std::move(e));
    } else if (f[0] == "e" && f.size() == 4 && slot_zahl(f[1], a) && kampf_zahl(f[2], b) && zahl(f[3], 0, INT32_MAX, c)) {
      m.einzel.push_back({static_cast<int>(a), static_cast<int>(b), static_cast<int32_t>(c)});
      gut = true;
    }
    if (!gut) return false;
  }
  marken = std::move(m);
  return true;
}

Leseergebnis neu_marken_laden(const std::string& pfad, NeuMarken& marken) {
  marken = NeuMarken{};
  // Opened like every other file of ours: a pipe or device is refused at once.
  LeseDatei datei(pfad);
  if (!datei.offen()) return datei.ergebnis();
  std::string inhalt;
  std::vector<char> puffer(1 << 16);
  Leseergebnis e;
  for (;;) {
    const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), datei.datei());
    // Checked before appending, so the collected text stays within the limit; a file of exactly
    // that size still passes.
    if (inhalt.size() + n > groesste_neu_marken_datei) {
      e.fehler = Lesefehler::unstimmig;
      e.eintrag = 1;
      return e;
    }
    inhalt.append(puffer.data(), n);
    // A short read means end of file or an error; ferror after the loop tells which.
    if (n < puffer.size()) break;
  }
  if (std::ferror(datei.datei()) != 0) {
    e.fehler = Lesefehler::lesefehler;
    e.systemfehler = EIO;
    return e;
  }
  if (!neu_marken_auswerten(inhalt, marken)) {
    // Only the prefix counts here: content starting with "RWK-Neu 12" fails the exact comparison
    // of the first line, yet is reported as unstimmig and not as a foreign file.
    e.fehler = inhalt.rfind(kennung, 0) == 0 ? Lesefehler::unstimmig : Lesefehler::fremde_datei;
    e.eintrag = 1;
  }
  return e;
}

bool neu_marken_lesen(const std::string& pfad, NeuMarken& marken) { return neu_marken_laden(pfad, marken).ok(); }
