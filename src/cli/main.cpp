// rwk: the command-line companion of the desktop program.
#include <iostream>

#include "cli/befehl.h"

std::map<std::string, Befehl>& befehle() {
  static std::map<std::string, Befehl> tabelle;
  return tabelle;
}

namespace {
void nutzung() {
  std::cerr << "Aufruf: rwk BEFEHL [ARGUMENTE]\n";
  for (const auto& [name, befehl] : befehle()) std::cerr << "  " << befehl.hilfe << "\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    nutzung();
    return rwk_falscher_aufruf;
  }
  const auto it = befehle().find(argv[1]);
  if (it == befehle().end()) {
    std::cerr << "Unbekannter Befehl: " << argv[1] << "\n";
    nutzung();
    return rwk_falscher_aufruf;
  }
  const std::vector<std::string> argumente(argv + 2, argv + argc);
  return it->second.ausfuehren(argumente);
}
