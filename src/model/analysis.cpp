/*
 * Holds the single analysis object of the process and notes where non-finite output first
 * appeared.
 */
#include "model/analysis.hpp"

#include <iostream>

namespace doran {

Analysis::Analysis() { io.console.bind_console(&std::cerr, &std::cin); }

Analysis& process_analysis() {
  static Analysis analysis;
  return analysis;
}

bool wrote_non_finite_output(const Analysis& a) {
  return a.io.report.non_finite_values() > 0 || a.io.plot.non_finite_values() > 0;
}

void note_non_finite_output(Analysis& a, const char* table, std::optional<double> penetration) {
  // The first table noted stays: later calls return here until the field is null again.
  if (a.run.non_finite_table != nullptr || !wrote_non_finite_output(a)) return;
  a.run.non_finite_table = table;
  a.run.non_finite_penetration = penetration;
}

}  // namespace doran
