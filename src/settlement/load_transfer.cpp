// Load-transfer (t-z) solution of an axially loaded pile (the method of
// Coyle and Reese), worked from the tip up: for an assumed tip movement w_t
// the tip carries Q(w_t) from the tip load-movement curve; each segment of
// length dL then takes the unit load transfer t at the movement of its
// middle from the t-z curves, carries dP = pi D dL t more at its top and
// shortens by dL (P_b + dP / 2) / EA. The movement of the middle,
// w_b + dL / 4 (P_b + (P_b + P_t) / 2) / EA, is iterated until a pass
// changes it by no more than 1e-4 in. Deviations of this system: the
// iteration stops after 100 passes or at a value that is not finite and
// keeps the last values (the report names such segments); the tolerance is
// 1e-4 in in English and the same movement, 2.54e-6 m, in SI.
#include "settlement/load_transfer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "settlement/pile_tz_curves.hpp"
#include "settlement/tip_curve.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"

namespace doran {

namespace {

constexpr double kInchesPerMetre = 39.37f;
constexpr double kPi = 3.1416f;

// Default assumed tip movements (in).
constexpr double kDefaultTipMovement[] = {0.0001f, 0.001f, 0.005f, 0.01f, 0.02f, 0.05f, 0.08f,
                                          0.1f,    0.2f,   0.5,    0.8f,  1.0,   2.0};
static_assert(std::size(kDefaultTipMovement) == 13);

// The mid-segment movement is settled when a pass changes it by no more than
// this: 1e-4 in, or the same movement in metres.
constexpr double kSettledEnglish = 1e-4f;
constexpr double kSettledSi = 2.54e-6f;
constexpr int kMaxPasses = 100;

bool english(const Analysis& a) { return a.options.unit_system == 1; }

// The pile cut into m segments: the whole length from the head along the
// pile and vertically (in | m), and one segment's length and height.
struct Segments {
  int count = 0;
  double length = 0.0;
  double height = 0.0;
  double segment_length = 0.0;
  double segment_height = 0.0;

