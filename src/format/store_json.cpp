/*
 * Converts the whole store to JSON text and back. Each `felder_` function lists a record's keys
 * and fields once, and is run with a `Schreiber`, which fills a JSON object from the record's
 * bytes, or with a `Leser`, which checks the JSON and fills the bytes. Output goes record by
 * record through `JsonAusgabe`, into a string or on to a stream. Input is parsed as a whole, read
 * into a fresh store and moved to the target at the end; a wrong type, range, length or key throws
 * `JsonFehler`, which `store_aus_json` turns into the error text.
 */
#include "format/store_json.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <vector>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <type_traits>

#include "format/lesedatei.h"
#include "data/text_feld.h"

namespace {

using Json = nlohmann::ordered_json;

// Where a field of a packed record lies. The numbers of packed records sit at
// odd addresses, so the code below reaches them through their bytes and never
// through a typed reference.
template <class F, class B>
struct Ort {
  // Points at the field's first byte. `F` exists in the type alone, where it picks the overload of
  // the visitor and carries the array bounds.
  B* bytes;
};

// A const record yields const bytes. The methods of `Leser` take `Ort<..., unsigned char>`, so
// trying to read into a const record does not compile.
template <class F, class S>
auto feld_ort(S& satz, std::size_t versatz) {
  using B = std::conditional_t<std::is_const_v<S>, const unsigned char, unsigned char>;
  return Ort<F, B>{reinterpret_cast<B*>(&satz) + versatz};
}

// `decltype(s.f)` is the member's declared type, bounds included and without the const of `s`, so
// both directions select matching overloads. `s` is a reference here, hence the `remove_cvref_t`
// before `offsetof`.
#define FELD(s, f) feld_ort<decltype(s.f)>(s, offsetof(std::remove_cvref_t<decltype(s)>, f))

template <class I>
I roh_lesen(const unsigned char* p) {
  I wert;
  std::memcpy(&wert, p, sizeof wert);
  return wert;
}

template <class I>
void roh_schreiben(unsigned char* p, I wert) {
  std::memcpy(p, &wert, sizeof wert);
}

// Each block and record names its fields once; the writer and the reader
// below walk the same description, so the two directions cannot drift apart.

template <class V, class T>
void felder_leiter(V& v, T& l) {
  // The order of the calls is the order of the keys in the output, since `ordered_json` keeps
  // insertion order. The reader looks keys up by name, so there the order does not matter.
  v.text("name", FELD(l, name));
  v.text("zusatz1", FELD(l, zusatz1));
  v.text("zusatz2", FELD(l, zusatz2));
  v.text("zusatz3", FELD(l, zusatz3));
  v.text("fax", FELD(l, fax));
  v.text("mail", FELD(l, mail));
}

template <class V, class T>
void felder_kopfdaten(V& v, T& k) {
  v.text("bezeichnung", FELD(k, bezeichnung));
  v.texte("disziplin_name", FELD(k, disziplin_name));
  v.zahl("akt_disziplin", FELD(k, akt_disziplin));
  v.zahl("anz_disziplinen", FELD(k, anz_disziplinen));
  v.zahlen("akt_kampf", FELD(k, akt_kampf));
  v.zahlen("akt_klasse", FELD(k, akt_klasse));
  v.zahlen("akt_jahrgangsklasse", FELD(k, akt_jahrgangsklasse));
  v.zahlen("akt_verein", FELD(k, akt_verein));
  v.zahlen("anz_ergebnisse", FELD(k, anz_ergebnisse));
  v.zahl("anz_jahrgangsklassen", FELD(k, anz_jahrgangsklassen));
  v.texte("jahrgangsklasse_name", FELD(k, jahrgangsklasse_name));
  // The lambda lets the visitor run the nested description with a visitor of its own for each
  // element it visits.
  v.objekte("wettkampfleiter", FELD(k, wettkampfleiter), [](auto& w, auto& l) { felder_leiter(w, l); });
}

template <class V, class T>
void felder_termine(V& v, T& t) {
  v.texte("saison", FELD(t, saison));
  v.texte("kampf_datum", FELD(t, kampf_datum));
}

template <class V, class T>
void felder_seiten(V& v, T& s) {
  v.text("seite_tabelle", FELD(s, seite_tabelle));
  v.text("seite_begegnungen", FELD(s, seite_begegnungen));
  v.text("seite_mannschaften_schnitt", FELD(s, seite_mannschaften_schnitt));
  v.text("seite_einzel_kampf", FELD(s, seite_einzel_kampf));
  v.text("seite_einzel_schnitt", FELD(s, seite_einzel_schnitt));
  v.text("datendatei", FELD(s, datendatei));
}

template <class V, class T>
void felder_einstellungen(V& v, T& e) {
  v.text("download_url", FELD(e, download_url));
  v.objekte("seiten", FELD(e, seiten), [](auto& w, auto& s) { felder_seiten(w, s); });
  v.zahlen("schalter", FELD(e, schalter));
  v.zahlen("kennzahl", FELD(e, kennzahl));
  v.texte("programmpfad", FELD(e, programmpfad));
}

template <class V, class T>
void felder_verein(V& v, T& s) {
  v.zahl("vereins_nr", FELD(s, vereins_nr));
  v.text("vereins_name", FELD(s, vereins_name));
}

template <class V, class T>
void felder_klasse(V& v, T& s) {
  v.zahl("klassen_nr", FELD(s, klassen_nr));
  v.text("klassen_name", FELD(s, klassen_name));
  v.zahlen("mannschaft_nr", FELD(s, mannschaft_nr));
}

template <class V, class T>
void felder_mannschaft(V& v, T& s) {
  v.zahl("mannschaft_nr", FELD(s, mannschaft_nr));
  v.zahl("klassen_nr", FELD(s, klassen_nr));
  v.zahlen("ringe", FELD(s, ringe));
  v.zahlen("pluspunkte", FELD(s, pluspunkte));
  v.zahlen("minuspunkte", FELD(s, minuspunkte));
  v.zahlen("schuetzen_nr", FELD(s, schuetzen_nr));
}

template <class V, class T>
void felder_gegner(V& v, T& s) {
  v.begegnungen("begegnung", FELD(s, begegnung));
}

template <class V, class T>
void felder_schuetze(V& v, T& s) {
  v.zahl("schuetzen_nr", FELD(s, schuetzen_nr));
  v.text("name", FELD(s, name));
  v.zahl("jahrgangsklasse", FELD(s, jahrgangsklasse));
  v.zahl("zusatz_nr", FELD(s, zusatz_nr));
}

template <class V, class T>
void felder_schuetz_erg(V& v, T& s) {
  v.zahl("schuetzen_nr", FELD(s, schuetzen_nr));
  v.zahlen("ringe", FELD(s, ringe));
  v.texte("klassen_name", FELD(s, klassen_name));
  v.zahlen("mannschaft", FELD(s, mannschaft));
  v.zahlen("reserve", FELD(s, reserve));
}

// ---------------------------------------------------------------- writing

struct Schreiber {
  Json& j;

