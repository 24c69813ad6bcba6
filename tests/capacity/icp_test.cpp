#include "capacity/icp.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

struct SandCase {
  const char* what;
  double od, di;
  int closed;
  double h_over_r_star;  // of node 1, fixes the embedded length
  double qc, top, bottom, phi;
  int loading;
  double f_top, f_bottom;
};

// SI sand, sublayer 1 of ten 1 m sublayers, under a pile whose length to the
// tip from the ground surface is h / R* equivalent radii.
TEST(IcpSand, StationaryRadialStressAndDilation) {
  // python on the rule with single-precision constants
  const SandCase cases[] = {
      // OD 610 closed (R* 305): qc 15000, sigma'v 150, phi 33: eta 122.47,
      // G = 96679 kPa, delta sigma'rd = 2 G 0.02 / 305 = 12.68 kPa
      {"610 closed, compression", 610.0, 0.0, 0, 20.0, 15000.0, 150.0, 150.0, 33.0, 0, 84.84395, 84.84395},
      {"610 closed, tension", 610.0, 0.0, 0, 20.0, 15000.0, 150.0, 150.0, 33.0, 1, 69.22349, 69.22349},
      // OD 1000: sigma'rc 92.9, G 75109, delta sigma'rd 6.0 kPa, phi 35
      {"1000 closed, compression", 1000.0, 0.0, 0, 20.0, 10000.0, 100.0, 100.0, 35.0, 0, 57.10382, 57.10382},
      {"1000 closed, tension", 1000.0, 0.0, 0, 20.0, 10000.0, 100.0, 100.0, 35.0, 1, 46.37688, 46.37688},
      // open Di 950: the same at h / R* 20 in compression, x 0.9 in tension
      {"1000 open, compression", 1000.0, 950.0, 0, 20.0, 10000.0, 100.0, 100.0, 35.0, 0, 57.10382, 57.10382},
      {"1000 open, tension", 1000.0, 950.0, 0, 20.0, 10000.0, 100.0, 100.0, 35.0, 1, 41.73919, 41.73919},
      // a closed-ended pipe with its ID: R* is R and no 0.9 in tension
      {"closed-ended with ID, tension", 1000.0, 950.0, 1, 20.0, 10000.0, 100.0, 100.0, 35.0, 1, 46.37688,
       46.37688},
      // near the tip h / R* 2 is raised to 8
      {"h/R* 2", 610.0, 0.0, 0, 2.0, 15000.0, 150.0, 150.0, 33.0, 0, 117.37372, 117.37372},
      {"h/R* 8", 610.0, 0.0, 0, 8.0, 15000.0, 150.0, 150.0, 33.0, 0, 117.37372, 117.37372},
      // no stress at the top: only the dilation term, eta from the bottom
      {"zero top stress", 610.0, 0.0, 0, 20.0, 15000.0, 0.0, 150.0, 33.0, 0, 6.74163, 84.84395},
      // phi 0 and 3: delta held at 0, no negative friction
      {"phi 0", 610.0, 0.0, 0, 20.0, 15000.0, 150.0, 150.0, 0.0, 0, 0.0, 0.0},
      {"phi 3", 610.0, 0.0, 0, 20.0, 15000.0, 150.0, 150.0, 3.0, 0, 0.0, 0.0},
      // qc 25 MPa at 5 kPa: eta 1118 lies beyond the vertex (513.98) of the
      // denominator, which is held at 0.341538 there: G = 73198 kPa (the
      // parabola itself would give -0.102 and a negative G)
      {"shallow dense sand", 610.0, 0.0, 0, 20.0, 25000.0, 5.0, 5.0, 33.0, 0, 88.75833, 88.75833},
      // no stress at either end: eta unbounded, G = qc / 0.341538
      {"no stress", 610.0, 0.0, 0, 20.0, 15000.0, 0.0, 0.0, 33.0, 0, 3.06258, 3.06258},
      {"no stress, no qc", 610.0, 0.0, 0, 20.0, 0.0, 0.0, 0.0, 33.0, 0, 0.0, 0.0},
  };
  for (const SandCase& c : cases) {
    SCOPED_TRACE(c.what);
    const double di = c.closed == 1 ? 0.0 : c.di;
    const double r_star = std::sqrt((c.od * c.od - di * di) / 4.0);
    auto a = side_profile(2, 10, 1.0, 0.0, c.h_over_r_star * r_star / 1000.0);
    a->pile.outside_diameter = c.od;
    a->pile.enhanced_end_inside_diameter = c.di;
    a->options.pile_end_closed = c.closed;
    a->options.loading_type = c.loading;
    a->seg.seg_qc(1) = c.qc;
    a->seg.seg_friction_angle(1) = c.phi;
    a->seg.seg_vertical_stress(1) = Ends{c.top, c.bottom};
    compute_icp_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(1);
    EXPECT_NEAR(f.top, c.f_top, 5e-5);
    EXPECT_NEAR(f.bottom, c.f_bottom, 5e-5);
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexIcp);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(IcpSand, EnglishUnitsGiveTheSiFrictionConverted) {
  // The 610 mm closed pile above in English: OD 24.0157 in, qc 15000 kPa =
  // 313283 psf, sigma'v 150 kPa = 3.13283 ksf; the friction converts with
  // 47.88 (pa 2.0885546 ksf against 100 kPa, dr 0.0007874 in against 0.02 mm).
  auto a = side_profile(1, 10, 1.0, 0.0, 20.0 * 305.0 / 25.4 / 12.0);
  a->pile.outside_diameter = 610.0 / 25.4;
  a->seg.seg_qc(1) = 15000.0 / 47.88 * 1000.0;
  a->seg.seg_friction_angle(1) = 33.0;
  a->seg.seg_vertical_stress(1) = Ends{150.0 / 47.88, 150.0 / 47.88};
  compute_icp_side_resistance(*a);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top * 47.88, 84.84395, 2e-3);
}

