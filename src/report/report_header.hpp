#pragma once

#include <string_view>

namespace doran {

struct Analysis;
struct RunDateTime;

// The title block to the console; opens the report and writes the title
// block, the file-name lines and the date and time of the analysis.
void write_report_header(Analysis& a);

// Reads the local clock into RunDateTime and writes the date-and-time block.
void write_analysis_date_time(Analysis& a);
// The two halves of it: the clock reading and the block written from
// RunDateTime.
void read_local_clock(RunDateTime& clock);
void write_date_time_block(Analysis& a);

// Splits `name`, made absolute, into input_drive, input_directory (with
// leading and trailing separator), input_base_name and input_extension (with
// its dot); a name that cannot be made absolute gives blank parts.
void split_file_name(Analysis& a, std::string_view name);

}  // namespace doran
