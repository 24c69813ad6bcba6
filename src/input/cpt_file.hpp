#pragma once

namespace doran {

struct Analysis;

// Reads the CPT profile from the open CPT file and closes it.
void read_cpt_file(Analysis& a);

}  // namespace doran
