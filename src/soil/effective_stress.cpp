// Effective vertical stress and critical depth.
//
// sigma'v grows with the effective unit weight of each sublayer (pcf x ft /
// 1000 = ksf in English, kN/m3 x m = kPa in SI); the water table does not
// enter. Where a sublayer has no friction angle, phi is estimated from the
// SPT blow count at the sublayer's bottom stress; where it has no undrained
// strength, su = qc / 15.
//
// Critical depth h of sand: option 0 by density, 10 OD for phi < 33, 15 OD
// for 33 <= phi < 36, 20 OD for phi >= 36 (a clay sublayer keeps the h of
// the sand or silt above it); option 1 the bottom of the first sublayer
// whose bottom stress exceeds 3.5 ksf or 167.58 kPa; option 2 the user's
// depth. Below h the capped stress is held at the stress at h, reached with
// the unit weight of the sublayer above the one that holds h.
#include "soil/effective_stress.hpp"

#include "model/analysis.hpp"
#include "soil/spt_friction_angle.hpp"

namespace doran {
namespace {

constexpr double kMissing = 1e-10f;           // a phi or su below this is missing
constexpr double kNotFound = 1e-5f;           // no critical depth found yet
constexpr double kKpaPerPsi = 6.8948f;
constexpr double kCriticalStressKsf = 3.5;
constexpr double kCriticalStressKpa = 167.58f;  // 3.5 ksf x 47.88
constexpr double kQcToSu = 15.0;

bool is_clay(double type) { return type >= 1.5 && type <= 2.5; }

// Stress increment over `thickness` with unit weight `gamma`.
double stress_increment(double thickness, double gamma, bool english) {
  return english ? thickness * gamma / 1000.0 : thickness * gamma;
}

void apply_fallbacks(Sublayer& seg, int i, bool english) {
  if (seg.seg_friction_angle(i) < kMissing) {
    const double blows = seg.seg_ysr_or_blows(i);
    if (blows > 0.0) {
      const double s_bot = seg.seg_vertical_stress(i).bottom;
      const double s_psi = english ? 1000.0 * s_bot / 144.0 : s_bot / kKpaPerPsi;
      seg.seg_friction_angle(i) = estimate_friction_angle_from_spt(blows, s_psi);
    } else {
      // no angle and no blow count: nothing to estimate from
      seg.seg_friction_angle(i) = 0.0;
    }
  }
  if (seg.seg_undrained_strength(i) < kMissing) {
    // qc in psf (English) or kPa (SI)
    const double qc = english ? seg.seg_qc(i) / 1000.0 : seg.seg_qc(i);
    seg.seg_undrained_strength(i) = qc / kQcToSu;
  }
}

// Critical depth of sublayer i by the density of sand or silt.
double density_critical_depth(double phi, double od_length) {
  if (phi < 33.0) return 10.0 * od_length;  // phi < 33
  if (phi < 36.0) return 15.0 * od_length;  // 33 <= phi < 36
  return 20.0 * od_length;                  // phi >= 36
}

}  // namespace

void compute_effective_stress_and_critical_depth(Analysis& a) {
  Sublayer& seg = a.seg;
  AnalysisOptions& opt = a.options;
  const bool english = opt.unit_system == 1;
  const int n = seg.n_segments;

  if (opt.critical_depth_option == 1) opt.critical_depth = 0.0;
  if (n < 1) return;

  auto thickness = [&](int i) { return seg.seg_bottom_depth(i) - seg.seg_top_depth(i); };

  // Sublayer 1: never capped, never tested for the critical depth.
  seg.seg_vertical_stress(1).top = 0.0;
  seg.seg_vertical_stress(1).bottom =
      stress_increment(thickness(1), seg.seg_unit_weight(1), english);
  apply_fallbacks(seg, 1, english);
  if (n >= 2) seg.seg_vertical_stress(2).top = seg.seg_vertical_stress(1).bottom;
  seg.seg_vertical_stress_capped(1).top = 0.0;
  seg.seg_vertical_stress_capped(1).bottom = seg.seg_vertical_stress(1).bottom;

  const double threshold = english ? kCriticalStressKsf : kCriticalStressKpa;
  for (int i = 2; i <= n; ++i) {
    Ends& s = seg.seg_vertical_stress(i);
    s.bottom = s.top + stress_increment(thickness(i), seg.seg_unit_weight(i), english);
    apply_fallbacks(seg, i, english);
    if (opt.critical_depth_option == 1 && s.bottom > threshold &&
        opt.critical_depth < kNotFound) {
      opt.critical_depth = seg.seg_bottom_depth(i);
    }
    if (i < n) seg.seg_vertical_stress(i + 1).top = s.bottom;
  }
  // No bottom stress passed the threshold: no critical depth within the
  // profile, so it lies at the bottom of the deepest sublayer and nothing
  // is held.
  const bool nothing_held = opt.critical_depth_option == 1 && opt.critical_depth < kNotFound;
  if (nothing_held) opt.critical_depth = seg.seg_bottom_depth(n);

  // Critical depth of every sublayer 2..n.
  Table<double, kMaxSublayers> h;
  if (opt.critical_depth_option > 0) {
    for (int i = 2; i <= n; ++i) h(i) = opt.critical_depth;
  } else {
    const double od_length =
        english ? a.pile.outside_diameter / 12.0 : a.pile.outside_diameter / 1000.0;
    // clay above the first sand or silt takes the h of the deepest one
    double carried = 0.0;
    for (int i = 2; i <= n; ++i) {
      if (!is_clay(seg.seg_soil_type(i))) {
        carried = density_critical_depth(seg.seg_friction_angle(i), od_length);
      }
    }
    for (int i = 2; i <= n; ++i) {
      if (!is_clay(seg.seg_soil_type(i))) {
        carried = density_critical_depth(seg.seg_friction_angle(i), od_length);
      }
      h(i) = carried;
    }
  }

  for (int i = 2; i <= n; ++i) {
    Ends& c = seg.seg_vertical_stress_capped(i);
    if (nothing_held || seg.seg_bottom_depth(i) < h(i)) {
      c.bottom = seg.seg_vertical_stress(i).bottom;
    } else {
      // j: the first sublayer of 2..n whose bottom reaches h (j <= i)
      int j = 2;
      while (seg.seg_bottom_depth(j) < h(i)) ++j;
      const int v = j - 1;
      const double s_top_v = v == 1 ? 0.0 : seg.seg_vertical_stress(v).top;
      c.bottom = s_top_v +
                 stress_increment(h(i) - seg.seg_top_depth(v), seg.seg_unit_weight(v), english);
    }
    c.top = seg.seg_vertical_stress_capped(i - 1).bottom;
  }
}

}  // namespace doran
