// Steps shared by the CPT-based methods (NGI, ICP/MTD, FUGRO, UWA).
#pragma once

namespace doran {

struct Analysis;

// Cone resistance of the CPT profile at depth z (ft | m), clamped linear
// interpolation, in the unit of the CPT file; 0 without a profile.
double cpt_qc_at_depth(const Analysis& a, double z);

// Cone resistance of sand sublayer j in ksf | kPa.
double sublayer_cone_resistance(const Analysis& a, int j);

// Interface friction angle (deg) by plastic index (%).
double delta_from_plastic_index(double plastic_index);

// MTD clay rule for sublayer j: sets both ends of seg_unit_friction and of the
// remolded slot of the running method; may write one report record.
void mtd_clay_unit_friction(Analysis& a, int j);

}  // namespace doran
