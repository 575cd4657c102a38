#include "vergleich/vergleich_ausgabe.h"

#include "vergleich/nebenher.h"
#include "vergleich/neu_gliederung.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace {

// Collects the text and hands it to the stream in large pieces; without a
// stream it keeps the whole text. A round of the largest league is 200,000
// lines of ten pieces each, so a piece is a copy into room already there.
class Ausgabe {
 public:
  explicit Ausgabe(std::ostream* ziel) : ziel_(ziel), text_(stueck, '\0') {}
  ~Ausgabe() { leeren(); }
  Ausgabe(const Ausgabe&) = delete;
  Ausgabe& operator=(const Ausgabe&) = delete;

  // Inline at every call: most pieces are literals of known length.
  [[gnu::always_inline]] Ausgabe& operator<<(std::string_view teil) {
    std::memcpy(platz(teil.size()), teil.data(), teil.size());
    laenge_ += teil.size();
    return *this;
  }
  Ausgabe& operator<<(long long zahl) { return rechts(zahl, 0); }

  // A number right-aligned in `breite` characters, as printf's "%Nd".
  Ausgabe& rechts(long long zahl, std::size_t breite) {
    // Digits from the back: numbers here have a few digits, a call to a
    // general formatter costs more than they do.
    char ziffern[24];
    char* const ende = ziffern + sizeof ziffern;
    char* anfang = ende;
    unsigned long long betrag = zahl < 0 ? 0ull - static_cast<unsigned long long>(zahl) : static_cast<unsigned long long>(zahl);
    do {
      *--anfang = static_cast<char>('0' + betrag % 10);
      betrag /= 10;
    } while (betrag != 0);
    if (zahl < 0) *--anfang = '-';
    const auto laenge = static_cast<std::size_t>(ende - anfang);
    if (laenge < breite) blanks(breite - laenge);
    return *this << std::string_view(anfang, laenge);
  }

  // Left-aligned in a column of `breite` characters; UTF-8 counts by characters.
  Ausgabe& spalte(std::string_view text, std::size_t breite) {
    *this << text;
    const std::size_t zeichen = zeichen_zaehlen(text);
    if (zeichen < breite) blanks(breite - zeichen);
    return *this;
  }

  // A large finished text: what is collected goes first, then the text
  // straight to the stream.
  void direkt(std::string_view teil) {
    if (ziel_ == nullptr) {
      *this << teil;
      return;
    }
    leeren();
    ziel_->write(teil.data(), static_cast<std::streamsize>(teil.size()));
  }

  std::string text() && {
    text_.resize(laenge_);
    return std::move(text_);
  }

 private:
  static constexpr std::size_t stueck = 1 << 16;

  // Characters of UTF-8 text: every byte that does not continue one. Most
  // names are plain ASCII, checked eight bytes at a time.
  static std::size_t zeichen_zaehlen(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
      uint64_t wort = 0;
      std::memcpy(&wort, text.data() + i, 8);
      if ((wort & 0x8080808080808080ull) != 0) break;
    }
    std::size_t zeichen = i;
    for (; i < text.size(); ++i) zeichen += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
    return zeichen;
  }

  void blanks(std::size_t n) {
    std::memset(platz(n), ' ', n);
    laenge_ += n;
  }
  // Room for n more bytes; a full piece goes to the stream first.
  [[gnu::always_inline]] char* platz(std::size_t n) {
    if (text_.size() - laenge_ < n) mehr_platz(n);
    return text_.data() + laenge_;
  }
  void mehr_platz(std::size_t n) {
    leeren();
    if (text_.size() - laenge_ < n) text_.resize(std::max(2 * text_.size(), laenge_ + n));
  }
  void leeren() {
    if (ziel_ == nullptr || laenge_ == 0) return;
    ziel_->write(text_.data(), static_cast<std::streamsize>(laenge_));
    laenge_ = 0;
  }

  std::ostream* ziel_;
  std::string text_;      // its first laenge_ bytes are the text not yet handed on
  std::size_t laenge_ = 0;
};

void ergebnis_text(Ausgabe& aus, const std::optional<MannschaftsErgebnis>& e) {
  if (!e) {
    aus << "–";
    return;
  }
  aus << e->ringe << " Ringe, " << e->plus << ":" << e->minus << " Punkte";
}

template <typename T>
void wert_text(Ausgabe& aus, const std::optional<T>& wert) {
  if (wert)
    aus << static_cast<long long>(*wert);
  else
    aus << "–";
}

