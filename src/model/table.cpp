/*
 * Prints a failed index check to standard error and aborts without running destructors or exit
 * handlers.
 */
#include "model/table.hpp"

#include <cstdio>
#include <cstdlib>

namespace doran {

void table_index_failure(long index, long capacity, const char* axis) {
  std::fprintf(stderr, "doran: table %s index %ld outside 1..%ld\n", axis, index, capacity);
  std::abort();
}

}  // namespace doran
