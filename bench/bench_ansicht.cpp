// The full refresh and the heaviest single views on the largest league, and
// the exchange order on many tied keys.
#include <benchmark/benchmark.h>

#include <random>

#include "liga_generator.h"
#include "views/ansicht.h"
#include "views/rangliste.h"
#include "bedienung/speicher_elemente.h"

namespace {

void BM_VolleAktualisierung(benchmark::State& state) {
  groesste_liga_laden();
  SpeicherElemente fenster;
  spalten_einrichten(fenster.elemente());
  for (auto _ : state) {
    ansicht_aktualisieren(fenster.elemente(), tav_win_daten);
    benchmark::DoNotOptimize(fenster.ListView3.zeilen.data());
  }
  state.counters["Einzelzeilen"] = static_cast<double>(fenster.ListView3.zeilen.size());
  state.counters["Tabellenzeilen"] = static_cast<double>(fenster.ListView1.zeilen.size());
}
BENCHMARK(BM_VolleAktualisierung)->Unit(benchmark::kMillisecond);

// The individual ranking by average: every shooter of the league in one list.
void BM_EinzelNachSchnitt(benchmark::State& state) {
  groesste_liga_laden();
  SpeicherElemente fenster;
  spalten_einrichten(fenster.elemente());
  ansicht_aktualisieren(fenster.elemente(), tav_win_daten);
  fenster.ComboBoxKampNrE.item_index_setzen(0);
  for (auto _ : state) {
    kampf_nr_e_geaendert(fenster.elemente(), tav_win_daten);
    benchmark::DoNotOptimize(fenster.ListView3.zeilen.data());
  }
  state.counters["Zeilen"] = static_cast<double>(fenster.ListView3.zeilen.size());
}
BENCHMARK(BM_EinzelNachSchnitt)->Unit(benchmark::kMillisecond);

// The exchange order on n entries whose keys fall into few values.
void BM_Austauschordnung(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::mt19937 zufall(7);
  std::vector<RangEintrag> vorlage(n);
  for (std::size_t i = 0; i < n; ++i) vorlage[i] = {static_cast<int32_t>(i), 300 + static_cast<int64_t>(zufall() % 100)};
  for (auto _ : state) {
    std::vector<RangEintrag> eintraege = vorlage;
    austauschordnung(eintraege);
    benchmark::DoNotOptimize(eintraege.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Austauschordnung)->RangeMultiplier(4)->Range(1000, 64000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