std::string kaempfe_text(const std::vector<int>& kaempfe) {
  std::string text;
  for (std::size_t i = 0; i < kaempfe.size(); ++i) {
    if (i > 0) text += i + 1 == kaempfe.size() ? " und " : ", ";
    text += std::to_string(kaempfe[i]);
  }
  return text;
}

// A discipline's text in parts: its title and new rounds, then one part per
// kind of change. abschnitt_schreiben(d, k, aus) writes part k.
enum class Abschnitt : std::size_t { kopf, mannschaftsergebnisse, einzelergebnisse, tabellen, einzel_schnitt, anzahl };
constexpr std::size_t abschnitte = static_cast<std::size_t>(Abschnitt::anzahl);

std::size_t abschnitt_zeilen(const DisziplinVergleich& d, std::size_t k) {
  switch (static_cast<Abschnitt>(k)) {
    case Abschnitt::kopf: return 2;
    case Abschnitt::mannschaftsergebnisse: return d.mannschaftsergebnisse.size();
    case Abschnitt::einzelergebnisse: return d.einzelergebnisse.size();
    case Abschnitt::tabellen: return d.tabellen.size();
    case Abschnitt::einzel_schnitt: return d.einzel_schnitt.size();
    case Abschnitt::anzahl: break;
  }
  return 0;
}

void abschnitt_schreiben(const DisziplinVergleich& d, std::size_t k, Ausgabe& aus) {
  constexpr std::string_view pfeil = " → ";
  switch (static_cast<Abschnitt>(k)) {
    case Abschnitt::kopf:
      aus << "Disziplin " << d.name << "\n";
      if (!d.neue_kaempfe.empty()) aus << "  Neu: Wettkampf Nr. " << kaempfe_text(d.neue_kaempfe) << "\n";
      break;
    case Abschnitt::mannschaftsergebnisse:
      if (!d.mannschaftsergebnisse.empty()) aus << "  Mannschaftsergebnisse:\n";
      for (const auto& m : d.mannschaftsergebnisse) {
        aus << "    Kampf Nr. ";
        aus.rechts(m.kampf, 2) << "  ";
        aus.spalte(m.mannschaft, 30) << " ";
        ergebnis_text(aus, m.alt);
        aus << pfeil;
        ergebnis_text(aus, m.neu);
        aus << "\n";
      }
      break;
    case Abschnitt::einzelergebnisse:
      if (!d.einzelergebnisse.empty()) aus << "  Einzelergebnisse:\n";
      for (const auto& e : d.einzelergebnisse) {
        aus << "    Kampf Nr. ";
        aus.rechts(e.kampf, 2) << "  ";
        aus.rechts(e.schuetzen_nr, 6) << " ";
        aus.spalte(e.name, 26) << " ";
        wert_text(aus, e.alt);
        aus << pfeil;
        wert_text(aus, e.neu);
        aus << "\n";
      }
      break;
    case Abschnitt::tabellen:
      if (!d.tabellen.empty()) aus << "  Mannschaftstabellen (Platz):\n";
      for (const auto& t : d.tabellen) {
        aus << "    Klasse ";
        aus.spalte(t.klasse, 7) << " ";
        aus.spalte(t.mannschaft, 30) << " ";
        wert_text(aus, t.platz_alt);
        aus << pfeil;
        wert_text(aus, t.platz_neu);
        aus << "\n";
      }
      break;
    case Abschnitt::einzel_schnitt:
      if (!d.einzel_schnitt.empty()) aus << "  Einzelergebnisse nach Ringschnitt (Rang):\n";
      for (const auto& s : d.einzel_schnitt) {
        aus << "    ";
        aus.rechts(s.schuetzen_nr, 6) << " ";
        aus.spalte(s.name, 26) << " ";
        wert_text(aus, s.platz_alt);
        aus << pfeil;
        wert_text(aus, s.platz_neu);
        aus << "\n";
      }
      break;
    case Abschnitt::anzahl: break;
  }
}

