// Loading, saving and round trips of a league of the largest size, and the
// growth of loading with the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "format/byte_leser.h"
#include "format/byte_schreiber.h"
#include "format/ergebnisdatei.h"
#include "format/ergebnisdatei_schreiben.h"
#include "data/einstellungen.h"
#include "format/interndaten.h"
#include "format/store_json.h"
#include "liga_generator.h"

namespace {

// The generated leagues, made once per size.
const TavWinDaten& liga(int schuetzen) {
  // The map keeps each league until the program ends, and a null pointer marks a size not
  // generated yet. The returned reference therefore stays valid for every later caller, and only
  // the first call for a size pays for the generation.
  static std::map<int, std::unique_ptr<TavWinDaten>> fertig;
  auto& s = fertig[schuetzen];
  if (!s) {
    s = std::make_unique<TavWinDaten>();
    LigaGroesse g;
    g.schuetzen = schuetzen;
    // Classes shrink in proportion to the shooters, so a smaller league is smaller in both
    // respects: 4000 shooters give 255 * 4000 / 32000 = 31 classes, 32000 give the full 255. The
    // lower bound of 1 keeps very small sizes from ending up without classes.
    g.klassen = std::max(1, 255 * schuetzen / 32000);
    liga_erzeugen(*s, g);
  }
  return *s;
}

// The bytes of the results file for a league of this size, written once into memory. An empty
// string marks a size not written yet. The writer works on a copy, so the cached league stays as
// it was generated.
const std::string& liga_datei(int schuetzen) {
  static std::map<int, std::string> fertig;
  auto& bytes = fertig[schuetzen];
  if (bytes.empty()) {
    TavWinDaten kopie = liga(schuetzen);
    SpeicherAusgabe aus;
    ergebnisdatei_ausgeben(aus, kopie);
    bytes = std::move(aus.inhalt);
  }
  return bytes;
}

std::string temp_pfad(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The file image is fetched before the loop, so generating and writing it is not timed. Each pass
// loads into a fresh store, whose allocation and destruction do count.
void BM_ErgebnisdateiLesen(benchmark::State& state) {
  const std::string& bytes = liga_datei(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto s = std::make_unique<TavWinDaten>();
    ByteLeser leser(bytes);
    if (ergebnisdatei_einlesen(leser, *s) != 1) state.SkipWithError("nicht geladen");
    benchmark::DoNotOptimize(s->schuetzen_liste.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  // The complexity is fitted against the bytes of the file, not the number of shooters passed as
  // argument.
  state.SetComplexityN(static_cast<int64_t>(bytes.size()));
  state.counters["Dateigroesse"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ErgebnisdateiLesen)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ErgebnisdateiOeffnen(benchmark::State& state) {
  const std::string pfad = temp_pfad("rwk_bench_liga.lgd");
  {
    // The inner scope frees this large copy before the timed loop starts.
    TavWinDaten kopie = liga(32000);
    ergebnisdatei_schreiben(pfad, kopie);
  }
  for (auto _ : state) {
    auto s = std::make_unique<TavWinDaten>();
    if (ergebnisdatei_oeffnen(pfad, *s) != 1) state.SkipWithError("nicht geladen");
  }
  // The size is read from the file itself, so this has to come before the removal.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(pfad)));
  std::filesystem::remove(pfad);
}
BENCHMARK(BM_ErgebnisdateiOeffnen)->Unit(benchmark::kMillisecond);

// Into memory that is already there: the writer alone.
void BM_ErgebnisdateiAusgeben(benchmark::State& state) {
  TavWinDaten s = liga(32000);
  SpeicherAusgabe aus;
  aus.inhalt.reserve(liga_datei(32000).size());
  for (auto _ : state) {
    // clear() empties the string but keeps the capacity reserved above, so the passes do not
    // measure the growth of the buffer.
    aus.inhalt.clear();
    ergebnisdatei_ausgeben(aus, s);
    benchmark::DoNotOptimize(aus.inhalt.size());
  }
}
BENCHMARK(BM_ErgebnisdateiAusgeben)->Unit(benchmark::kMillisecond);

// Saving to disk, safely: temporary file, fsync, rename.
void BM_ErgebnisdateiSchreiben(benchmark::State& state) {
  TavWinDaten s = liga(32000);
  const std::string pfad = temp_pfad("rwk_bench_speichern.lgd");
  for (auto _ : state)
    if (ergebnisdatei_schreiben(pfad, s) != 1) state.SkipWithError("nicht gespeichert");
  // Every pass saves to the same path, so one removal after the loop is enough.
  std::filesystem::remove(pfad);
}
BENCHMARK(BM_ErgebnisdateiSchreiben)->Unit(benchmark::kMillisecond);

// Save to disk and open again, as "Speichern unter.." and "Öffnen" do.
void BM_ErgebnisdateiRundreise(benchmark::State& state) {
  TavWinDaten s = liga(32000);
  const std::string pfad = temp_pfad("rwk_bench_rundreise.lgd");
  for (auto _ : state) {
    if (ergebnisdatei_schreiben(pfad, s) != 1) state.SkipWithError("nicht gespeichert");
    // A new store per pass, so that nothing from the previous pass can stand in for data that was
    // not loaded.
    auto wieder = std::make_unique<TavWinDaten>();
    if (ergebnisdatei_oeffnen(pfad, *wieder) != 1) state.SkipWithError("nicht geladen");
  }
  std::filesystem::remove(pfad);
}
BENCHMARK(BM_ErgebnisdateiRundreise)->Unit(benchmark::kMillisecond);

void BM_InterndatenRundreise(benchmark::State& state) {
  const TavWinDaten& s = liga(32000);
  const std::string pfad = temp_pfad("rwk_bench_Tavint.rid");
  for (auto _ : state) {
    // The state file functions report success as true, while the results file functions return 1
    // for it; the checks differ accordingly.
    if (!interndaten_schreiben(pfad, s)) state.SkipWithError("nicht gespeichert");
    auto wieder = std::make_unique<TavWinDaten>();
    if (!interndaten_lesen(pfad, *wieder)) state.SkipWithError("nicht geladen");
  }
  std::filesystem::remove(pfad);
}
BENCHMARK(BM_InterndatenRundreise)->Unit(benchmark::kMillisecond);

// `rwk dump` and `rwk pack` of the largest league: the JSON form both ways.
void BM_JsonSchreiben(benchmark::State& state) {
  const TavWinDaten& s = liga(32000);
  std::size_t laenge = 0;
  // The whole text is built in each pass, and only its length outlives the pass, for the counter
  // below.
  for (auto _ : state) laenge = store_als_json(s).size();
  state.counters["JSON-Bytes"] = static_cast<double>(laenge);
}
BENCHMARK(BM_JsonSchreiben)->Unit(benchmark::kMillisecond);

void BM_JsonLesen(benchmark::State& state) {
  // The text is produced once outside the loop, so only parsing and filling a new store are timed.
  const std::string json = store_als_json(liga(32000));
  for (auto _ : state) {
    auto s = std::make_unique<TavWinDaten>();
    std::string fehler;
    if (!store_aus_json(json, *s, fehler)) state.SkipWithError(fehler.c_str());
  }
}
BENCHMARK(BM_JsonLesen)->Unit(benchmark::kMillisecond);

}  // namespace

// `rwk_bench --liga-schreiben DATEI [SCHUETZEN [RUNDEN]]` writes a generated
// league as a results file (for measuring `rwk` on it), with RUNDEN given only
// its first rounds shot (the same league earlier in the season);
// `--interndaten-schreiben` writes it as a state file (for measuring the
// desktop program's start); otherwise the benchmarks run.
int main(int argc, char** argv) {
  // The two write modes are recognised only as the first argument and only with a file name after
  // it. Without the name the option falls through to the benchmark library, which reports it as
  // unrecognised, and the program returns 1.
  const bool ergebnisdatei = argc >= 3 && std::string(argv[1]) == "--liga-schreiben";
  const bool interndaten = argc >= 3 && std::string(argv[1]) == "--interndaten-schreiben";
  if (ergebnisdatei || interndaten) {
    auto s = std::make_unique<TavWinDaten>();
    LigaGroesse g;
    // Only the number of shooters changes here; the classes stay at their default of 255, unlike
    // in liga(). The generator stops adding classes when no club can field another team.
    if (argc >= 4) g.schuetzen = std::stoi(argv[3]);
    liga_erzeugen(*s, g);
    if (argc >= 5) {
      const int runden = std::stoi(argv[4]);
      // Rounds count from 0, so runden = 4 keeps indexes 0 to 3 and clears the rest. Team totals
      // and shooters' rings are cleared together, as the totals are sums of those rings; line-ups
      // and pairings stay.
      for (int d = 0; d < anzahl_disziplinen; ++d)
        for (auto& m : s->mannschafts_erg_liste[d])
          for (int r = runden; r < anzahl_kaempfe; ++r) {
            m.ringe[r] = 0;
            m.pluspunkte[r] = 0;
            m.minuspunkte[r] = 0;
          }
      for (auto& e : s->schuetz_erg_liste)
        for (int d = 0; d < anzahl_disziplinen; ++d)
          for (int r = runden; r < anzahl_kaempfe; ++r) e.ringe[d][r] = 0;
    }
    // The generator leaves the settings at zero, so they are given their presets before the state
    // file is written.
    if (interndaten) einstellungen_vorbelegen(*s);
    const bool geschrieben =
        interndaten ? interndaten_schreiben(argv[2], *s) : ergebnisdatei_schreiben(argv[2], *s) == 1;
    if (!geschrieben) {
      std::fprintf(stderr, "Fehler beim Schreiben der Datei\n");
      return 1;
    }
    return 0;
  }
  // Initialize takes the options it knows out of argv; whatever is left over is then reported and
  // ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
