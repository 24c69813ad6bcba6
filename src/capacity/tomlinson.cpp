// Tomlinson's adhesion factor for driven piles in cohesive soil (FHWA driven
// pile manual): f = alpha su, alpha by su and the penetration ratio D/b of the
// pile into the cohesive stratum, from the chart of one of three soil-profile
// cases: 1 sands or sandy gravels over the stiff cohesive stratum, 2 soft
// clays or silts over it, 3 a stiff cohesive stratum without overlying
// strata.
//
// Deviations of this system from the published method: the case is chosen at
// the first cohesive sublayer below a cohesionless one (case 1), or given in
// the soil data, and holds down to the next cohesionless sublayer; a cohesive
// sublayer for which no case is found (at the top of the profile, or in a
// profile of at most two sublayers) takes case 3; D is the pile's
// penetration into the soil interval (pair of soil points) holding the
// sublayer's bottom plus the thickness of the cohesive intervals completed
// above, each counted once; b is the mean diameter of a tapered pile over
// that interval; the curves for given D/b are blended linearly in D/b; silt
// counts as cohesive.
#include "capacity/tomlinson.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "capacity/chart_lookup.hpp"

namespace doran {

namespace {

// The alpha curves, digitised in ksf.
struct TomlinsonAlphaTables {
  static constexpr std::array<double, 10> strength = {0.0, 0.5, 1.0, 1.5, 2.0,
                                                      2.5, 3.0, 3.5, 4.0, 4.5};
  // case 1: D/b <= 10, 20, >= 40
  static constexpr std::array<double, 10> case1_10 = {1.0, 1.0, 1.0, 1.0, 1.0,
                                                      1.0, 1.0, 1.0, 1.0, 1.0};
  static constexpr std::array<double, 10> case1_20 = {1.0,    1.0,   1.0,   1.0,   0.95f,
                                                      0.875f, 0.75f, 0.75f, 0.75f, 0.75f};
  static constexpr std::array<double, 10> case1_40 = {1.0, 1.0,   0.9f,  0.815f, 0.68f,
                                                      0.5, 0.44f, 0.4f,  0.4f,   0.4f};
  // case 2: D/b <= 10, >= 20
  static constexpr std::array<double, 10> case2_10 = {0.7f,   0.519f, 0.398f, 0.334f, 0.298f,
                                                      0.272f, 0.246f, 0.226f, 0.206f, 0.186f};
  static constexpr std::array<double, 10> case2_20 = {0.97f,  0.84f,  0.746f, 0.694f, 0.675f,
                                                      0.656f, 0.626f, 0.599f, 0.568f, 0.54f};
  // case 3: D/b <= 10, >= 40
  static constexpr std::array<double, 10> case3_10 = {1.0,    0.984f, 0.923f, 0.829f, 0.688f,
                                                      0.443f, 0.303f, 0.245f, 0.238f, 0.238f};
  static constexpr std::array<double, 10> case3_40 = {1.0,    1.0,    1.0,    1.0,    0.9f,
                                                      0.701f, 0.502f, 0.388f, 0.315f, 0.299f};
};

// Strength in ksf, as the charts read it.
double chart_strength(const Analysis& a, double su) {
  return a.options.unit_system == 1 ? su : su / 47.88f;
}

double read_curve(const std::array<double, 10>& curve, double su_ksf) {
  return read_chart(TomlinsonAlphaTables::strength, curve, su_ksf);
}

}  // namespace

void tomlinson_alpha_case1(Analysis& a, double su, double depth_ratio) {
  using T = TomlinsonAlphaTables;
  const double s = chart_strength(a, su);
  const double first = read_curve(T::case1_10, s);
  const double second = read_curve(T::case1_20, s);
  const double third = read_curve(T::case1_40, s);
  double alpha = third;  // D/b >= 40
  if (depth_ratio < 10.0) {
    alpha = first;  // D/b < 10
  } else if (depth_ratio < 20.0) {
    alpha = first + (depth_ratio - 10.0) * (second - first) / 10.0;  // 10 <= D/b < 20
  } else if (depth_ratio < 40.0) {
    alpha = second + (depth_ratio - 20.0) * (third - second) / 20.0;  // 20 <= D/b < 40
  }
  a.work.adhesion_factor = alpha;
}

void tomlinson_alpha_case2(Analysis& a, double su, double depth_ratio) {
  using T = TomlinsonAlphaTables;
  const double s = chart_strength(a, su);
  const double first = read_curve(T::case2_10, s);
  const double second = read_curve(T::case2_20, s);
  double alpha = second;  // D/b >= 20
  if (depth_ratio < 10.0) {
    alpha = first;  // D/b < 10
  } else if (depth_ratio < 20.0) {
    alpha = first + (depth_ratio - 10.0) * (second - first) / 10.0;  // 10 <= D/b < 20
  }
  a.work.adhesion_factor = alpha;
}

void tomlinson_alpha_case3(Analysis& a, double su, double depth_ratio) {
  using T = TomlinsonAlphaTables;
  const double s = chart_strength(a, su);
  const double first = read_curve(T::case3_10, s);
  const double second = read_curve(T::case3_40, s);
  double alpha = second;  // D/b >= 40
  if (depth_ratio < 10.0) {
    alpha = first;  // D/b < 10
  } else if (depth_ratio < 40.0) {
    alpha = first + (depth_ratio - 10.0) * (second - first) / 30.0;  // 10 <= D/b < 40
  }
  a.work.adhesion_factor = alpha;
}

double TomlinsonAdhesion::penetration_ratio(const Analysis& a, int i) {
  const SoilProfile& s = a.soil;
  const PileData& p = a.pile;
  const bool english = a.options.unit_system == 1;
  const double z = a.seg.seg_bottom_depth(i);
  const double length = p.pile_length;

  // The soil interval holding the sublayer's bottom: the first pair of
  // consecutive soil points with z(k) < z <= z(k + 1).
  const int points = std::min<int>(s.soil_point_count, kMaxSoilPoints);
  int pair = 0;
  for (int k = 1; k < points; ++k) {
    if (s.soil_depth(k) < z && z <= s.soil_depth(k + 1) + kDepthTolerance) {
      pair = k;
      break;
    }
  }

  double top;
  double bottom;
  if (pair == 0) {
    // no interval holds the sublayer
    top = -0.1f;
    bottom = previous_bottom_;
  } else {
    const double z_top = s.soil_depth(pair);
    const double z_bottom = s.soil_depth(pair + 1);
    bottom = z_bottom;
    // Within 0.95 ft (0.28956 m) of its bottom the interval is penetrated
    // through: its thickness joins S, once for the interval.
    if (std::abs(z_bottom - z) < (english ? 0.95f : 0.28956f)) {
      top = z_bottom;
      if (!completed_[static_cast<std::size_t>(pair)]) {
        cohesive_thickness_ += z_bottom - z_top;
        completed_[static_cast<std::size_t>(pair)] = true;
      }
    } else {
      top = z_top;
    }
  }

  const double penetration = cohesive_thickness_ - top + std::min(length, bottom);
  // mean diameter of a pile tapered between top and bottom
  const double od = p.outside_diameter / (english ? 12.0 : 1000.0);
  const double b = od - std::tan(p.taper_angle * 0.01745f) * (top + bottom + 2.0 * p.stickup_length);
  previous_bottom_ = std::min(length, bottom);
  return penetration / b;
}

int TomlinsonAdhesion::case_in_force(const Analysis& a, int i) {
  const Sublayer& seg = a.seg;
  // The first cohesive sublayer below a cohesionless one: case 1. Every
  // cohesive sublayer leaves a case in force, so a sublayer without one has
  // a cohesionless sublayer above it, or none.
  if (case_ == 0 && seg.n_segments > 2 && i > 1) case_ = 1;
  // A case given in the soil data (its integer part) replaces it; a given
  // value whose integer part is not 1, 2 or 3 counts as not given.
  const double given = seg.seg_tomlinson_case(i);
  if (given > 1e-6f) {
    const double whole = std::trunc(given);
    if (whole >= 1.0 && whole <= 3.0) case_ = static_cast<int>(whole);
  }
  // Without any: a cohesive stratum without overlying strata.
  if (case_ == 0) case_ = 3;
  return case_;
}

TomlinsonAdhesion::Choice TomlinsonAdhesion::cohesive_sublayer(Analysis& a, int i) {
  Choice c;
  c.depth_ratio = penetration_ratio(a, i);
  c.tomlinson_case = case_in_force(a, i);
  const double su = a.seg.seg_undrained_strength(i);
  switch (c.tomlinson_case) {
    case 1: tomlinson_alpha_case1(a, su, c.depth_ratio); break;
    case 2: tomlinson_alpha_case2(a, su, c.depth_ratio); break;
    default: tomlinson_alpha_case3(a, su, c.depth_ratio); break;
  }
  const double alpha = a.work.adhesion_factor;
  const double f = alpha * su;
  a.results.fhwa_unit_friction(i) = Ends{f, f};
  const double remolded = alpha * a.seg.seg_remolded_strength(i);
  a.results.remolded_unit_friction_by_method(i, kIndexFhwa) = Ends{remolded, remolded};
  return c;
}

}  // namespace doran
