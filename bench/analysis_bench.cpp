// Time of one complete analysis on a profile of 500 sublayers, with the USACE
// and API RP 2A tables: reading the files, the echo, both capacity passes and
// writing the report and plot data file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "model/analysis.hpp"
#include "run/entry.hpp"

namespace {

namespace fs = std::filesystem;

// 100 ft of layered sand and clay cut at 0.2 ft: 500 sublayers; a 12 in
// open pipe of 95 ft below the ground gives 476 nodes.
void write_analysis_files(const fs::path& dir) {
  std::ofstream(dir / "names.dat") << "bench\n0\n0\n0\nbench.inp\nbench.out\nbench.plt\nbench.cpt\n";
  std::ofstream in(dir / "bench.inp");
  in << "BENCHMARK: 500 SUBLAYERS\nBENCH\nBENCH\n";
  in << "1 1 8 0\n0 0 12 11 29000000 96 1\n0 0 0\n0 0.2 1 0 4 0 0\n0 1 0 1 0 0 0 0 0\n100 0\n";
  const char* layers[] = {
      "0 1 0.8 120 30 0\n0 0 0 12 0 0 0 0 0 1 1 0 0 0\n",
      "20 1 0.8 120 32 0\n0 0 0 15 0 0 0 0 0 1 1 0 0 0\n",
      "20 2 0 55 0 0\n0 0 1200 600 1.5 25 0 0 0 1 1 0 0 0\n",
      "50 2 0 55 0 0\n0 0 2000 900 1.5 25 0 0 0 1 1 0 0 0\n",
      "50 1 0.8 62 34 0\n0 0 0 30 0 0 0 0 0 1 1 0 0 0\n",
      "70 1 0.8 62 35 0\n0 0 0 35 0 0 0 0 0 1 1 0 0 0\n",
      "70 1 0.8 64 36 0\n0 0 0 40 0 0 0 0 0 1 1 0 0 0\n",
      "100 1 0.8 64 38 0\n0 0 0 45 0 0 0 0 0 1 1 0 0 0\n",
  };
  for (const char* layer : layers) in << layer;
  in << "0\n0 1.0\n0 0 0\n0 0\n0 0\n0\n0\n0\n";
  std::ofstream(dir / "bench.cpt") << "1 0\n";
}

void BM_FullAnalysis500Sublayers(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("doran-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  write_analysis_files(dir);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  doran::Analysis& a = doran::process_analysis();
  std::ostringstream console;
  a.io.console.bind_console(&console, nullptr);
  for (auto _ : state) {
    int status = 0;
    doran::run_analysis(a, status);
    console.str("");
    benchmark::DoNotOptimize(status);
  }
  state.counters["sublayers"] = a.seg.n_segments;
  state.counters["nodes"] = a.nodes.penetration_point_count;
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_FullAnalysis500Sublayers)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
