#pragma once
// The five result tabs of the main window, valued by their page index in
// PageControl1; the window, the print command and `rwk` all name a tab so.

#include <optional>

enum class Tab {
  mannschaftstabellen = 0,       // TabSheet2, ListView1
  mannschaftsergebnisse = 1,     // TabSheet3, ListView2
  mannschaftsaufstellungen = 2,  // TabSheet4, ListView5
  einzelergebnisse = 3,          // TabSheet5, ListView3
  vereine = 4,                   // TabSheet6, ListView4
};

inline constexpr Tab alle_tabs[] = {Tab::mannschaftstabellen, Tab::mannschaftsergebnisse,
                                    Tab::mannschaftsaufstellungen, Tab::einzelergebnisse, Tab::vereine};

inline constexpr int tab_index(Tab tab) { return static_cast<int>(tab); }

// The tab on a page index; none outside 0 to 4 (no page shown).
inline constexpr std::optional<Tab> tab_aus_index(int index) {
  if (index < 0 || index > 4) return std::nullopt;
  return static_cast<Tab>(index);
}
