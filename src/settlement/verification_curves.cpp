/*
 * Marks which verification depths lie within the soil profile, builds a t-z curve for each of
 * those through the tz_curves functions, then prints the results. Curve i goes into the shared
 * curve tables under number i, over whatever curve held that number, so code that still needs the
 * earlier curves must run first. The in-range flags from the first pass steer both the building
 * and the printing.
 */
#include "settlement/verification_curves.hpp"

#include <algorithm>

#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "settlement/tz_curves.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"

namespace doran {

void write_verification_tz_curves(Analysis& a) {
  write_formatted(a.io.report,
                  "(/,/,16X,'*************************************************',/,"
                  "16X,'* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *',/,"
                  "16X,'* (t-z) CURVES FOR VERIFICATION                 *',/,"
                  "16X,'*************************************************',/,/)");
  build_verification_tz_curves(a, 1);
  note_non_finite_output(a, "VERIFICATION T-Z CURVES");
}

void build_verification_tz_curves(Analysis& a, int print_switch) {
  const bool english = a.options.unit_system == 1;
  set_unit_labels(a, a.options.unit_system);
  a.labels.verification_stress_label.assign(english ? "PSI" : "KPA");
  const LoadSettlementInput& in = a.load_settlement;
  LoadSettlementResults& r = a.settlement;
  LoadTransferCurves& c = a.curves;
  const int count = std::clamp(in.verification_depth_count, 0, kMaxVerificationDepths);
  const int points = std::clamp(a.soil.soil_point_count, 0, kMaxSoilPoints);

  // depths from the ground surface down to the deepest soil point
  int in_range = 0;
  for (int i = 1; i <= count; ++i) {
    const double depth = in.verification_depth(i);
    // Both ends count as inside. Testing the point count first keeps soil_depth from being read at
    // index 0 when there are no soil points.
    const bool inside = points >= 1 && depth >= 0.0 && depth <= a.soil.soil_depth(points);
    r.verification_in_range(i) = inside ? 1 : 0;
    in_range += inside ? 1 : 0;
  }
  for (int i = 1; i <= count; ++i) {
    if (r.verification_in_range(i) != 1) continue;
    // The lookups take inches and divide by 12 themselves: 30 ft goes in as 360 and is compared
    // with the tables as 30.
    const double x = english ? in.verification_depth(i) * 12.0 : in.verification_depth(i);  // ft to in
    c.tz_friction_angle(i) = tz_friction_angle_at_depth(a, x);
    c.tz_unit_friction(i) = unit_side_friction_at_depth(a, x);
    c.tz_soil_kind(i) = soil_type_at_depth(a, x);
    build_tz_curve_at_depth(a, i, x);
  }
  if (print_switch != 1) return;

  const UnitLabels& l = a.labels;
  write_formatted(a.io.report,
                  "(8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ','TRANSFER   PILE MOVEMENT')");
  write_formatted(a.io.report, "(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)",
                  {l.length_label, l.verification_stress_label,
                   english ? l.diameter_label : l.length_label});
  // Depths outside the profile get no block in the plot file, so the leading count leaves them
  // out: with three depths and the second outside, it is 2 and the curves keep numbers 1 and 3.
  write_free_format(a.io.plot, {in_range});
  for (int i = 1; i <= count; ++i) {
    // The 10 here and in the loop below must match the ten points that build_tz_curve_at_depth
    // fills.
    const OutputItem heading[] = {i, 10, in.verification_depth(i)};
    write_formatted(a.io.report, "(8X,I5,I11,E16.4)", heading);
    if (r.verification_in_range(i) != 1) {
      write_formatted(a.io.report, "(15X,'CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE')");
      continue;
    }
    write_formatted(a.io.plot, "(8X,I5,I11,E16.4)", heading);
    for (int j = 1; j <= 10; ++j) {
      const OutputItem row[] = {c.tz_load_transfer(j, i), c.tz_movement(j, i)};
      write_formatted(a.io.report, "(40X,E17.4,E16.4)", row);
      write_formatted(a.io.plot, "(40X,E17.4,E16.4)", row);
    }
  }
}

}  // namespace doran
