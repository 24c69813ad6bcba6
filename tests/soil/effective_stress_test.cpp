// Effective vertical stress, friction-angle and strength fallbacks, the
// critical depth by density, by stress and by the user, and the stresses
// held below it.
#include "soil/effective_stress.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/analysis.hpp"
#include "soil/soil_points.hpp"
#include "soil/soil_profile_fixture.hpp"
#include "soil/sublayers.hpp"

namespace doran {
namespace {

using testing_soil::add_layer;
using testing_soil::Layer;
using testing_soil::make_run;

constexpr double kBatter20 = 20.0 * 3.1415927410125732 / 180.0;

// One pass: sublayers, then the stresses.
void run_pass(Analysis& a) {
  ASSERT_TRUE(prepare_soil_points(a));
  build_sublayer_profile(a);
  compute_effective_stress_and_critical_depth(a);
}

const Ends& stress(const Analysis& a, int i) { return a.seg.seg_vertical_stress(i); }
const Ends& capped(const Analysis& a, int i) { return a.seg.seg_vertical_stress_capped(i); }

struct StressCase {
  int unit_system;
  double dz;
  double batter;
  double unit_weight;
  int sublayer;
  double top;
  double bottom;
  const char* why;
};

class EffectiveStress : public ::testing::TestWithParam<StressCase> {};

TEST_P(EffectiveStress, GrowsWithTheUnitWeightOverEachSublayer) {
  const StressCase& c = GetParam();
  auto a = make_run(c.unit_system, c.dz, 30.0 * c.dz, 10.0 * c.dz, c.batter);
  add_layer(*a, Layer{0.0, 30.0 * c.dz, 1.0, c.unit_weight, 30.0});
  run_pass(*a);
  EXPECT_EQ(stress(*a, 1).top, 0.0) << c.why;
  EXPECT_NEAR(stress(*a, c.sublayer).top, c.top, 1e-12) << c.why;
  EXPECT_NEAR(stress(*a, c.sublayer).bottom, c.bottom, 1e-12) << c.why;
  EXPECT_EQ(stress(*a, c.sublayer + 1).top, stress(*a, c.sublayer).bottom) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveStress,
    ::testing::Values(
        StressCase{1, 1.0, 0.0, 120.0, 1, 0.0, 0.12, "English: 1 ft x 120 pcf / 1000"},
        StressCase{1, 1.0, 0.0, 120.0, 10, 1.08, 1.2, "English: 10 ft x 120 pcf / 1000"},
        StressCase{1, 1.0, kBatter20, 120.0, 10, 9 * 0.9396926174636471 * 0.12,
                   10 * 0.9396926174636471 * 0.12, "batter 20 deg: sublayers cos 20 ft thick"},
        StressCase{2, 0.5, 0.0, 18.0, 1, 0.0, 9.0, "SI: 0.5 m x 18 kN/m3"},
        StressCase{2, 0.5, 0.0, 18.0, 10, 81.0, 90.0, "SI: 5 m x 18 kN/m3"},
        StressCase{2, 0.5, kBatter20, 18.0, 10, 9 * 0.5 * 0.9396926174636471 * 18.0,
                   10 * 0.5 * 0.9396926174636471 * 18.0, "SI battered"}));

TEST(EffectiveStress, UsesTheUnitWeightOfEachSublayer) {
  // 120 pcf to 10 ft, 60 pcf below: 1.2 + 5 x 0.06 at 15 ft.
  auto a = make_run(1, 1.0, 20.0, 10.0);
  add_layer(*a, Layer{0.0, 10.0, 1.0, 120.0, 30.0});
  add_layer(*a, Layer{10.0, 20.0, 1.0, 60.0, 30.0});
  run_pass(*a);
  EXPECT_NEAR(stress(*a, 15).bottom, 1.5, 1e-12);
}

TEST(FrictionAngleFallback, EstimatesPhiFromTheBlowCountAtTheBottomStress) {
  // English sand 0 to 40 ft, 120 pcf, phi 0, N 12.
  auto a = make_run(1, 1.0, 40.0, 20.0);
  add_layer(*a, Layer{0.0, 40.0, 1.0, 120.0, 0.0, 12.0});
  run_pass(*a);
  // sublayer 12: 1.44 ksf = 10 psi; p = 36.2, L = 35.5 + 0.25 x (30.5 - 35.5)
  EXPECT_NEAR(a->seg.seg_friction_angle(12), 34.25, 1e-9);
  // sublayer 30: 3.6 ksf = 25 psi; the limit 35.5 + 0.625 x (30.5 - 35.5)
  EXPECT_NEAR(a->seg.seg_friction_angle(30), 32.375, 1e-9);
}

TEST(FrictionAngleFallback, ConvertsSiStressWith68948KpaPerPsi) {
  // SI, 18 kN/m3, DZ 0.5 m: 9 kPa at the bottom of sublayer 1 is
  // 9 / 6.8948 = 1.3053 psi; N 12 gives the limit 35.5 + (1.3053 / 40) x (30.5 - 35.5).
  auto a = make_run(2, 0.5, 10.0, 5.0);
  add_layer(*a, Layer{0.0, 10.0, 1.0, 18.0, 0.0, 12.0});
  run_pass(*a);
  EXPECT_NEAR(a->seg.seg_friction_angle(1), 35.33683356012859, 1e-9);
}

TEST(FrictionAngleFallback, KeepsAGivenAngleAndCarriesNothingOver) {
  // Sand with phi 30 and N 12; sand with phi 0 and N 12; sand with phi 0 and
  // no blow count; clay with phi 0 and a yield stress ratio of 2.
  auto a = make_run(1, 1.0, 40.0, 20.0);
  add_layer(*a, Layer{0.0, 10.0, 1.0, 120.0, 30.0, 12.0});
  add_layer(*a, Layer{10.0, 20.0, 1.0, 120.0, 0.0, 12.0});
  add_layer(*a, Layer{20.0, 30.0, 1.0, 120.0, 0.0, 0.0});
  add_layer(*a, Layer{30.0, 40.0, 2.0, 120.0, 0.0, 2.0});
  a->seg.seg_friction_angle(25) = 44.0;  // left by an earlier run
  run_pass(*a);

  EXPECT_EQ(a->seg.seg_friction_angle(5), 30.0);
  EXPECT_NEAR(a->seg.seg_friction_angle(12), 34.25, 1e-9);
  for (int i = 21; i <= 30; ++i) EXPECT_EQ(a->seg.seg_friction_angle(i), 0.0) << i;
  // clay sublayer 31: 3.72 ksf = 25.833 psi, N 2 in the range N <= 6 gives 30,
  // limited to L = 30 + (25.833 / 40) x (25 - 30) = 26.7708
  EXPECT_NEAR(a->seg.seg_friction_angle(31), 30.0 + (3720.0 / 144.0 / 40.0) * (25.0 - 30.0), 1e-9);
}

TEST(StrengthFallback, TakesSuFromTheConeResistance) {
  struct Case {
    int unit_system;
    double type;
    double su;
    double qc;
    double expected;
    const char* why;
  };
  for (const Case c : {Case{2, 2.0, 0.0, 300.0, 20.0, "SI: 300 kPa / 15"},
                       Case{1, 2.0, 0.0, 6000.0, 0.4, "English: 6000 psf / 1000 / 15"},
                       Case{1, 1.0, 0.0, 6000.0, 0.4, "sand receives a strength as well"},
                       Case{1, 2.0, 1.0, 6000.0, 1.0, "a given su stays"}}) {
    auto a = make_run(c.unit_system, 1.0, 10.0, 5.0);
    add_layer(*a, Layer{0.0, 10.0, c.type, 100.0, 30.0, 0.0, c.su, c.qc});
    run_pass(*a);
    EXPECT_NEAR(a->seg.seg_undrained_strength(1), c.expected, 1e-12) << c.why;
    EXPECT_NEAR(a->seg.seg_undrained_strength(7), c.expected, 1e-12) << c.why;
  }
}

// Critical depth by density (option 0) for sand, OD 12 in = 1 ft, 120 pcf:
// h = 10, 15 or 20 ft; below h the capped stress is the stress at h,
// 0.12 x h ksf.
struct DensityCase {
  double phi;
  int h_ft;
  const char* why;
};

class CriticalDepthByDensity : public ::testing::TestWithParam<DensityCase> {};

TEST_P(CriticalDepthByDensity, HoldsTheStressBelowTenFifteenOrTwentyDiameters) {
  const DensityCase& c = GetParam();
  auto a = make_run(1, 1.0, 30.0, 20.0);
  a->pile.outside_diameter = 12.0;
  add_layer(*a, Layer{0.0, 30.0, 1.0, 120.0, c.phi});
  run_pass(*a);
  const int h = c.h_ft;
  EXPECT_NEAR(capped(*a, h - 1).bottom, stress(*a, h - 1).bottom, 1e-12) << c.why;
  for (int i = h; i <= 30; ++i) {
    EXPECT_NEAR(capped(*a, i).bottom, 0.12 * h, 1e-12) << c.why << ", sublayer " << i;
    EXPECT_EQ(capped(*a, i).top, capped(*a, i - 1).bottom) << c.why << ", sublayer " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, CriticalDepthByDensity,
                         ::testing::Values(DensityCase{32.9, 10, "phi < 33: 10 OD"},
                                           DensityCase{33.0, 15, "phi = 33: 15 OD"},
                                           DensityCase{35.9, 15, "phi < 36: 15 OD"},
                                           DensityCase{36.0, 20, "phi = 36: 20 OD"}));

TEST(CriticalDepthByDensity, ReachesTheDepthWithTheUnitWeightOfTheSublayerAbove) {
  // OD 24 in, phi 34: h = 15 x 2 ft = 30 ft, inside sublayer 30 (29 to 30 ft).
  // 120 pcf to 29 ft and 60 pcf below. The held stress is s_top(29) + (30 -
  // 28) x 0.12 = 3.36 + 0.24 = 3.60 ksf, not the stress 3.54 ksf at 30 ft.
  auto a = make_run(1, 1.0, 40.0, 30.0);
  add_layer(*a, Layer{0.0, 29.0, 1.0, 120.0, 34.0});
  add_layer(*a, Layer{29.0, 40.0, 1.0, 60.0, 34.0});
  run_pass(*a);
  EXPECT_NEAR(capped(*a, 29).bottom, 3.48, 1e-12);  // bottom 29 < 30: the stress itself
  EXPECT_NEAR(capped(*a, 30).top, 3.48, 1e-12);
  for (int i : {30, 35, 40}) EXPECT_NEAR(capped(*a, i).bottom, 3.60, 1e-12) << i;
  EXPECT_NEAR(stress(*a, 40).bottom, 3.48 + 11 * 0.06, 1e-12);
}

TEST(CriticalDepthByDensity, SiDiametersAreInMillimetres) {
  // OD 500 mm, phi 30: h = 10 x 0.5 = 5 m; 18 kN/m3, DZ 0.5 m: 90 kPa held.
  auto a = make_run(2, 0.5, 10.0, 5.0);
  a->pile.outside_diameter = 500.0;
  add_layer(*a, Layer{0.0, 10.0, 1.0, 18.0, 30.0});
  run_pass(*a);
  EXPECT_NEAR(capped(*a, 9).bottom, 81.0, 1e-12);
  EXPECT_NEAR(capped(*a, 10).bottom, 90.0, 1e-12);
  EXPECT_NEAR(capped(*a, 20).bottom, 90.0, 1e-12);
}

TEST(CriticalDepthByDensity, ClayOnlyHoldsNothingAboveZero) {
  auto a = make_run(1, 1.0, 20.0, 10.0);
  add_layer(*a, Layer{0.0, 20.0, 2.0, 110.0});
  run_pass(*a);
  EXPECT_NEAR(capped(*a, 1).bottom, 0.11, 1e-12);  // sublayer 1 is never capped
  for (int i = 2; i <= 20; ++i) EXPECT_EQ(capped(*a, i).bottom, 0.0) << i;
}

TEST(CriticalDepthByDensity, ClayKeepsTheDepthOfTheSandAboveIt) {
  // OD 12 in: sand phi 30 (h 10 ft) to 10 ft, then clay to 20 ft.
  auto a = make_run(1, 1.0, 20.0, 10.0);
  a->pile.outside_diameter = 12.0;
  add_layer(*a, Layer{0.0, 10.0, 1.0, 120.0, 30.0});
  add_layer(*a, Layer{10.0, 20.0, 2.0, 120.0});
  run_pass(*a);
  EXPECT_NEAR(capped(*a, 15).bottom, 1.2, 1e-12);  // held at 10 ft: 0.96 + 2 x 0.12
}

TEST(CriticalDepthByDensity, ClayAboveAllSandTakesTheDeepestSand) {
  // OD 12 in: clay to 15 ft, sand phi 30 (h 10 ft) to 25 ft, sand phi 36
  // (h 20 ft) to 40 ft. The clay takes h = 20 ft from the deepest sand.
  auto a = make_run(1, 1.0, 40.0, 20.0);
  a->pile.outside_diameter = 12.0;
  add_layer(*a, Layer{0.0, 15.0, 2.0, 120.0});
  add_layer(*a, Layer{15.0, 25.0, 1.0, 120.0, 30.0});
  add_layer(*a, Layer{25.0, 40.0, 1.0, 120.0, 36.0});
  run_pass(*a);
  EXPECT_NEAR(capped(*a, 12).bottom, 1.44, 1e-12);  // bottom 12 ft above 20 ft: not held
  EXPECT_NEAR(capped(*a, 20).bottom, 1.2, 1e-12);   // sand phi 30: held at 10 ft
  EXPECT_NEAR(capped(*a, 30).bottom, 2.4, 1e-12);   // sand phi 36: held at 20 ft
}

TEST(CriticalDepthByStress, IsTheFirstBottomAbove35Ksf) {
  // English, 120 pcf to 40 ft: 3.48 ksf at 29 ft, 3.60 ksf at 30 ft.
  auto a = make_run(1, 1.0, 40.0, 30.0);
  a->options.critical_depth_option = 1;
  a->options.critical_depth = 5.0;  // left by an earlier run
  add_layer(*a, Layer{0.0, 40.0, 1.0, 120.0, 34.0});
  for (int pass = 1; pass <= 2; ++pass) {
    run_pass(*a);
    EXPECT_EQ(a->options.critical_depth, 30.0) << "pass " << pass;
    EXPECT_NEAR(capped(*a, 29).bottom, 3.48, 1e-12);
    // s_top(29) + (30 - 28) x 0.12
    for (int i = 30; i <= 40; ++i) EXPECT_NEAR(capped(*a, i).bottom, 3.60, 1e-12) << i;
  }
}

TEST(CriticalDepthByStress, TheThresholdIsStrict) {
  // 125 pcf: exactly 3.5 ksf at 28 ft does not pass; 3.625 at 29 ft does.
  auto a = make_run(1, 1.0, 40.0, 30.0);
  a->options.critical_depth_option = 1;
  add_layer(*a, Layer{0.0, 40.0, 1.0, 125.0, 34.0});
  run_pass(*a);
  EXPECT_EQ(stress(*a, 28).bottom, 3.5);
  EXPECT_EQ(a->options.critical_depth, 29.0);
}

TEST(CriticalDepthByStress, TheFirstSublayerIsNeverTested) {
  // DZ 40 ft, 120 pcf: 4.8 ksf at the bottom of sublayer 1 (40 ft) already
  // passes 3.5 ksf, but the search starts at sublayer 2: 9.6 ksf at 80 ft.
  auto a = make_run(1, 40.0, 120.0, 40.0);
  a->options.critical_depth_option = 1;
  add_layer(*a, Layer{0.0, 120.0, 1.0, 120.0, 34.0});
  run_pass(*a);
  EXPECT_EQ(a->options.critical_depth, 80.0);
  // h = 80 ft lies in sublayer 2: held with the unit weight of sublayer 1,
  // 0 + (80 - 0) x 120 / 1000 = 9.6 ksf (4.8 had h been 40 ft)
  for (int i : {2, 3}) EXPECT_NEAR(capped(*a, i).bottom, 9.6, 1e-12) << i;
}

TEST(CriticalDepthByStress, SiUses16758Kpa) {
  // 18 kN/m3, DZ 0.5 m: 162 kPa at 9 m, 171 kPa at 9.5 m (above 167.58, below 185).
  auto a = make_run(2, 0.5, 15.0, 8.0);
  a->options.critical_depth_option = 1;
  add_layer(*a, Layer{0.0, 15.0, 1.0, 18.0, 34.0});
  run_pass(*a);
  EXPECT_EQ(a->options.critical_depth, 9.5);
  EXPECT_NEAR(capped(*a, 18).bottom, 162.0, 1e-9);
  for (int i : {19, 25, 30}) EXPECT_NEAR(capped(*a, i).bottom, 171.0, 1e-9) << i;
}

TEST(CriticalDepthByStress, WithoutAPassingStressItIsTheBottomOfTheProfile) {
  // 120 pcf to 19 ft, 60 pcf below: at most 2.34 ksf at 20 ft; nothing is
  // held, the deepest sublayer with its own unit weight included (2.4 had
  // it been reached with the 120 pcf of the sublayer above).
  for (int sublayers : {20, 1}) {
    auto a = make_run(1, 1.0, sublayers, 0.5 * sublayers);
    a->options.critical_depth_option = 1;
    add_layer(*a, Layer{0.0, 19.0, 1.0, 120.0, 34.0});
    add_layer(*a, Layer{19.0, 20.0, 1.0, 60.0, 34.0});
    run_pass(*a);
    if (sublayers == 20) {
      EXPECT_NEAR(stress(*a, 20).bottom, 2.34, 1e-12);
    }
    EXPECT_EQ(a->options.critical_depth, static_cast<double>(sublayers));
    for (int i = 1; i <= sublayers; ++i) {
      EXPECT_NEAR(capped(*a, i).bottom, stress(*a, i).bottom, 1e-12) << sublayers << ": " << i;
    }
  }
}

TEST(CriticalDepthByUser, HoldsTheStressBelowTheGivenDepth) {
  struct Case {
    double critical_depth;
    int first_held;
    double held;
    const char* why;
  };
  for (const Case c : {Case{15.0, 15, 1.8, "15 ft: 13 x 0.12 + 2 x 0.12"},
                       Case{100.0, 31, 0.0, "below the last sublayer: nothing is held"}}) {
    auto a = make_run(1, 1.0, 30.0, 20.0);
    a->options.critical_depth_option = 2;
    a->options.critical_depth = c.critical_depth;
    add_layer(*a, Layer{0.0, 30.0, 1.0, 120.0, 34.0});
    run_pass(*a);
    EXPECT_EQ(a->options.critical_depth, c.critical_depth) << c.why;
    for (int i = 1; i <= 30; ++i) {
      const double expected = i < c.first_held ? stress(*a, i).bottom : c.held;
      EXPECT_NEAR(capped(*a, i).bottom, expected, 1e-12) << c.why << ", sublayer " << i;
    }
  }
}

TEST(EffectiveStress, A500SublayerProfileStaysWithinItsTables) {
  // 100 ft at 0.2 ft: 500 sublayers, 120 pcf: 12 ksf at the bottom.
  auto a = make_run(1, 0.2, 100.0, 99.8);
  a->options.critical_depth_option = 1;
  add_layer(*a, Layer{0.0, 100.0, 1.0, 120.0, 0.0, 20.0});
  run_pass(*a);
  EXPECT_EQ(a->seg.n_segments, 500);
  EXPECT_NEAR(stress(*a, 500).bottom, 12.0, 1e-9);
  EXPECT_EQ(stress(*a, 500).top, stress(*a, 499).bottom);
  EXPECT_GT(a->seg.seg_friction_angle(500), 0.0);
}

}  // namespace
}  // namespace doran
