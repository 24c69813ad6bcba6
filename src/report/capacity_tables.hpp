// The plot data file's header record and the capacity-versus-penetration
// table of each method, in the report and as rows of the plot data file.
#pragma once

namespace doran {

struct Analysis;

// The four integers that open the plot data file: methods announced, rows
// per capacity table, unit system, method for unit load transfers.
void write_plot_file_header(Analysis& a);

// The capacity table of the method with flag number `method_flag` (1 FHWA,
// 2 USACE, 3 Revised Lambda, 4 API RP 2A, 5 general method, 6 NGI, 7 ICP/MTD,
// 8 FUGRO, 9 UWA): its header and rows in the report, each row also to the
// plot data file. Reads the factored columns the capacity passes formed.
void write_capacity_table(Analysis& a, int method_flag);

}  // namespace doran
