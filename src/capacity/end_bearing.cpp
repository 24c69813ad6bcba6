// Unit end bearing of the driven-pile design methods:
//   FHWA      Nordlund toe, q = alpha_t N'q p0 with p0 <= 150 kPa, limited by q_L;
//   USACE     q = Nq sigma'v with sigma'v held below the critical depth of the
//             density class (10, 15, 20 diameters + 1 ft | 1 m);
//   Lambda,
//   API RP 2A q = Nq sigma'v limited by the API table on Nq;
//   NGI       Clausen et al., from qc and relative density;
//   ICP/MTD   Jardine et al., from qc and diameter;
//   FUGRO     Kolk et al. (2005), from qc and area ratio;
//   UWA       Lehane et al. (2005), from qc and effective area ratio;
//   clay      9 su in every method; for ICP, FUGRO and UWA a multiple of qc
//             by pile end, plug option and drainage.
// Deviations: silt is treated as cohesionless; the cone resistance of a
// sublayer without soil-table qc and without CPT profile is taken as
// 2.8 pa N; a clay sublayer without a cone resistance keeps 9 su in the CPT
// clay rule; a zero qc gives zero NGI bearing also where sigma'v is 0; a
// closed-ended pipe counts as closed in the CPT rules whatever the inside
// diameter of its section; the resistance factor on unit bearing is not
// applied here.
#include "capacity/end_bearing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "capacity/api.hpp"
#include "capacity/cpt_shared.hpp"
#include "capacity/fhwa_toe_charts.hpp"
#include "capacity/usace.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

constexpr double kNoLimit = 9999999.0;

// Cap on p0 of the FHWA toe: 150 kPa, or 150 / 47.88 ksf with 47.88 held in
// single precision.
constexpr double kFhwaP0CapKsf = 3.1328320103127485;
constexpr double kFhwaP0CapKpa = 150.0;

bool english(const Analysis& a) { return a.options.unit_system == 1; }

double atmospheric_pressure(const Analysis& a) { return english(a) ? 2.1168f : 100.0; }

bool is_clay(double soil_type) { return soil_type > 1.0 + 1e-6f && soil_type <= 2.5; }

struct ConeResistance {
  double qc = 0.0;
  bool measured = false;  // from the soil table or the CPT profile
};

ConeResistance cone_resistance(const Analysis& a, int j, double cpt_depth) {
  // English qc in psf, divided by 1000 (psf to ksf)
  auto to_stress = [&](double qc) { return english(a) ? qc / 1000.0 : qc; };
  const double table_qc = a.seg.seg_qc(j);
  if (table_qc >= 1e-5f) return {to_stress(table_qc), true};
  if (a.cpt.n_cpt > 0) return {to_stress(cpt_qc_at_depth(a, cpt_depth)), true};
  if (a.cpt.n_cpt == 0) {
    // 2.8 pa per blow: 280 kPa or 5.927 ksf
    return {2.8f * atmospheric_pressure(a) * a.seg.seg_ysr_or_blows(j), false};
  }
  // a negative point count: the soil-table value as it stands
  return {to_stress(table_qc), false};
}

// CPT clay rule of ICP/MTD, FUGRO and UWA; returns false where the rule keeps
// 9 su.
bool cpt_clay_bearing(const Analysis& a, double qc, double& q) {
  const double di = cpt_end_inside_diameter(a);
  const int plug = a.options.plug_option;
  const int drained = a.options.clay_drained_switch;
  if (drained != 0 && drained != 1) return false;
  if (plug == 1) {
    // plugged, closed or open
    q = (drained == 1 ? 0.65f : 0.4f) * qc;
  } else if (di < 1e-6f) {
    // closed end
    q = (drained == 1 ? 1.3f : 0.8f) * qc;
  } else if (plug == 2) {
    // open, unplugged
    q = (drained == 1 ? 1.6f : 1.0) * qc;
  } else {
    return false;
  }
  return true;
}

// Limit of the CPT-based rules: a maximum unit bearing of 0.001 or less is
// ignored.
void cpt_limit(double qmax, Ends& q) {
  if (qmax != kNoLimit && qmax > 0.001f) {
    q.top = std::min(q.top, qmax);
    q.bottom = std::min(q.bottom, qmax);
  }
}

// USACE critical depths and the stresses held below them (loose, medium,
// dense). The loose one is also the hold in force.
struct UsaceHold {
  double z_loose = 0.0;
  double z_medium = 0.0;
  double z_dense = 0.0;
  double loose = 0.0;
  double medium = 0.0;
  double dense = 0.0;
};

