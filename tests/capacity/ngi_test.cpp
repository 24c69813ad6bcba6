#include "capacity/ngi.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

// Ten sublayers of 1 m | 1 ft under a pile 10 long; sublayer 6 (top at 5,
// so z / L = 0.5) carries the stresses and the cone resistance of a case.
std::unique_ptr<Analysis> ngi_profile(int units, double qc, double top, double bottom) {
  auto a = side_profile(units, 10, 1.0, 0.0, 10.0);
  a->seg.seg_qc(6) = qc;
  a->seg.seg_vertical_stress(6) = Ends{top, bottom};
  return a;
}

TEST(NgiSand, UnitFrictionByRelativeDensityAndPileFactors) {
  struct Case {
    const char* what;
    int units;
    double qc, top, bottom;
    int closed, loading, pile_type;
    double di;
    double f_top, f_bottom;
  };
  // SI sigma'v 100 kPa: q1 = 22 sqrt(100 x 100) = 2200 kPa, F_sig 1; qc
  // 2200 e^1.5 gives Dr 0.6: f = 100 x 2.1 x 0.5^1.7 x 0.5 x F_tip F_load
  // F_mat (python on the rule, single-precision constants)
  const double qc = 2200.0 * std::exp(1.5);
  const Case cases[] = {
      {"open steel, compression", 2, qc, 100.0, 100.0, 0, 0, 1, 500.0, 42.01280, 42.01280},
      {"open steel, tension: F_load 1", 2, qc, 100.0, 100.0, 0, 1, 1, 500.0, 32.31754, 32.31754},
      {"no inside diameter: closed, F_tip 1.6", 2, qc, 100.0, 100.0, 0, 0, 1, 0.0, 67.22048, 67.22048},
      {"closed-ended pipe with its ID: closed", 2, qc, 100.0, 100.0, 1, 0, 1, 500.0, 67.22048, 67.22048},
      {"timber: F_mat 1.2", 2, qc, 100.0, 100.0, 0, 0, 2, 500.0, 50.41536, 50.41536},
      {"precast concrete: F_mat 1.2", 2, qc, 100.0, 100.0, 0, 0, 3, 500.0, 50.41536, 50.41536},
      {"H-pile: F_mat 1.0", 2, qc, 100.0, 100.0, 0, 0, 6, 500.0, 42.01280, 42.01280},
      // qc 1000 below q1: SI raises it to 1.01 q1 at the bottom (2222 kPa,
      // Dr at its floor 0.20001: 2.1 x 0.10001^1.7 x 100 x 0.5 x 1.3) and the
      // top end keeps the raised value: q1 = 1100, Dr = 0.4 ln(2222 / 1100)
      {"SI qc raised, kept for the top", 2, 1000.0, 25.0, 100.0, 0, 0, 1, 500.0, 5.29231, 2.72400},
      // English qc 10 ksf at 2 ksf: Dr negative, held at 0.200001 (no raise)
      {"English qc below q1: floor", 1, 10000.0, 2.0, 2.0, 0, 0, 1, 20.0, 0.0562706, 0.0562706},
      // no cone resistance at all: Dr at its floor, no log of 0
      {"English without qc", 1, 0.0, 2.0, 2.0, 0, 0, 1, 20.0, 0.0562706, 0.0562706},
      // an end without effective stress has no friction
      {"zero stress at the top", 2, qc, 0.0, 100.0, 0, 0, 1, 500.0, 0.0, 42.01280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = ngi_profile(c.units, c.qc, c.top, c.bottom);
    a->options.pile_end_closed = c.closed;
    a->options.loading_type = c.loading;
    a->pile.pile_type = c.pile_type;
    a->pile.enhanced_end_inside_diameter = c.di;
    compute_ngi_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(6);
    EXPECT_NEAR(f.top, c.f_top, 5e-6 * std::max(1.0, c.f_top));
    EXPECT_NEAR(f.bottom, c.f_bottom, 5e-6 * std::max(1.0, c.f_bottom));
    EXPECT_TRUE(std::isfinite(f.top) && std::isfinite(f.bottom));
    // sand: the remolded slot holds the same values
    const Ends r = a->results.remolded_unit_friction_by_method(6, kIndexNgi);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(NgiSand, FirstSublayerHasNoFrictionAndNoStressIsStoredBack) {
  // Depth factor 0 at the ground surface; the zero top stress stays 0 in
  // English and SI (the methods after NGI read the stresses unchanged).
  for (int units : {1, 2}) {
    SCOPED_TRACE(units);
    auto a = side_profile(units, 10, 1.0, units == 1 ? 0.12 : 18.0, 10.0);
    for (int k = 1; k <= 10; ++k) a->seg.seg_qc(k) = units == 1 ? 300000.0 : 15000.0;
    compute_ngi_side_resistance(*a);
    EXPECT_EQ(a->work.seg_unit_friction(1).top, 0.0);
    EXPECT_EQ(a->work.seg_unit_friction(1).bottom, 0.0);
    EXPECT_GT(a->work.seg_unit_friction(2).top, 0.0);
    EXPECT_EQ(a->seg.seg_vertical_stress(1).top, 0.0);
  }
  // A pile without embedded length: no depth factor to divide by, no friction.
  auto b = side_profile(2, 3, 1.0, 18.0, 0.0);
  b->seg.seg_qc(1) = 15000.0;
  compute_ngi_side_resistance(*b);
  EXPECT_EQ(b->work.node_unit_friction(1), 0.0);
  EXPECT_EQ(b->work.seg_unit_friction(1).bottom, 0.0);
}

TEST(NgiClay, AdhesionByStrengthRatioAndPlasticIndex) {
  struct Case {
    const char* what;
    double su, su_r, bottom, pi, di, type;
    double f, remolded;
  };
  // SI, sigma'v 100 kPa at the sublayer bottom (python on the rule)
  const Case cases[] = {
      // psi 0.5, open: F_tip = 0.8 + 0.2 sqrt 0.5 = 0.94142, alpha between
      // alpha_nc = 0.32 x 20^0.3 and 0.5 x 0.5^-0.3; f_min = 0.06 x 100 x 18^0.33
      {"psi 0.5, open", 50.0, 25.0, 100.0, 30.0, 500.0, 2.0, 34.32586, 17.16293},
      {"psi 0.5, closed", 50.0, 25.0, 100.0, 30.0, 0.0, 2.0, 36.46174, 18.23087},
      // psi 0.25: alpha = alpha_nc, F_tip 0.9 open
      {"psi 0.25, open", 25.0, 12.5, 100.0, 30.0, 500.0, 2.0, 17.68648, 15.57368},
      // psi 1: alpha = 0.5, F_tip 1.0 open as well as closed
      {"psi 1, open", 100.0, 50.0, 100.0, 30.0, 500.0, 2.0, 50.0, 25.0},
      // psi 2, closed: alpha = 0.5 x 2^-0.3, no lower bound
      {"psi 2, closed", 200.0, 100.0, 100.0, 30.0, 0.0, 2.0, 81.22524, 40.61262},
      // psi 2, open: F_tip = 0.8 + 0.2 sqrt 2
      {"psi 2, open", 200.0, 100.0, 100.0, 30.0, 500.0, 2.0, 87.95416, 43.97708},
      // psi 0.1: 0.08 x 100 x 20^0.3, su only through psi; remolded x su,r / su
      {"psi 0.1", 10.0, 10.0, 100.0, 30.0, 500.0, 2.0, 19.65165, 19.65165},
      {"psi 0.1, remolded half", 10.0, 5.0, 100.0, 30.0, 500.0, 2.0, 19.65165, 9.825824},
      // PI 10 or less: 10.000001, 8 x (9.54e-7)^0.3 = 0.125 kPa
      {"psi 0.1, PI 8", 10.0, 5.0, 100.0, 8.0, 500.0, 2.0, 0.125, 0.0625},
      // no strength: psi 1e-10 < 0.25, the normally consolidated value; no remolded friction
      {"su 0", 0.0, 0.0, 100.0, 30.0, 500.0, 2.0, 19.65165, 0.0},
      // remolded below f_min: f_min = 0.06 x 100 x 68^0.33 holds it
      {"f_min under the remolded", 50.0, 2.0, 100.0, 80.0, 500.0, 2.0, 45.57903, 24.14789},
      // PI 12 or less in the middle range: 12.000001, f_min near zero
      {"psi 0.5, PI 12", 50.0, 25.0, 100.0, 12.0, 0.0, 2.0, 23.39175, 11.69587},
      // silt takes the clay rule
      {"silt", 50.0, 25.0, 100.0, 30.0, 500.0, 3.0, 34.32586, 17.16293},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = side_profile(2, 2, 1.0, 0.0, 2.0);
    make_clay(*a, 1, c.su, c.su_r, c.type);
    a->seg.seg_plastic_index(1) = c.pi;
    a->seg.seg_vertical_stress(1) = Ends{30.0, c.bottom};  // the top stress does not enter
    a->pile.enhanced_end_inside_diameter = c.di;
    compute_ngi_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(1);
    EXPECT_NEAR(f.top, c.f, 5e-6 * std::max(1.0, c.f));
    EXPECT_EQ(f.bottom, f.top);
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexNgi);
    EXPECT_NEAR(r.top, c.remolded, 5e-6 * std::max(1.0, c.remolded));
    EXPECT_EQ(r.bottom, r.top);
  }
}

TEST(NgiClay, ZeroBottomStressIsRaisedAndStoredBackInBothUnitSystems) {
  for (int units : {1, 2}) {
    SCOPED_TRACE(units);
    auto a = side_profile(units, 2, 1.0, 0.0, 2.0);
    make_clay(*a, 1, 1.0, 0.5);
    a->seg.seg_plastic_index(1) = 30.0;
    compute_ngi_side_resistance(*a);
    EXPECT_EQ(a->seg.seg_vertical_stress(1).bottom, static_cast<double>(1e-10f));
    EXPECT_EQ(a->seg.seg_vertical_stress(1).top, 0.0);
    // psi = 1 / 1e-10 > 1: f = F_tip su 0.5 psi^-0.3 with F_tip 1 (closed)
    const double expected = 0.5 * std::pow(1.0 / static_cast<double>(1e-10f), -0.3f);
    EXPECT_NEAR(a->work.seg_unit_friction(1).top, expected, 1e-12);
    EXPECT_TRUE(std::isfinite(a->work.node_unit_friction(1)));
  }
}

}  // namespace
}  // namespace doran