  template <class I, class B>
  void zahl(const char* k, Ort<I, B> o) {
    j[k] = static_cast<long long>(roh_lesen<I>(o.bytes));
  }
  template <class I, std::size_t N>
  static Json reihe(const unsigned char* p) {
    Json r = Json::array();
    for (std::size_t i = 0; i < N; ++i) r.push_back(static_cast<long long>(roh_lesen<I>(p + i * sizeof(I))));
    return r;
  }
  template <class I, std::size_t N, class B>
  void zahlen(const char* k, Ort<I[N], B> o) {
    j[k] = reihe<I, N>(o.bytes);
  }
  template <class I, std::size_t N, std::size_t M, class B>
  void zahlen(const char* k, Ort<I[N][M], B> o) {
    Json r = Json::array();
    // Row i begins i * M numbers into the field: in an int16_t[3][4], row 2 starts at byte 2 * 4 *
    // 2 = 16.
    for (std::size_t i = 0; i < N; ++i) r.push_back(reihe<I, M>(o.bytes + i * M * sizeof(I)));
    j[k] = r;
  }
  static std::string text_von(const unsigned char* p, std::size_t breite) {
    // The field's bytes are converted because JSON strings must be UTF-8; `als_text` goes the
    // other way through `nach_cp1252`.
    return nach_utf8(feld_text(reinterpret_cast<const char*>(p), breite));
  }
  template <std::size_t W, class B>
  void text(const char* k, Ort<char[W], B> o) {
    j[k] = text_von(o.bytes, W);
  }
  template <std::size_t N, std::size_t W>
  static Json textreihe(const unsigned char* p) {
    Json r = Json::array();
    for (std::size_t i = 0; i < N; ++i) r.push_back(text_von(p + i * W, W));
    return r;
  }
  template <std::size_t N, std::size_t W, class B>
  void texte(const char* k, Ort<char[N][W], B> o) {
    j[k] = textreihe<N, W>(o.bytes);
  }
  template <std::size_t N, std::size_t M, std::size_t W, class B>
  void texte(const char* k, Ort<char[N][M][W], B> o) {
    Json r = Json::array();
    for (std::size_t i = 0; i < N; ++i) r.push_back(textreihe<M, W>(o.bytes + i * M * W));
    j[k] = r;
  }
  // Nested blocks hold texts only, so they may be reached as objects.
  template <class T, std::size_t N, class B, class F>
  void objekte(const char* k, Ort<T[N], B> o, F felder) {
    // With alignment 1 a `T` may start at any address, so the cast below cannot give a misaligned
    // object; a block with a more strictly aligned member is refused at compile time.
    static_assert(alignof(T) == 1);
    Json r = Json::array();
    for (std::size_t i = 0; i < N; ++i) {
      Json obj = Json::object();
      Schreiber s{obj};
      felder(s, *reinterpret_cast<const T*>(o.bytes + i * sizeof(T)));
      r.push_back(obj);
    }
    j[k] = r;
  }
  template <class B>
  void begegnungen(const char* k, Ort<tav_win_begegnung[anzahl_kaempfe][begegnungen_je_kampf], B> o) {
    Json r = Json::array();
    for (std::size_t runde = 0; runde < anzahl_kaempfe; ++runde) {
      Json rr = Json::array();
      for (std::size_t p = 0; p < begegnungen_je_kampf; ++p) {
        // The two dimensions are flattened: with 4 pairs a round, pair 1 of round 2 would be
        // element 2 * 4 + 1 = 9. The two numbers sit at bytes 0 and 2 of the pair.
        const unsigned char* paar = o.bytes + (runde * begegnungen_je_kampf + p) * sizeof(tav_win_begegnung);
        rr.push_back(Json::array({roh_lesen<int16_t>(paar), roh_lesen<int16_t>(paar + 2)}));
      }
      r.push_back(rr);
    }
    j[k] = r;
  }
};

// The dump is written as it goes, one record a line: readable, easy to grep,
// and without holding the whole league as a JSON tree in memory.
constexpr auto json_fehlerbehandlung = Json::error_handler_t::replace;

// Collects the text of the dump and, with a stream to write to, hands it on
// whenever a record has pushed it past a few pages, so that memory does not
// grow with the output.
struct JsonAusgabe {
  std::string text;
  // Null means the whole text stays in `text` for the caller to take.
  std::ostream* strom = nullptr;

