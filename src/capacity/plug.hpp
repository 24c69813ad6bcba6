// Toe and soil plug of a design method: unit end bearing, annulus bearing,
// inside friction of the soil plug, and the tip versus penetration.
#pragma once

namespace doran {

struct Analysis;

// The tip step of the method named by work.method_index.
void integrate_tip_and_plug(Analysis& a);

}  // namespace doran
