// Floor of the loading benchmark: reads a file with read() into a new buffer
// of its size, the least any loader has to do.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: rwk_boden_lesen DATEI\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    std::fprintf(stderr, "Fehler beim Einlesen der Datei: %s\n", argv[1]);
    return 1;
  }
  const auto groesse = static_cast<size_t>(info.st_size);
  std::unique_ptr<char[]> puffer(new char[groesse]);
  size_t gelesen = 0;
  while (gelesen < groesse) {
    const ssize_t n = ::read(fd, puffer.get() + gelesen, groesse - gelesen);
    if (n <= 0) break;
    gelesen += static_cast<size_t>(n);
  }
  ::close(fd);
  // The sum keeps the compiler from dropping the buffer.
  unsigned summe = 0;
  for (size_t i = 0; i < gelesen; i += 4096) summe += static_cast<unsigned char>(puffer[i]);
  std::printf("%zu %u\n", gelesen, summe);
  return gelesen == groesse ? 0 : 1;
}