  // 64 * 1024 = 65536 bytes; as the check comes after a record, the buffer can exceed this by what
  // was added last.
  static constexpr std::size_t abgabe_ab = 64 * 1024;

  void operator+=(const std::string& teil) { text += teil; }
  void operator+=(const char* teil) { text += teil; }
  void operator+=(char zeichen) { text += zeichen; }
  void weiter() {
    if (strom != nullptr && text.size() >= abgabe_ab) abgeben();
  }
  // `weiter` leaves anything below the threshold in the buffer, so whoever sets `strom` must call
  // this once more at the end.
  void abgeben() {
    if (strom == nullptr) return;
    strom->write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
  }
};

template <class T, class F>
Json satz_als_json(const T& satz, F felder) {
  Json o = Json::object();
  Schreiber s{o};
  felder(s, satz);
  return o;
}

void kompakt(JsonAusgabe& aus, const Json& wert) {
  // Indent -1 puts the value on one line, and `false` leaves non-ASCII characters unescaped. With
  // the `replace` handler invalid UTF-8 becomes U+FFFD instead of making `dump` throw.
  std::string text = wert.dump(-1, ' ', false, json_fehlerbehandlung);
  // A blank after each separator outside texts reads more easily.
  bool im_text = false, escape = false;
  // Tracks whether `c` lies inside a string: {"a":"x,y"} becomes {"a": "x,y"}, with the inner
  // comma left alone. The character after a backslash is not examined, so an escaped quote does
  // not end the string.
  for (char c : text) {
    aus += c;
    if (im_text) {
      if (escape) escape = false;
      else if (c == '\\') escape = true;
      else if (c == '"') im_text = false;
    } else if (c == '"') {
      im_text = true;
    } else if (c == ',' || c == ':') {
      aus += ' ';
    }
  }
}

template <class T, class F>
void liste_schreiben(JsonAusgabe& aus, const tav_liste<T>& liste, F felder, const std::string& einzug) {
  if (liste.empty()) {
    aus += "[]";
    return;
  }
  aus += "[\n";
  for (std::size_t i = 0; i < liste.size(); ++i) {
    aus += einzug + "  ";
    kompakt(aus, satz_als_json(liste[i], felder));
    // JSON allows no comma after the last element, so the last record gets a bare line break.
    aus += i + 1 < liste.size() ? ",\n" : "\n";
    aus.weiter();
  }
  aus += einzug + "]";
}

template <class T, class F>
void listen_schreiben(JsonAusgabe& aus, const tav_liste<T> (&listen)[anzahl_disziplinen], F felder) {
  // An empty discipline is still written, as [], because the position in the outer list is what
  // tells the reader the discipline.
  aus += "[\n";
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    aus += "    ";
    liste_schreiben(aus, listen[d], felder, "    ");
    aus += d + 1 < anzahl_disziplinen ? ",\n" : "\n";
  }
  aus += "  ]";
}

