/*
 * Builds the input files of a run in a temporary directory, carries out the run or its first
 * stages there, and hands back what came out as strings. A run goes through the host binary
 * started by the shell, through a forked child, or in process on an Analysis whose console is a
 * pair of string streams. Files have to be written before a run starts, and captured output is
 * read back only once the process has ended or the report is closed. Small text helpers build
 * expected CR LF text and cut reports and plot files down to the part being compared.
 */
#include "run/front_end_test_support.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "model/unit_labels.hpp"
#include "input/cpt_file.hpp"
#include "report/echo_pile.hpp"
#include "run/entry.hpp"
#include "input/input_file.hpp"
#include "text/text_file.hpp"

namespace doran::test {

namespace fs = std::filesystem;

// For example "\nab |\ncd" gives "ab \r\ncd\r\n": the last line gets its CR LF even without a line
// break of its own, and a final line break adds no empty record. Only one '|' is taken off, so a
// record that ends in '|' is written with two.
std::string crlf(std::string_view lines) {
  if (!lines.empty() && lines.front() == '\n') lines.remove_prefix(1);
  std::string out;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    if (!line.empty() && line.back() == '|') line.remove_suffix(1);
    out.append(line);
    out.append("\r\n");
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 1);
  }
  return out;
}

// Empty records in the middle are kept, while a closing CR LF adds none: "a\r\n\r\nb\r\n" gives
// "a", "" and "b". A last piece without CR LF still counts as a record.
std::vector<std::string> records_of(std::string_view text) {
  std::vector<std::string> records;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) {
      records.emplace_back(text);
      break;
    }
    records.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return records;
}

std::string capacity_report(std::string_view report) {
  // the notes begin with two empty records
  const std::size_t notes = report.find("\r\n\r\n\r\n            NOTES:\r\n");
  // The match starts at the line end of the last table record, so the 2 keeps that CR LF and drops
  // both empty records. Without notes the whole report is returned.
  return std::string(report.substr(0, notes == std::string_view::npos ? notes : notes + 2));
}

std::string capacity_plot(std::string_view plot) {
  std::string out;
  bool header = true;
  for (const std::string& record : records_of(plot)) {
    // The first record is exempt, since a header may lack a decimal point; after it, the first
    // record without one ends the rows.
    if (!header && record.find('.') == std::string::npos) break;
    header = false;
    out += record + "\r\n";
  }
  return out;
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "doran-front-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so the pattern has to be a writable string.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // Symbolic links are resolved, so the path compares equal to the working directory a process in
  // it reports.
  path_ = fs::canonical(pattern);
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failed removal there instead of throwing, which a
  // destructor must not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempDir::write(std::string_view name, std::string_view text) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open is caught here too, because writing to an unopened stream leaves it in a failed
  // state.
  if (!out) throw std::runtime_error("cannot write " + file(name));
}

std::string TempDir::read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  // A missing file reads the same as an empty one; exists() tells them apart.
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(std::string_view name) const { return fs::exists(path_ / name); }

// Position alone identifies a record, so the order here is the file's order, with two lines per
// soil point between record 9 and record 11. The default deck gives 21 lines.
std::string InputDeck::text() const {
  std::string t;
  auto line = [&t](std::string_view s) {
    t.append(s);
    t.append("\n");
  };
  line(title);
  line(designer);
  line(job);
  line(record4);
  line(record5);
  line(record6);
  line(record7);
  line(record8);
  line(record9);
  for (const SoilPointText& p : soil) {
    line(p.first);
    line(p.second);
  }
  line(record11);
  line(record12);
  line(record13);
  line(record14);
  line(record15);
  line(record16);
  line(record17);
  line(record18);
  return t;
}

std::string names_dat(std::string_view version, std::string_view input, std::string_view report,
                      std::string_view plot, std::string_view cpt) {
  std::string t;
  for (std::string_view s : {version, std::string_view("0"), std::string_view("0"),
                             std::string_view("0"), input, report, plot, cpt}) {
    t.append(s);
    t.append("\r\n");
  }
  return t;
}

void write_run_files(const TempDir& dir, const InputDeck& deck, std::string_view cpt) {
  dir.write("names.dat", names_dat("TEST", "pile.inp", "pile.out", "pile.plt", "pile.cpt"));
  dir.write("pile.inp", deck.text());
  dir.write("pile.cpt", cpt);
}

