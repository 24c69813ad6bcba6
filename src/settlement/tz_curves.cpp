// t-z curves of the pile shaft.
//
// Any method but USACE: the API RP 2A clay t-z shape, t / tmax = 0.30, 0.50,
// 0.75, 0.90 and 1.0 at z / D = 0.0016, 0.0031, 0.0057, 0.008 and 0.01, then
// the residual ratio, with 0.01 D replaced by the soil table's movement at
// peak friction zp (default 0.01 D) and the residual ratio r taken from the
// soil table (default 0.9). USACE (EM 1110-2-2906): the Coyle-Reese clay curve
// on fixed movements, peak at 0.08 in, residual 0.93 f; sand as a hyperbola
// t = z / (z / tmax + 1 / K) in psf and inches, the initial stiffness K rising
// with phi from 6000 to 18000 psf/in. Deviations of this system: sand, silt
// and a pair of points of different soils take the rising branch of the clay
// shape without softening, not the published sand curve linear to tmax at
// 0.1 in (kept as tz_curve_sand_old); the three stiffness ramps of the USACE
// sand curve all rise at 1333.3 psf/in per degree, so K jumps to 14000 just
// above 34 degrees.
#include "settlement/tz_curves.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "capacity/sublayer_locator.hpp"
#include "model/analysis.hpp"
#include "model/integer_part.hpp"

