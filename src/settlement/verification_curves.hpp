// t-z curves at the verification depths of the input, built as the curves of
// the load-transfer solution are, for the engineer to check them.
#pragma once

namespace doran {

struct Analysis;

// The last section of the report: its banner, then every verification depth
// within the soil profile with its curve, to the report and the plot data
// file; a depth outside the profile gets a line in the report instead.
void write_verification_tz_curves(Analysis& a);

// The same without the banner. The curves are built (as curve i for depth i)
// and the in-range flags set whatever `print_switch` is; with 1 the curves
// are also written, with any other value nothing is written.
void build_verification_tz_curves(Analysis& a, int print_switch);

}  // namespace doran
