// Tip capacity versus penetration for every design method. The plugged tip
// is the tip force profile (unit end bearing x toe area) averaged over a
// window from 1.5 pile diameters above to 1.5 below the tip, limited by the
// same average of the maximum unit bearing; an open pipe takes the smaller
// of the plugged tip and the coring tip (annulus bearing plus the inside
// friction of the soil plug). In tension the tip column carries the buoyant
// self weight of the pile.
// Deviations: the divisor of the window average stays 3 diameters where the
// window reaches above the ground surface; below the deepest sublayer the
// tip force and the limit continue at that sublayer's bottom values; the
// inside friction mobilised in the soil plug is kept at zero or above.
#include "capacity/tip.hpp"

#include "capacity/sublayer_locator.hpp"

#include <algorithm>
#include <cmath>

namespace doran {
namespace {

double pile_diameter(const Analysis& a) {
  return a.options.unit_system == 1 ? a.pile.outside_diameter / 12.0
                                    : a.pile.outside_diameter / 1000.0;
}

bool closed_path(const Analysis& a) {
  return a.pile.inside_diameter < 1e-10f || a.options.pile_end_closed == 1;
}

struct WindowIntegral {
  double force = 0.0;  // integral of the tip force
  double limit = 0.0;  // integral of the limiting force
};

// Integrals of the tip force (trapezoid inside each sublayer, exact for the
// linear profile) and of the limiting force from the ground surface down to
// each sublayer bottom, summed from the surface.
struct SurfaceIntegrals {
  Table<double, kMaxSublayers> force;
  Table<double, kMaxSublayers> limit;
};

// The same integrals from the ground surface to depth z.
WindowIntegral integrate_from_surface(const Analysis& a, const SublayerLocator& locator,
                                      const SurfaceIntegrals& sums, double z, int& hint) {
  const TipWork& w = a.tip_work;
  const int n = locator.count();
  const int s = locator.find(z, hint);
  WindowIntegral sum;
  if (s >= 1) {
    const double t = locator.thickness(s);
    const double dz = z - locator.bottom(s) + t;
    const Ends f = w.tip_force(s);
    const double f_at_z = f.top + (f.bottom - f.top) * dz / t;
    if (s >= 2) sum = {sums.force(s - 1), sums.limit(s - 1)};
    sum.force += dz * 0.5 * (f.top + f_at_z);
    sum.limit += dz * w.segment_qmax_force(s);
    return sum;
  }
  if (n >= 1) {
    // below the deepest sublayer: its bottom force and its limit go on
    const double depth = locator.bottom(n);
    sum = {sums.force(n), sums.limit(n)};
    sum.force += (z - depth) * w.tip_force(n).bottom;
    sum.limit += (z - depth) * w.segment_qmax_force(n);
  }
  return sum;
}

}  // namespace

int tip_node_count(const Analysis& a) {
  const double ratio = a.pile.pile_length / a.pile.length_increment + 1e-6f;
  if (!(ratio > -1.0)) return 0;
  if (ratio >= kMaxNodes) return kMaxNodes;
  return static_cast<int>(ratio) + 1;
}

double pile_self_weight(const Analysis& a, int j) {
  const bool english = a.options.unit_system == 1;
  const PileData& p = a.pile;
  // unit weights of the pile material and of water, kcf | kN/m3
  double gamma_p = english ? 0.49f : 76.97263f;  // steel
  if (p.pile_type == 2) gamma_p = english ? 0.05f : 7.8543506f;    // timber
  if (p.pile_type == 3) gamma_p = english ? 0.15f : 23.563051f;    // precast concrete
  const double gamma_w = english ? 0.0624f : 9.8f;

  const double to_area = english ? 144.0 : 1e6;
  const double stiffness_area = english ? p.axial_stiffness_area / 144.0 : p.axial_stiffness_area;
  const double od = p.outside_diameter;
  const double id = p.inside_diameter;
  const double material_area =
      stiffness_area > 1e-6f ? stiffness_area : 0.7853975f * (od * od - id * id) / to_area;
  const double full_area = 0.7853975f * (od * od) / to_area;
  const bool closed_section =
      closed_path(a) && p.axial_stiffness_area > 1e-5f &&
      (p.pile_type == 4 || p.pile_type == 5 || p.pile_type == 7 ||
       (p.pile_type == 1 && a.options.pile_end_closed == 1));

  const double z = (j - 1) * a.nodes.node_spacing;
  const double wt = a.soil.water_table_depth;
  double embedded = 0.0;
  if (z <= wt) {
    embedded = gamma_p * material_area * z;
  } else if (closed_section) {
    // the whole section displaces water below the water table
    embedded = gamma_p * material_area * z - gamma_w * full_area * (z - wt);
  } else {
    embedded = gamma_p * material_area * wt + (gamma_p - gamma_w) * material_area * (z - wt);
  }
  return embedded + gamma_p * material_area * p.stickup_length;
}

void end_bearing_vs_penetration(Analysis& a) {
  const bool english = a.options.unit_system == 1;
  const int n = a.seg.n_segments;
  const int nodes = tip_node_count(a);
  const int method = a.work.method_index;
  TipWork& w = a.tip_work;
  TipResults& r = a.tip;

  for (int i = 1; i <= n; ++i) a.seg.seg_thickness(i) = a.seg.seg_bottom_depth(i) - a.seg.seg_top_depth(i);

  // Toe area, reduced by the taper down to the tip.
  double toe_diameter = english ? a.pile.outside_diameter / 12.0 : a.pile.outside_diameter / 1000.0;
  if (a.pile.taper_angle > 0.0) {
    toe_diameter -= 2.0 * (a.pile.stickup_length + a.pile.pile_length) *
                    std::tan(0.01745f * a.pile.taper_angle);
  }
  const double area =
      a.pile.tip_area_input > 1e-4f ? a.pile.tip_area_input : 0.7853975f * (toe_diameter * toe_diameter);

  for (int i = 1; i <= n; ++i) {
    Ends f{w.unit_end_bearing(i).top * area, w.unit_end_bearing(i).bottom * area};
    if (method == kIndexIcp) {
      // ICP/MTD: at least the annulus bearing
      f.top = std::max(f.top, w.annulus_bearing_force(i).top);
      f.bottom = std::max(f.bottom, w.annulus_bearing_force(i).bottom);
    }
    const double t = a.seg.seg_thickness(i);
    w.tip_force(i) = f;
    w.seg_mean_tip_force_x_thickness(i) = 0.5 * (f.top + f.bottom) * t;
    w.segment_qmax_force(i) = a.seg.seg_max_unit_bearing(i) * area;
    w.segment_qmax_force_x_thickness(i) = w.segment_qmax_force(i) * t;
  }

  // Plugged tip: window average over 3 D, limited by the average limit.
  const SublayerLocator locator(a.seg);
  SurfaceIntegrals sums;
  for (int i = 1; i <= locator.count(); ++i) {
    sums.force(i) = (i >= 2 ? sums.force(i - 1) : 0.0) + w.seg_mean_tip_force_x_thickness(i);
    sums.limit(i) = (i >= 2 ? sums.limit(i - 1) : 0.0) + w.segment_qmax_force_x_thickness(i);
  }
  const double d = pile_diameter(a);
  // the window's top and bottom each move down one node at a time
  int upper_hint = 1;
  int lower_hint = 1;
  for (int j = 1; j <= nodes; ++j) {
    const double z = (j - 1) * a.nodes.node_spacing;
    const double upper = z - 1.5 * d;
    const WindowIntegral above =
        upper < 1e-4f ? WindowIntegral{} : integrate_from_surface(a, locator, sums, upper, upper_hint);
    const WindowIntegral below = integrate_from_surface(a, locator, sums, z + 1.5 * d, lower_hint);
    w.tip_avg_work_a(j) = above.force;
    w.tip_avg_work_b(j) = below.force;
    const double average = (below.force - above.force) / (3.0 * d);
    const double limit = (below.limit - above.limit) / (3.0 * d);
    w.tip_average_work(j) = average;
    w.tip_capacity_avg(j) = average - limit > 1e-6f ? limit : average;
  }

  // A water table shallower than 1 ft | 1 m is taken at 0.1.
  if (a.soil.water_table_depth < 1.0) a.soil.water_table_depth = 0.1f;

  const bool closed = closed_path(a);
  const bool tension = a.options.loading_type == 1;
  const int plug = a.options.plug_option;
  const double di = a.pile.enhanced_end_inside_diameter;
  const double lee = a.pile.enhanced_end_length;
  for (int j = 1; j <= nodes; ++j) {
    const double plugged = w.tip_capacity_avg(j);
    double tip = plugged;
    int state = 1;
    if (!closed) {
      const double annulus = w.node_annulus_force(j);
      const double increment = w.plug_friction_increment(j);
      const double mobilised_above = j > 1 ? w.plug_friction_mobilised(j - 1) : 0.0;
      // The friction mobilised in the plug is never below zero: weaker soil
      // entering the enhanced end length from below gives a negative
      // increment, which after a plugged stretch (where the plug mobilised
      // less than the friction over the end length) would pull the sum
      // below zero. A sum that is not finite stays as it is.
      const double sum = mobilised_above + increment;
      const double mobilised = std::isfinite(sum) && sum < 0.0 ? 0.0 : sum;
      const double coring = mobilised + annulus;
      if (coring - plugged <= 1e-6f || plug == 2) {
        // coring: the whole inside friction increment is mobilised
        tip = coring;
        if (j >= 2) {
          w.plug_friction_mobilised(j) = mobilised;
          r.plug_length(j) = r.plug_length(j - 1) + a.nodes.node_spacing;
        }
        state = di < 1e-4f && lee > 1e-4f ? 1 : 2;
        if (plug == 1) {
          tip = plugged;
          state = 1;
        } else if (plug == 2) {
          state = 2;
        }
      } else {
        // plugging: the plug mobilises only what the plugged tip needs
        // beyond the annulus bearing
        tip = plugged;
        state = 1;
        if (j >= 2) {
          const double needed = plugged - mobilised_above - annulus;
          if (needed > 1e-6f) {
            w.plug_friction_mobilised(j) = mobilised_above + needed;
            r.plug_length(j) = r.plug_length(j - 1) + a.nodes.node_spacing * needed / increment;
          } else {
            w.plug_friction_mobilised(j) = mobilised_above;
            r.plug_length(j) = r.plug_length(j - 1);
          }
        }
      }
    }
    if (tension) tip = pile_self_weight(a, j);

    r.tip_capacity(j) = tip;
    if (method == kIndexFhwa) r.fhwa_tip_capacity(j) = tip;
    if (method == kIndexUsace) r.usace_tip_capacity(j) = tip;
    if (method == kIndexUser) a.tables.current_tip_resistance(j) = tip;
    r.plug_state(j, method) = state;
    if (!closed && j >= 2) {
      if (method == kIndexFhwa) r.fhwa_plug_length(j) = r.plug_length(j);
      if (method == kIndexUsace) r.usace_plug_length(j) = r.plug_length(j);
    }
  }
}

}  // namespace doran