template <class T, class F>
void block_schreiben(JsonAusgabe& aus, const T& block, F felder) {
  const Json o = satz_als_json(block, felder);
  aus += "{\n";
  std::size_t i = 0;
  for (const auto& [schluessel, wert] : o.items()) {
    aus += "    ";
    kompakt(aus, Json(schluessel));
    aus += ": ";
    kompakt(aus, wert);
    // `i` is raised before the comparison: with three fields, 1 and 2 are followed by a comma and
    // 3 is not.
    aus += ++i < o.size() ? ",\n" : "\n";
  }
  aus += "  }";
  aus.weiter();
}

// ---------------------------------------------------------------- reading

struct JsonFehler {
  std::string text;
};

// Leaves the whole read at once, however deeply nested; `pfad` names the place, as in
// $.termine.saison[2].
[[noreturn]] void fehler(const std::string& pfad, const std::string& was) {
  throw JsonFehler{"JSON-Fehler bei " + pfad + ": " + was};
}

template <class I>
I als_zahl(const Json& x, const std::string& pfad) {
  // A number written as 3.0 is a float to the parser and is refused as well.
  if (!x.is_number_integer()) fehler(pfad, "ganze Zahl erwartet");
  // The parser stores non-negative integers as unsigned, so these are compared as unsigned; a
  // value above the long long range would otherwise turn negative before the check. For int16_t,
  // 32767 passes and 32768 is refused.
  if (x.is_number_unsigned()) {
    const auto u = x.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<I>::max()))
      fehler(pfad, "Zahl außerhalb des Bereichs");
    return static_cast<I>(u);
  }
  const auto w = x.get<long long>();
  if (w < static_cast<long long>(std::numeric_limits<I>::min()) ||
      w > static_cast<long long>(std::numeric_limits<I>::max()))
    fehler(pfad, "Zahl außerhalb des Bereichs");
  return static_cast<I>(w);
}

