// Toe and soil plug of a design method: unit end bearing, annulus bearing,
// inside friction of the soil plug, and the tip versus penetration.
#pragma once

namespace doran {

struct Analysis;

// The tip step of the method named by work.method_index.
void integrate_tip_and_plug(Analysis& a);

// Variants that no stage calls. The coring tip force at both ends of every
// sublayer: the annulus bearing plus the whole inside friction above (the
// inside friction cleared first when the pile is unplugged).
void sum_coring_tip_force(Analysis& a);
// That force carried to the nodes less the inside friction above the
// enhanced end length, as one sum: coring_tip_value and
// plug_friction_above_lee, its growth node by node in plug_friction_increment,
// the first node's value in plug_friction_mobilised.
void interpolate_coring_tip_to_nodes(Analysis& a);

}  // namespace doran
