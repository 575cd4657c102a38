/*
 * Takes a target address apart into protocol, user, host, port and path, and refuses it at the
 * first check that fails, with the reason in `grund`. ziel_lesen cuts the parts off step by step,
 * so each check works on what the steps before it left over. The path stays percent-encoded in the
 * result; it is decoded only to check its parts and by ordner_pfad, which relies on the closing
 * slash added here.
 */
#include "net/veroeffentlichungsziel.h"

#include <algorithm>
#include <cctype>

namespace {

// Decodes in a single pass, so "%252e" becomes "%2e" and not ".". A percent sign without two hex
// digits behind it is copied as it stands.
std::string prozent_dekodiert(const std::string& text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      aus += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      aus += text[i];
    }
  }
  return aus;
}

}  // namespace

std::optional<Veroeffentlichungsziel> ziel_lesen(const std::string& adresse, std::string& grund) {
  const auto schema_ende = adresse.find("://");
  if (schema_ende == std::string::npos) {
    grund = "Das Ziel braucht ein Protokoll (sftp://, ftp://, ftps://, http://, https:// oder file://): " + adresse;
    return std::nullopt;
  }
  std::string schema = adresse.substr(0, schema_ende);
  std::transform(schema.begin(), schema.end(), schema.begin(), [](unsigned char c) { return std::tolower(c); });
  Veroeffentlichungsziel ziel;
  if (schema == "sftp") ziel.art = Zielart::sftp;
  else if (schema == "ftp") ziel.art = Zielart::ftp;
  else if (schema == "ftps") ziel.art = Zielart::ftps;
  else if (schema == "http") ziel.art = Zielart::http;
  else if (schema == "https") ziel.art = Zielart::https;
  else if (schema == "file") ziel.art = Zielart::ordner;
  else {
    grund = "Unbekanntes Protokoll \"" + schema + "\": erlaubt sind sftp, ftp, ftps, http, https und file";
    return std::nullopt;
  }
  // The cast matters where char is signed: the bytes of UTF-8 letters would be negative there and
  // count as control characters.
  for (const char c : adresse)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      grund = "Das Ziel enthält Leer- oder Steuerzeichen: " + adresse;
      return std::nullopt;
    }
  const std::string rest = adresse.substr(schema_ende + 3);
  // Without a slash find returns npos; the minimum then makes the whole rest the authority and
  // leaves the path empty.
  const auto pfad_anfang = std::min(rest.find('/'), rest.size());
  std::string autoritaet = rest.substr(0, pfad_anfang);
  std::string pfad = rest.substr(pfad_anfang);
  if (pfad.find_first_of("?#") != std::string::npos) {
    grund = "Das Ziel darf weder ? noch # enthalten: " + adresse;
    return std::nullopt;
  }
  // The last '@' separates, so an earlier one stays part of the user name.
  if (const auto at = autoritaet.rfind('@'); at != std::string::npos) {
    ziel.benutzer = autoritaet.substr(0, at);
    autoritaet = autoritaet.substr(at + 1);
    if (ziel.benutzer.find(':') != std::string::npos) {
      grund = "Kein Passwort im Ziel: Passwörter kommen nur aus ~/.netrc (Modus 0600) oder vom SSH-Agenten";
      return std::nullopt;
    }
  }
  // A colon starts the port only behind a closing bracket: "[::1]:2222" has port 2222, while
  // "[::1]" has none.
  const auto klammer = autoritaet.rfind(']');
  const auto doppelpunkt = autoritaet.rfind(':');
  if (doppelpunkt != std::string::npos && (klammer == std::string::npos || doppelpunkt > klammer)) {
    const std::string port = autoritaet.substr(doppelpunkt + 1);
    // The length and digit checks come before std::stoi, which throws on text without a number or
    // on one too large for int. Port 0 is refused because 0 in the result means that none was
    // given.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit) || std::stoi(port) < 1 ||
        std::stoi(port) > 65535) {
      grund = "Ungültiger Port im Ziel: " + adresse;
      return std::nullopt;
    }
    ziel.port = std::stoi(port);
    autoritaet = autoritaet.substr(0, doppelpunkt);
  }
  ziel.host = autoritaet;
  if (ziel.art != Zielart::ordner && ziel.host.empty()) {
    grund = "Das Ziel nennt keinen Rechner: " + adresse;
    return std::nullopt;
  }
  if (ziel.art == Zielart::ordner && !ziel.host.empty() && ziel.host != "localhost") {
    grund = "file:// nennt einen Ordner dieses Rechners (file:///pfad): " + adresse;
    return std::nullopt;
  }
  if (pfad.empty()) pfad = "/";
  // The loop below needs the closing slash: it makes find succeed for every part, so `ende` is
  // never npos.
  if (pfad.back() != '/') pfad += '/';
  // Each part, also decoded: a server would resolve "%2e%2e" as "..".
  for (std::size_t anfang = 1; anfang < pfad.size();) {
    const std::size_t ende = pfad.find('/', anfang);
    const std::string teil = prozent_dekodiert(pfad.substr(anfang, ende - anfang));
    // A decoded slash, backslash or NUL would make one part mean something other than a single
    // name, as "a%2fb" does.
    if (teil == ".." || teil == "." || teil.find('/') != std::string::npos || teil.find('\\') != std::string::npos ||
        teil.find('\0') != std::string::npos) {
      grund = "Der Pfad des Ziels verlässt seinen Ordner oder ist mehrdeutig (\"" + teil + "\"): " + adresse;
      return std::nullopt;
    }
    anfang = ende + 1;
  }
  ziel.pfad = pfad;
  return ziel;
}

// "/var/liga/" becomes "/var/liga", while the root "/" keeps its only slash.
std::string ordner_pfad(const Veroeffentlichungsziel& ziel) {
  std::string pfad = prozent_dekodiert(ziel.pfad);
  if (pfad.size() > 1) pfad.pop_back();
  return pfad;
}
