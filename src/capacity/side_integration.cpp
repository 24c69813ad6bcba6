// Side-resistance integration shared by the API, USACE, FHWA and CPT-based
// methods.
//
// Trapezoidal integration of the node unit friction over each length
// increment; the increment is measured along the pile (DZ), the node depths
// are vertical (DZ x cos batter).
#include "capacity/side_integration.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace doran {

namespace {

// Depth tolerance of the run (1e-6 in single precision); also the margin by
// which an increment must pass its cap to be cut.
constexpr double kTolerance = kDepthTolerance;

}  // namespace

int side_node_count(const Analysis& a) {
  const double dz = a.pile.length_increment;
  if (!(dz > 0.0)) return 1;
  const double q = std::trunc(a.pile.pile_length / dz + kTolerance);
  // The run stops before more nodes than the tables hold reach a method.
  if (!(q < kMaxNodes)) return kMaxNodes;
  if (q < 0.0) return 1;
  return static_cast<int>(q) + 1;
}

double side_perimeter(const Analysis& a) {
  const double to_length = a.options.unit_system == 1 ? 12.0 : 1000.0;
  return 3.14159f * a.pile.outside_diameter / to_length;
}

void set_vertical_node_depths(Analysis& a, int n) {
  for (int j = 1; j <= n; ++j) a.nodes.node_depth(j) = (j - 1) * a.nodes.node_spacing;
}

double unit_friction_at_depth(const Analysis& a, double d) {
  return unit_friction_at_depth(a, a.work.seg_unit_friction, d);
}

double unit_friction_at_depth(const Analysis& a, const Table<Ends, kMaxSublayers>& seg_friction,
                              double d) {
  const Sublayer& seg = a.seg;
  // above the zero friction length
  if (d - a.pile.zero_friction_length <= -kTolerance) return 0.0;
  const int count = std::min(seg.n_segments, kMaxSublayers);
  if (count < 1) return 0.0;

  double top = 0.0;  // Z(k): sum of the thicknesses above sublayer k
  for (int k = 1; k <= count; ++k) {
    const double t = seg.seg_thickness(k);
    // Z(k) < d <= Z(k) + T(k), the upper sublayer on a boundary
    if (d - (top + t) <= kTolerance) {
      const Ends& f = seg_friction(k);
      if (!(t > 0.0)) return f.top;  // a sublayer without thickness
      return f.top + (f.bottom - f.top) * (d - top) / t;
    }
    top += t;
  }
  // below the deepest sublayer built
  return seg_friction(count).bottom;
}

void interpolate_node_unit_friction(Analysis& a, int n) {
  interpolate_node_unit_friction(a, n, a.work.seg_unit_friction, a.work.node_unit_friction);
}

void interpolate_node_unit_friction(Analysis& a, int n, const Table<Ends, kMaxSublayers>& seg_friction,
                                    Table<double, kMaxNodes>& node_friction) {
  // The search of unit_friction_at_depth, resumed from node to node: along
  // depths that do not decrease, the sublayer found never moves up, and the
  // sums of the thicknesses are formed in the same order.
  const Sublayer& seg = a.seg;
  const int count = std::min(seg.n_segments, kMaxSublayers);
  int k = 1;
  double top = 0.0;  // Z(k)
  double previous = -std::numeric_limits<double>::infinity();
  for (int j = 1; j <= n; ++j) {
    const double d = a.nodes.node_depth(j);
    if (d < previous || count < 1 || d - a.pile.zero_friction_length <= -kTolerance) {
      node_friction(j) = unit_friction_at_depth(a, seg_friction, d);
      if (d < previous) {
        k = 1;
        top = 0.0;
      }
      previous = std::max(previous, d);
      continue;
    }
    previous = d;
    while (k <= count && !(d - (top + seg.seg_thickness(k)) <= kTolerance)) {
      top += seg.seg_thickness(k);
      ++k;
    }
    double f;
    if (k > count) {
      f = seg_friction(count).bottom;  // below the deepest sublayer built
    } else {
      const double t = seg.seg_thickness(k);
      const Ends& e = seg_friction(k);
      f = !(t > 0.0) ? e.top : e.top + (e.bottom - e.top) * (d - top) / t;
    }
    node_friction(j) = f;
  }
}

void integrate_side_resistance(Analysis& a, int n, double perimeter, const SideIntegration& how) {
  MethodWork& w = a.work;
  const Sublayer& seg = a.seg;
  const double dz = a.pile.length_increment;
  const bool limited = how.limit != SideLimit::none;
  Table<double, kMaxNodes>& f_node = how.node_unit_friction ? *how.node_unit_friction : w.node_unit_friction;
  Table<double, kMaxNodes>& increment =
      how.increment_resistance ? *how.increment_resistance : w.node_increment_resistance;
  Table<double, kMaxNodes>& side = how.side_resistance ? *how.side_resistance : w.node_side_resistance;
  auto perimeter_at = [&](int j) { return how.increment_perimeter ? (*how.increment_perimeter)(j) : perimeter; };

  // Maximum unit friction per node from the sublayer with the node's number
  // (0 in the method's array where no limit applies).
  auto fmax_at = [&](int j) { return limited ? seg.seg_max_unit_friction(own_sublayer(seg, j)) : 0.0; };
  for (int j = 1; j <= n; ++j) {
    if (how.node_max_friction) (*how.node_max_friction)(j) = fmax_at(j);
    if (how.increment_cap) (*how.increment_cap)(j) = 0.0;
  }

  const bool tension = how.tension_factor && a.options.loading_type == 1;
  const double factor = a.options.tension_friction_factor;

  if (how.limit != SideLimit::carry_limited) {
    for (int j = 1; j <= n; ++j) {
      if (tension) f_node(j) *= factor;
      const double f = f_node(j);
      w.node_limited_unit_friction(j) = limited ? std::min(f, fmax_at(j)) : f;
    }
  }

  increment(1) = 0.0;
  side(1) = 0.0;
  w.node_side_resistance_reduced(1) = 0.0;
  double plain = 0.0;
  double reduced = 0.0;
  for (int j = 2; j <= n; ++j) {
    if (how.limit == SideLimit::carry_limited && tension) f_node(j) *= factor;
    const double p = perimeter_at(j);
    // The previous node's value is its limited one where the method carries it.
    double incr = (f_node(j - 1) + f_node(j)) * 0.5 * dz * p;
    if (limited) {
      const double cap = (fmax_at(j - 1) + fmax_at(j)) * 0.5 * dz * p;
      if (how.increment_cap) (*how.increment_cap)(j) = cap;
      if (how.limit == SideLimit::carry_limited) {
        f_node(j) = std::min(f_node(j), fmax_at(j));
      }
      if (incr - cap > kTolerance) incr = cap;
    }
    increment(j) = incr;
    plain += incr;
    reduced += incr * seg.seg_friction_factor(own_sublayer(seg, j));
    side(j) = plain;
    w.node_side_resistance_reduced(j) = reduced;
    // reduced_friction_switch 0 plain, 1 reduced, any other value leaves the slot
    if (a.options.reduced_friction_switch == 0) {
      a.results.transfer_side_resistance(j, how.transfer_slot) = plain;
    } else if (a.options.reduced_friction_switch == 1) {
      a.results.transfer_side_resistance(j, how.transfer_slot) = reduced;
    }
  }
  for (int j = 2; j <= n; ++j) side(j) = w.node_side_resistance_reduced(j);
}

}  // namespace doran
