// Shared helpers of the run front-end tests: expected report text written
// one record per line, private temporary directories, an input data file
// assembled record by record, and runs of the host program or of a forked
// child in a directory of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis.hpp"

namespace doran::test {

// The records of `lines`, one per line, each followed by CR LF. A raw string
// literal that begins with a line break has it dropped. A '|' at the end of
// a line marks where the record ends, so that trailing blanks stay visible;
// it is not part of the record.
std::string crlf(std::string_view lines);

// The records of a file's text, split at CR LF (the line ends removed).
std::vector<std::string> records_of(std::string_view text);

// A whole run's report up to the end of its last capacity table (the
// closing notes and the load-settlement section cut off), and its plot data
// file up to the end of the capacity rows (the header and the rows, which
// all carry a decimal point; the load-settlement records begin with the
// count of the layer t-z curves).
std::string capacity_report(std::string_view report);
std::string capacity_plot(std::string_view plot);

// A directory of its own under the system's temporary directory, removed
// with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The absolute name of a file in the directory.
  std::string file(std::string_view name) const { return (path_ / name).string(); }
  void write(std::string_view name, std::string_view text) const;
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// One soil point: record 10a (depth and A1 to A5) and record 10b (B1 to B14).
struct SoilPointText {
  std::string first;
  std::string second;
};

// An input data file, one field per record (or group of records, written as
// lines of text). The defaults are an English open steel pipe, OD 24 in,
// ID 23 in, TL 60 ft, PSL 5 ft, in sand down to 80 ft, API RP 2A selected.
struct InputDeck {
  std::string title = "TEST PILE";
  std::string designer = "DESIGNER";
  std::string job = "JOB 1";
  std::string record4 = "1 1 2 0";
  std::string record5 = "0 0 24 23 29000000 60 5";
  std::string record6 = "0 0 0";
  std::string record7 = "0 1 1 0 4 0 0";
  std::string record8 = "0 0 0 1 0 0 0 0 0";
  std::string record9 = "80 0";
  std::vector<SoilPointText> soil = {
      {"0 1 0.8 120 30 0", "0 0 0 12 0 0 0 0 0 1 1 0 0 0"},
      {"80 1 0.8 120 34 0", "0 0 0 30 0 0 0 0 0 1 1 0 0 0"},
  };
  std::string record11 = "0";
  std::string record12 = "0 1";
  std::string record13 = "0 0 0";
  std::string record14 = "0 0";
  std::string record15 = "0 0";
  std::string record16 = "0";
  std::string record17 = "0";
  std::string record18 = "0";

  std::string text() const;
};

// names.dat: the version line, three unused lines and the four file names.
std::string names_dat(std::string_view version, std::string_view input, std::string_view report,
                      std::string_view plot, std::string_view cpt);

// Writes names.dat (pile.inp, pile.out, pile.plt, pile.cpt), the input data
// file and the CPT file of a run into `dir`.
void write_run_files(const TempDir& dir, const InputDeck& deck, std::string_view cpt = "0 0\n");

// The outcome of a process: its exit status (128 + the signal for a process
// killed by one) and what it wrote to standard output and standard error.
struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the host program on `dir`, with `console_input` as its standard input.
ProcessResult run_host(const TempDir& dir, std::string_view console_input = {});

// Runs the host program on `dir` with its standard error as the shell
// redirection `redirection` leaves it ("2>&-" closed, "2>/dev/full" full);
// returns the exit status.
int run_host_redirected(const TempDir& dir, std::string_view redirection);

// Runs `body` in a forked child whose working directory is `dir`; the
// child's exit status is what `body` returns (or the number of a call that
// ends the process).
ProcessResult run_in_child(const TempDir& dir, const std::function<int()>& body);

// key=value lines, as a child prints them, into a map.
std::map<std::string, std::string> parse_values(std::string_view text);

// An analysis on the heap with its console bound to in-memory streams.
struct ConsoleAnalysis {
  std::unique_ptr<Analysis> a = std::make_unique<Analysis>();
  std::ostringstream console_out;
  std::istringstream console_in;
  explicit ConsoleAnalysis(std::string answers = {});
};

// Reads the input data file `deck` (and the CPT file `cpt`), written into
// `dir`, with the readers of the run, and sets the unit labels.
void read_deck(Analysis& a, const TempDir& dir, const InputDeck& deck,
               std::string_view cpt = "0 0\n");

// The front end of a run up to the first half of the input echo, on files
// in `dir`: the readers, the soil-extent check and, when it lets the run go
// on, the run settings and pile data echo. The report holds only what these
// stages wrote.
struct EchoResult {
  bool proceeded = false;
  std::string report;
  std::string console;
};
EchoResult echo_pile(ConsoleAnalysis& run, const TempDir& dir, const InputDeck& deck);

}  // namespace doran::test
