/*
 * Runs a whole pile analysis for a host process behind one C entry point and turns its outcome
 * into a status number. Control goes from the handshake to the names file, the report header, the
 * input and CPT files, the soil checks, the input echo and the capacity passes, with one Analysis
 * carrying all data between the steps. Input or soil that cannot be used ends the run early with
 * status 1 and a closed report. A failed file operation instead leaves as a FileError, which ends
 * the process. The stage recorded before a step is what the diagnostic for such an error names.
 */
#include "run/entry.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "doran/vudidu.h"
#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "run/capacity_passes.hpp"
#include "input/cpt_file.hpp"
#include "report/echo_pile.hpp"
#include "report/echo_soil.hpp"
#include "input/input_file.hpp"
#include "input/input_rejected.hpp"
#include "report/report_header.hpp"
#include "input/run_control.hpp"
#include "soil/soil_points.hpp"
#include "text/file_error.hpp"
#include "text/formatted.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

// Call this before the work it describes: write_file_error_diagnostic reads the last stage stored
// here, so a late call would blame the previous step.
void enter_stage(Analysis& a, const char* routine, const char* description) {
  a.run.stage_routine = routine;
  a.run.stage_description = description;
}

void close_run_files(Analysis& a) {
  close_text_file(a.io.report);
  close_text_file(a.io.plot);
}

void close_all_files(Analysis& a) {
  close_text_file(a.io.names);
  close_text_file(a.io.input);
  close_text_file(a.io.cpt);
  close_run_files(a);
}

// After a failure: every file closed, whatever else fails while closing.
void close_all_files_quietly(Analysis& a) {
  for (TextFile* file : {&a.io.names, &a.io.input, &a.io.cpt, &a.io.report, &a.io.plot}) {
    try {
      close_text_file(*file);
    } catch (const FileError&) {
      // the first failure is the one reported
    }
  }
}

// The report's last line when a value that was not finite went into the
// report or the plot data file: it names the first table (and row) that
// carried one; the run then did not give usable numbers.
void report_non_finite_output(Analysis& a, int& status) {
  // Leaves status alone when all output was finite, so a 1 set earlier by the caller survives.
  if (!wrote_non_finite_output(a)) return;
  note_non_finite_output(a, "REPORT");
  enter_stage(a, "run_analysis", "writing the note on values that are not finite");
  const RunLocals& r = a.run;
  // The penetration is optional and is dereferenced in this branch only; a table noted without one
  // gets the shorter message.
  if (r.non_finite_penetration) {
    write_formatted(a.io.report,
                    "(/,10X,'ERROR - A VALUE THAT IS NOT FINITE WAS WRITTEN, FIRST IN THE ',A,"
                    "' TABLE AT PILE PENETRATION',F8.2,1X,A3)",
                    {r.non_finite_table, *r.non_finite_penetration, a.labels.length_label});
  } else {
    write_formatted(a.io.report,
                    "(/,10X,'ERROR - A VALUE THAT IS NOT FINITE WAS WRITTEN, FIRST IN THE ',A)",
                    {r.non_finite_table});
  }
  status = 1;
}

}  // namespace

// Besides checking, this leaves the embedded length, the batter angle in radians and the required
// soil depth in the Analysis.
bool check_soil_extent(Analysis& a) {
  const PileData& p = a.pile;
  const SoilProfile& s = a.soil;
  RunLocals& r = a.run;
  r.embedded_length = p.pile_length - p.stickup_length;
  // Written through a.pile but read on the next line through p, which refers to the same object,
  // so the order matters. The constant is pi rounded to single precision; a more exact one would
  // shift the results slightly.
  a.pile.batter_angle_radians = p.batter_angle * 3.1415927410125732 / 180.0;
  const double vertical = r.embedded_length * std::cos(p.batter_angle_radians);
  if (a.options.unit_system == 1) {
    // Example: a vertical pile 50 ft long with 5 ft of stickup and a 24 inch diameter needs 45 + 2
    // * 24 / 12 = 49 ft of soil.
    r.required_soil_depth = vertical + 2.0 * p.outside_diameter / 12.0;  // inches to feet
  } else if (a.options.unit_system == 2) {
    r.required_soil_depth = vertical + 2.0 * p.outside_diameter / 1000.0;  // mm to metres
  } else {
    r.required_soil_depth = 0.0;
  }

  // With no soil points the table is not indexed and the depth counts as 0.
  const double last_point = s.soil_point_count >= 1 ? s.soil_depth(s.soil_point_count) : 0.0;
  if (r.required_soil_depth > last_point) {
    write_formatted(a.io.console,
                    "(/,/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL',' INFORMATION',/,"
                    "10X,'WAS PROVIDED AT THE DEPTH ',F10.2,1X,A3,/,10X,"
                    "'PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ',/,10X,"
                    "' PILE LENGTH PLUS TWO PILE DIAMETERS')",
                    {r.required_soil_depth, a.labels.length_label});
  }
  // Strictly greater, so a profile that ends exactly at the required depth passes.
  if (r.required_soil_depth > s.deepest_soil_depth) {
    write_formatted(a.io.report,
                    "(/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE THE ','DEEPEST SOIL PROFILE ',"
                    "F7.2,1X,A3,/,10X,'IS LESS THAN PILE ','EMBEDDED LENGTH PLUS TWO TIMES THE PILE "
                    "DIAMETER ',F10.2,1X,A3)",
                    {s.deepest_soil_depth, a.labels.length_label, r.required_soil_depth,
                     a.labels.length_label});
    return false;
  }
  return true;
}