namespace doran {

namespace {

constexpr int kTzPoints = 10;
constexpr double kInchesPerMetre = 39.37f;
constexpr double kPsfPerKpa = 20.89f;
constexpr double kPsfPerPsi = 144.0;
constexpr double kMissingAngle = 1e-10f;     // a friction angle below this is not given
constexpr double kLayerPairMinimum = 0.11f;  // thinner pairs give no friction angle

// USACE movements (in), clay and sand.
constexpr double kUsaceMovement[] = {0.0, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5, 10.0};
// USACE clay, t / f.
constexpr double kUsaceClayRatio[] = {0.0, 0.18f, 0.38f, 0.79f, 0.97f, 1.0, 0.97f, 0.93f, 0.93f, 0.93f};
// API shapes: z / zp, and t / f up to the peak (points 1 to 6).
constexpr double kApiMovementRatio[] = {0.0, 0.16f, 0.31f, 0.57f, 0.8f, 1.0, 2.0, 3.0, 5.0, 20.0};
constexpr double kApiRisingRatio[] = {0.0, 0.30f, 0.50, 0.75, 0.90f, 1.0};
constexpr int kApiPeakPoint = 6;
static_assert(std::size(kUsaceMovement) == kTzPoints);
static_assert(std::size(kUsaceClayRatio) == kTzPoints);
static_assert(std::size(kApiMovementRatio) == kTzPoints);

// Sand on fixed movements (in) and t / f: proportional up to 0.1 in.
constexpr double kFixedSandMovement[] = {0.0, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.09f, 0.1f, 0.5, 2.0};
constexpr double kFixedSandRatio[] = {0.0, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0, 1.0, 1.0};
static_assert(std::size(kFixedSandMovement) == std::size(kFixedSandRatio));
// Clay with zp = 0.01 D and r = 0.9: z / D and t / f.
constexpr double kDiameterClayMovement[] = {0.0,   0.0016f, 0.0031f, 0.0057f, 0.008f,
                                            0.01f, 0.02f,   0.03f,   0.05f,   0.2f};
constexpr double kDiameterClayRatio[] = {0.0, 0.30f, 0.50, 0.75, 0.90f, 1.0, 0.9f, 0.9f, 0.9f, 0.9f};
static_assert(std::size(kDiameterClayMovement) == std::size(kDiameterClayRatio));

bool english(const Analysis& a) { return a.options.unit_system == 1; }
bool usace(const Analysis& a) { return a.options.load_transfer_method == kFlagUsace; }

// The depth in the unit of the tables: feet in English, metres in SI.
double table_depth(const Analysis& a, double depth) { return english(a) ? depth / 12.0 : depth; }

int soil_points(const Analysis& a) { return std::clamp(a.soil.soil_point_count, 0, kMaxSoilPoints); }

// Clamped linear lookup along the nodes at the vertical depth x (ft | m).
// Node depths are penetrations along the pile; their vertical depths are
// compared with x.
template <class Value>
double node_profile_at(const Analysis& a, double x, Value value) {
  const int n = std::clamp(a.nodes.penetration_point_count, 0, kMaxNodes);
  if (n < 1) return 0.0;
  const double c = std::cos(a.pile.batter_angle);
  auto d = [&](int i) { return a.nodes.node_depth(i) * c; };
  // x at or above the first node
  if (x <= d(1)) return value(1);
  // x at or below the last node
  if (x >= d(n)) return value(n);
  // the first node from node 2 on that is not above x (the depths grow)
  int lo = 2;
  int hi = n;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (d(mid) >= x) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  const int i = lo;
  if (x == d(i)) return value(i);
  // d(i-1) < x < d(i)
  return value(i - 1) + (x - d(i - 1)) * (value(i) - value(i - 1)) / (d(i) - d(i - 1));
}

// A soil column within the layer that holds x (ft | m): points 2i - 1 and
// 2i are the top and bottom of layer i.
double layer_value_at(const Analysis& a, const Table<double, kMaxSoilPoints>& column, double x) {
  const SoilProfile& s = a.soil;
  const int n = soil_points(a);
  if (n < 1) return 0.0;
  // at or above the ground surface
  if (x <= 0.0) return column(1);
  // at or below the deepest point
  if (x >= s.soil_depth(n)) return column(n);
  for (int i = 1; i <= n / 2; ++i) {
    const int top = 2 * i - 1;
    const int bottom = 2 * i;
    if (x == s.soil_depth(top)) return column(top);
    // above the bottom of layer i (also in a gap above its top)
    if (s.soil_depth(bottom) > x) {
      return column(top) + (column(bottom) - column(top)) * (x - s.soil_depth(top)) /
                               (s.soil_depth(bottom) - s.soil_depth(top));
    }
  }
  return 0.0;
}

double default_peak_movement(const Analysis& a, double zp) {
  return zp > 0.0 ? zp : 0.01f * a.pile.outside_diameter;
}

// API shape on z / zp with the ratios t / f beyond the peak given.
void api_shape(Analysis& a, int k, double zp, double beyond_peak) {
  LoadTransferCurves& c = a.curves;
  const double f = c.tz_unit_friction(k);
  for (int j = 1; j <= kTzPoints; ++j) {
    const double ratio = j <= kApiPeakPoint ? kApiRisingRatio[j - 1] : beyond_peak;
    c.tz_movement(j, k) = kApiMovementRatio[j - 1] * zp;
    c.tz_load_transfer(j, k) = ratio * f;
  }
}

// A curve on tabulated movements (in, metres in SI) and ratios t / f.
void tabulated_shape(Analysis& a, int k, const double* movement, const double* ratio) {
  LoadTransferCurves& c = a.curves;
  const double f = c.tz_unit_friction(k);
  for (int j = 1; j <= kTzPoints; ++j) {
    const double z = movement[j - 1];
    c.tz_movement(j, k) = english(a) ? z : z / kInchesPerMetre;
    c.tz_load_transfer(j, k) = ratio[j - 1] * f;
  }
}

// Initial stiffness (psf per inch) of the USACE sand curve.
double usace_sand_stiffness(double phi) {
  if (phi <= 28.0) return 6000.0;                           // phi <= 28
  if (phi <= 31.0) return 6000.0 + 1333.3f * (phi - 28.0);   // 28 < phi <= 31
  if (phi <= 32.0) return 10000.0;                          // 31 < phi <= 32
  if (phi <= 34.0) return 10000.0 + 1333.3f * (phi - 32.0);  // 32 < phi <= 34
  if (phi <= 35.0) return 14000.0;                          // 34 < phi <= 35
  if (phi <= 38.0) return 14000.0 + 1333.3f * (phi - 35.0);  // 35 < phi <= 38
  return 18000.0;                                           // phi > 38
}

}  // namespace

double unit_side_friction_at_depth(const Analysis& a, double depth) {
  const double f = node_profile_at(a, table_depth(a, depth),
                                   [&](int i) { return a.work.node_limited_unit_friction(i); });
  // ksf to psi
  return english(a) ? f * 1000.0 / 144.0 : f;
}

double interpolate_node_array(const Analysis& a, double depth) {
  return node_profile_at(a, table_depth(a, depth),
                         [&](int i) { return a.results.method_unit_friction(i, kFlagApi); });
}

double tz_peak_movement_at_depth(const Analysis& a, double depth) {
  return layer_value_at(a, a.soil.soil_tz_peak_movement, table_depth(a, depth));
}

double tz_residual_ratio_at_depth(const Analysis& a, double depth) {
  return layer_value_at(a, a.soil.soil_tz_residual_ratio, table_depth(a, depth));
}

int soil_type_at_depth(const Analysis& a, double depth) {
  const SoilProfile& s = a.soil;
  const int n = soil_points(a);
  if (n < 1) return 0;
  const double x = table_depth(a, depth);
  if (x <= 0.0) return integer_part(s.soil_type(1));
  if (x >= s.soil_depth(n)) return integer_part(s.soil_type(n));
  for (int i = 1; i <= n / 2; ++i) {
    // the first layer reaching down to x; a boundary belongs to the upper one
    if (s.soil_depth(2 * i) >= x) return integer_part(s.soil_type(2 * i));
  }
  return 0;
}

namespace {

// The friction angle that the sublayer holding x (ft | m) received, as given
// or estimated from its blow count; the deepest sublayer below the last one.
double sublayer_friction_angle(const Analysis& a, const SublayerLocator& locator, double x) {
  if (locator.count() < 1) return 0.0;
  const int held = locator.find(x);
  return a.seg.seg_friction_angle(held > 0 ? held : locator.count());
}

}  // namespace

bool soil_pair_angle_from_blow_count(const Analysis& a, int c) {
  return a.soil.soil_friction_angle(c) < kMissingAngle && a.soil.soil_friction_angle(c + 1) < kMissingAngle;
}

double soil_pair_friction_angle(const Analysis& a, const SublayerLocator& locator, int c, double x) {
  if (soil_pair_angle_from_blow_count(a, c)) return sublayer_friction_angle(a, locator, x);
  const SoilProfile& s = a.soil;
  const double upper = s.soil_friction_angle(c);
  const double lower = s.soil_friction_angle(c + 1);
  return upper + (lower - upper) * (x - s.soil_depth(c)) / (s.soil_depth(c + 1) - s.soil_depth(c));
}

double tz_friction_angle_at_depth(const Analysis& a, double depth) {
  return tz_friction_angle_at_depth(a, SublayerLocator(a.seg), depth);
}

double tz_friction_angle_at_depth(const Analysis& a, const SublayerLocator& locator, double depth) {
  const SoilProfile& s = a.soil;
  const int n = soil_points(a);
  if (n < 1) return 0.0;
  const double x = table_depth(a, depth);
  for (int c = 1; c < n; ++c) {
    if (s.soil_depth(c + 1) - s.soil_depth(c) >= kLayerPairMinimum && s.soil_depth(c + 1) >= x) {
      return soil_pair_friction_angle(a, locator, c, x);
    }
  }
  // Below the last pair of points 0.11 apart: the angle of the deepest point,
  // or the sublayer's estimate where that point leaves it to the blow count.
  if (s.soil_friction_angle(n) < kMissingAngle) return sublayer_friction_angle(a, locator, x);
  return s.soil_friction_angle(n);
}

void build_clay_tz_curve(Analysis& a, int k, double zp, double r) {
  if (usace(a)) {
    tabulated_shape(a, k, kUsaceMovement, kUsaceClayRatio);
    return;
  }
  api_shape(a, k, default_peak_movement(a, zp), r > 0.0 ? r : 0.9f);
}

void build_sand_tz_curve(Analysis& a, int k, double zp) {
  if (!usace(a)) {
    api_shape(a, k, default_peak_movement(a, zp), 1.0);
    return;
  }
  // Hyperbola in psf and inches.
  LoadTransferCurves& c = a.curves;
  const bool eng = english(a);
  const double psf_per_unit = eng ? kPsfPerPsi : kPsfPerKpa;
  const double tmax = c.tz_unit_friction(k) * psf_per_unit;
  const double stiffness = usace_sand_stiffness(c.tz_friction_angle(k));
  c.tz_movement(1, k) = 0.0;
  c.tz_load_transfer(1, k) = 0.0;
  for (int j = 2; j <= kTzPoints; ++j) {
    const double z = kUsaceMovement[j - 1];
    c.tz_movement(j, k) = z;
    c.tz_load_transfer(j, k) = tmax > 1e-9f ? z / (z / tmax + 1.0 / stiffness) / psf_per_unit : 0.0;
  }
  if (!eng) {
    for (int j = 1; j <= kTzPoints; ++j) c.tz_movement(j, k) /= kInchesPerMetre;
  }
}

TzModificationFactors interpolate_profile_pair(const Analysis& a, double depth) {
  const LoadSettlementInput& m = a.load_settlement;
  const int n = std::min(m.tz_modification_count, kMaxTzModificationRows);
  TzModificationFactors factors;
  // no rows: no modification
  if (n < 1) return factors;
  const double x = table_depth(a, depth);
  auto row = [&](int i) {
    factors.load = m.tz_modification_load_factor(i);
    factors.movement = m.tz_modification_movement_factor(i);
    return factors;
  };
  // at or above the first row, at or below the last
  if (x <= m.tz_modification_depth(1)) return row(1);
  if (x >= m.tz_modification_depth(n)) return row(n);
  for (int i = 2; i <= n; ++i) {
    if (x == m.tz_modification_depth(i)) return row(i);
    // depth(i-1) < x < depth(i): both factors with the same weight
    if (x < m.tz_modification_depth(i)) {
      const double w = (x - m.tz_modification_depth(i - 1)) /
                       (m.tz_modification_depth(i) - m.tz_modification_depth(i - 1));
      const double l0 = m.tz_modification_load_factor(i - 1);
      const double m0 = m.tz_modification_movement_factor(i - 1);
      factors.load = l0 + w * (m.tz_modification_load_factor(i) - l0);
      factors.movement = m0 + w * (m.tz_modification_movement_factor(i) - m0);
      return factors;
    }
  }
  return row(n);
}

void apply_tz_modification_factors(Analysis& a, int k, double depth) {
  if (a.load_settlement.tz_modification_flag != 1) return;
  const TzModificationFactors factors = interpolate_profile_pair(a, depth);
  LoadTransferCurves& c = a.curves;
  for (int j = 1; j <= kTzPoints; ++j) {
    c.tz_movement(j, k) *= factors.movement;
    c.tz_load_transfer(j, k) *= factors.load;
  }
}

void build_tz_curve_at_depth(Analysis& a, int k, double depth) {
  LoadTransferCurves& c = a.curves;
  c.tz_curve_index(k) = k;
  c.tz_point_count(k) = kTzPoints;
  const double zp = tz_peak_movement_at_depth(a, depth);
  const double r = tz_residual_ratio_at_depth(a, depth);
  if (c.tz_soil_kind(k) == 2) {
    build_clay_tz_curve(a, k, zp, r);
  } else {
    build_sand_tz_curve(a, k, zp);
  }
  apply_tz_modification_factors(a, k, depth);
}

void tz_curve_sand_old(Analysis& a, int k) {
  if (usace(a)) {
    build_sand_tz_curve(a, k, 0.0);
    return;
  }
  tabulated_shape(a, k, kFixedSandMovement, kFixedSandRatio);
}

void tz_curve_clay_old(Analysis& a, int k) {
  if (usace(a)) {
    build_clay_tz_curve(a, k, 0.0, 0.0);
    return;
  }
  LoadTransferCurves& c = a.curves;
  const double d = a.pile.outside_diameter;
  const double f = c.tz_unit_friction(k);
  for (int j = 1; j <= kTzPoints; ++j) {
    c.tz_movement(j, k) = kDiameterClayMovement[j - 1] * d;
    c.tz_load_transfer(j, k) = kDiameterClayRatio[j - 1] * f;
  }
}

double unit_friction_from_load_curve(const Analysis& a, double& depth) {
  const int n = std::clamp(a.nodes.penetration_point_count, 0, kMaxNodes);
  if (n < 2) return 0.0;
  const double x = table_depth(a, depth);
  const double c = std::cos(a.pile.batter_angle);
  const Table<double, kMaxNodes>& p = a.nodes.node_depth;  // along the pile
  const Table<double, kMaxNodes>& s = a.work.node_side_resistance;
  int i = 2;
  while (i <= n && !(p(i) * c > x)) ++i;
  if (i > n) {
    // below the deepest node: that node's depth
    i = n;
    if (x > p(n) * c) depth = english(a) ? p(n) * c * 12.0 : p(n) * c;
  }
  // the slope per length along the pile
  const double dz = p(i) - p(i - 1);
  if (!(dz >= 1e-6f)) return 0.0;
  double slope;
  if (i == n) {
    slope = (s(i) - s(i - 1)) / dz;
  } else if (s(i - 1) > 1e-5f) {
    slope = (s(i + 1) - s(i - 1)) / (2.0 * dz);
  } else {
    slope = (s(i + 1) - s(i)) / dz;
  }
  const double od = a.pile.outside_diameter;
  // kips per foot to psi, or kN per metre to kPa
  return english(a) ? slope * 1000.0 / (12.0 * 3.1416f * od) : slope / (3.1416f * od);
}

}  // namespace doran
