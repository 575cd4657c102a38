#pragma once
// The temporary file that receives a download's body.

#include <cstdio>
#include <memory>
#include <string>

#include "net/http_client.h"

class Empfangsdatei : public Empfangsziel {
 public:
  // Creates the file empty (an existing one is truncated); nullptr when that fails.
  static std::unique_ptr<Empfangsdatei> erstellen(const std::string& pfad);
  ~Empfangsdatei() override;
  Empfangsdatei(const Empfangsdatei&) = delete;
  Empfangsdatei& operator=(const Empfangsdatei&) = delete;

  void schreiben(const char* daten, std::size_t anzahl) override;
  // Closes the file; false when any write or the final flush failed.
  bool schliessen();
  bool offen() const { return datei_ != nullptr; }

 private:
  explicit Empfangsdatei(std::FILE* datei) : datei_(datei) {}
  std::FILE* datei_;
  bool fehler_ = false;
};
