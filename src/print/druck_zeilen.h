#pragma once
// How the individual results printout splits its rows into pages.

// Rows per printed page of the individual results.
inline constexpr int druck_zeilen_pro_seite = 55;

// Pages for the rows von to bis, both included: the row count divided by 55,
// rounded up (0 rows or fewer make 0 pages).
inline int druck_seitenzahl(long long von, long long bis) {
  const long long n = bis - von + 1;
  return static_cast<int>(n / druck_zeilen_pro_seite + (n % druck_zeilen_pro_seite > 0 ? 1 : 0));
}
