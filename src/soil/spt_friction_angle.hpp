// Friction angle of sand from the SPT blow count N and the effective
// vertical stress (in psi), read from a digitised chart of phi against N for
// 0, 20 and 40 psi and limited by the largest angle allowed for N and the
// stress.
#pragma once

namespace doran {

// The friction angle in degrees estimated from the chart and limited by
// friction_angle_limit_from_spt. N must be greater than 0.
double estimate_friction_angle_from_spt(double n, double s_psi);

// The largest friction angle in degrees allowed for blow count N at the
// effective vertical stress s_psi: 30 to 43 degrees at 0 psi, 25 to 38 at
// 40 psi and beyond, linear in the stress between.
double friction_angle_limit_from_spt(double n, double s_psi);

}  // namespace doran