Ends usace_bearing(Analysis& a, int i, UsaceHold& usace_held_stress) {
  UsaceHold& h = usace_held_stress;
  const double phi = a.seg.seg_friction_angle(i);
  const double z = a.seg.seg_top_depth(i);
  const double capped = a.seg.seg_vertical_stress_capped(i).bottom;
  const Ends sv = a.seg.seg_vertical_stress(i);
  const double nq = usace_nq_from_phi(phi);
  // phi <= 33: loose
  if (phi <= 33.0 && z > h.z_loose && h.loose < 1e-5f) h.loose = capped;
  // phi > 33: medium, also taken by dense sand above its own critical depth
  if (phi > 33.0 && z > h.z_medium) {
    if (phi <= 36.0 && h.medium < 1e-5f) h.medium = capped;
    h.loose = h.medium;
  }
  // phi > 36: dense
  if (phi > 36.0 && z > h.z_dense) {
    if (h.dense < 1e-5f) h.dense = capped;
    h.loose = h.dense;
  }
  Ends q{nq * sv.top, nq * sv.bottom};
  if (sv.bottom > h.loose && h.loose > 1e-5f) q.top = q.bottom = nq * h.loose;
  cpt_limit(a.seg.seg_max_unit_bearing(i), q);
  return q;
}

Ends fhwa_bearing(const Analysis& a, int i) {
  const double phi = a.seg.seg_friction_angle(i);
  const double d = english(a) ? a.pile.outside_diameter / 12.0 : a.pile.outside_diameter / 1000.0;
  const double alpha_t = nordlund_alpha_t(phi, a.pile.pile_length / d);
  const double nq_prime = fhwa_nq_prime(phi);
  const double limit_tsf = fhwa_limit_toe_resistance(phi);
  const double q_limit = english(a) ? 2.0 * limit_tsf : 2.0 * 47.88f * limit_tsf;
  const double cap = english(a) ? kFhwaP0CapKsf : kFhwaP0CapKpa;
  const double qmax = a.seg.seg_max_unit_bearing(i);
  const Ends sv = a.seg.seg_vertical_stress(i);
  auto at_end = [&](double stress) {
    const double p0 = std::min(stress, cap);
    return std::min({alpha_t * nq_prime * p0, qmax, q_limit});
  };
  return {at_end(sv.top), at_end(sv.bottom)};
}

Ends api_bearing(const Analysis& a, int i) {
  const double nq = a.seg.seg_nq(i);
  const double qmax = a.seg.seg_max_unit_bearing(i);
  const double limit = qmax != kNoLimit ? qmax : api_unit_bearing_limit(nq, a.options.unit_system);
  const Ends sv = a.seg.seg_vertical_stress(i);
  return {std::min(nq * sv.top, limit), std::min(nq * sv.bottom, limit)};
}

Ends ngi_bearing(Analysis& a, int i) {
  const double qc = end_bearing_cone_resistance(a, i);
  a.work.current_qc = qc;
  const double pa = atmospheric_pressure(a);
  const bool closed = cpt_end_inside_diameter(a) <= 1e-4f;
  auto at_end = [&](double stress) {
    // no cone resistance, no bearing (also where sigma'v is 0 at the surface)
    if (qc == 0.0) return 0.0;
    const double dr = 0.4f * std::log(qc / (22.0 * std::sqrt(pa * stress)));
    return closed ? 0.8f * qc / (1.0 + dr * dr) : 0.7f * qc / (1.0 + 3.0 * (dr * dr));
  };
  const Ends sv = a.seg.seg_vertical_stress(i);
  Ends q{at_end(sv.top), at_end(sv.bottom)};
  cpt_limit(a.seg.seg_max_unit_bearing(i), q);
  return q;
}

double diameter_mm(const Analysis& a) {
  return english(a) ? 25.4f * a.pile.outside_diameter : a.pile.outside_diameter;
}

Ends icp_bearing(Analysis& a, int i) {
  const double qc = end_bearing_cone_resistance(a, i);
  a.work.current_qc = qc;
  const double dmm = diameter_mm(a);
  double q = 0.0;
  if (cpt_end_inside_diameter(a) < 1e-4f) {
    // closed end
    q = qc * (1.0 - 0.5 * std::log10(dmm / 36.0));
    if (dmm > 900.0) q = std::max(q, 0.3f * qc);
  } else {
    // open end
    q = qc * (0.5 - 0.25 * std::log10(dmm / 36.0));
    if (dmm > 900.0) q = std::max(q, 0.15f * qc);
    if (a.options.plug_option == 2) q = qc;
  }
  Ends e{q, q};
  cpt_limit(a.seg.seg_max_unit_bearing(i), e);
  return e;
}

Ends fugro_bearing(Analysis& a, int i) {
  const double qc = end_bearing_cone_resistance(a, i);
  a.work.current_qc = qc;
  const double pa = atmospheric_pressure(a);
  const double ratio = cpt_end_inside_diameter(a) / a.pile.outside_diameter;
  const double q = 8.5 * pa * std::sqrt(qc / pa) * std::pow(1.0 - ratio * ratio, 0.25);
  Ends e{q, q};
  cpt_limit(a.seg.seg_max_unit_bearing(i), e);
  return e;
}