void als_text(const Json& x, char* feld, std::size_t breite, const std::string& pfad) {
  if (!x.is_string()) fehler(pfad, "Text erwartet");
  // The width is measured after conversion: "ü" takes two bytes in UTF-8 but one in cp1252, so ten
  // of them fit a field of ten. A text that fills the field exactly is accepted.
  const std::string bytes = nach_cp1252(x.get<std::string>());
  if (bytes.size() > breite)
    fehler(pfad, "Text länger als " + std::to_string(breite) + " Zeichen");
  feld_setzen(feld, breite, bytes);
}

// Sets an upper limit alone: a shorter list passes, and the callers then leave the remaining
// elements of the field as they were.
const Json& als_reihe(const Json& x, std::size_t hoechstens, const std::string& pfad) {
  if (!x.is_array()) fehler(pfad, "Liste erwartet");
  if (x.size() > hoechstens)
    fehler(pfad, "mehr als " + std::to_string(hoechstens) + " Einträge");
  return x;
}

std::string kind(const std::string& pfad, std::size_t i) {
  return pfad + "[" + std::to_string(i) + "]";
}

struct Leser {
  const Json& j;
  std::string pfad;
  // Keys asked for so far, whether present or not; `abschliessen` compares the object's keys with
  // them.
  std::set<std::string> bekannt;

  const Json* finden(const char* k) {
    bekannt.insert(k);
    // A missing key gives a null pointer and the caller leaves the field unchanged. A key with the
    // JSON value null does give a pointer, and the type check then refuses it.
    const auto it = j.find(k);
    return it == j.end() ? nullptr : &*it;
  }
  std::string unter(const char* k) const { return pfad + "." + k; }

