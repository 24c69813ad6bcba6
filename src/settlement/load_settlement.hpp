// The load-settlement section of the report: the notes that close the
// capacity tables, the banner, the load-transfer computation and the load
// versus settlement table of the pile head.
#pragma once

namespace doran {

struct Analysis;

// Runs once per analysis, after the last capacity table. Writes the notes of
// the capacity tables, then the load-settlement section to the report and
// its rows to the plot data file. Returns false, with one report line that
// says why in place of the section, when the pile cannot be analysed: fewer
// than 2 rows in the capacity tables, or an axial stiffness EA of 0 or less
// somewhere along the pile.
bool run_load_settlement_analysis(Analysis& a);

}  // namespace doran
