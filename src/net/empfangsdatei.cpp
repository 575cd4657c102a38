#include "net/empfangsdatei.h"

std::unique_ptr<Empfangsdatei> Empfangsdatei::erstellen(const std::string& pfad) {
  // "e": the descriptor is not inherited by programs started meanwhile.
  std::FILE* datei = std::fopen(pfad.c_str(), "wbe");
  if (datei == nullptr) return nullptr;
  return std::unique_ptr<Empfangsdatei>(new Empfangsdatei(datei));
}

Empfangsdatei::~Empfangsdatei() { schliessen(); }

void Empfangsdatei::schreiben(const char* daten, std::size_t anzahl) {
  if (datei_ == nullptr) {
    fehler_ = true;
    return;
  }
  if (anzahl > 0 && std::fwrite(daten, 1, anzahl, datei_) != anzahl) fehler_ = true;
}

bool Empfangsdatei::schliessen() {
  if (datei_ != nullptr) {
    if (std::fclose(datei_) != 0) fehler_ = true;
    datei_ = nullptr;
  }
  return !fehler_;
}