// What follows the disciplines: shooters added and removed, other changes.
void schluss_schreiben(const LigaVergleich& v, Ausgabe& aus) {
  const auto schuetzen = [&aus](const char* titel, const std::vector<int32_t>& nrn, const std::vector<std::string>& namen) {
    if (nrn.empty()) return;
    aus << titel;
    for (std::size_t i = 0; i < nrn.size(); ++i) {
      aus << "  ";
      // As "%s" would: a name ends at its first NUL.
      aus.rechts(nrn[i], 6) << " " << std::string_view(namen[i].c_str()) << "\n";
    }
  };
  schuetzen("Neue Schützen:\n", v.schuetzen_neu, v.schuetzen_neu_namen);
  schuetzen("Entfernte Schützen:\n", v.schuetzen_weg, v.schuetzen_weg_namen);
  if (!v.weiteres.empty()) {
    aus << "Weitere Änderungen:";
    for (std::size_t i = 0; i < v.weiteres.size(); ++i) aus << (i == 0 ? " " : ", ") << v.weiteres[i];
    aus << "\n";
  }
}

void text_schreiben(const LigaVergleich& v, Ausgabe& aus) {
  if (!v.gleiche_liga) {
    aus << "Verschiedene Ligen: „" << v.liga_alt << "“ und „" << v.liga_neu << "“.\n";
    return;
  }
  if (v.gleich()) {
    aus << "Keine Änderungen.\n";
    return;
  }
  for (const auto& d : v.disziplinen)
    for (std::size_t k = 0; k < abschnitte; ++k) abschnitt_schreiben(d, k, aus);
  schluss_schreiben(v, aus);
}

// A JSON string; texts may carry cp1252 bytes that did not convert: replace rather than throw.
void json_text(Ausgabe& aus, std::string_view text) {
  aus << nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename T>
void json_wert(Ausgabe& aus, const std::optional<T>& wert) {
  if (wert)
    aus << static_cast<long long>(*wert);
  else
    aus << "null";
}

void json_ergebnis(Ausgabe& aus, const std::optional<MannschaftsErgebnis>& e) {
  if (!e) {
    aus << "null";
    return;
  }
  aus << "{\"ringe\":" << e->ringe << ",\"plus\":" << e->plus << ",\"minus\":" << e->minus << "}";
}

template <typename T, typename Eintrag>
void json_liste(Ausgabe& aus, const char* schluessel, const std::vector<T>& liste, const Eintrag& eintrag) {
  aus << ",\"" << schluessel << "\":[";
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) aus << ",";
    eintrag(liste[i]);
  }
  aus << "]";
}

// Written field by field in the order and form of a compact dump.
void json_schreiben(const LigaVergleich& v, Ausgabe& aus) {
  aus << "{\"gleiche_liga\":" << (v.gleiche_liga ? "true" : "false") << ",\"disziplinen\":[";
  for (std::size_t i = 0; i < v.disziplinen.size(); ++i) {
    const auto& d = v.disziplinen[i];
    if (i > 0) aus << ",";
    aus << "{\"slot\":" << d.slot << ",\"name\":";
    json_text(aus, d.name);
    json_liste(aus, "neue_kaempfe", d.neue_kaempfe, [&aus](int k) { aus << k; });
    json_liste(aus, "mannschaftsergebnisse", d.mannschaftsergebnisse, [&aus](const MannschaftsAenderung& m) {
      aus << "{\"kampf\":" << m.kampf << ",\"mannschaft_nr\":" << m.mannschaft_nr << ",\"mannschaft\":";
      json_text(aus, m.mannschaft);
      aus << ",\"alt\":";
      json_ergebnis(aus, m.alt);
      aus << ",\"neu\":";
      json_ergebnis(aus, m.neu);
      aus << "}";
    });
    json_liste(aus, "einzelergebnisse", d.einzelergebnisse, [&aus](const EinzelAenderung& e) {
      aus << "{\"kampf\":" << e.kampf << ",\"schuetzen_nr\":" << e.schuetzen_nr << ",\"name\":";
      json_text(aus, e.name);
      aus << ",\"alt\":";
      json_wert(aus, e.alt);
      aus << ",\"neu\":";
      json_wert(aus, e.neu);
      aus << "}";
    });
    json_liste(aus, "tabellen", d.tabellen, [&aus](const TabellenAenderung& t) {
      aus << "{\"klasse\":";
      json_text(aus, t.klasse);
      aus << ",\"mannschaft_nr\":" << t.mannschaft_nr << ",\"mannschaft\":";
      json_text(aus, t.mannschaft);
      aus << ",\"platz_alt\":";
      json_wert(aus, t.platz_alt);
      aus << ",\"platz_neu\":";
      json_wert(aus, t.platz_neu);
      aus << "}";
    });
    json_liste(aus, "einzel_schnitt", d.einzel_schnitt, [&aus](const SchnittAenderung& s) {
      aus << "{\"schuetzen_nr\":" << s.schuetzen_nr << ",\"platz_alt\":";
      json_wert(aus, s.platz_alt);
      aus << ",\"platz_neu\":";
      json_wert(aus, s.platz_neu);
      aus << "}";
    });
    aus << "}";
  }
  aus << "]";
  json_liste(aus, "schuetzen_neu", v.schuetzen_neu, [&aus](int32_t nr) { aus << nr; });
  json_liste(aus, "schuetzen_weg", v.schuetzen_weg, [&aus](int32_t nr) { aus << nr; });
  aus << "}\n";
}

}  // namespace

