#include "capacity/uwa.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

TEST(UwaSand, RadialStressByAreaRatioAndDilation) {
  struct Case {
    const char* what;
    double od, di;
    int closed;
    double h_over_d;  // of node 1, fixes the embedded length
    double qc, top, bottom, phi;
    int loading;
    double f_top, f_bottom;
  };
  // SI sand, sublayer 1 (python on the rule with single-precision constants)
  const Case cases[] = {
      // OD 610 closed (Ar,eff 1): qc 15000, sigma'v 150, phi 33, h/D 10
      {"610 closed", 610.0, 0.0, 0, 10.0, 15000.0, 150.0, 150.0, 33.0, 0, 80.91964, 80.91964},
      {"610 closed, tension: x 0.75", 610.0, 0.0, 0, 10.0, 15000.0, 150.0, 150.0, 33.0, 1, 60.68973, 60.68973},
      // OD 1000 closed: sigma'rc 94.9, qc1N 100, G 58502, delta sigma'rd 4.7
      {"1000 closed", 1000.0, 0.0, 0, 10.0, 10000.0, 100.0, 100.0, 35.0, 0, 57.47433, 57.47433},
      // Di 950: IFR (0.95 / 1.5)^0.2 = 0.913, Ar,eff 0.17629
      {"1000 open", 1000.0, 950.0, 0, 10.0, 10000.0, 100.0, 100.0, 35.0, 0, 35.24300, 35.24300},
      {"1000 open, tension", 1000.0, 950.0, 0, 10.0, 10000.0, 100.0, 100.0, 35.0, 1, 26.43225, 26.43225},
      // a closed-ended pipe with its ID has Ar,eff 1
      {"closed-ended with ID", 1000.0, 950.0, 1, 10.0, 10000.0, 100.0, 100.0, 35.0, 0, 57.47433, 57.47433},
      // Di 1.8 m: IFR held at 1, Ar,eff = 1 - 0.9^2
      {"Di above 1.5 m", 2000.0, 1800.0, 0, 10.0, 10000.0, 100.0, 100.0, 35.0, 0, 34.63129, 34.63129},
      // near the tip h/D 1 is raised to 2
      {"h/D 1", 1000.0, 0.0, 0, 1.0, 10000.0, 100.0, 100.0, 35.0, 0, 125.17653, 125.17653},
      {"h/D 2", 1000.0, 0.0, 0, 2.0, 10000.0, 100.0, 100.0, 35.0, 0, 125.17653, 125.17653},
      // no stress at the top: sigma'v / pa held at 1e-7 in qc1N, finite
      {"zero top stress", 1000.0, 0.0, 0, 10.0, 10000.0, 0.0, 100.0, 35.0, 0, 54.77864, 57.47433},
      // no cone resistance: no dilation term (not 0 x infinity)
      {"qc 0", 1000.0, 0.0, 0, 10.0, 0.0, 0.0, 100.0, 35.0, 0, 0.0, 0.0},
      // phi 0: delta held at 0, no negative friction
      {"phi 0", 1000.0, 0.0, 0, 10.0, 10000.0, 100.0, 100.0, 0.0, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = side_profile(2, 10, 1.0, 0.0, c.h_over_d * c.od / 1000.0);
    a->pile.outside_diameter = c.od;
    a->pile.enhanced_end_inside_diameter = c.di;
    a->options.pile_end_closed = c.closed;
    a->options.loading_type = c.loading;
    a->seg.seg_qc(1) = c.qc;
    a->seg.seg_friction_angle(1) = c.phi;
    a->seg.seg_vertical_stress(1) = Ends{c.top, c.bottom};
    compute_uwa_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(1);
    EXPECT_NEAR(f.top, c.f_top, 5e-5);
    EXPECT_NEAR(f.bottom, c.f_bottom, 5e-5);
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexUwa);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(UwaSand, EnglishUnitsGiveTheSiFrictionConverted) {
  // The 610 mm closed pile above in English (4 dr 0.0031496 in against
  // 0.08 mm, pa 2.0885546 ksf against 100 kPa): 80.91964 kPa / 47.88.
  auto a = side_profile(1, 10, 1.0, 0.0, 10.0 * 610.0 / 1000.0 / 0.3048);
  a->pile.outside_diameter = 610.0 / 25.4;
  a->seg.seg_qc(1) = 15000.0 / 47.88 * 1000.0;
  a->seg.seg_friction_angle(1) = 33.0;
  a->seg.seg_vertical_stress(1) = Ends{150.0 / 47.88, 150.0 / 47.88};
  compute_uwa_side_resistance(*a);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top * 47.88, 80.91964, 2e-3);
}

TEST(UwaClay, MtdRuleInItsOwnSlot) {
  // As the shared rule's hand calculation: 38.28284 and 42.11113 kPa.
  auto a = side_profile(2, 20, 1.0, 0.0, 20.0);
  make_clay(*a, 1, 40.0, 20.0);
  a->seg.seg_ysr_or_blows(1) = 2.0;
  a->seg.seg_plastic_index(1) = 20.0;
  a->seg.seg_vertical_stress(1) = Ends{100.0, 110.0};
  a->options.loading_type = 1;
  compute_uwa_side_resistance(*a);
  EXPECT_EQ(a->work.method_index, kIndexUwa);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 38.28284, 1e-4);
  EXPECT_NEAR(a->results.remolded_unit_friction_by_method(1, kIndexUwa).bottom, 42.11113, 1e-4);
}

}  // namespace
}  // namespace doran