TEST(IcpClay, MtdRuleInItsOwnSlotWithoutTension) {
  // Clay and silt take the MTD rule into the ICP/MTD slot: SI, OD 610 closed,
  // 20 m, sigma'v 100 / 110, su 40, su,r 20, YSR 2, PI 20 (as the shared
  // rule's hand calculation: 38.28284 and 42.11113 kPa), also in tension.
  for (int loading : {0, 1}) {
    for (double type : {2.0, 3.0}) {
      auto a = side_profile(2, 20, 1.0, 0.0, 20.0);
      make_clay(*a, 1, 40.0, 20.0, type);
      a->seg.seg_ysr_or_blows(1) = 2.0;
      a->seg.seg_plastic_index(1) = 20.0;
      a->seg.seg_vertical_stress(1) = Ends{100.0, 110.0};
      a->options.loading_type = loading;
      a->work.method_index = kIndexFugro;  // set on entry
      compute_icp_side_resistance(*a);
      EXPECT_EQ(a->work.method_index, kIndexIcp);
      EXPECT_NEAR(a->work.seg_unit_friction(1).top, 38.28284, 1e-4);
      EXPECT_NEAR(a->results.remolded_unit_friction_by_method(1, kIndexIcp).bottom, 42.11113, 1e-4);
      EXPECT_EQ(a->results.remolded_unit_friction_by_method(1, kIndexFugro).top, 0.0);
    }
  }
}

TEST(IcpClay, NegativePlasticIndexDrawsTheMessageOncePerSublayer) {
  auto a = side_profile(2, 3, 1.0, 10.0, 3.0);
  for (int k = 1; k <= 2; ++k) {
    make_clay(*a, k, 40.0, 20.0);
    a->seg.seg_ysr_or_blows(k) = 1.0;
    a->seg.seg_plastic_index(k) = -1.0;
  }
  std::ostringstream out;
  a->io.report.bind_console(&out, nullptr);
  compute_icp_side_resistance(*a);
  EXPECT_EQ(out.str(), " ERROR - NO DATA FOUND FOR PLASTIC INDEX.\r\n"
                       " ERROR - NO DATA FOUND FOR PLASTIC INDEX.\r\n");
}

}  // namespace
}  // namespace doran
