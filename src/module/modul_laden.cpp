/*
 * Resolves an entry point in a shared object that is opened on first request. modul_eintrag gets
 * the module from modul_oeffnen, which takes it from a process-wide map or opens and checks it,
 * and then looks the symbol up. A failure at either step returns nullptr with a German reason in
 * fehler.
 */
#include "module/modul_laden.h"

#include <dlfcn.h>
#include <unistd.h>

#include <map>

#include "data/programmverzeichnis.h"
#include "module/modul.h"

#ifndef RWK_MODULORDNER
#define RWK_MODULORDNER "../lib/rwk-ergebnisse"
#endif

namespace {

struct Modul {
  void* h = nullptr;
  std::string ort;
};

// Beside the program in the build tree, in the module folder once installed.
const Modul* modul_oeffnen(const std::string& modul, std::string& fehler) {
  static std::map<std::string, Modul> offen;
  // Only modules that passed the version check are entered, so a failed attempt is repeated in
  // full on the next call. Map entries keep their address when others are added, so the returned
  // pointer stays valid.
  if (auto it = offen.find(modul); it != offen.end()) return &it->second;
  const std::string datei = modul + ".so";
  const std::string verzeichnis = programmverzeichnis();
  for (const std::string& ort : {verzeichnis + datei, verzeichnis + RWK_MODULORDNER "/" + datei}) {
    if (::access(ort.c_str(), F_OK) != 0) continue;
    void* h = ::dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
      const char* grund = ::dlerror();
      fehler = "Das Modul " + datei + " lässt sich nicht laden: " + (grund != nullptr ? grund : ort);
      return nullptr;
    }
    const auto version = reinterpret_cast<ModulSchnittstelle>(::dlsym(h, modul_schnittstelle_name));
    // The null test comes first: a library without the version symbol is refused before anything
    // in it is called.
    if (version == nullptr || version() != modul_schnittstelle) {
      fehler = "Das Modul " + ort + " gehört nicht zu diesem Programm.";
      return nullptr;
    }
    return &(offen[modul] = Modul{h, ort});
  }
  fehler = "Das Modul " + datei + " lässt sich nicht laden: weder neben dem Programm noch in " + verzeichnis +
           RWK_MODULORDNER " gefunden.";
  return nullptr;
}

}  // namespace

void* modul_eintrag(const char* modul, const char* symbol, std::string& fehler) {
  const Modul* m = modul_oeffnen(modul, fehler);
  if (m == nullptr) return nullptr;
  void* eintrag = ::dlsym(m->h, symbol);
  if (eintrag == nullptr) fehler = "Das Modul " + m->ort + " gehört nicht zu diesem Programm.";
  return eintrag;
}
