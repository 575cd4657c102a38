// rwk show FILE VIEW [options]: the list of one tab as the desktop program shows it.
#include <iostream>
#include <string_view>

#include "cli/ansicht_optionen.h"
#include "cli/befehl.h"

namespace {

// Backslash, TAB, LF and CR written as escapes, so one row stays one line.
std::string maskiert(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        aus += "\\\\";
        break;
      case '\t':
        aus += "\\t";
        break;
      case '\n':
        aus += "\\n";
        break;
      case '\r':
        aus += "\\r";
        break;
      default:
        aus += c;
    }
  }
  return aus;
}

void ausgeben(const SpeicherListe& liste, std::ostream& aus) {
  std::string text = "#";
  for (const auto& spalte : liste.spalten) text += "\t" + maskiert(spalte.titel);
  text += "\n";
  for (std::size_t z = 0; z < liste.zeilen.size(); ++z) {
    text += std::to_string(liste.zeilen[z].zeilenmarke);
    for (std::size_t s = 0; s < liste.spalten.size(); ++s) text += "\t" + maskiert(liste.zelle(z, s));
    text += "\n";
  }
  aus << text;
}

int show(const std::vector<std::string>& argumente) {
  if (argumente.size() < 2) {
    std::cerr << "Aufruf: rwk show DATEI ANSICHT [OPTIONEN]\n";
    return rwk_falscher_aufruf;
  }
  AnsichtOptionen optionen;
  std::map<std::string, std::string> keine;
  std::string fehler;
  if (!ansicht_optionen_lesen({argumente.begin() + 1, argumente.end()}, {}, optionen, keine, fehler)) {
    std::cerr << fehler << "\n";
    return rwk_falscher_aufruf;
  }
  SpeicherElemente elemente;
  const int ergebnis = ansicht_herstellen(argumente[0], optionen, elemente, fehler);
  if (ergebnis != rwk_ok) {
    std::cerr << fehler << "\n";
    return ergebnis;
  }
  ausgeben(ansicht_liste(optionen.ansicht, elemente), std::cout);
  std::cout.flush();
  return std::cout ? rwk_ok : rwk_datei_fehler;
}

const BefehlRegistrierung registrierung{
    "show", {"show DATEI ANSICHT [OPTIONEN]   Liste eines Reiters (tabellen, ergebnisse, aufstellungen, einzel, "
             "vereine)",
             show}};

}  // namespace
