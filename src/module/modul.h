#pragma once
// What needs Qt Network, Qt Print Support, a Qt application of its own or
// the workbook writer lives in modules opened on first use, so that a start
// or a command that needs none of them does not load those libraries. Each
// module exports plain C entry points and says which version of these
// interfaces it was built for.

#define RWK_MODUL_EINTRAG extern "C" __attribute__((visibility("default")))

// Raised whenever an interface between the programs and their modules
// changes: a module of another build is refused instead of called.
inline constexpr int modul_schnittstelle = 1;
using ModulSchnittstelle = int (*)();
inline constexpr const char* modul_schnittstelle_name = "rwk_modul_schnittstelle";

// In the Qt modules `rwk` opens: whether Qt's own warnings reach stderr
// (`rwk --verbose`) or are kept back.
using QtMeldungenLenken = void (*)(bool zeigen);
inline constexpr const char* qt_meldungen_lenken_name = "rwk_qt_meldungen_lenken";