// The soil half comes second because it ends with the banner that opens the results.
void echo_input(Analysis& a) {
  echo_run_settings_and_pile(a);
  echo_soil_tables(a);
}

// Sets status to 1 on trouble but never to 0, so the caller must start it at 0. A FileError passes
// through to the caller, which closes the files.
void run_analysis(Analysis& a, int& status) {
  // Set before anything is read, so these fields do not depend on what the Analysis held before
  // the call.
  a.soil.water_table_depth = 99999.0;
  a.options.tension_friction_factor = 1.0;
  a.run.non_finite_table = nullptr;

  enter_stage(a, "read_run_control_file", "reading names.dat");
  read_run_control_file(a);
  enter_stage(a, "check_output_file_names", "comparing the file names");
  // Compared before the report and plot files are opened for writing.
  check_output_file_names(a);
  enter_stage(a, "write_report_header", "writing the report header");
  write_report_header(a);

  enter_stage(a, "run_analysis", "opening the input data file");
  open_text_file(a.io.input, a.files.input_file_name.view(), kInputUnit, FileUse::read);
  enter_stage(a, "run_analysis", "opening the plot data file");
  open_text_file(a.io.plot, a.files.plot_file_name.view(), kPlotUnit, FileUse::write);
  enter_stage(a, "run_analysis", "opening the CPT file");
  open_text_file(a.io.cpt, a.files.cpt_file_name.view(), kCptUnit, FileUse::read);

  try {
    enter_stage(a, "read_input_file", "reading the input data file");
    read_input_file(a);
    // Must follow read_input_file: the labels depend on the unit system, and the later messages
    // print them.
    set_unit_labels(a, a.options.unit_system);
    enter_stage(a, "read_cpt_file", "reading the CPT file");
    read_cpt_file(a);
  } catch (const InputRejected& rejected) {
    // Input the run cannot use: the message to the console and the report,
    // and no computation.
    enter_stage(a, "run_analysis", "writing the input error");
    write_formatted(a.io.console, rejected.layout(), rejected.values());
    write_formatted(a.io.report, rejected.layout(), rejected.values());
    // Has to come before the files are closed, since its message goes into the report.
    report_non_finite_output(a, status);
    close_all_files(a);
    status = 1;
    return;
  }

  enter_stage(a, "check_soil_extent", "checking the soil extent");
  if (!check_soil_extent(a)) {
    report_non_finite_output(a, status);
    close_run_files(a);
    status = 1;
    return;
  }

  enter_stage(a, "echo_input", "writing the input echo");
  echo_input(a);
  // Noted right after the echo, before the passes write their tables, so that a bad value in the
  // echo is put down to the echo.
  note_non_finite_output(a, "INPUT ECHO");

  enter_stage(a, "prepare_soil_points", "preparing the soil points");
  if (!prepare_soil_points(a)) {
    report_non_finite_output(a, status);
    close_run_files(a);
    status = 1;
    return;
  }

  enter_stage(a, "run_capacity_passes", "computing the capacity passes");
  // No early return here: the note on values that are not finite and the closing of the files
  // still follow.
  if (!run_capacity_passes(a)) status = 1;  // no load-settlement analysis: the report says why
  report_non_finite_output(a, status);

  enter_stage(a, "run_analysis", "closing the report and plot data files");
  close_run_files(a);
}

void write_file_error_diagnostic(const Analysis& a, const FileError& error) {
  // A console that could not be written gets no diagnostic either: a closed
  // standard error may by now stand for a file of the run.
  if (a.io.console.console_failed()) return;
  std::string routines = "VUDIDU > run_analysis";
  const std::string_view stage = a.run.stage_routine;
  // A stage of read_input_file gives "VUDIDU > run_analysis > read_input_file"; a stage of
  // run_analysis itself is not repeated.
  if (!stage.empty() && stage != "run_analysis") routines += " > " + std::string(stage);
  std::string where = a.run.stage_description;
  if (!error.context().empty()) where += ", " + error.context();
  std::fprintf(stderr, "doran: severe (%d): %s\n  active routines: %s\n  while %s\n",
               error.number(), error.message().c_str(), routines.c_str(), where.c_str());
}

}  // namespace doran

extern "C" int32_t VUDIDU(int32_t first, int32_t second) {
  // The first value is tested first, so two wrong values return 2. Either mismatch returns before
  // the Analysis is touched. A 1 also comes back from a run that ended in trouble.
  if (first != DORAN_HANDSHAKE_FIRST) return 2;
  if (second != DORAN_HANDSHAKE_SECOND) return 1;
  doran::Analysis& a = doran::process_analysis();
  int status = 0;
  try {
    doran::run_analysis(a, status);
  } catch (const doran::FileError& error) {
    // A failed file operation ends the host process with its number, after
    // the diagnostic; what was written so far stays in the files.
    doran::write_file_error_diagnostic(a, error);
    doran::close_all_files_quietly(a);
    // The host gets no return value on this path, and run_status keeps its earlier value.
    std::exit(error.number());
  }
  a.run_status = status;
  return status;
}
