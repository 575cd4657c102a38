#pragma once
// The manifest of a published folder (.rwk-manifest.json at the target): per
// file its size and SHA-256, so the next publication sends only what changed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* manifest_name = ".rwk-manifest.json";
// A file is sent under this prefix in its own folder, then renamed.
inline constexpr const char* temp_vorsilbe = ".rwk-neu.";

struct ManifestEintrag {
  std::uint64_t groesse = 0;
  std::string sha256;
  bool operator==(const ManifestEintrag&) const = default;
};

// Relative paths with '/' between folders, sorted.
using Manifest = std::map<std::string, ManifestEintrag>;

std::string manifest_json(const Manifest& manifest);
// Nothing, with a German reason, for text that is no manifest or names a path
// that is not plainly inside the folder (see sicherer_pfad).
std::optional<Manifest> manifest_lesen(std::string_view json, std::string& grund);

// A relative path that stays inside its folder: no "..", ".", empty part or
// leading '/', no backslash or control character.
bool sicherer_pfad(std::string_view pfad);

// Every regular file below `ordner` (symbolic links are left out), without
// the manifest and temporary names. False with a German reason.
bool ordner_erfassen(const std::string& ordner, Manifest& manifest, std::string& grund);
