#pragma once
// One small file per `rwk` command. Each registers itself by name with a
// set-up function that declares its arguments on the command's own parser and
// hands back the work to run once the command line has been parsed:
//
//   Ausfuehrung info_einrichten(CLI::App& befehl) {
//     auto datei = std::make_shared<std::string>();
//     eingabe_argument(befehl, *datei);
//     return [datei] { ... return rwk_ok; };
//   }
//   const BefehlRegistrierung registrierung{"info", {"Art, Version und Umfang einer Datei", info_einrichten}};

#include <CLI/CLI.hpp>
#include <functional>
#include <map>
#include <string>

// Exit codes of `rwk`.
inline constexpr int rwk_ok = 0;
inline constexpr int rwk_datei_fehler = 1;
inline constexpr int rwk_falscher_aufruf = 2;
// `download --if-changed`: the server has nothing newer.
inline constexpr int rwk_unveraendert = 3;

using Ausfuehrung = std::function<int()>;

struct Befehl {
  std::string beschreibung;  // one line of help, German
  std::function<Ausfuehrung(CLI::App& befehl)> einrichten;
};

std::map<std::string, Befehl>& befehle();

// Registers a command at static initialisation.
struct BefehlRegistrierung {
  BefehlRegistrierung(const std::string& name, Befehl befehl) { befehle()[name] = std::move(befehl); }
};

// A FILE argument read by the command; "-" stands for standard input.
CLI::Option* eingabe_argument(CLI::App& befehl, std::string& pfad, const std::string& name = "DATEI",
                              const std::string& beschreibung = "Ergebnisdatei (.lgd) oder Tavint.rid; - liest "
                                                                "die Standardeingabe");

// Writes "rwk: TEXT" on stderr: every message of the command line starts so.
void fehler_melden(const std::string& text);
