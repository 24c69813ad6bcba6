// Time of one complete analysis on a profile of 500 sublayers and 401 nodes
// with every method selected (the CPT methods and the user's units
// included) and the load-settlement analysis on 401 segments with its
// verification curves: reading the files, the echo, both capacity passes,
// the load-transfer solution and writing the report and plot data file.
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
// open pipe of 80 ft below the ground gives 401 nodes, every one a row of
// the capacity tables and a segment of the load-transfer solution. The soil
// carries user unit friction and bearing, and the CPT file a cone profile
// every 0.5 ft.
void write_analysis_files(const fs::path& dir) {
  std::ofstream(dir / "names.dat") << "bench\n0\n0\n0\nbench.inp\nbench.out\nbench.plt\nbench.cpt\n";
  std::ofstream in(dir / "bench.inp");
  in << "BENCHMARK: 500 SUBLAYERS, 401 NODES, ALL METHODS\nBENCH\nBENCH\n";
  in << "1 1 8 0\n0 0 12 11 29000000 81 1\n0 0 0\n0 0.2 1 0 4 1 0\n1 1 1 1 1 1 1 1 1\n100 0\n";
  const char* layers[] = {
      "0 1 0.8 120 30 0\n0 0 0 12 0 0 150000 400 20000 1 1 0 0 0\n",
      "20 1 0.8 120 32 0\n0 0 0 15 0 0 180000 600 30000 1 1 0 0 0\n",
      "20 2 0 55 0 0\n0 0 1200 600 1.5 25 20000 500 10800 1 1 0 0 0\n",
      "50 2 0 55 0 0\n0 0 2000 900 1.5 25 35000 800 18000 1 1 0 0 0\n",
      "50 1 0.8 62 34 0\n0 0 0 30 0 0 250000 900 60000 1 1 0 0 0\n",
      "70 1 0.8 62 35 0\n0 0 0 35 0 0 300000 1000 70000 1 1 0 0 0\n",
      "70 1 0.8 64 36 0\n0 0 0 40 0 0 320000 1100 80000 1 1 0 0 0\n",
      "100 1 0.8 64 38 0\n0 0 0 45 0 0 400000 1200 90000 1 1 0 0 0\n",
  };
  for (const char* layer : layers) in << layer;
  in << "1\n3\n10\n40\n75\n0 1.0\n0 0 0\n0 0\n0 0\n0\n0\n0\n";
  std::ofstream cpt(dir / "bench.cpt");
  cpt << "1 201\n";
  for (int i = 0; i <= 200; ++i) {
    const double z = 0.5 * i;
    const double qc = z < 20.0 ? 150000.0 + 1500.0 * z : z < 50.0 ? 20000.0 + 500.0 * (z - 20.0) : 250000.0 + 3000.0 * (z - 50.0);
    cpt << z << " " << qc << "\n";
  }
}

void BM_FullAnalysis500Sublayers401Nodes(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("doran-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  write_analysis_files(dir);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  doran::Analysis& a = doran::process_analysis();
  std::ostringstream console;
  a.io.console.bind_console(&console, nullptr);
  int status = 0;
  for (auto _ : state) {
    status = 0;
    doran::run_analysis(a, status);
    console.str("");
    benchmark::DoNotOptimize(status);
  }
  state.counters["sublayers"] = a.seg.n_segments;
  state.counters["nodes"] = a.nodes.penetration_point_count;
  state.counters["segments"] = a.settlement.segment_count;
  state.counters["status"] = status;
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_FullAnalysis500Sublayers401Nodes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
