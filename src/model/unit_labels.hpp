// The fixed-width unit texts that the report prints beside its values.
#pragma once

namespace doran {

struct Analysis;

// 1 sets the English labels; any other value the SI labels.
void set_unit_labels(Analysis& a, int unit_system);

}  // namespace doran
