// libFuzzer target: one whole analysis on a fuzzed input data file and CPT
// file, in a scratch folder of its own.
//
// The data are the input data file, then a line "%%CPT", then the CPT file;
// without that line all of it is the input data file and the CPT file holds
// "0 0" (no profile). Every input must end the run in one of its ways, and
// what the run leaves must agree with how it ended:
//   status 0: the report holds the input echo and the plot data file no
//   value that is not finite;
//   status 1: the report ends with the reason the computation did not proceed;
//   a failed file operation or an unreadable value: one of the error numbers
//   of the file error table.
// Anything else (a crash, undefined behaviour, a hang, another status or
// number, a report that contradicts the status) aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis.hpp"
#include "run/entry.hpp"
#include "text/file_error.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCptMarker = "\n%%CPT\n";

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "analysis fuzzer: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void write_file(const char* name, std::string_view text) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) fail("cannot write the scratch file", name);
}

std::string read_file(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool known_error_number(int number) {
  switch (number) {
    case doran::kPermissionDenied:
    case doran::kEndOfFile:
    case doran::kOpenFailure:
    case doran::kWriteError:
    case doran::kReadError:
    case doran::kFileNameError:
    case doran::kSyntaxError:
    case doran::kConversionError:
      return true;
    default:
      return false;
  }
}

// The reasons a run stops with status 1, as they end the report.
bool ends_with_a_stop_reason(const std::string& report) {
  const std::size_t tail = report.size() > 600 ? report.size() - 600 : 0;
  const std::string_view end = std::string_view(report).substr(tail);
  for (std::string_view reason : {"INPUT ERROR - ", "COMPUTATION DOES NOT PROCEED BECAUSE THE ",
                                  " IS LARGER THAN", "NO LOAD-SETTLEMENT ANALYSIS: ",
                                  "ERROR - A VALUE THAT IS NOT FINITE WAS WRITTEN"}) {
    if (end.find(reason) != std::string_view::npos) return true;
  }
  return false;
}

// The run reads names.dat from the working directory: every input runs in a
// scratch folder of the fuzzer's own, under the temporary directory, and the
// fuzzer is back where it was started between inputs (its corpus and
// dictionary paths may be relative).
fs::path& started_in() {
  static fs::path path;
  return path;
}
fs::path& scratch() {
  static fs::path path;
  return path;
}

struct InScratchFolder {
  InScratchFolder() { fs::current_path(scratch()); }
  ~InScratchFolder() { fs::current_path(started_in()); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  started_in() = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "doran-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) fail("cannot make the scratch folder", pattern);
  scratch() = pattern;
  std::atexit([] {
    std::error_code ignored;
    fs::current_path(started_in(), ignored);
    fs::remove_all(scratch(), ignored);
  });
  {
    InScratchFolder here;
    write_file("names.dat", "FUZZ\r\n0\r\n0\r\n0\r\npile.inp\r\npile.out\r\npile.plt\r\npile.cpt\r\n");
  }

  // A finding is written while an input runs in the scratch folder: unless
  // told otherwise, the fuzzer writes it where it was started.
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]).starts_with("-artifact_prefix=")) return 0;
  }
  static std::string prefix = "-artifact_prefix=" + (started_in() / "").string();
  static std::vector<char*> args((*argv), (*argv) + *argc);
  args.insert(args.begin() + 1, prefix.data());
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const InScratchFolder here;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = text.find(kCptMarker);
  if (marker == std::string_view::npos) {
    write_file("pile.inp", text);
    write_file("pile.cpt", "0 0\n");
  } else {
    write_file("pile.inp", text.substr(0, marker + 1));
    write_file("pile.cpt", text.substr(marker + kCptMarker.size()));
  }
  std::error_code ignored;
  fs::remove("pile.out", ignored);
  fs::remove("pile.plt", ignored);

  // A fresh analysis for every input, so that a finding replays alone; the
  // console goes nowhere and answers nothing.
  auto a = std::make_unique<doran::Analysis>();
  std::ostringstream console_out;
  std::istringstream console_in;
  a->io.console.bind_console(&console_out, &console_in);
  int status = 0;
  try {
    doran::run_analysis(*a, status);
  } catch (const doran::FileError& error) {
    if (!known_error_number(error.number())) fail("unknown error number", error.what());
    return 0;
  }
  a.reset();  // closes every file

  const std::string report = read_file("pile.out");
  if (status == 0) {
    if (report.find("* INPUT INFORMATION *") == std::string::npos) {
      fail("status 0 without the input echo", report);
    }
    const std::string plot = read_file("pile.plt");
    if (plot.find("NaN") != std::string::npos || plot.find("Infinity") != std::string::npos) {
      fail("status 0 with a value that is not finite in the plot data file", plot);
    }
  } else if (status == 1) {
    if (!ends_with_a_stop_reason(report)) fail("status 1 without its reason", report);
  } else {
    fail("status other than 0 and 1", std::to_string(status));
  }
  return 0;
}