  template <class I>
  void zahl(const char* k, Ort<I, unsigned char> o) {
    if (const Json* x = finden(k)) roh_schreiben(o.bytes, als_zahl<I>(*x, unter(k)));
  }
  template <class I, std::size_t N>
  static void reihe(const Json& x, unsigned char* p, const std::string& pf) {
    als_reihe(x, N, pf);
    for (std::size_t i = 0; i < x.size(); ++i) roh_schreiben(p + i * sizeof(I), als_zahl<I>(x[i], kind(pf, i)));
  }
  template <class I, std::size_t N>
  void zahlen(const char* k, Ort<I[N], unsigned char> o) {
    if (const Json* x = finden(k)) reihe<I, N>(*x, o.bytes, unter(k));
  }
  template <class I, std::size_t N, std::size_t M>
  void zahlen(const char* k, Ort<I[N][M], unsigned char> o) {
    if (const Json* x = finden(k)) {
      als_reihe(*x, N, unter(k));
      for (std::size_t i = 0; i < x->size(); ++i) reihe<I, M>((*x)[i], o.bytes + i * M * sizeof(I), kind(unter(k), i));
    }
  }
  static void text_nach(const Json& x, unsigned char* p, std::size_t breite, const std::string& pf) {
    als_text(x, reinterpret_cast<char*>(p), breite, pf);
  }
  template <std::size_t W>
  void text(const char* k, Ort<char[W], unsigned char> o) {
    if (const Json* x = finden(k)) text_nach(*x, o.bytes, W, unter(k));
  }
  template <std::size_t N, std::size_t W>
  static void textreihe(const Json& x, unsigned char* p, const std::string& pf) {
    als_reihe(x, N, pf);
    for (std::size_t i = 0; i < x.size(); ++i) text_nach(x[i], p + i * W, W, kind(pf, i));
  }
  template <std::size_t N, std::size_t W>
  void texte(const char* k, Ort<char[N][W], unsigned char> o) {
    if (const Json* x = finden(k)) textreihe<N, W>(*x, o.bytes, unter(k));
  }
  template <std::size_t N, std::size_t M, std::size_t W>
  void texte(const char* k, Ort<char[N][M][W], unsigned char> o) {
    if (const Json* x = finden(k)) {
      als_reihe(*x, N, unter(k));
      for (std::size_t i = 0; i < x->size(); ++i) textreihe<M, W>((*x)[i], o.bytes + i * M * W, kind(unter(k), i));
    }
  }
  // Defined further down, after `objekt_lesen`, which it calls and which in turn needs `Leser` to
  // be complete.
  template <class T, std::size_t N, class F>
  void objekte(const char* k, Ort<T[N], unsigned char> o, F felder);
  void begegnungen(const char* k, Ort<tav_win_begegnung[anzahl_kaempfe][begegnungen_je_kampf], unsigned char> o) {
    const Json* x = finden(k);
    if (!x) return;
    als_reihe(*x, anzahl_kaempfe, unter(k));
    for (std::size_t r = 0; r < x->size(); ++r) {
      const std::string pr = kind(unter(k), r);
      als_reihe((*x)[r], begegnungen_je_kampf, pr);
      for (std::size_t p = 0; p < (*x)[r].size(); ++p) {
        const std::string pp = kind(pr, p);
        const Json& paar = als_reihe((*x)[r][p], 2, pp);
        // `als_reihe` has already refused more than two numbers; this refuses none or one, so that
        // `paar[0]` and `paar[1]` below both exist.
        if (paar.size() != 2) fehler(pp, "Paar aus Heim- und Gastmannschaft erwartet");
        unsigned char* ziel = o.bytes + (r * begegnungen_je_kampf + p) * sizeof(tav_win_begegnung);
        roh_schreiben(ziel, als_zahl<int16_t>(paar[0], kind(pp, 0)));
        roh_schreiben(ziel + 2, als_zahl<int16_t>(paar[1], kind(pp, 1)));
      }
    }
  }
  // Must run after the field description, because a key counts as known once `finden` was asked
  // for it. A misspelt key is reported this way instead of being dropped.
  void abschliessen() const {
    for (const auto& [schluessel, wert] : j.items())
      if (!bekannt.count(schluessel)) fehler(pfad, "unbekannter Schlüssel \"" + schluessel + "\"");
  }
};

template <class T, class F>
void objekt_lesen(const Json& x, T& ziel, const std::string& pfad, F felder) {
  if (!x.is_object()) fehler(pfad, "Objekt erwartet");
  // `bekannt` starts empty for each object, so a key is accepted just at the level where it
  // belongs.
  Leser l{x, pfad, {}};
  felder(l, ziel);
  l.abschliessen();
}

template <class T, std::size_t N, class F>
void Leser::objekte(const char* k, Ort<T[N], unsigned char> o, F felder) {
  static_assert(alignof(T) == 1);
  if (const Json* x = finden(k)) {
    als_reihe(*x, N, unter(k));
    for (std::size_t i = 0; i < x->size(); ++i)
      objekt_lesen((*x)[i], *reinterpret_cast<T*>(o.bytes + i * sizeof(T)), kind(unter(k), i), felder);
  }
}

template <class T, class F>
void liste_lesen(const Json& x, tav_liste<T>& liste, const std::string& pfad, F felder) {
  if (!x.is_array()) fehler(pfad, "Liste erwartet");
  liste.leeren();
  liste.reservieren(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Starts from an empty record, so that keys absent from the JSON keep its values and nothing
    // carries over from the record before.
    T satz = leerer_satz<T>();
    objekt_lesen(x[i], satz, kind(pfad, i), felder);
    liste.anhaengen(satz);
  }
}

template <class T, class F>
void listen_lesen(const Json& x, tav_liste<T> (&listen)[anzahl_disziplinen], const std::string& pfad, F felder) {
  // With fewer inner lists than disciplines, the remaining lists stay as they were in the store
  // being filled.
  als_reihe(x, anzahl_disziplinen, pfad);
  for (std::size_t d = 0; d < x.size(); ++d) liste_lesen(x[d], listen[d], kind(pfad, d), felder);
}

