/*
 * Compares a local folder with the manifest kept at the target and carries out the difference.
 * veroeffentlichen captures the folder, fetches the target's manifest, lets planen work out the
 * plan and then walks it: uploads in the order given by rang, then removals, then the new
 * manifest. All target access goes through the Uebertragung passed in, whose error state also
 * feeds the failure messages. Every early failure returns before the manifest is replaced, so the
 * next run compares against the old one again.
 */
#include "net/veroeffentlichung.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <tuple>

namespace {

std::string dateiname(const std::string& relativ) {
  const auto schraegstrich = relativ.rfind('/');
  return schraegstrich == std::string::npos ? relativ : relativ.substr(schraegstrich + 1);
}

// Matches in any letter case, so "Liga.LGD" counts. The length check comes first because size() -
// 4 would wrap around for a shorter name.
bool ist_ergebnisdatei(const std::string& relativ) {
  const std::string name = dateiname(relativ);
  if (name.size() < 4) return false;
  std::string endung = name.substr(name.size() - 4);
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
  return endung == ".lgd";
}

// Pages and data first, then the index pages from the deepest up to the
// start page, then the results files: a visitor who follows a new link finds
// its page already there.
std::tuple<int, int, std::string> rang(const std::string& relativ) {
  // The depth is negated so that deeper index pages sort first: "a/b/index.html" ranks {1, -2} and
  // goes before "index.html" with {1, 0}. The path as last element gives ties a fixed order.
  const int tiefe = static_cast<int>(std::count(relativ.begin(), relativ.end(), '/'));
  if (ist_ergebnisdatei(relativ)) return {2, 0, relativ};
  if (dateiname(relativ) == "index.html") return {1, -tiefe, relativ};
  return {0, 0, relativ};
}

}  // namespace

// The prefix goes behind the last slash, so the temporary file lies in the folder of its final
// place and the rename stays within that folder.
std::string temp_name(const std::string& relativ) {
  const auto schraegstrich = relativ.rfind('/');
  if (schraegstrich == std::string::npos) return temp_vorsilbe + relativ;
  return relativ.substr(0, schraegstrich + 1) + temp_vorsilbe + relativ.substr(schraegstrich + 1);
}

// An empty `ziel` puts every local file into the plan and removes nothing.
Veroeffentlichungsplan planen(const Manifest& lokal, const Manifest& ziel) {
  Veroeffentlichungsplan plan;
  for (const auto& [pfad, eintrag] : lokal) {
    const auto dort = ziel.find(pfad);
    if (dort != ziel.end() && dort->second == eintrag) continue;
    plan.senden.push_back(pfad);
    plan.bytes += eintrag.groesse;
  }
  std::sort(plan.senden.begin(), plan.senden.end(),
            [](const std::string& a, const std::string& b) { return rang(a) < rang(b); });
  // Only paths in the target's manifest can be removed; other files lying there never enter the
  // plan.
  for (const auto& [pfad, eintrag] : ziel)
    if (lokal.count(pfad) == 0) plan.entfernen.push_back(pfad);
  return plan;
}

