#pragma once
// The results file (.lgd) in its two versions, and its reader.
//
// A file is read into a scratch store; the target store is changed only when
// the whole file was read. A file that ends before its last item is refused.
// Counts beyond what the store holds (more than 3 disciplines, 68 age classes,
// 10 rounds or 10 line-up entries) are read in full and the surplus dropped.

#include <cstdint>
#include <string>

#include "format/byte_leser.h"
#include "format/lesedatei.h"
#include "data/tav_win_daten.h"

// The 16-byte magics: 15 characters and a zero byte.
inline constexpr char ergebnisdatei_magic_v1100[16] = "LTAV-DatenV1100";
inline constexpr char ergebnisdatei_magic_v0401[16] = "LTAV-DatenV0401";

// Versions as `ergebnisdatei_lesen` takes them.
inline constexpr int ergebnisdatei_version_v1100 = 0;
inline constexpr int ergebnisdatei_version_v0401 = 1;

// The largest results file the store's contents can make: every list at its
// 16-bit count of 32767 entries, every text at 255 bytes, three disciplines,
// 68 age classes, ten rounds of ten line-up entries, every shooter with all 30
// results. About 356 MB; a download beyond it cannot be a results file.
constexpr std::int64_t groesste_ergebnisdatei() {
  constexpr std::int64_t text = 1 + 255, liste = 32767, disziplinen = anzahl_disziplinen;
  constexpr std::int64_t runden = anzahl_kaempfe, plaetze = aufstellungsplaetze;
  constexpr std::int64_t kopf = text + 1 + disziplinen * text + 1 + 3 * disziplinen + 1 +
                                anzahl_jahrgangsklassen * text + disziplinen * 6 * text +
                                disziplinen * (1 + runden) * text;
  constexpr std::int64_t verein = 2 + text, klasse = 1 + text + mannschaften_je_klasse * 2;
  constexpr std::int64_t begegnung = runden * begegnungen_je_kampf * 2 * 2;
  constexpr std::int64_t mannschaft = 2 + 1 + 2 + runden * (2 + 1 + 1 + 1 + plaetze * 4);
  constexpr std::int64_t schuetze = 4 + text + 1 + 2 + 1 + disziplinen * (1 + runden * (2 + text + 1 + 1));
  return 16 + kopf + (2 + liste * verein) + disziplinen * (2 + liste * klasse) +
         disziplinen * (2 + liste * mannschaft) + disziplinen * (2 + liste * begegnung) + (2 + liste * schuetze);
}

// The version a 16-byte magic stands for, or -1 for a foreign file.
int ergebnisdatei_version(const char (&magic)[16]);

// Opens a results file of either version and loads it: 1 when it was
// recognised and read completely, 0 when it could not be opened, carries
// neither magic or is damaged; then the store is unchanged. A read-only file
// is made writable first, as it always was.
int ergebnisdatei_oeffnen(const std::string& pfad, TavWinDaten& ziel);

// The same as `ergebnisdatei_oeffnen`, with the reason when the file is refused.
Leseergebnis ergebnisdatei_laden(const std::string& pfad, TavWinDaten& ziel, Schreibschutz schreibschutz);

// The same on bytes already in memory or an open stream positioned at the magic.
int ergebnisdatei_einlesen(ByteLeser& leser, TavWinDaten& ziel);
Leseergebnis ergebnisdatei_auswerten(ByteLeser& leser, TavWinDaten& ziel);

// Reads the body after the magic (version 0 = V1100, 1 = V0401). True when
// every item was there; false leaves the store unchanged.
bool ergebnisdatei_lesen(ByteLeser& leser, int version, TavWinDaten& ziel);
Leseergebnis ergebnisdatei_koerper_lesen(ByteLeser& leser, int version, TavWinDaten& ziel);
