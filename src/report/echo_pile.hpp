#pragma once

namespace doran {

struct Analysis;

// The progress line on the console and the first half of the input echo:
// titles, methods and options, loading, pile type, axial stiffness data,
// pile properties and plug condition. Leaves the embedded length in
// pile_length, the modulus label, the computed axial-stiffness area and the
// batter angle in radians.
void echo_run_settings_and_pile(Analysis& a);

}  // namespace doran
