#pragma once

namespace doran {

struct Analysis;

// Reads the open input data file, records 1 to 18 with their conversions,
// defaults and optional groups, then closes it. Input that the run cannot
// use raises InputRejected before any value is stored past its table.
void read_input_file(Analysis& a);

}  // namespace doran
