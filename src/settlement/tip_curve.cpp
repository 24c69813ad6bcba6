// Tip load-movement curve.
//
// Any method but USACE: the API RP 2A Q-z curve, Q / Qp = 0.25, 0.5, 0.75,
// 0.9 and 1.0 at w / D = 0.002, 0.013, 0.042, 0.073 and 0.1, extended below
// with 0.0625 and 0.125 at 0.0005 and 0.001 and held at Qp to 0.2 D. USACE
// (EM 1110-2-2906): in sand and silt Q = Qp (w / wc)^e with the critical tip
// movement wc (default 5% of the outside diameter) and e = 0.5 for
// phi <= 31, 0.333 up to 38, 0.25 above; in clay Q = Qp / 2 (w / 0.01 D)^0.5
// up to Qp. Deviations of this system: the sand and silt curve is not
// limited to Qp beyond wc; the exponent 0.333 stands for one third.
#include "settlement/tip_curve.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/analysis.hpp"
#include "model/integer_part.hpp"
#include "text/formatted.hpp"

namespace doran {

namespace {

constexpr int kTipPoints = 10;
constexpr double kInchesPerMetre = 39.37f;

// USACE tip movements (in).
constexpr double kUsaceTipMovement[] = {0.0, 0.0001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.2f, 0.5, 1.0, 2.0};
// API shape: w / D and Q / Qp.
constexpr double kApiTipMovementRatio[] = {0.0,    0.0005f, 0.001f, 0.002f, 0.013f,
                                           0.042f, 0.073f,  0.1f,   0.15f,  0.2f};
constexpr double kApiTipLoadRatio[] = {0.0, 0.0625, 0.125, 0.25, 0.5, 0.75, 0.9f, 1.0, 1.0, 1.0};
static_assert(std::size(kUsaceTipMovement) == kTipPoints);
static_assert(std::size(kApiTipMovementRatio) == kTipPoints);
static_assert(std::size(kApiTipLoadRatio) == kTipPoints);

// Exponent of the USACE sand and silt tip curve by phi (degrees).
double usace_tip_exponent(double phi) {
  if (phi <= 31.0) return 0.5;     // phi <= 31
  if (phi <= 38.0) return 0.333f;  // 31 < phi <= 38
  return 0.25;                     // phi > 38
}

}  // namespace

int tip_soil_type(const Analysis& a) {
  const SoilProfile& s = a.soil;
  const int n = std::clamp(s.soil_point_count, 0, kMaxSoilPoints);
  if (n < 1) return 0;
  // vertical depth of the tip below the ground surface
  const double tip = a.pile.pile_length * std::cos(a.pile.batter_angle);
  for (int i = 1; i <= n; ++i) {
    if (s.soil_depth(i) >= tip) return integer_part(s.soil_type(i));
  }
  return integer_part(s.soil_type(n));
}

void build_tip_curve(Analysis& a) {
  LoadTransferCurves& c = a.curves;
  const bool english = a.options.unit_system == 1;
  const int tip_node = std::clamp(a.nodes.penetration_point_count, 1, kMaxNodes);
  // kips to pounds
  const double qp = english ? a.tip.tip_capacity(tip_node) * 1000.0 : a.tip.tip_capacity(tip_node);
  const double d = a.pile.outside_diameter;

  c.tip_curve_point_count = kTipPoints;
  for (int j = 1; j <= kTipPoints; ++j) {
    const double w = kUsaceTipMovement[j - 1];
    c.tip_curve_movement(j) = english ? w : w / kInchesPerMetre;
  }
  if (a.options.load_transfer_method != kFlagUsace) {
    for (int j = 1; j <= kTipPoints; ++j) {
      c.tip_curve_movement(j) = kApiTipMovementRatio[j - 1] * d;
      c.tip_curve_load(j) = kApiTipLoadRatio[j - 1] * qp;
    }
  } else {
    c.tip_curve_load(1) = 0.0;
    const int type = tip_soil_type(a);
    if (type == 1 || type == 3) {
      // sand or silt
      const double wc = a.seg.seg_tip_critical_movement(own_sublayer(a.seg, tip_node));
      const double wc_eff = wc > 0.0 ? wc : 0.05f * d;
      const double phi = c.tz_friction_angle(std::max(a.settlement.segment_count - 1, 1));
      const double e = usace_tip_exponent(phi);
      for (int j = 2; j <= kTipPoints; ++j) {
        c.tip_curve_load(j) = qp * std::pow(c.tip_curve_movement(j) / wc_eff, e);
      }
    } else {
      // clay, or no soil type: half of Qp at 0.01 D, Qp from 0.04 D on
      for (int j = 2; j <= kTipPoints; ++j) {
        const double w = c.tip_curve_movement(j);
        c.tip_curve_load(j) = std::min(qp, 0.5 * qp * std::sqrt(w) / std::sqrt(2.0 * 0.005f * d));
      }
    }
  }
  const LoadSettlementInput& in = a.load_settlement;
  if (in.tip_curve_factor_flag == 1) {
    for (int j = 1; j <= kTipPoints; ++j) {
      c.tip_curve_load(j) *= in.tip_curve_load_factor;
      c.tip_curve_movement(j) *= in.tip_curve_movement_factor;
    }
  }

  const UnitLabels& l = a.labels;
  write_formatted(a.io.report, "(/,/,/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)",
                  {l.force_label, english ? l.diameter_label : l.length_label});
  for (int j = 1; j <= kTipPoints; ++j) {
    // pounds to kips
    const double load = english ? c.tip_curve_load(j) / 1000.0 : c.tip_curve_load(j);
    const OutputItem row[] = {load, c.tip_curve_movement(j)};
    write_formatted(a.io.report, "(E18.4,E19.4)", row);
    write_formatted(a.io.plot, "(E18.4,E19.4)", row);
  }
}

}  // namespace doran