Ends uwa_bearing(Analysis& a, int i) {
  const double qc = end_bearing_cone_resistance(a, i);
  a.work.current_qc = qc;
  const double di = cpt_end_inside_diameter(a);
  const double di_m = english(a) ? 0.0254f * di : di / 1000.0;
  const double ifr = std::pow(di_m / 1.5, 0.2f);
  const double ratio = di / a.pile.outside_diameter;
  const double are = 1.0 - std::min(1.0, ifr) * (ratio * ratio);
  double q = qc * (0.15f + 0.45f * are);
  if (di < 1e-4f || a.options.plug_option == 1) {
    q = std::max(q, 0.3f * qc);
  } else {
    q = std::max(q, 0.15f * qc);
  }
  Ends e{q, q};
  cpt_limit(a.seg.seg_max_unit_bearing(i), e);
  return e;
}

Ends clay_bearing(Analysis& a, int i) {
  const double su = a.seg.seg_undrained_strength(i);
  Ends q{9.0 * su, 9.0 * su};
  const int method = a.work.method_index;
  if (method == kIndexIcp || method == kIndexFugro || method == kIndexUwa) {
    const ConeResistance cone = cone_resistance(a, i, a.seg.seg_top_depth(i));
    a.work.current_qc = cone.qc;
    double cpt_q = 0.0;
    if (cone.measured && cpt_clay_bearing(a, cone.qc, cpt_q)) q.top = q.bottom = cpt_q;
  }
  const double qmax = a.seg.seg_max_unit_bearing(i);
  if (qmax != kNoLimit) {
    q.top = std::min(q.top, qmax);
    q.bottom = std::min(q.bottom, qmax);
  }
  return q;
}

}  // namespace

double end_bearing_cone_resistance(const Analysis& a, int j, double cpt_depth) {
  return cone_resistance(a, j, cpt_depth).qc;
}

double end_bearing_cone_resistance(const Analysis& a, int j) {
  return cone_resistance(a, j, a.seg.seg_top_depth(j)).qc;
}

double api_unit_bearing_limit(double nq, std::int32_t unit_system) {
  constexpr double nq_axis[] = {8.0, 12.0, 20.0, 40.0, 50.0};
  constexpr double limit_ksf[] = {40.0, 60.0, 100.0, 200.0, 250.0};
  constexpr double limit_kpa[] = {1900.0, 2900.0, 4800.0, 9600.0, 12000.0};
  static_assert(std::size(nq_axis) == std::size(limit_ksf));
  static_assert(std::size(nq_axis) == std::size(limit_kpa));
  const double* limit = unit_system == 1 ? limit_ksf : limit_kpa;
  constexpr int n = static_cast<int>(std::size(nq_axis));
  if (nq <= nq_axis[0]) return limit[0];
  for (int i = 1; i < n; ++i) {
    if (nq <= nq_axis[i]) {
      return limit[i] - (nq_axis[i] - nq) * (limit[i] - limit[i - 1]) / (nq_axis[i] - nq_axis[i - 1]);
    }
  }
  return limit[n - 1];
}

void compute_unit_end_bearing(Analysis& a) {
  const int method = a.work.method_index;
  UsaceHold hold;
  const double d = english(a) ? a.pile.outside_diameter / 12.0 : a.pile.outside_diameter / 1000.0;
  if (a.options.critical_depth_option >= 1) {
    hold.z_loose = hold.z_medium = hold.z_dense = a.options.critical_depth;
  } else {
    // 10, 15 and 20 diameters plus 1 ft | 1 m
    hold.z_loose = 10.0 * d + 1.0;
    hold.z_medium = 15.0 * d + 1.0;
    hold.z_dense = 20.0 * d + 1.0;
  }

  for (int i = 1; i <= a.seg.n_segments; ++i) {
    Ends& q = a.tip_work.unit_end_bearing(i);
    if (is_clay(a.seg.seg_soil_type(i))) {
      q = clay_bearing(a, i);
      continue;
    }
    // cohesionless: sand and silt
    if (a.seg.seg_nq(i) == 0.0) a.seg.seg_nq(i) = api_nq_from_delta(a.seg.seg_friction_angle(i) - 5.0);
    switch (method) {
      case kIndexFhwa: q = fhwa_bearing(a, i); break;
      case kIndexUsace: q = usace_bearing(a, i, hold); break;
      case kIndexLambda:
      case kIndexApi: q = api_bearing(a, i); break;
      case kIndexNgi: q = ngi_bearing(a, i); break;
      case kIndexIcp: q = icp_bearing(a, i); break;
      case kIndexFugro: q = fugro_bearing(a, i); break;
      case kIndexUwa: q = uwa_bearing(a, i); break;
      default: break;  // user-specified units: the values stay as they are
    }
  }
}

}  // namespace doran
