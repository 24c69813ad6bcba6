// Unit end bearing at the top and bottom of every sublayer, by design method.
#pragma once

#include <cstdint>

namespace doran {

struct Analysis;

// Unit end bearing (ksf | kPa) of the method named by work.method_index at
// both ends of every sublayer, into tip_work.unit_end_bearing. A
// cohesionless sublayer with Nq exactly 0 receives the API estimate from
// phi - 5 deg and keeps it.
void compute_unit_end_bearing(Analysis& a);

// Cone resistance (ksf | kPa) of sublayer j for the end bearing: soil-table
// qc, else the CPT profile at the sublayer top, else 2.8 pa N.
double end_bearing_cone_resistance(const Analysis& a, int j);
// The same with the soil values of sublayer j and the CPT profile read at
// depth cpt_depth (ft | m).
double end_bearing_cone_resistance(const Analysis& a, int j, double cpt_depth);

// API limit on unit end bearing (ksf for unit_system 1, else kPa) by Nq.
double api_unit_bearing_limit(double nq, std::int32_t unit_system);

}  // namespace doran
