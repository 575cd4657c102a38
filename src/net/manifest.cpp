/*
 * Describes a folder as a sorted map of paths with size and SHA-256, and converts that map to and
 * from JSON. ordner_erfassen() builds it from the disk, manifest_lesen() from text; both put a
 * path through sicherer_pfad() before storing it. On failure they return early with the reason in
 * grund.
 */
#include "net/manifest.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "net/sha256.h"

std::string manifest_json(const Manifest& manifest) {
  nlohmann::ordered_json dateien = nlohmann::ordered_json::object();
  // ordered_json keeps the order of insertion, here the sorted order of the map, so equal
  // manifests give identical text.
  for (const auto& [pfad, e] : manifest) dateien[pfad] = {{"groesse", e.groesse}, {"sha256", e.sha256}};
  return nlohmann::ordered_json{{"version", 1}, {"dateien", dateien}}.dump(1) + "\n";
}

bool sicherer_pfad(std::string_view pfad) {
  if (pfad.empty() || pfad.front() == '/' || pfad.back() == '/') return false;
  std::size_t anfang = 0;
  // Checks part by part: "a/b" yields "a" and "b", while "a//b" yields an empty part at position 2
  // and is refused.
  while (anfang <= pfad.size()) {
    const std::size_t ende = std::min(pfad.find('/', anfang), pfad.size());
    const std::string_view teil = pfad.substr(anfang, ende - anfang);
    if (teil.empty() || teil == "." || teil == "..") return false;
    anfang = ende + 1;
  }
  // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and names
  // with umlauts would be refused as control characters.
  for (const char c : pfad)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
  return true;
}

std::optional<Manifest> manifest_lesen(std::string_view json, std::string& grund) {
  // With exceptions switched off, broken text comes back as a discarded value, which the next line
  // tests first.
  const auto wurzel = nlohmann::json::parse(json, nullptr, false);
  if (wurzel.is_discarded() || !wurzel.is_object() || !wurzel.contains("dateien") || !wurzel["dateien"].is_object()) {
    grund = "Das Manifest am Ziel ist kein gültiges JSON-Manifest";
    return std::nullopt;
  }
  Manifest manifest;
  for (const auto& [pfad, e] : wurzel["dateien"].items()) {
    if (!sicherer_pfad(pfad)) {
      grund = "Das Manifest am Ziel nennt einen Pfad außerhalb des Ordners: " + pfad;
      return std::nullopt;
    }
    // The types are checked before get() is called below, so a negative size or a numeric hash
    // ends with a reason instead of an exception.
    if (!e.is_object() || !e.contains("groesse") || !e["groesse"].is_number_unsigned() || !e.contains("sha256") ||
        !e["sha256"].is_string()) {
      grund = "Das Manifest am Ziel hat einen ungültigen Eintrag: " + pfad;
      return std::nullopt;
    }
    manifest[pfad] = {e["groesse"].get<std::uint64_t>(), e["sha256"].get<std::string>()};
  }
  return manifest;
}

// Entries are added to the manifest as the walk goes on; after false it may hold part of the
// folder and must not be used.
bool ordner_erfassen(const std::string& ordner, Manifest& manifest, std::string& grund) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  if (!fs::is_directory(ordner, fehler)) {
    grund = "Kein Ordner: " + ordner;
    return false;
  }
  fs::recursive_directory_iterator it(ordner, fs::directory_options::none, fehler), ende;
  for (; !fehler && it != ende; it.increment(fehler)) {
    // The link test is needed because is_regular_file() follows links and would accept one that
    // points to a file.
    if (it->is_symlink(fehler) || !it->is_regular_file(fehler)) continue;
    const std::string relativ = fs::relative(it->path(), ordner, fehler).generic_string();
    const std::string name = it->path().filename().string();
    if (relativ == manifest_name || name.rfind(temp_vorsilbe, 0) == 0) continue;
    if (!sicherer_pfad(relativ)) {
      grund = "Ungültiger Dateiname im Ordner: " + relativ;
      return false;
    }
    const auto summe = sha256_datei(it->path().string());
    if (!summe) {
      grund = "Fehler beim Einlesen der Datei: " + it->path().string();
      return false;
    }
    manifest[relativ] = {static_cast<std::uint64_t>(it->file_size(fehler)), *summe};
  }
  // A failed step ends the loop just as the last entry does; only this check tells a partial walk
  // from a complete one.
  if (fehler) {
    grund = "Der Ordner kann nicht gelesen werden: " + ordner + " (" + fehler.message() + ")";
    return false;
  }
  return true;
}