  // Distance of the middle of segment s (1 at the tip) from the head, along
  // the pile and vertically.
  double middle_along(int s) const { return length - (s - 0.5) * segment_length; }
  double middle_depth(int s) const { return height - (s - 0.5) * segment_height; }
};

Segments segments(const Analysis& a, int m) {
  Segments g;
  g.count = m;
  const double total = a.pile.stickup_length + a.pile.pile_length;
  g.length = english(a) ? total * 12.0 : total;
  g.height = g.length * std::cos(a.pile.batter_angle);
  g.segment_length = g.length / m;
  g.segment_height = g.height / m;
  return g;
}

// A straight line through (x0, y0) and (x1, y1), read at x.
double linear(double x, double x0, double y0, double x1, double y1) {
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

void note_unsettled(LoadSettlementResults& r, int tip_movement, int segment, int cause) {
  const int i = ++r.unsettled_count;
  r.unsettled_tip_movement(i) = tip_movement;
  r.unsettled_segment(i) = segment;
  r.unsettled_cause(i) = cause;
}

}  // namespace

void build_axial_stiffness_table(Analysis& a) {
  const PileData& p = a.pile;
  LoadTransferCurves& c = a.curves;
  const bool eng = english(a);
  const double to_length = eng ? 12.0 : 1.0;  // ft to in
  if (p.area_option >= 2 && p.area_point_count >= 2) {
    // one station per point of the area table
    const int n = std::min(p.area_point_count, kMaxStiffnessStations);
    for (int i = 1; i <= n; ++i) {
      c.axial_stiffness_distance(i) = p.area_table_distance(i) * to_length;
      c.axial_stiffness(i) = p.area_table_area(i) * p.elastic_modulus;
    }
    c.stiffness_station_count = n;
  } else {
    double area;
    if (p.area_option >= 2 && p.area_point_count == 1) {
      area = p.area_table_area(1);  // one point: one EA over the whole pile
    } else if (p.axial_stiffness_area > 1e-5f) {
      area = p.axial_stiffness_area;
    } else if (p.tip_area_input > 1e-5f) {
      area = eng ? p.tip_area_input * 144.0 : p.tip_area_input;  // ft2 to in2
    } else {
      const double od = p.outside_diameter;
      const double id = p.inside_diameter;
      area = 0.7854f * (od * od - id * id);
    }
    const double ea = p.elastic_modulus * area;
    c.axial_stiffness_distance(1) = 0.0;
    c.axial_stiffness(1) = ea;
    c.axial_stiffness_distance(2) = (p.stickup_length + p.pile_length) * to_length;
    c.axial_stiffness(2) = ea;
    c.stiffness_station_count = 1;
  }
  a.settlement.tz_diameter = p.outside_diameter;
}

double axial_stiffness_at(const Analysis& a, double s) {
  const LoadTransferCurves& c = a.curves;
  const int n = c.stiffness_station_count;
  auto between = [&](int i) {
    return linear(s, c.axial_stiffness_distance(i - 1), c.axial_stiffness(i - 1),
                  c.axial_stiffness_distance(i), c.axial_stiffness(i));
  };
  // one EA, or s not beyond station 2: the line through stations 1 and 2
  if (n < 2 || s <= c.axial_stiffness_distance(2)) return between(2);
  for (int i = 3; i <= n; ++i) {
    if (c.axial_stiffness_distance(i) >= s) return between(i);
  }
  // beyond the last station: in proportion to the distance from the head
  return c.axial_stiffness(n) * s / c.axial_stiffness_distance(n);
}

bool check_axial_stiffness(Analysis& a, double& where) {
  build_axial_stiffness_table(a);
  // every station, then every segment middle (the stations' lines reach
  // beyond them)
  const LoadTransferCurves& c = a.curves;
  for (int i = 1; i <= std::max(c.stiffness_station_count, 2); ++i) {
    if (!(c.axial_stiffness(i) > 0.0)) {
      where = c.axial_stiffness_distance(i);
      return false;
    }
  }
  const Segments g = segments(a, a.nodes.tz_node_count);
  for (int s = 1; s <= g.count; ++s) {
    const double distance = g.middle_along(s);
    if (!(axial_stiffness_at(a, distance) > 0.0)) {
      where = distance;
      return false;
    }
  }
  return true;
}

double tip_load_at(const Analysis& a, double w) {
  // no tip movement, no tip load
  if (!(w > 0.0)) return 0.0;
  const LoadTransferCurves& c = a.curves;
  const int n = std::clamp(c.tip_curve_point_count, 2, kTipCurvePointRoom);
  for (int j = 2; j <= n; ++j) {
    if (c.tip_curve_movement(j) >= w) {
      return linear(w, c.tip_curve_movement(j - 1), c.tip_curve_load(j - 1),
                    c.tip_curve_movement(j), c.tip_curve_load(j));
    }
  }
  // beyond the last point: in proportion to the movement
  return c.tip_curve_load(n) * w / c.tip_curve_movement(n);
}

double tz_curve_value(const Analysis& a, int k, double w) {
  const LoadTransferCurves& c = a.curves;
  const int n = std::clamp(c.tz_point_count(k), 1, kTzCurvePointRoom);
  // below the first point
  if (w < c.tz_movement(1, k)) return c.tz_load_transfer(1, k);
  for (int j = 1; j <= n; ++j) {
    const double z = c.tz_movement(j, k);
    // z(j-1) < w < z(j)
    if (w < z) {
      return linear(w, c.tz_movement(j - 1, k), c.tz_load_transfer(j - 1, k), z,
                    c.tz_load_transfer(j, k));
    }
    // on point j, or beyond the last point
    if (w == z || j == n) return c.tz_load_transfer(j, k);
  }
  return c.tz_load_transfer(n, k);
}

namespace {

// Where a vertical depth z lies among the node curves 1 .. M - 1: above the
// first (no load), below the last (that curve alone), or between curves
// `upper` and `upper` + 1.
struct CurveBracket {
  enum class Kind { above, between, below } kind = Kind::above;
  int upper = 0;
};

CurveBracket curve_bracket(const Analysis& a, double z) {
  const LoadTransferCurves& c = a.curves;
  CurveBracket b;
  // curve M, at the tip, is not read
  const int last = std::min(a.settlement.segment_count - 1, kMaxTzCurves);
  if (last < 1) return b;
  // the first of curves 1 .. M - 1 that lies below z (their depths increase)
  int lo = 1;
  int hi = last + 1;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (c.tz_curve_depth(mid) > z) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  if (lo > last) {
    b.kind = CurveBracket::Kind::below;
    b.upper = last;
  } else if (lo > 1) {
    b.kind = CurveBracket::Kind::between;
    b.upper = lo - 1;
  }
  return b;
}

double load_transfer_in(const Analysis& a, const CurveBracket& b, double z, double w) {
  switch (b.kind) {
    case CurveBracket::Kind::above:
      return 0.0;  // above the first curve: the stickup carries no load
    case CurveBracket::Kind::below:
      return tz_curve_value(a, b.upper, w);  // below curve M - 1: that curve
    case CurveBracket::Kind::between:
      break;
  }
  const LoadTransferCurves& c = a.curves;
  const double upper = c.tz_curve_depth(b.upper);
  const double t_upper = tz_curve_value(a, b.upper, w);
  if (z == upper) return t_upper;
  return linear(z, upper, t_upper, c.tz_curve_depth(b.upper + 1), tz_curve_value(a, b.upper + 1, w));
}

}  // namespace

double unit_load_transfer_at(const Analysis& a, double z, double w) {
  return load_transfer_in(a, curve_bracket(a, z), z, w);
}

void set_assumed_tip_movements(Analysis& a) {
  LoadSettlementResults& r = a.settlement;
  const LoadSettlementInput& in = a.load_settlement;
  const bool eng = english(a);
  r.tip_movement_count = static_cast<int>(std::size(kDefaultTipMovement));
  for (int i = 1; i <= r.tip_movement_count; ++i) {
    const double w = kDefaultTipMovement[i - 1];
    r.assumed_tip_movement(i) = eng ? w : w / kInchesPerMetre;
  }
  if (in.user_tip_movement_flag == 1) {
    // the user's movements as given (in | m); a count of 0 or less is none
    r.tip_movement_count = std::max(in.user_tip_movement_count, 0);
    for (int i = 1; i <= r.tip_movement_count; ++i) {
      r.assumed_tip_movement(i) = in.user_tip_movements(i);
    }
  }
  write_free_format(a.io.plot, {r.tip_movement_count});
}

void solve_load_transfer(Analysis& a) {
  LoadSettlementResults& r = a.settlement;
  const bool eng = english(a);
  const Segments g = segments(a, r.segment_count);
  const double dl = g.segment_length;
  const double perimeter_x_length = kPi * r.tz_diameter * dl;
  const double zero_friction = eng ? a.pile.zero_friction_length * 12.0 : a.pile.zero_friction_length;
  const double settled = eng ? kSettledEnglish : kSettledSi;
  r.unsettled_count = 0;

  // The place of each segment's middle among the curves and its EA, the
  // same for every tip movement.
  std::array<CurveBracket, kMaxTzCurves> bracket;
  std::array<double, kMaxTzCurves> stiffness;
  const int segment_total = std::clamp(g.count, 0, kMaxTzCurves);
  for (int s = 1; s <= segment_total; ++s) {
    bracket[static_cast<std::size_t>(s - 1)] = curve_bracket(a, g.middle_depth(s));
    stiffness[static_cast<std::size_t>(s - 1)] = axial_stiffness_at(a, g.middle_along(s));
  }

  for (int i = 1; i <= r.tip_movement_count; ++i) {
    const double w_tip = r.assumed_tip_movement(i);
    const double q_tip = tip_load_at(a, w_tip);
    r.tip_load(i) = q_tip;
    r.node_load(1) = q_tip;
    r.node_movement(1) = w_tip;
    double p_bottom = q_tip;
    double w_bottom = w_tip;
    double w = w_tip;  // estimate of the movement at the segment's middle
    double p_top = q_tip;
    double w_top = w_tip;
    bool finite = true;  // no value of this tip movement has gone infinite or NaN yet
    for (int s = 1; s <= segment_total; ++s) {
      const double s_mid = g.middle_along(s);
      const double z_mid = g.middle_depth(s);
      const CurveBracket& place = bracket[static_cast<std::size_t>(s - 1)];
      const double ea = stiffness[static_cast<std::size_t>(s - 1)];
      double dp = 0.0;
      double w_mid = w;
      for (int pass = 1;; ++pass) {
        // within the zero friction length no load is transferred
        const double t = s_mid < zero_friction ? 0.0 : load_transfer_in(a, place, z_mid, w);
        dp = perimeter_x_length * t;
        p_top = p_bottom + dp;
        // shortening of the segment under its mean load, and of its lower half
        w_top = w_bottom + dl * (p_bottom + dp / 2.0) / ea;
        w_mid = w_bottom + (dl / 4.0) * (p_bottom + (p_bottom + p_top) / 2.0) / ea;
        if (!(std::isfinite(p_top) && std::isfinite(w_top) && std::isfinite(w_mid))) {
          if (finite) note_unsettled(r, i, s, 2);
          finite = false;
          break;
        }
        if (!(std::fabs(w_mid - w) > settled)) break;
        if (pass == kMaxPasses) {
          note_unsettled(r, i, s, 1);
          break;
        }
        w = w_mid;
      }
      r.node_load(s + 1) = p_top;
      r.node_movement(s + 1) = w_top;
      // load distribution: distance from the head (ft | m), load (kips | kN)
      // and movement (in | m) at the segment's middle
      const double p_mid = p_bottom + dp / 2.0;
      write_formatted(a.io.plot, "(3X,E10.3,3X,E10.3,3X,E10.3)",
                      {eng ? s_mid / 12.0 : s_mid, eng ? p_mid / 1000.0 : p_mid, w_mid});
      p_bottom = p_top;
      w_bottom = w_top;
      w = w_top;
    }
    r.top_load(i) = p_top;
    r.top_movement(i) = w_top;
  }
}

void compute_load_settlement(Analysis& a) {
  LoadSettlementResults& r = a.settlement;
  r.segment_count = a.nodes.tz_node_count;
  set_unit_labels(a, a.options.unit_system);
  a.labels.tz_stress_label.assign(english(a) ? "PSI" : "KPA");
  build_layer_tz_curves(a);
  note_non_finite_output(a, "T-Z CURVES OF THE SOIL LAYERS");
  build_node_tz_curves(a);
  build_axial_stiffness_table(a);
  build_tip_curve(a);
  note_non_finite_output(a, "TIP LOAD-MOVEMENT CURVE");
  set_assumed_tip_movements(a);
  solve_load_transfer(a);
  note_non_finite_output(a, "LOAD DISTRIBUTION ALONG THE PILE (PLOT DATA FILE)");
  r.settlement_point_count = r.tip_movement_count;
}

}  // namespace doran
