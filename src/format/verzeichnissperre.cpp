#include "format/verzeichnissperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

Verzeichnissperre::Verzeichnissperre(const std::string& verzeichnis) {
  // The directory itself is locked, not the state file: the file is replaced
  // by each save and may not exist yet.
  fd_ = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) gehalten_ = false;
}

Verzeichnissperre::~Verzeichnissperre() {
  if (fd_ >= 0) ::close(fd_);
}
