// Load-transfer units given by the user: unit side friction and unit end
// bearing taken from the soil data.
#pragma once

namespace doran {

struct Analysis;

// Side resistance and tip at every node from the user's unit friction and
// unit bearing, into the columns of the capacity table being written.
void compute_user_unit_resistance(Analysis& a);

}  // namespace doran
