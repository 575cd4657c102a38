/*
 * Publishes into a folder of the file system, with relative names resolved below wurzel_. The
 * operations return false on failure and leave the text in fehler_ through fehlschlag(), which
 * reads errno; they therefore set errno themselves before the calls that may fail.
 */
#include "net/ordner_uebertragung.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

bool OrdnerUebertragung::fehlschlag(const std::string& text) {
  // An errno of 0 adds no bracket, so a value left over from an earlier call would show up as a
  // false cause.
  fehler_ = text + (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "");
  return false;
}

bool OrdnerUebertragung::holen(const std::string& relativ, std::string& inhalt, bool& vorhanden) {
  std::error_code fehler;
  if (!std::filesystem::is_directory(wurzel_, fehler)) {
    errno = ENOENT;
    // A folder not there yet is made on the first file.
    vorhanden = false;
    return std::filesystem::create_directories(wurzel_, fehler) || fehlschlag("Ordner " + wurzel_);
  }
  std::ifstream datei(wurzel_ + "/" + relativ, std::ios::binary);
  vorhanden = static_cast<bool>(datei);
  if (!vorhanden) return true;
  std::ostringstream text;
  text << datei.rdbuf();
  inhalt = text.str();
  return true;
}

bool OrdnerUebertragung::senden(const std::string& lokal, const std::string& relativ) {
  namespace fs = std::filesystem;
  const fs::path ziel = fs::path(wurzel_) / relativ;
  std::error_code fehler;
  fs::create_directories(ziel.parent_path(), fehler);
  errno = 0;
  std::ifstream ein(lokal, std::ios::binary);
  if (!ein) return fehlschlag("Datei " + lokal);
  // Never through a link someone left under the temporary name.
  ::unlink(ziel.c_str());
  const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fehlschlag(ziel.string());
  char puffer[65536];
  bool gut = true;
  // The last block is usually short: read() then fails, but gcount() still counts its bytes. A
  // file of 70000 bytes comes as 65536 and 4464.
  while (gut && (ein.read(puffer, sizeof puffer) || ein.gcount() > 0)) {
    const char* p = puffer;
    std::size_t rest = static_cast<std::size_t>(ein.gcount());
    while (gut && rest > 0) {
      // write() may take only part of the block, so p and rest move on by what was accepted.
      const ssize_t n = ::write(fd, p, rest);
      if (n <= 0) gut = false;
      else {
        p += n;
        rest -= static_cast<std::size_t>(n);
      }
    }
  }
  // Success is reported only once the data has been flushed to disk, so a rename that follows does
  // not publish a file still being written.
  gut = gut && !ein.bad() && ::fsync(fd) == 0;
  if (::close(fd) != 0) gut = false;
  return gut || fehlschlag(ziel.string());
}

bool OrdnerUebertragung::umbenennen(const std::string& von, const std::string& nach) {
  errno = 0;
  // rename() replaces an existing file in one step; readers see the old content or the new, never
  // a mixture.
  return ::rename((wurzel_ + "/" + von).c_str(), (wurzel_ + "/" + nach).c_str()) == 0 || fehlschlag(nach);
}

bool OrdnerUebertragung::entfernen(const std::string& relativ) {
  errno = 0;
  // A file that is already gone counts as removed, so repeating the call does no harm.
  return ::unlink((wurzel_ + "/" + relativ).c_str()) == 0 || errno == ENOENT || fehlschlag(relativ);
}
