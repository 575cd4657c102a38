#include "export/export_ordner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "format/datei_zugriff.h"

namespace fs = std::filesystem;

namespace {

// The folder a web server reads: the user's umask applies as for any new folder.
void lesbar_machen(const std::string& pfad) {
  const mode_t maske = ::umask(0);
  ::umask(maske);
  ::chmod(pfad.c_str(), 0777 & ~maske);
}

std::string elternordner(const fs::path& ziel) {
  const fs::path eltern = ziel.parent_path();
  return eltern.empty() ? std::string(".") : eltern.string();
}

// A free name beside the target for a folder of its own (mkdtemp).
std::string temp_ordner(const fs::path& ziel, const char* art) {
  std::string muster = elternordner(ziel) + "/." + ziel.filename().string() + "." + art + "-XXXXXX";
  std::vector<char> puffer(muster.begin(), muster.end());
  puffer.push_back('\0');
  if (::mkdtemp(puffer.data()) == nullptr) return {};
  return puffer.data();
}

// New exports of killed runs beside the target: ours and no longer locked by
// the export that made them. A folder an old export was moved aside to
// (".alt-") may be the only copy left and stays.
void verwaiste_exporte_entfernen(const fs::path& ziel) {
  const std::string praefix = "." + ziel.filename().string() + ".neu-";
  std::error_code ec;
  std::vector<std::string> kandidaten;
  for (const auto& eintrag : fs::directory_iterator(elternordner(ziel), ec)) {
    const std::string name = eintrag.path().filename().string();
    if (name.size() == praefix.size() + 6 && name.compare(0, praefix.size(), praefix) == 0) kandidaten.push_back(name);
  }
  for (const std::string& name : kandidaten) (void)verwaist_entfernen(elternordner(ziel), name, true);
}

}  // namespace

Zielordner zielordner_pruefen(const std::string& ordner) {
  std::error_code ec;
  const auto status = fs::symlink_status(ordner, ec);
  if (ec || status.type() == fs::file_type::not_found) return Zielordner::frei;
  if (status.type() != fs::file_type::directory) return Zielordner::fremd;
  const auto marke = fs::symlink_status(fs::path(ordner) / export_marke, ec);
  return !ec && marke.type() == fs::file_type::regular ? Zielordner::frueherer_export : Zielordner::fremd;
}

bool ExportOrdner::anlegen(const std::string& ziel, std::string& fehler) {
  fs::path pfad(ziel);
  while (pfad.has_filename() == false && pfad.has_parent_path() && pfad != pfad.root_path())
    pfad = pfad.parent_path();  // "site/" names the folder "site"
  ziel_ = pfad.string();
  verwaiste_exporte_entfernen(pfad);
  // Locked from its creation to its end, so that another export's clean-up
  // never takes it for a killed one's; when one did, we make another.
  for (int versuch = 0; versuch < 100 && sperre_ < 0; ++versuch) {
    temp_ = temp_ordner(pfad, "neu");
    if (temp_.empty()) break;
    sperre_ = ::open(temp_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sperre_ >= 0 && !frisch_sperren(sperre_)) {
      ::close(sperre_);
      sperre_ = -1;
    }
  }
  if (temp_.empty() || sperre_ < 0) {
    temp_.clear();
    fehler = "Der Ordner kann nicht angelegt werden: " + elternordner(pfad);
    return false;
  }
  lesbar_machen(temp_);
  gut_ = true;
  return true;
}

ExportOrdner::~ExportOrdner() {
  if (!temp_.empty() && !fertig_) {
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  if (sperre_ >= 0) ::close(sperre_);
}

std::string ExportOrdner::pfad_fuer(const std::string& relativ) {
  const fs::path pfad = fs::path(temp_) / relativ;
  std::error_code ec;
  fs::create_directories(pfad.parent_path(), ec);
  if (ec) gut_ = false;
  return pfad.string();
}

bool ExportOrdner::schreiben(const std::string& relativ, std::string_view inhalt) {
  if (!gut_) return false;
  const std::string pfad = pfad_fuer(relativ);
  std::FILE* datei = std::fopen(pfad.c_str(), "wb");
  if (datei == nullptr) return gut_ = false;
  const bool geschrieben = std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size();
  const bool geschlossen = std::fclose(datei) == 0;
  gut_ = geschrieben && geschlossen;
  return gut_;
}

bool ExportOrdner::abschliessen(std::string& fehler) {
  if (!gut_ || !schreiben(export_marke, "Dieser Ordner wurde von rwk export geschrieben.\n")) {
    fehler = "Fehler beim Schreiben des Ordners: " + ziel_;
    return false;
  }
  std::error_code ec;
  std::string alt;
  const Zielordner zustand = zielordner_pruefen(ziel_);
  if (zustand == Zielordner::fremd) {
    fehler = "Der Ordner enthält keinen früheren Export und wird nicht ersetzt: " + ziel_;
    return false;
  }
  if (zustand == Zielordner::frueherer_export) {
    // Moved aside first, so the target name is free for the new folder.
    alt = temp_ordner(ziel_, "alt");
    if (alt.empty() || std::rename(ziel_.c_str(), alt.c_str()) != 0) {
      if (!alt.empty()) fs::remove(alt, ec);
      fehler = "Der frühere Export kann nicht ersetzt werden: " + ziel_;
      return false;
    }
  }
  if (std::rename(temp_.c_str(), ziel_.c_str()) != 0) {
    if (!alt.empty()) std::rename(alt.c_str(), ziel_.c_str());
    fehler = "Der Ordner kann nicht an seinen Platz gebracht werden: " + ziel_;
    return false;
  }
  fertig_ = true;
  if (!alt.empty()) fs::remove_all(alt, ec);
  return true;
}
