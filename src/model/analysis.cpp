/*
 * Builds the one shared Analysis on first use, its console already bound.
 */
#include "model/analysis.hpp"

#include <iostream>

namespace doran {

Analysis::Analysis() { io.console.bind_console(&std::cerr, &std::cin); }

Analysis& process_analysis() {
  static Analysis analysis;
  return analysis;
}

}  // namespace doran
