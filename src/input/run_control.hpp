#pragma once

namespace doran {

struct Analysis;

// Reads names.dat (version text and the four file names) from the working
// directory, or asks for the input, report and plot file names on the
// console when a file-name line cannot be read.
void read_run_control_file(Analysis& a);

// The report and plot data files must be files of their own: neither may be
// the other, names.dat, the input data file or the CPT file (compared before
// any file is opened for writing). A clash raises FileError 30 naming both
// files, and no file is changed.
void check_output_file_names(const Analysis& a);

// The three console prompts of the input, report and plot file names, each
// answered on the next console line; the path taken when a file-name line
// of names.dat cannot be read.
void ask_file_names(Analysis& a);

// Console helpers that no stage calls: the confirmation question (the flag
// becomes 1 for an answer starting with a capital N) and the rejection note.
void ask_input_confirmation(Analysis& a, int& flag);
void report_unacceptable_input(Analysis& a);

}  // namespace doran
