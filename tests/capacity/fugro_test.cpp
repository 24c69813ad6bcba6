#include "capacity/fugro.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

TEST(FugroSand, CompressionAndTensionRulesByHeightAboveTheTip) {
  struct Case {
    const char* what;
    double length;  // m: h of node 1 is 1000 x length mm
    double di;
    int closed, loading;
    double top, bottom;
    double f_top, f_bottom;
  };
  // SI, OD 610 (R* 305 closed), qc 10000 kPa, sigma'v 100 kPa at an end
  // (python on the rule with single-precision constants)
  const Case cases[] = {
      // r = 20: 0.08 qc r^-0.9
      {"r 20", 6.1, 0.0, 0, 0, 100.0, 100.0, 53.97132, 53.97132},
      // r = 4: both compression rules meet
      {"r 4", 1.22, 0.0, 0, 0, 100.0, 100.0, 229.73967, 229.73967},
      // r = 2: 0.02 qc r^0.1
      {"r 2", 0.61, 0.0, 0, 0, 100.0, 100.0, 214.35469, 214.35469},
      // tension: 0.045 qc max(4, r)^-0.85
      {"tension r 20", 6.1, 0.0, 0, 1, 100.0, 100.0, 35.26444, 35.26444},
      {"tension r 4", 1.22, 0.0, 0, 1, 100.0, 100.0, 138.50375, 138.50375},
      {"tension r 2", 0.61, 0.0, 0, 1, 100.0, 100.0, 138.50375, 138.50375},
      // open Di 580: R* = 305 sqrt(1 - (580/610)^2) = 94.472, r = 64.57
      {"open Di 580", 6.1, 580.0, 0, 0, 100.0, 100.0, 18.79606, 18.79606},
      // a closed-ended pipe with its ID keeps R* = 305
      {"closed-ended with ID", 6.1, 580.0, 1, 0, 100.0, 100.0, 53.97132, 53.97132},
      // no friction at an end without stress, in compression and tension
      {"zero top, compression", 6.1, 0.0, 0, 0, 0.0, 100.0, 0.0, 53.97132},
      {"zero top, tension", 6.1, 0.0, 0, 1, 0.0, 100.0, 0.0, 35.26444},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = side_profile(2, 10, 1.0, 0.0, c.length);
    a->pile.enhanced_end_inside_diameter = c.di;
    a->options.pile_end_closed = c.closed;
    a->options.loading_type = c.loading;
    a->seg.seg_qc(1) = 10000.0;
    a->seg.seg_vertical_stress(1) = Ends{c.top, c.bottom};
    compute_fugro_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(1);
    EXPECT_NEAR(f.top, c.f_top, 5e-5);
    EXPECT_NEAR(f.bottom, c.f_bottom, 5e-5);
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexFugro);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(FugroSand, BelowTheTipTheHeightStaysAtItsFloor) {
  // Sublayer 8 starts 0.9 m below the tip of a 6.1 m pile: h = 1e-5 mm,
  // r = 3.3e-8, f = 0.02 qc r^0.1 stays finite: 35.69438 kPa.
  auto a = side_profile(2, 10, 1.0, 0.0, 6.1);
  a->seg.seg_qc(8) = 10000.0;
  a->seg.seg_vertical_stress(8) = Ends{100.0, 100.0};
  compute_fugro_side_resistance(*a);
  EXPECT_NEAR(a->work.seg_unit_friction(8).bottom, 35.69438, 5e-5);
}

TEST(FugroClay, MtdRuleInItsOwnSlot) {
  // As the shared rule's hand calculation: 38.28284 and 42.11113 kPa.
  auto a = side_profile(2, 20, 1.0, 0.0, 20.0);
  make_clay(*a, 1, 40.0, 20.0);
  a->seg.seg_ysr_or_blows(1) = 2.0;
  a->seg.seg_plastic_index(1) = 20.0;
  a->seg.seg_vertical_stress(1) = Ends{100.0, 110.0};
  a->options.loading_type = 1;
  compute_fugro_side_resistance(*a);
  EXPECT_EQ(a->work.method_index, kIndexFugro);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 38.28284, 1e-4);
  EXPECT_NEAR(a->results.remolded_unit_friction_by_method(1, kIndexFugro).bottom, 42.11113, 1e-4);
}

}  // namespace
}  // namespace doran
