// The printouts on the largest league, drawn on the recorder: the layout work
// without a printer, with the page counts the continuation pages reach.
#include <benchmark/benchmark.h>

#include "liga_generator.h"
#include "print/aufzeichnung.h"
#include "print/druck_ausgaben.h"
#include "print/druck_zeilen.h"
#include "views/disziplin.h"
#include "views/verzeichnis.h"
#include "views/rangliste.h"

namespace {

// A fixed date, so that every run draws the same text.
const Druckdatum datum{7, 3, 2004};

// Runs one printout per pass and reports its size. The league is put into the global store before
// the timing starts, which the callables below depend on, as they read tav_win_daten. Each pass
// draws on a new recorder, so the counters give the pages and operations of a single printout, not
// a total over all passes.
template <class Drucken>
void messen(benchmark::State& state, Drucken drucken) {
  groesste_liga_laden();
  int seiten = 0;
  std::size_t operationen = 0;
  for (auto _ : state) {
    Aufzeichnung a(4800, 6600);
    drucken(a);
    seiten = a.seiten();
    operationen = a.operationen().size();
    benchmark::DoNotOptimize(a.operationen().data());
  }
  state.counters["Seiten"] = seiten;
  state.counters["Operationen"] = static_cast<double>(operationen);
}

void BM_DruckTabellen(benchmark::State& state) {
  messen(state, [](Aufzeichnung& a) { druck_mannschaftstabellen(a, tav_win_daten, datum); });
}
BENCHMARK(BM_DruckTabellen)->Unit(benchmark::kMillisecond);

void BM_DruckErgebnisseNachSchnitt(benchmark::State& state) {
  messen(state, [](Aufzeichnung& a) { druck_mannschaftsergebnisse(a, tav_win_daten, datum, 0); });
}
BENCHMARK(BM_DruckErgebnisseNachSchnitt)->Unit(benchmark::kMillisecond);

// Every shooter of the league by average: 32,000 rows, 55 a page.
void BM_DruckEinzelNachSchnitt(benchmark::State& state) {
  messen(state, [](Aufzeichnung& a) {
    // The ranking is sorted inside the callable, so its cost is part of the measured time.
    const std::vector<int32_t> reihenfolge =
        einzelrangliste_ordnen(0, 0, 0, Verzeichnis(tav_win_daten, aktuelle_disziplin(tav_win_daten)));
    // The range is passed as text from "1" to the length of the list, so no row is left out.
    std::string fehler;
    druck_einzelergebnisse(a, tav_win_daten, datum, reihenfolge, 0, 0, "1", std::to_string(reihenfolge.size()), fehler);
  });
}
BENCHMARK(BM_DruckEinzelNachSchnitt)->Unit(benchmark::kMillisecond);

void BM_DruckVerein(benchmark::State& state) {
  messen(state, [](Aufzeichnung& a) { druck_vereinsergebnisse(a, tav_win_daten, datum, "    1   ", 5); });
}
BENCHMARK(BM_DruckVerein)->Unit(benchmark::kMillisecond);

}  // namespace