// A function template cannot be passed as an argument without fixing its types; these generic
// lambdas can, and one serves both `Schreiber` and `Leser`.
const auto f_kopf = [](auto& v, auto& s) { felder_kopfdaten(v, s); };
const auto f_termine = [](auto& v, auto& s) { felder_termine(v, s); };
const auto f_einst = [](auto& v, auto& s) { felder_einstellungen(v, s); };
const auto f_verein = [](auto& v, auto& s) { felder_verein(v, s); };
const auto f_klasse = [](auto& v, auto& s) { felder_klasse(v, s); };
const auto f_mannschaft = [](auto& v, auto& s) { felder_mannschaft(v, s); };
const auto f_gegner = [](auto& v, auto& s) { felder_gegner(v, s); };
const auto f_schuetze = [](auto& v, auto& s) { felder_schuetze(v, s); };
const auto f_erg = [](auto& v, auto& s) { felder_schuetz_erg(v, s); };

// The keys here must match those `store_aus_json` asks for, since an unknown section is refused
// there. The last part of the text may still be in `aus` on return.
void json_schreiben(JsonAusgabe& aus, const TavWinDaten& store) {
  aus += "{\n  \"kopfdaten\": ";
  block_schreiben(aus, store.kopfdaten, f_kopf);
  aus += ",\n  \"termine\": ";
  block_schreiben(aus, store.termine, f_termine);
  aus += ",\n  \"einstellungen\": ";
  block_schreiben(aus, store.einstellungen, f_einst);
  aus += ",\n  \"vereins_liste\": ";
  liste_schreiben(aus, store.vereins_liste, f_verein, "  ");
  aus += ",\n  \"msch_klassen_liste\": ";
  listen_schreiben(aus, store.msch_klassen_liste, f_klasse);
  aus += ",\n  \"mannschafts_erg_liste\": ";
  listen_schreiben(aus, store.mannschafts_erg_liste, f_mannschaft);
  aus += ",\n  \"gegner_liste\": ";
  listen_schreiben(aus, store.gegner_liste, f_gegner);
  aus += ",\n  \"schuetzen_liste\": ";
  liste_schreiben(aus, store.schuetzen_liste, f_schuetze, "  ");
  aus += ",\n  \"schuetz_erg_liste\": ";
  liste_schreiben(aus, store.schuetz_erg_liste, f_erg, "  ");
  aus += "\n}\n";
}

}  // namespace

std::string store_als_json(const TavWinDaten& store) {
  JsonAusgabe aus;
  // A rough estimate of the final size to save reallocations; if it is too low the string simply
  // grows.
  aus.text.reserve(1024 + store.schuetz_erg_liste.size() * 900 + store.schuetzen_liste.size() * 100 +
                   (store.mannschafts_erg_liste[0].size() + store.mannschafts_erg_liste[1].size() +
                    store.mannschafts_erg_liste[2].size()) * 700);
  json_schreiben(aus, store);
  return std::move(aus.text);
}

bool store_als_json_schreiben(const TavWinDaten& store, std::ostream& ziel) {
  JsonAusgabe aus;
  aus.strom = &ziel;
  json_schreiben(aus, store);
  // Hands over the rest that stayed below the threshold. A failed stream keeps its error state, so
  // one test at the end also covers earlier writes.
  aus.abgeben();
  return static_cast<bool>(ziel);
}

