#pragma once
// The temporary file that receives a download's body.

#include <memory>
#include <string>

#include "net/http_client.h"

class Empfangsdatei : public Empfangsziel {
 public:
  // Creates a new file of this download's own at `pfad`: never an existing
  // file and never through a symbolic link. When the name is taken (another
  // download, a planted link) a unique name beside it is used instead.
  // nullptr when no file can be created there.
  static std::unique_ptr<Empfangsdatei> erstellen(const std::string& pfad);
  ~Empfangsdatei() override;
  Empfangsdatei(const Empfangsdatei&) = delete;
  Empfangsdatei& operator=(const Empfangsdatei&) = delete;

  void schreiben(const char* daten, std::size_t anzahl) override;
  // Closes the file; false when any write or the final flush failed.
  bool schliessen();
  bool offen() const { return fd_ >= 0; }
  // Where the file was created.
  const std::string& pfad() const { return pfad_; }
  // Closes and deletes the file.
  void entfernen();

 private:
  Empfangsdatei(int fd, int sperre, std::string pfad) : fd_(fd), sperre_(sperre), pfad_(std::move(pfad)) {}
  int fd_;
  int sperre_;  // holds the lock until the file is removed
  std::string pfad_;
  bool fehler_ = false;
  bool entfernt_ = false;
};
