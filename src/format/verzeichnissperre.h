#pragma once
// A lock on a directory, held while one program instance owns the state file
// there. The system drops it when the process ends, however it ends.

#include <string>

class Verzeichnissperre {
 public:
  // Tries to take the lock at once; `gehalten()` tells whether it succeeded.
  explicit Verzeichnissperre(const std::string& verzeichnis);
  ~Verzeichnissperre();
  Verzeichnissperre(const Verzeichnissperre&) = delete;
  Verzeichnissperre& operator=(const Verzeichnissperre&) = delete;

  // False when another instance holds the directory. A directory that cannot
  // be locked at all (it vanished, the file system has no locks) counts as
  // held: then nothing can tell two instances apart, as before.
  bool gehalten() const { return gehalten_; }

 private:
  int fd_ = -1;
  bool gehalten_ = true;
};
