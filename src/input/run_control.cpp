/*
 * Settles which files a run reads and writes. The names come from names.dat or, after a read error
 * in one of its file-name lines, from console prompts, and either way they are stored in a.files.
 * The check of the output names works on those stored names, so it has to run after they are read
 * and before the report or plot file is opened for writing.
 */
#include "input/run_control.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/analysis.hpp"
#include "text/file_error.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"
#include "text/text_file.hpp"

namespace doran {

void ask_file_names(Analysis& a) {
  TextFile& console = a.io.console;
  write_formatted(console, "(/,/,7X,'ENTER A FILE NAME FOR YOUR INPUT FILE.',/,' ENTER >')");
  read_fixed_text(console, "the input file name typed on the console", 255, a.files.input_file_name);
  write_formatted(console, "(/,/,7X,'ENTER A FILE NAME FOR YOUR OUTPUT FILE.',/,' ENTER >')");
  read_fixed_text(console, "the output file name typed on the console", 255, a.files.report_file_name);
  write_formatted(console, "(/,/,7X,'ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.',/,' ENTER >')");
  read_fixed_text(console, "the graphic data file name typed on the console", 255, a.files.plot_file_name);
}

void read_run_control_file(Analysis& a) {
  TextFile& names = a.io.names;
  open_text_file(names, "names.dat", kNamesUnit, FileUse::read);
  read_fixed_text(names, "line 1 (version)", 12, a.files.program_version);
  names.read_record("line 2");
  names.read_record("line 3");
  names.read_record("line 4");
  try {
    read_fixed_text(names, "line 5 (input data file name)", 255, a.files.input_file_name);
    read_fixed_text(names, "line 6 (report file name)", 255, a.files.report_file_name);
    read_fixed_text(names, "line 7 (plot data file name)", 255, a.files.plot_file_name);
    read_fixed_text(names, "line 8 (CPT file name)", 255, a.files.cpt_file_name);
  } catch (const FileError& error) {
    // The end of names.dat is a failure like any other; only a read error
    // of a file-name line leads to the prompts.
    if (error.number() == kEndOfFile) throw;
    ask_file_names(a);
  }
  // Closed on both paths, so that the next run reads names.dat from its
  // first line again.
  close_text_file(names);
}

namespace {

bool blank(std::string_view name) { return name.find_first_not_of(" \t") == std::string_view::npos; }

// A file of the run by its role, its name resolved once for all its
// comparisons.
struct Named {
  // A blank name gets an empty resolved path, and the check skips blank names before it compares
  // paths. The name is only a view, so the caller's text must outlive this object.
  Named(const char* r, std::string_view n)
      : role(r), name(n), resolved(blank(n) ? std::string() : resolved_file_name(n)) {}
  const char* role;
  std::string_view name;
  std::string resolved;
};

}  // namespace

void check_output_file_names(const Analysis& a) {
  const RunFiles& f = a.files;
  const Named report{"report file", f.report_file_name.trimmed()};
  const Named plot{"plot data file", f.plot_file_name.trimmed()};
  const Named names{"run-control file", "names.dat"};
  const Named input{"input data file", f.input_file_name.trimmed()};
  const Named cpt{"CPT file", f.cpt_file_name.trimmed()};
  auto check = [&](const Named& written, int unit, std::initializer_list<const Named*> others) {
    if (blank(written.name)) return;  // the open reports a name that names no file
    for (const Named* o : others) {
      const Named& other = *o;
      if (blank(other.name) || !same_resolved_file(written.resolved, other.resolved)) continue;
      throw FileError(kOpenFailure, unit, absolute_file_name(written.name),
                      std::string("the ") + written.role + " is the same file as the " +
                          other.role + " " + absolute_file_name(other.name));
    }
  };
  // Report and plot are compared with each other here, so the plot's own list below leaves the
  // report out; the first clash found throws.
  check(report, kReportUnit, {&plot, &names, &input, &cpt});
  check(plot, kPlotUnit, {&names, &input, &cpt});
}

void ask_input_confirmation(Analysis& a, int& flag) {
  flag = 0;
  write_formatted(a.io.console, "(/,/,9X,'IS THIS THE INPUT YOU INTENDED ? ',/,' ENTER >')");
  FixedText<1> confirmation_answer;
  read_fixed_text(a.io.console, "the answer typed on the console", 1, confirmation_answer);
  // Only a capital N sets the flag; a lower-case n or any other answer leaves it at 0.
  if (confirmation_answer.chars[0] == 'N') flag = 1;
}

void report_unacceptable_input(Analysis& a) {
  write_formatted(a.io.console,
                  "(/,9X,'DATA CAN NOT BE ACCEPTED, PLEASE ENTER DATA',/,9X,"
                  "'ACCORDING TO THE CORRECT FORMAT AGAIN.',/)");
}

}  // namespace doran