Veroeffentlichungsergebnis veroeffentlichen(const std::string& ordner, Uebertragung& ziel,
                                            Veroeffentlichungsplan& plan, bool nur_planen,
                                            const Veroeffentlichungsfortschritt& fortschritt,
                                            const std::function<bool()>& abbrechen) {
  Veroeffentlichungsergebnis ergebnis;
  // Keeps the counts reached so far. A cancelled run or a local failure may leave the transport
  // without an error, so `keiner` is replaced and the caller still sees a failure.
  const auto fehlgeschlagen = [&](const std::string& was) {
    ergebnis.fehler = ziel.fehlerart() == Uebertragungsfehler::keiner ? Uebertragungsfehler::uebertragung
                                                                        : ziel.fehlerart();
    ergebnis.meldung = was + (ziel.fehlertext().empty() ? "" : ": " + ziel.fehlertext());
    return ergebnis;
  };
  Manifest lokal;
  std::string grund;
  if (!ordner_erfassen(ordner, lokal, grund)) {
    ergebnis.fehler = Uebertragungsfehler::uebertragung;
    ergebnis.meldung = grund;
    return ergebnis;
  }
  std::string text;
  bool vorhanden = false;
  if (!ziel.holen(manifest_name, text, vorhanden)) return fehlgeschlagen("Das Ziel ist nicht erreichbar");
  Manifest dort;
  if (vorhanden) {
    // An unreadable manifest ends the run. Taken as empty, it would lose the record of which files
    // are to be removed.
    auto gelesen = manifest_lesen(text, grund);
    if (!gelesen) {
      ergebnis.fehler = Uebertragungsfehler::uebertragung;
      ergebnis.meldung = grund;
      return ergebnis;
    }
    dort = std::move(*gelesen);
  }
  plan = planen(lokal, dort);
  if (nur_planen) return ergebnis;

  const int gesamt = static_cast<int>(plan.senden.size() + plan.entfernen.size());
  int nr = 0;
  for (const auto& pfad : plan.senden) {
    // Cancelling takes effect only between files, so an upload and its rename are not split by it.
    if (abbrechen && abbrechen()) return fehlgeschlagen("Abgebrochen");
    if (fortschritt) fortschritt(pfad, false, ++nr, gesamt);
    if (!ziel.senden(ordner + "/" + pfad, temp_name(pfad))) return fehlgeschlagen("Fehler beim Senden von " + pfad);
    if (!ziel.umbenennen(temp_name(pfad), pfad)) return fehlgeschlagen("Fehler beim Umbenennen von " + pfad);
    ++ergebnis.gesendet;
    // Every path in plan.senden came from `lokal`, so operator[] finds its entry and inserts none.
    ergebnis.bytes += lokal[pfad].groesse;
  }
  for (const auto& pfad : plan.entfernen) {
    if (abbrechen && abbrechen()) return fehlgeschlagen("Abgebrochen");
    if (fortschritt) fortschritt(pfad, true, ++nr, gesamt);
    if (!ziel.entfernen(pfad)) return fehlgeschlagen("Fehler beim Entfernen von " + pfad);
    ++ergebnis.entfernt;
  }
  // With nothing to do the manifest is still written if the target has none, as on the first run
  // with an empty folder.
  if (plan.senden.empty() && plan.entfernen.empty() && vorhanden) return ergebnis;
  // The manifest goes up like any file, from a temporary file of ours.
  const std::string manifest = manifest_json(lokal);
  const char* tmpdir = std::getenv("TMPDIR");
  std::string vorlage = std::string(tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp") + "/rwk-manifest-XXXXXX";
  // mkstemp replaces the X characters in place, so `vorlage` holds the real path from here on.
  const int fd = mkstemp(vorlage.data());
  if (fd < 0) return fehlgeschlagen("Das Manifest kann nicht geschrieben werden");
  std::FILE* datei = fdopen(fd, "wb");
  const bool geschrieben = datei != nullptr && std::fwrite(manifest.data(), 1, manifest.size(), datei) == manifest.size();
  // Closes the stream even after a failed write. The result counts because buffered bytes may fail
  // only when they are flushed here.
  const bool geschlossen = datei != nullptr && std::fclose(datei) == 0;
  const bool gesendet = geschrieben && geschlossen && ziel.senden(vorlage, temp_name(manifest_name)) &&
                        ziel.umbenennen(temp_name(manifest_name), manifest_name);
  std::remove(vorlage.c_str());
  if (!gesendet) return fehlgeschlagen("Fehler beim Senden des Manifests");
  return ergebnis;
}

std::string zusammenfassung(const Veroeffentlichungsergebnis& e) {
  char mb[64];
  // Rounds to tenths of 1,000,000 bytes: 1,449,999 gives 14 and "1,4 MB", 1,450,000 gives 15 and
  // "1,5 MB".
  const std::uint64_t zehntel = (e.bytes + 50000) / 100000;
  std::snprintf(mb, sizeof mb, "%llu,%llu MB", static_cast<unsigned long long>(zehntel / 10),
                static_cast<unsigned long long>(zehntel % 10));
  return std::to_string(e.gesendet) + (e.gesendet == 1 ? " Datei" : " Dateien") + " übertragen, " +
         std::to_string(e.entfernt) + " entfernt, " + mb;
}
