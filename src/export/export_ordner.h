#pragma once
// Writing an export safely: everything goes into a temporary folder beside the
// target, which is moved into place only when every file was written, so a web
// server never serves half a site. An existing target is replaced only when a
// marker file shows that it holds a previous export.

#include <string>
#include <string_view>

inline constexpr const char* export_marke = ".rwk-export";

enum class Zielordner {
  frei,              // does not exist yet
  frueherer_export,  // a folder holding the marker file
  fremd,             // a folder of other files, or no folder at all
};

Zielordner zielordner_pruefen(const std::string& ordner);

class ExportOrdner {
 public:
  // Creates the temporary folder beside `ziel`, after removing those of
  // exports that were killed; false with a German message.
  bool anlegen(const std::string& ziel, std::string& fehler);
  ~ExportOrdner();

  // A file below the temporary folder, its folders created on the way.
  // Every write is checked; false once anything failed.
  bool schreiben(const std::string& relativ, std::string_view inhalt);
  // A file to be filled by someone else (e.g. a library): its full path, folders created.
  std::string pfad_fuer(const std::string& relativ);
  bool gut() const { return gut_; }
  void fehler_melden() { gut_ = false; }

  // Writes the marker and swaps the folder into place. The old export is
  // removed only after the new one stands; on failure the old one stays.
  bool abschliessen(std::string& fehler);

 private:
  std::string ziel_;
  std::string temp_;
  bool gut_ = false;
  bool fertig_ = false;
  int sperre_ = -1;  // the temporary folder, locked while we write it
};
