// rwk show FILE VIEW [options]: the list of one tab as the desktop program shows it.
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"
#include "export/tabellen_formate.h"

namespace {

// Output is handed to the stream in pieces of this size, so a view of 32,000
// rows never stands in memory as a whole.
constexpr std::size_t kStueck = 64 * 1024;

// TSV, the default, is written row by row as the tab is built.
void tsv_ausgeben(Tab ansicht, SpeicherElemente& elemente) {
  std::string aus;
  aus.reserve(kStueck + 4096);
  tsv_kopf_anhaengen(aus, ansicht_spalten(ansicht, elemente));
  ansicht_zeilen(ansicht, elemente, tav_win_daten, [&aus](const Tabelle::Zeile& zeile) {
    tsv_zeile_anhaengen(aus, zeile);
    if (aus.size() >= kStueck) {
      std::cout.write(aus.data(), static_cast<std::streamsize>(aus.size()));
      aus.clear();
    }
  });
  std::cout.write(aus.data(), static_cast<std::streamsize>(aus.size()));
}

Tabelle ansicht_tabelle(Tab ansicht, SpeicherElemente& elemente) {
  Tabelle t;
  t.spalten = ansicht_spalten(ansicht, elemente);
  ansicht_zeilen(ansicht, elemente, tav_win_daten, [&t](const Tabelle::Zeile& zeile) { t.zeilen.push_back(zeile); });
  return t;
}

// `--format`: the forms of the rows, TSV the default.
const std::map<std::string, std::string (*)(const Tabelle&)> formate = {
    {"tsv", als_tsv},
    {"csv", [](const Tabelle& t) { return als_csv(t); }},
    {"json", [](const Tabelle& t) { return als_json(t) + "\n"; }},
    {"html", als_html},
};

struct Argumente {
  AnsichtArgumente ansicht;
  std::string format = "tsv";
};

Ausfuehrung show_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  ansicht_argumente_einrichten(befehl, a->ansicht);
  befehl.add_option("--format", a->format, "tsv (Vorgabe), csv, json oder html")->type_name("FORM");
  return [a] {
    AnsichtOptionen optionen;
    std::string fehler;
    if (!ansicht_optionen_lesen(a->ansicht, optionen, fehler)) {
      fehler_melden(fehler);
      return rwk_falscher_aufruf;
    }
    const auto format = formate.find(a->format);
    if (format == formate.end()) {
      fehler_melden("Unbekanntes Format: " + a->format + " (tsv, csv, json, html)");
      return rwk_falscher_aufruf;
    }
    SpeicherElemente elemente;
    const int ergebnis = ansicht_herstellen(a->ansicht.datei, optionen, elemente, fehler);
    if (ergebnis != rwk_ok) {
      fehler_melden(fehler);
      return ergebnis;
    }
    if (format->first == "tsv")
      tsv_ausgeben(optionen.ansicht, elemente);
    else
      std::cout << format->second(ansicht_tabelle(optionen.ansicht, elemente));
    return rwk_ok;
  };
}

const BefehlRegistrierung registrierung{
    "show", {"Liste eines Reiters (tabellen, ergebnisse, aufstellungen, einzel, vereine)", show_einrichten}};

}  // namespace
