#pragma once
// One small class per `rwk` command; each registers itself by name.

#include <functional>
#include <map>
#include <string>
#include <vector>

// Exit codes of `rwk`.
inline constexpr int rwk_ok = 0;
inline constexpr int rwk_datei_fehler = 1;
inline constexpr int rwk_falscher_aufruf = 2;

struct Befehl {
  std::string hilfe;  // one usage line, German
  std::function<int(const std::vector<std::string>& argumente)> ausfuehren;
};

std::map<std::string, Befehl>& befehle();

// Registers a command at static initialisation: static BefehlRegistrierung r{"info", {...}};
struct BefehlRegistrierung {
  BefehlRegistrierung(const std::string& name, Befehl befehl) { befehle()[name] = std::move(befehl); }
};
