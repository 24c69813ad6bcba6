#pragma once

namespace doran {

struct Analysis;

// One complete analysis: the stages in their fixed order. Sets `status` to 1
// when the computation does not proceed and leaves it unchanged otherwise.
// A failed file operation raises FileError out of it.
void run_analysis(Analysis& a, int& status);

// The soil profile must reach the pile tip plus two diameters. Warns on the
// console when the last soil point lies above that depth; returns false,
// after the reason has gone to the report, when the deepest soil depth does.
bool check_soil_extent(Analysis& a);

// The input echo: run settings, pile data and (later) the soil tables.
void echo_input(Analysis& a);

// The diagnostic of a failed file operation, as written to standard error.
class FileError;
void write_file_error_diagnostic(const Analysis& a, const FileError& error);

}  // namespace doran