namespace {

// A child that exits with 3 gives 3, one killed by signal 9 gives 137, as a shell would report it.
int decode_wait_status(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

}  // namespace

ProcessResult run_host(const TempDir& dir, std::string_view console_input) {
  TempDir capture;  // kept apart, so that the run's directory holds only its own files
  capture.write("stdin", console_input);
  // The single quotes keep blanks in the paths from splitting the command.
  const std::string command = std::string("'") + DORAN_HOST_BINARY + "' '" + dir.path().string() +
                              "' <'" + capture.file("stdin") + "' >'" + capture.file("stdout") +
                              "' 2>'" + capture.file("stderr") + "'";
  ProcessResult result;
  result.status = decode_wait_status(std::system(command.c_str()));
  result.out = capture.read("stdout");
  result.err = capture.read("stderr");
  return result;
}

int run_host_redirected(const TempDir& dir, std::string_view redirection) {
  // The redirection stays unquoted so that the shell acts on it, and comes last, so "2>&1" would
  // send standard error to /dev/null as well.
  const std::string command = std::string("'") + DORAN_HOST_BINARY + "' '" + dir.path().string() +
                              "' </dev/null >/dev/null " + std::string(redirection);
  return decode_wait_status(std::system(command.c_str()));
}

ProcessResult run_in_child(const TempDir& dir, const std::function<int()>& body) {
  TempDir capture;
  const std::string out_name = capture.file("stdout");
  const std::string err_name = capture.file("stderr");
  // Text still buffered here would be copied into the child by fork and flushed into its captured
  // output.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        chdir(dir.path().c_str()) != 0) {
      // Status 125 means the child could not be set up, and 126 below that the body threw a
      // standard exception.
      _exit(125);
    }
    int code = 126;
    try {
      code = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "uncaught exception: %s\n", e.what());
    }
    // _exit flushes no stdio buffers, hence the explicit flushes; it also skips the exit handlers
    // and static destructors inherited from the parent.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(code);
  }
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  ProcessResult result;
  result.status = decode_wait_status(wait_status);
  result.out = capture.read("stdout");
  result.err = capture.read("stderr");
  return result;
}

// The first '=' splits a line, so "a=b=c" maps "a" to "b=c". Lines without one are skipped, and a
// repeated key keeps its last value.
std::map<std::string, std::string> parse_values(std::string_view text) {
  std::map<std::string, std::string> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
      values[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return values;
}

// The console is given the addresses of this object's own streams, so the object has to stay in
// place while the analysis uses them.
ConsoleAnalysis::ConsoleAnalysis(std::string answers) : console_in(std::move(answers)) {
  a->io.console.bind_console(&console_out, &console_in);
}

void read_deck(Analysis& a, const TempDir& dir, const InputDeck& deck, std::string_view cpt) {
  dir.write("pile.inp", deck.text());
  dir.write("pile.cpt", cpt);
  open_text_file(a.io.input, dir.file("pile.inp"), kInputUnit, FileUse::read);
  open_text_file(a.io.cpt, dir.file("pile.cpt"), kCptUnit, FileUse::read);
  // Set before the input file is read, so that the reader starts from them.
  a.soil.water_table_depth = 99999.0;  // the start values of a run
  a.options.tension_friction_factor = 1.0;
  read_input_file(a);
  set_unit_labels(a, a.options.unit_system);
  read_cpt_file(a);
}

EchoResult echo_pile(ConsoleAnalysis& run, const TempDir& dir, const InputDeck& deck) {
  Analysis& a = *run.a;
  read_deck(a, dir, deck);
  open_text_file(a.io.report, dir.file("echo.out"), kReportUnit, FileUse::write);
  EchoResult result;
  result.proceeded = check_soil_extent(a);
  if (result.proceeded) echo_run_settings_and_pile(a);
  // Closed before the file is read back, so that buffered text is in it.
  close_text_file(a.io.report);
  result.report = dir.read("echo.out");
  // Holds everything written to the console since `run` was constructed, not just by this call.
  result.console = run.console_out.str();
  return result;
}

}  // namespace doran::test