bool store_aus_json(std::string_view json, TavWinDaten& ziel, std::string& fehlertext) {
  Json j;
  try {
    j = Json::parse(json);
  } catch (const Json::exception& e) {
    // Syntax errors and numbers too large for any field alike.
    fehlertext = std::string("JSON-Fehler: ungültiges JSON (") + e.what() + ")";
    return false;
  }
  // A store is large; build it on the heap and hand it over only when complete.
  auto neu = std::make_unique<TavWinDaten>();
  try {
    if (!j.is_object()) fehler("$", "Objekt erwartet");
    Leser oben{j, "$", {}};
    // Any of the sections may be missing; its part of the store then keeps the contents of a new
    // one.
    if (const Json* x = oben.finden("kopfdaten")) objekt_lesen(*x, neu->kopfdaten, "$.kopfdaten", f_kopf);
    if (const Json* x = oben.finden("termine")) objekt_lesen(*x, neu->termine, "$.termine", f_termine);
    if (const Json* x = oben.finden("einstellungen"))
      objekt_lesen(*x, neu->einstellungen, "$.einstellungen", f_einst);
    if (const Json* x = oben.finden("vereins_liste")) liste_lesen(*x, neu->vereins_liste, "$.vereins_liste", f_verein);
    if (const Json* x = oben.finden("msch_klassen_liste"))
      listen_lesen(*x, neu->msch_klassen_liste, "$.msch_klassen_liste", f_klasse);
    if (const Json* x = oben.finden("mannschafts_erg_liste"))
      listen_lesen(*x, neu->mannschafts_erg_liste, "$.mannschafts_erg_liste", f_mannschaft);
    if (const Json* x = oben.finden("gegner_liste"))
      listen_lesen(*x, neu->gegner_liste, "$.gegner_liste", f_gegner);
    if (const Json* x = oben.finden("schuetzen_liste"))
      liste_lesen(*x, neu->schuetzen_liste, "$.schuetzen_liste", f_schuetze);
    if (const Json* x = oben.finden("schuetz_erg_liste"))
      liste_lesen(*x, neu->schuetz_erg_liste, "$.schuetz_erg_liste", f_erg);
    // Comes after the last `finden`, or the sections not yet asked for would count as unknown.
    oben.abschliessen();
  } catch (const JsonFehler& e) {
    fehlertext = e.text;
    return false;
  }
  // Reached when nothing was thrown, so a refused JSON text leaves `ziel` as it was.
  ziel = std::move(*neu);
  return true;
}

// The handler belongs to the whole function, so running out of memory while collecting the text,
// parsing it or building the store ends in an error text. `datei` is already closed when it runs.
bool store_aus_json_datei(const std::string& pfad, TavWinDaten& ziel, std::string& fehlertext) try {
  LeseDatei datei(pfad);
  if (!datei.offen()) {
    fehlertext = "Datei " + pfad + " kann nicht geöffnet werden: " + datei.ergebnis().grund();
    return false;
  }
  struct stat st {};
  // Refuses a large file before reading it; if `fstat` fails, the limit in the loop still applies.
  // Shifting by 20 gives whole MB: 314572800 bytes are shown as 300.
  if (::fstat(::fileno(datei.datei()), &st) == 0 && st.st_size > groesste_eingabe) {
    fehlertext = "Datei " + pfad + " ist zu groß für eine Liga (" + std::to_string(st.st_size >> 20) + " MB)";
    return false;
  }
  std::string inhalt;
  std::vector<char> puffer(1 << 16);
  for (;;) {
    const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), datei.datei());
    // The file may have grown since it was measured.
    if (static_cast<std::int64_t>(inhalt.size() + n) > groesste_eingabe) {
      fehlertext = "Datei " + pfad + " ist zu groß für eine Liga";
      return false;
    }
    inhalt.append(puffer.data(), n);
    // A short count means the end or an error, told apart by `ferror` after the loop. A file of
    // exactly 65536 bytes takes a second round that reads 0.
    if (n < puffer.size()) break;
  }
  if (std::ferror(datei.datei()) != 0) {
    fehlertext = "Datei " + pfad + " ist nicht lesbar: " + systemfehler_text(EIO);
    return false;
  }
  return store_aus_json(inhalt, ziel, fehlertext);
} catch (const std::bad_alloc&) {
  fehlertext = "Datei " + pfad + " ist zu groß für den Arbeitsspeicher";
  return false;
}