std::string vergleich_text(const LigaVergleich& v) {
  Ausgabe aus(nullptr);
  text_schreiben(v, aus);
  return std::move(aus).text();
}

void vergleich_text_schreiben(const LigaVergleich& v, std::ostream& ziel) {
  if (!v.gleiche_liga || v.gleich()) {
    Ausgabe aus(&ziel);
    text_schreiben(v, aus);
    return;
  }
  // The parts of all disciplines in order; the later half of the lines is
  // formatted beside the earlier: a round of a large league is 200,000 lines.
  const std::size_t teile = abschnitte * v.disziplinen.size();
  const auto zeilen = [&v](std::size_t t) { return abschnitt_zeilen(v.disziplinen[t / abschnitte], t % abschnitte); };
  std::size_t alle = 0;
  for (std::size_t t = 0; t < teile; ++t) alle += zeilen(t);
  // A part is written in front when its middle line lies in the first half.
  std::size_t teilung = 0;
  for (std::size_t vorn = 0; teilung < teile && 2 * vorn + zeilen(teilung) <= alle; ++teilung) vorn += zeilen(teilung);
  const auto schreiben = [&v](std::size_t von, std::size_t bis, Ausgabe& aus) {
    for (std::size_t t = von; t < bis; ++t) abschnitt_schreiben(v.disziplinen[t / abschnitte], t % abschnitte, aus);
  };
  std::string spaeter;
  const auto spaeter_formatieren = [&] {
    Ausgabe aus(nullptr);
    schreiben(teilung, teile, aus);
    spaeter = std::move(aus).text();
  };
  Ausgabe aus(&ziel);
  nebenher(spaeter_formatieren, [&] { schreiben(0, teilung, aus); });
  aus.direkt(spaeter);
  schluss_schreiben(v, aus);
}

std::string vergleich_json(const LigaVergleich& v) {
  Ausgabe aus(nullptr);
  json_schreiben(v, aus);
  return std::move(aus).text();
}

void vergleich_json_schreiben(const LigaVergleich& v, std::ostream& ziel) {
  Ausgabe aus(&ziel);
  json_schreiben(v, aus);
}


std::string vergleich_statuszeile(const LigaVergleich& v, int slot) {
  for (const auto& d : v.disziplinen) {
    if (d.slot != slot) continue;
    // A state older than the one shown lost rounds and gained none: said so, never as "Neu".
    if (!d.entfernte_kaempfe.empty() && d.neue_kaempfe.empty())
      return "Älterer Stand geladen: Wettkampf Nr. " + kaempfe_text(d.entfernte_kaempfe) + " entfernt";
    std::size_t mannschaften = 0, einzel = 0;
    for (const auto& m : d.mannschaftsergebnisse) mannschaften += m.neu ? 1 : 0;
    for (const auto& e : d.einzelergebnisse) einzel += e.neu ? 1 : 0;
    if (mannschaften == 0 && einzel == 0) return {};
    std::string text = "Neu: ";
    if (!d.neue_kaempfe.empty()) text += "Wettkampf Nr. " + kaempfe_text(d.neue_kaempfe) + ", ";
    if (mannschaften > 1 && einzel > 1)
      return text + std::to_string(mannschaften) + " Mannschafts- und " + std::to_string(einzel) + " Einzelergebnisse";
    if (mannschaften > 0) text += anzahl_text(mannschaften, "Mannschaftsergebnis", "Mannschaftsergebnisse");
    if (mannschaften > 0 && einzel > 0) text += " und ";
    if (einzel > 0) text += anzahl_text(einzel, "Einzelergebnis", "Einzelergebnisse");
    return text;
  }
  return {};
}
