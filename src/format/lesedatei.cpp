/*
 * Opens a path for reading and records why that failed, with German wording for the user. The
 * constructor opens the file, then asks the open descriptor what kind of file it is, and wraps it
 * in a stream last. A refusal at one of these steps fills `ergebnis_` and leaves `datei_` null,
 * which is what `offen()` tests. `Leseergebnis::grund()` turns the stored result into text through
 * `systemfehler_text`.
 */
#include "format/lesedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string systemfehler_text(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT:
      return "Datei nicht gefunden";
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case EISDIR:
      return "ist ein Verzeichnis";
    case ENOTDIR:
      return "ein Teil des Pfades ist kein Verzeichnis";
    case ENAMETOOLONG:
      return "Dateiname zu lang";
    case ELOOP:
      return "zu viele symbolische Verknüpfungen";
    case EIO:
      return "Ein-/Ausgabefehler";
    case ENOSPC:
      return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
      return "Speicherkontingent erschöpft";
    case EROFS:
      return "Dateisystem nur lesbar";
    case EFBIG:
      return "Datei zu groß";
    default:
      return std::strerror(fehlernummer);
  }
}

std::string Leseergebnis::grund() const {
  switch (fehler) {
    case Lesefehler::keiner:
      return {};
    case Lesefehler::nicht_zu_oeffnen:
      return systemfehler_text(systemfehler);
    case Lesefehler::keine_regulaere_datei:
      return "keine gewöhnliche Datei";
    case Lesefehler::fremde_datei:
      return "keine Ergebnisdatei (unbekannte Kennung am Dateianfang)";
    case Lesefehler::endet_vorzeitig:
      return "Datei endet vorzeitig bei Eintrag " + std::to_string(eintrag);
    case Lesefehler::unstimmig:
      return "Datei unstimmig bei Eintrag " + std::to_string(eintrag);
    case Lesefehler::ueberzaehlig:
      return "Datei hat überzählige Bytes nach dem letzten Eintrag";
    case Lesefehler::lesefehler:
      return "Lesefehler: " + systemfehler_text(systemfehler);
  }
  return {};
}

LeseDatei::LeseDatei(const std::string& pfad) {
  // Non-blocking, so that opening a FIFO with no writer returns at once
  // instead of hanging; the type check below then refuses it.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    ergebnis_.fehler = Lesefehler::nicht_zu_oeffnen;
    ergebnis_.systemfehler = errno;
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ergebnis_.fehler = Lesefehler::nicht_zu_oeffnen;
    // errno is copied before `close`, which may itself change it.
    ergebnis_.systemfehler = errno;
    ::close(fd);
    return;
  }
  // Opening a directory with O_RDONLY succeeds, so it is caught here and reported as EISDIR, which
  // gives the text "ist ein Verzeichnis".
  if (S_ISDIR(st.st_mode)) {
    ergebnis_.fehler = Lesefehler::nicht_zu_oeffnen;
    ergebnis_.systemfehler = EISDIR;
    ::close(fd);
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    ergebnis_.fehler = Lesefehler::keine_regulaere_datei;
    ::close(fd);
    return;
  }
  // O_NONBLOCK was needed for the opening alone; the other status flags are kept, and if they
  // cannot be read the descriptor stays as it is.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // On success the stream owns `fd` and the destructor's `fclose` closes both; on failure `fd` is
  // still ours and is closed here.
  datei_ = ::fdopen(fd, "rb");
  if (datei_ == nullptr) {
    ergebnis_.fehler = Lesefehler::nicht_zu_oeffnen;
    ergebnis_.systemfehler = errno;
    ::close(fd);
  }
}

LeseDatei::~LeseDatei() {
  if (datei_ != nullptr) std::fclose(datei_);
}
