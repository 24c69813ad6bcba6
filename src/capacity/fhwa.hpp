// FHWA side resistance: Nordlund's unit side friction in cohesionless soil,
// Tomlinson's adhesion in cohesive soil, and the Nordlund side-friction
// charts.
#pragma once

#include <cstdint>

namespace doran {

struct Analysis;

// Side resistance of the FHWA method at every node into the method's own
// arrays (fhwa_unit_friction, fhwa_node_unit_friction, fhwa_side_resistance
// and the rest), slot 1 of the load-transfer and remolded tables.
void compute_fhwa_side_resistance(Analysis& a);

// Volume of soil displaced per unit length of pile at cohesionless
// sublayer i (ft3/ft; SI converted from m3/m), by the tip area, the plug
// state of the FHWA toe at node i, an enhanced end without bore and an
// H-pile's given area.
double fhwa_displaced_volume(const Analysis& a, int i);

// Ratio delta / phi of the pile-soil friction angle to the soil friction
// angle, by displaced volume V (ft3/ft) and pile type (1 to 7).
double nordlund_delta_over_phi(double volume, std::int32_t pile_type);

// Coefficient of lateral earth pressure K_delta of the charts for phi = 25,
// 30, 35 and 40 deg, by taper angle omega (deg) and displaced volume V
// (ft3/ft).
double nordlund_k_delta_phi25(double taper, double volume);
double nordlund_k_delta_phi30(double taper, double volume);
double nordlund_k_delta_phi35(double taper, double volume);
double nordlund_k_delta_phi40(double taper, double volume);

// Correction factor C_F of K_delta for delta / phi other than 1, by
// delta / phi and phi (deg).
double nordlund_cf_correction(double delta_over_phi, double phi);

}  // namespace doran
