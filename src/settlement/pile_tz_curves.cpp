// t-z curves of the soil layers and of the computation points. Depths of the
// curves are vertical depths below the pile head, in inches (English) or
// metres (SI); a curve's depth below the ground surface, which its lookups
// take, is that depth less the vertical stickup.
#include "settlement/pile_tz_curves.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/sublayer_locator.hpp"
#include "model/analysis.hpp"
#include "settlement/tz_curves.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"

namespace doran {

namespace {

constexpr double kLayerPairMinimum = 0.11f;  // thinner pairs of soil points give no curves

bool has_stickup(const Analysis& a) { return a.pile.stickup_length > 1e-6f; }

// Vertical stickup in inches (English) or metres (SI).
double vertical_stickup(const Analysis& a) {
  const double vs = a.pile.stickup_length * std::cos(a.pile.batter_angle);
  return a.options.unit_system == 1 ? vs * 12.0 : vs;
}

int soil_kind(double upper, double lower) {
  if (upper == 1.0 && lower == 1.0) return 1;  // sand
  if (upper == 2.0 && lower == 2.0) return 2;  // clay
  return 3;                                    // silt, or two soils
}

}  // namespace

void build_layer_tz_curves(Analysis& a) {
  LoadTransferCurves& c = a.curves;
  const SoilProfile& s = a.soil;
  const bool english = a.options.unit_system == 1;
  const double stickup = vertical_stickup(a);
  const bool stickup_curves = has_stickup(a);

  // Three curves in the stickup: at the head, halfway and just above the
  // ground surface.
  int g = 0;
  if (stickup_curves) {
    const double depth[] = {0.0, stickup / 2.0, stickup - (english ? 0.5 : 0.01f)};
    for (int k = 1; k <= 3; ++k) {
      c.tz_soil_kind(k) = 2;
      c.tz_friction_angle(k) = 0.0;
      c.tz_unit_friction(k) = 0.0;
      c.tz_curve_depth(k) = depth[k - 1];
    }
    g = 1;
  }

  // Three curves per pair of soil points, 0.5 in (0.01 m) inside its ends
  // and at its middle.
  const int n = std::clamp(s.soil_point_count, 0, kMaxSoilPoints);
  const SublayerLocator locator(a.seg);
  for (int p = 1; p < n; ++p) {
    const double upper = s.soil_depth(p);
    const double lower = s.soil_depth(p + 1);
    if (lower - upper < kLayerPairMinimum) continue;
    ++g;
    const double top = english ? upper * 12.0 + 0.5 : upper + 0.01f;
    const double bottom = english ? lower * 12.0 - 0.5 : lower - 0.01f;
    const double ground[] = {top, (top + bottom) / 2.0, bottom};
    auto feet = [&](double x) { return english ? x / 12.0 : x; };
    const double top_angle = soil_pair_friction_angle(a, locator, p, feet(top));
    const double bottom_angle = soil_pair_friction_angle(a, locator, p, feet(bottom));
    // the middle: the mean of the ends, or the estimate at the middle where
    // the angle is left to the blow count
    const double angle[] = {top_angle,
                            soil_pair_angle_from_blow_count(a, p)
                                ? soil_pair_friction_angle(a, locator, p, feet(ground[1]))
                                : (top_angle + bottom_angle) / 2.0,
                            bottom_angle};
    const int kind = soil_kind(s.soil_type(p), s.soil_type(p + 1));
    for (int i = 0; i < 3; ++i) {
      const int k = 3 * g - 2 + i;
      c.tz_soil_kind(k) = kind;
      c.tz_curve_depth(k) = ground[i] + stickup;
      c.tz_friction_angle(k) = angle[i];
    }
  }
  const int count = 3 * g;
  c.layer_curve_count = count;

  // From here on the diameters are in metres in SI.
  if (!english) {
    a.pile.outside_diameter /= 1000.0;
    a.pile.inside_diameter /= 1000.0;
  }

  // The stickup curves carry no friction; their depths lie above the ground,
  // where the lookups give the values of the first soil point.
  for (int k = 1; k <= count; ++k) {
    const double ground = c.tz_curve_depth(k) - stickup;
    if (!(stickup_curves && k <= 3)) c.tz_unit_friction(k) = unit_side_friction_at_depth(a, ground);
    build_tz_curve_at_depth(a, k, ground);
  }

  const UnitLabels& l = a.labels;
  write_formatted(a.io.report,
                  "(8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ','TRANSFER   PILE MOVEMENT')");
  if (english) {
    write_formatted(a.io.report, "(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)",
                    {l.length_label, "PSI", l.diameter_label});
  } else {
    write_formatted(a.io.report, "(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)",
                    {l.length_label, l.stress_label, l.length_label});
  }
  const int first = stickup_curves ? 4 : 1;
  write_free_format(a.io.plot, {count - first + 1});
  const double stickup_length = english ? stickup / 12.0 : stickup;
  for (int k = first; k <= count; ++k) {
    const int number = k - first + 1;
    // depth below the ground surface, ft | m
    const double depth = english ? c.tz_curve_depth(k) / 12.0 - stickup_length : c.tz_curve_depth(k) - stickup;
    const OutputItem heading[] = {number, c.tz_point_count(k), depth};
    write_formatted(a.io.report, "(8X,I5,I11,E16.4)", heading);
    write_formatted(a.io.plot, "(8X,I5,I11,E16.4)", heading);
    for (int j = 1; j <= c.tz_point_count(k); ++j) {
      const OutputItem row[] = {c.tz_load_transfer(j, k), c.tz_movement(j, k)};
      write_formatted(a.io.report, "(40X,E17.4,E16.4)", row);
      write_formatted(a.io.plot, "(40X,E17.4,E16.4)", row);
    }
  }
}

void build_node_tz_curves(Analysis& a) {
  LoadTransferCurves& c = a.curves;
  const int n = a.nodes.tz_node_count;
  const double embedded = a.pile.pile_length * std::cos(a.pile.batter_angle);
  const double length = a.options.unit_system == 1 ? embedded * 12.0 : embedded;
  const double stickup = vertical_stickup(a);
  const bool stickup_curves = has_stickup(a);
  const SublayerLocator locator(a.seg);
  for (int k = 1; k <= n; ++k) {
    // evenly spaced from the ground surface (k = 1) to the tip (k = n); a
    // single point stands at the ground surface
    const double x = n > 1 ? (k - 1) * length / (n - 1) : 0.0;
    c.tz_curve_depth(k) = x + stickup;
    // with stickup the point at the ground surface carries no friction
    c.tz_unit_friction(k) = stickup_curves && k == 1 ? 0.0 : unit_side_friction_at_depth(a, x);
    c.tz_soil_kind(k) = soil_type_at_depth(a, x);
    c.tz_friction_angle(k) = tz_friction_angle_at_depth(a, locator, x);
    build_tz_curve_at_depth(a, k, x);
  }
}

}  // namespace doran
