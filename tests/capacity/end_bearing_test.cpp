#include "capacity/end_bearing.hpp"

#include <gtest/gtest.h>

#include "toe_fixture.hpp"

namespace doran {
namespace {

using toe_test::kNoLimit;
using toe_test::make_clay;
using toe_test::sand_profile;
using toe_test::stress_gradient;

void expect_ends(const Ends& q, double top, double bottom, const char* why) {
  EXPECT_NEAR(q.top, top, 1e-4) << why << " (top)";
  EXPECT_NEAR(q.bottom, bottom, 1e-4) << why << " (bottom)";
}

TEST(UnitEndBearing, FhwaCapsP0AndLimitsByTheToeChart) {
  auto a = sand_profile(3);
  a->work.method_index = kIndexFhwa;
  a->pile.outside_diameter = 12.0;  // D = 1 ft
  a->pile.pile_length = 40.0;       // D/b = 40
  a->seg.seg_friction_angle(1) = 35.0;
  a->seg.seg_vertical_stress(1) = {1.0, 4.0};
  a->seg.seg_friction_angle(2) = 40.0;
  a->seg.seg_vertical_stress(2) = {4.0, 4.0};
  a->seg.seg_friction_angle(3) = 40.0;
  a->seg.seg_vertical_stress(3) = {4.0, 4.0};
  a->seg.seg_max_unit_bearing(3) = 0.0005;
  compute_unit_end_bearing(*a);

  // alpha_t(35, 40) = 0.67 + (0.66 - 0.67) x 10 / 15 = 0.66333, N'q = 64;
  // top: 0.66333 x 64 x 1 = 42.453 ksf; bottom: p0 = 3.13283 ksf gives
  // 132.999 ksf, limited to q_L = 2 x 53.8 = 107.6 ksf.
  expect_ends(a->tip_work.unit_end_bearing(1), (0.67f + (0.66f - 0.67f) * 10.0 / 15.0) * 64.0,
              2.0 * 53.8f, "phi 35");
  // phi 40: 0.75 x 160 x 3.1328320 = 375.940 ksf, below q_L = 417.6 ksf
  // (without the cap on p0 it would be 480 ksf).
  expect_ends(a->tip_work.unit_end_bearing(2), 0.75f * 160.0 * 3.1328320103127485,
              0.75f * 160.0 * 3.1328320103127485, "p0 capped");
  // a maximum unit bearing of 0.0005 limits the FHWA value
  expect_ends(a->tip_work.unit_end_bearing(3), 0.0005, 0.0005, "qmax 0.0005");
}

TEST(UnitEndBearing, FhwaInSiCapsP0At150Kpa) {
  auto a = sand_profile(1);
  a->options.unit_system = 2;
  a->work.method_index = kIndexFhwa;
  a->pile.outside_diameter = 500.0;  // D = 0.5 m
  a->pile.pile_length = 20.0;        // D/b = 40
  a->seg.seg_friction_angle(1) = 40.0;
  a->seg.seg_vertical_stress(1) = {100.0, 200.0};
  compute_unit_end_bearing(*a);
  // 0.75 x 160 x 100 = 12000 kPa; 0.75 x 160 x 150 = 18000 kPa, both below
  // q_L = 2 x 47.88 x 208.8 = 19994.7 kPa.
  expect_ends(a->tip_work.unit_end_bearing(1), 0.75f * 160.0 * 100.0, 0.75f * 160.0 * 150.0,
              "SI");
}

TEST(UnitEndBearing, ApiAndLambdaEstimateNqAndLimitByNq) {
  for (int method : {kIndexApi, kIndexLambda}) {
    auto a = sand_profile(6);
    a->work.method_index = method;
    a->seg.seg_friction_angle(1) = 35.0;  // Nq 0 in the input
    a->seg.seg_vertical_stress(1) = {2.0, 3.0};
    a->seg.seg_nq(2) = 30.0;
    a->seg.seg_vertical_stress(2) = {4.0, 10.0};
    a->seg.seg_friction_angle(3) = 30.0;  // Nq 0 in the input
    a->seg.seg_vertical_stress(3) = {2.0, 6.0};
    a->seg.seg_nq(4) = 30.0;
    a->seg.seg_vertical_stress(4) = {2.0, 2.0};
    a->seg.seg_max_unit_bearing(4) = 0.0005;
    a->seg.seg_soil_type(5) = 3.0;  // silt: cohesionless here
    a->seg.seg_nq(5) = 30.0;
    a->seg.seg_vertical_stress(5) = {1.0, 1.0};
    make_clay(*a, 6, 1.5);
    compute_unit_end_bearing(*a);
    const auto& q = a->tip_work.unit_end_bearing;
    // Nq = api Nq(35 - 5) = 40: 40 x 2 = 80, 40 x 3 = 120 ksf (limit 200)
    EXPECT_DOUBLE_EQ(a->seg.seg_nq(1), 40.0);
    expect_ends(q(1), 80.0, 120.0, "Nq estimated from phi 35");
    // Nq 30: limit 100 + (30 - 20) x 100 / 20 = 150 ksf
    expect_ends(q(2), 120.0, 150.0, "limit by Nq 30");
    // Nq = api Nq(25) = 20: 40 ksf, and 120 limited to 100 ksf
    EXPECT_DOUBLE_EQ(a->seg.seg_nq(3), 20.0);
    expect_ends(q(3), 40.0, 100.0, "Nq estimated from phi 30");
    expect_ends(q(4), 0.0005, 0.0005, "qmax 0.0005");
    expect_ends(q(5), 30.0, 30.0, "silt");
    // clay: 9 su, and its Nq is not estimated
    expect_ends(q(6), 13.5, 13.5, "clay");
    EXPECT_EQ(a->seg.seg_nq(6), 0.0);
  }
}

TEST(UnitEndBearing, ApiLimitInSi) {
  auto a = sand_profile(1);
  a->options.unit_system = 2;
  a->work.method_index = kIndexApi;
  a->seg.seg_nq(1) = 30.0;
  a->seg.seg_vertical_stress(1) = {100.0, 1000.0};
  compute_unit_end_bearing(*a);
  // 30 x 100 = 3000 kPa; 30 x 1000 limited to 4800 + 10 x 4800 / 20 = 7200 kPa
  expect_ends(a->tip_work.unit_end_bearing(1), 3000.0, 7200.0, "SI limit");
  // the ends of the limit table
  EXPECT_DOUBLE_EQ(api_unit_bearing_limit(5.0, 1), 40.0);
  EXPECT_DOUBLE_EQ(api_unit_bearing_limit(60.0, 1), 250.0);
  EXPECT_DOUBLE_EQ(api_unit_bearing_limit(5.0, 2), 1900.0);
  EXPECT_DOUBLE_EQ(api_unit_bearing_limit(45.0, 2), 10800.0);  // halfway 9600 to 12000
}

TEST(UnitEndBearing, ClayTakesNineSuOutsideTheCptClayRule) {
  for (int method : {kIndexFhwa, kIndexUsace, kIndexLambda, kIndexApi, kIndexNgi, kIndexUser}) {
    auto a = sand_profile(2);
    a->work.method_index = method;
    a->pile.outside_diameter = 12.0;
    a->pile.pile_length = 10.0;
    make_clay(*a, 1, 1.2);
    a->seg.seg_qc(1) = 100000.0;  // a cone resistance that NGI does not use in clay
    make_clay(*a, 2, 2.0);
    a->seg.seg_max_unit_bearing(2) = 10.0;
    compute_unit_end_bearing(*a);
    expect_ends(a->tip_work.unit_end_bearing(1), 10.8, 10.8, "9 x 1.2 ksf");
    expect_ends(a->tip_work.unit_end_bearing(2), 10.0, 10.0, "9 x 2 limited to 10 ksf");
  }
}

TEST(UnitEndBearing, UserUnitsLeaveCohesionlessValuesAsTheyAre) {
  auto a = sand_profile(2);
  a->work.method_index = kIndexUser;
  a->seg.seg_friction_angle(1) = 30.0;
  a->seg.seg_vertical_stress(1) = {1.0, 2.0};
  a->tip_work.unit_end_bearing(1) = {7.0, 8.0};
  make_clay(*a, 2, 1.0);
  compute_unit_end_bearing(*a);
  expect_ends(a->tip_work.unit_end_bearing(1), 7.0, 8.0, "left from the previous call");
  EXPECT_DOUBLE_EQ(a->seg.seg_nq(1), 20.0);  // api Nq(25), estimated in every method
  expect_ends(a->tip_work.unit_end_bearing(2), 9.0, 9.0, "clay");
}

// USACE profile: 30 sublayers of 1 ft, sigma'v = 0.06 z, the capped stress
// 0.9 x sigma'v; OD 12 in gives critical depths 11, 16 and 21 ft.
std::unique_ptr<Analysis> usace_profile(double phi) {
  auto a = sand_profile(30);
  a->work.method_index = kIndexUsace;
  a->pile.outside_diameter = 12.0;
  a->pile.pile_length = 30.0;
  stress_gradient(*a, 0.06);
  for (int i = 1; i <= 30; ++i) {
    a->seg.seg_friction_angle(i) = phi;
    a->seg.seg_vertical_stress_capped(i).bottom = 0.9 * 0.06 * i;
  }
  return a;
}

TEST(UnitEndBearing, UsaceHoldsLooseSandBelowItsCriticalDepth) {
  auto a = usace_profile(30.0);  // Nq(30) = 23
  a->seg.seg_max_unit_bearing(20) = 0.0005;  // ignored: 0.001 or less
  a->seg.seg_max_unit_bearing(21) = 10.0;
  a->seg.seg_nq(5) = 99.0;  // a given Nq plays no part
  compute_unit_end_bearing(*a);
  const auto& q = a->tip_work.unit_end_bearing;
  expect_ends(q(5), 23.0 * 0.24, 23.0 * 0.30, "above the critical depth");
  // sublayer 12: top at 11 ft is not below 11 ft
  expect_ends(q(12), 23.0 * 0.66, 23.0 * 0.72, "top at the critical depth");
  // sublayer 13 (top 12 ft) fixes HL = 0.9 x 0.78 = 0.702 ksf
  expect_ends(q(13), 23.0 * 0.702, 23.0 * 0.702, "first held sublayer");
  expect_ends(q(20), 23.0 * 0.702, 23.0 * 0.702, "held, tiny qmax ignored");
  expect_ends(q(21), 10.0, 10.0, "held, limited by qmax 10");
}

TEST(UnitEndBearing, UsaceMediumAndDenseClasses) {
  {
    auto a = usace_profile(38.0);  // dense, Nq(38) = 68
    compute_unit_end_bearing(*a);
    const auto& q = a->tip_work.unit_end_bearing;
    // between 16 and 21 ft the medium hold is still 0: no hold
    expect_ends(q(18), 68.0 * 1.02, 68.0 * 1.08, "dense below zM, no medium hold");
    expect_ends(q(22), 68.0 * 1.26, 68.0 * 1.32, "top at zD");
    // sublayer 23 (top 22 ft) fixes HD = 0.9 x 1.38 = 1.242 ksf
    expect_ends(q(23), 68.0 * 1.242, 68.0 * 1.242, "dense hold");
    expect_ends(q(28), 68.0 * 1.242, 68.0 * 1.242, "dense hold");
  }
  {
    // medium sand to 19 ft, dense below: the dense sublayers above 21 ft
    // take the medium hold, HM = 0.9 x 1.08 = 0.972 ksf fixed at 17 ft
    auto a = usace_profile(35.0);
    for (int i = 20; i <= 30; ++i) a->seg.seg_friction_angle(i) = 38.0;
    compute_unit_end_bearing(*a);
    const auto& q = a->tip_work.unit_end_bearing;
    const double nq35 = 30.0 + 3.0 * (56.0 - 30.0) / 4.0;  // 49.5
    expect_ends(q(17), nq35 * 0.96, nq35 * 1.02, "top at zM");
    expect_ends(q(18), nq35 * 0.972, nq35 * 0.972, "medium hold");
    expect_ends(q(20), 68.0 * 0.972, 68.0 * 0.972, "dense between zM and zD");
    // HD = 0.9 x 1.38 = 1.242 ksf at 22 ft
    expect_ends(q(23), 68.0 * 1.242, 68.0 * 1.242, "dense hold");
  }
}

TEST(UnitEndBearing, UsaceUsesTheGivenCriticalDepthForEveryClass) {
  auto a = usace_profile(30.0);
  a->options.critical_depth_option = 1;
  a->options.critical_depth = 5.0;
  make_clay(*a, 8, 1.0);  // clay leaves the holds as they are
  compute_unit_end_bearing(*a);
  const auto& q = a->tip_work.unit_end_bearing;
  expect_ends(q(6), 23.0 * 0.30, 23.0 * 0.36, "top at 5 ft");
  // sublayer 7 (top 6 ft) fixes HL = 0.9 x 0.42 = 0.378 ksf
  expect_ends(q(7), 23.0 * 0.378, 23.0 * 0.378, "held");
  expect_ends(q(8), 9.0, 9.0, "clay");
  expect_ends(q(9), 23.0 * 0.378, 23.0 * 0.378, "held below the clay");
}

TEST(UnitEndBearing, ConeResistanceSources) {
  auto a = sand_profile(3);
  a->seg.seg_qc(1) = 150000.0;  // psf
  a->seg.seg_ysr_or_blows(2) = 10.0;
  // soil-table qc in psf, divided by 1000
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 1), 150.0, 1e-9);
  // no qc and no CPT profile: 2.8 x 2.1168 ksf per blow
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 2), 10.0 * 5.927040094528195, 1e-9);
  // a CPT profile: 100 ksf at 0 ft to 200 ksf at 10 ft, read at the top
  a->cpt.n_cpt = 2;
  a->cpt.cpt_depth(1) = 0.0;
  a->cpt.cpt_qc(1) = 100000.0;
  a->cpt.cpt_depth(2) = 10.0;
  a->cpt.cpt_qc(2) = 200000.0;
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 3), 120.0, 1e-9);  // top 2 ft
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 3, 5.0), 150.0, 1e-9);
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 1), 150.0, 1e-9);  // the table first
  // a negative point count keeps the soil-table value, however small
  a->cpt.n_cpt = -1;
  a->seg.seg_qc(3) = 0.000001;
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 3), 1e-9, 1e-15);

  a->options.unit_system = 2;
  a->cpt.n_cpt = 0;
  a->seg.seg_qc(1) = 1500.0;  // kPa as is
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 1), 1500.0, 1e-9);
  EXPECT_NEAR(end_bearing_cone_resistance(*a, 2), 10.0 * 2.8f * 100.0, 1e-9);  // 280 kPa per blow
}

TEST(UnitEndBearing, EnglishConeResistanceIsDividedByAThousand) {
  // psf to ksf is a division: 3300 / 1000 is the double nearest 3.3, while
  // 3300 x 0.001 rounds to 3.3000000000000003 (likewise 9386 psf: 9.386
  // against 9.386000000000001).
  auto a = sand_profile(3);
  a->seg.seg_qc(1) = 3300.0;
  EXPECT_EQ(end_bearing_cone_resistance(*a, 1), 3.3);
  // the CPT profile, read at the top of sublayer 3 (2 ft): 9386 psf there
  a->cpt.n_cpt = 2;
  a->cpt.cpt_depth(1) = 0.0;
  a->cpt.cpt_qc(1) = 9386.0;
  a->cpt.cpt_depth(2) = 10.0;
  a->cpt.cpt_qc(2) = 9386.0;
  EXPECT_EQ(end_bearing_cone_resistance(*a, 3), 9.386);
  // and the bearing built on it: UWA closed, (0.15 + 0.45) qc with the
  // single-precision coefficients
  a->work.method_index = kIndexUwa;
  a->pile.outside_diameter = 24.0;
  compute_unit_end_bearing(*a);
  EXPECT_EQ(a->tip_work.unit_end_bearing(1).top, 3.3 * (0.15f + 0.45f * 1.0));
}

// One sand sublayer with qc 200 ksf and sigma'v 0 at the top, 2 ksf at the
// bottom, under an English pile of OD 24 in.
std::unique_ptr<Analysis> cpt_sand(int method, double di) {
  auto a = sand_profile(1);
  a->work.method_index = method;
  a->pile.outside_diameter = 24.0;
  a->pile.enhanced_end_inside_diameter = di;
  a->seg.seg_qc(1) = 200000.0;
  a->seg.seg_vertical_stress(1) = {0.0, 2.0};
  return a;
}

TEST(UnitEndBearing, NgiFromRelativeDensity) {
  // Dr = 0.4 ln(200 / (22 sqrt(2.1168 x 2))) = 0.59697; at the top the zero
  // stress makes Dr infinite and q zero.
  auto closed = cpt_sand(kIndexNgi, 0.0);
  compute_unit_end_bearing(*closed);
  expect_ends(closed->tip_work.unit_end_bearing(1), 0.0, 118.23896738838216,
              "closed: 0.8 qc / (1 + Dr^2)");
  auto open = cpt_sand(kIndexNgi, 22.0);
  open->options.plug_option = 1;  // plays no part
  compute_unit_end_bearing(*open);
  expect_ends(open->tip_work.unit_end_bearing(1), 0.0, 67.97517362995023,
              "open: 0.7 qc / (1 + 3 Dr^2)");
  auto limited = cpt_sand(kIndexNgi, 0.0);
  limited->seg.seg_max_unit_bearing(1) = 0.0005;  // ignored
  compute_unit_end_bearing(*limited);
  EXPECT_NEAR(limited->tip_work.unit_end_bearing(1).bottom, 118.23896738838216, 1e-4);
  limited->seg.seg_max_unit_bearing(1) = 50.0;
  compute_unit_end_bearing(*limited);
  EXPECT_NEAR(limited->tip_work.unit_end_bearing(1).bottom, 50.0, 1e-12);
  // no cone resistance: zero bearing, also at the stress-free surface
  auto empty = cpt_sand(kIndexNgi, 0.0);
  empty->seg.seg_qc(1) = 0.0;
  compute_unit_end_bearing(*empty);
  expect_ends(empty->tip_work.unit_end_bearing(1), 0.0, 0.0, "qc 0");
}

TEST(UnitEndBearing, CptRulesForCohesionlessSoil) {
  struct Case {
    int method;
    double od, di;
    int plug;
    double expected;
    const char* why;
  };
  const Case cases[] = {
      // 200 x (1 - 0.5 log10(304.8 / 36))
      {kIndexIcp, 12.0, 0.0, 0, 107.22875446221731, "ICP closed, 12 in"},
      // 200 x (0.5 - 0.25 log10(609.6 / 36))
      {kIndexIcp, 24.0, 22.0, 0, 38.56287744790959, "ICP open, 24 in"},
      {kIndexIcp, 24.0, 22.0, 2, 200.0, "ICP open, unplugged: qc"},
      // 8.5 pa sqrt(qc / pa) (1 - (22/24)^2)^0.25, pa 2.1168 ksf
      {kIndexFugro, 24.0, 22.0, 0, 110.56436604728958, "FUGRO open"},
      {kIndexFugro, 24.0, 0.0, 0, 174.8935705185856, "FUGRO closed"},
      // Are = 1: (0.15 + 0.45) qc
      {kIndexUwa, 24.0, 0.0, 0, 120.0, "UWA closed"},
      // IFR = (0.5588 / 1.5)^0.2 = 0.82079, Are = 0.31031: 57.93 > 0.15 qc
      {kIndexUwa, 24.0, 22.0, 0, 57.92761824535073, "UWA open"},
      {kIndexUwa, 24.0, 22.0, 1, 60.0, "UWA plugged: at least 0.3 qc"},
      // IFR = (0.1524 / 1.5)^0.2 = 0.63296, Are = 0.96044
      {kIndexUwa, 24.0, 6.0, 0, 116.43957863641315, "UWA open, Di 6 in"},
  };
  for (const auto& c : cases) {
    auto a = cpt_sand(c.method, c.di);
    a->pile.outside_diameter = c.od;
    a->options.plug_option = c.plug;
    compute_unit_end_bearing(*a);
    expect_ends(a->tip_work.unit_end_bearing(1), c.expected, c.expected, c.why);
  }
}

// A closed-ended pipe whose inside diameter is given (for its section area)
// bears as a closed pile in the CPT rules: the values of the cases above with
// Di 0, in sand and in the CPT clay rule.
TEST(UnitEndBearing, ClosedEndedPipeWithItsInsideDiameterBearsAsClosed) {
  struct Case {
    int method;
    int plug;
    double expected;
    const char* why;
  };
  const Case cases[] = {
      {kIndexNgi, 0, 118.23896738838216, "NGI: 0.8 qc / (1 + Dr^2)"},
      // 200 x (1 - 0.5 log10(609.6 / 36))
      {kIndexIcp, 2, 77.12575489581918, "ICP: the closed rule, not qc of the unplugged open pile"},
      {kIndexFugro, 0, 174.8935705185856, "FUGRO: area ratio 1"},
      {kIndexUwa, 0, 120.0, "UWA: Are 1"},
  };
  for (const Case& c : cases) {
    auto a = cpt_sand(c.method, 22.0);
    a->options.pile_end_closed = 1;
    a->options.plug_option = c.plug;
    compute_unit_end_bearing(*a);
    EXPECT_NEAR(a->tip_work.unit_end_bearing(1).bottom, c.expected, 1e-4) << c.why;
  }
  // CPT clay rule, undrained, plug computed: 0.8 qc (closed), not 9 su (open)
  for (int method : {kIndexIcp, kIndexFugro, kIndexUwa}) {
    auto a = cpt_sand(method, 22.0);
    a->options.pile_end_closed = 1;
    make_clay(*a, 1, 1.0);
    a->seg.seg_qc(1) = 100000.0;
    compute_unit_end_bearing(*a);
    expect_ends(a->tip_work.unit_end_bearing(1), 80.0, 80.0, "clay, closed-ended with ID");
  }
}

TEST(UnitEndBearing, SquaresAreFormedBeforeTheirFactor) {
  // NGI open: 0.7 qc / (1 + 3 Dr^2) with Dr^2 formed first; qc 200 ksf,
  // sigma'v 1 ksf: Dr = 0.4 ln(200 / (22 sqrt(2.1168))) (python on the rule,
  // single-precision 0.4, 0.7 and 2.1168): 53.60792403552915, where
  // (3 Dr) Dr would give 53.607924035529145.
  auto ngi = cpt_sand(kIndexNgi, 22.0);
  ngi->seg.seg_vertical_stress(1) = {0.0, 1.0};
  compute_unit_end_bearing(*ngi);
  EXPECT_EQ(ngi->tip_work.unit_end_bearing(1).bottom, 53.60792403552915);
  // UWA open, OD 24 in, Di 23 in: Are = 1 - min(1, IFR) (Di/OD)^2 with
  // IFR = (0.0254 x 23 / 1.5)^0.2; q = qc (0.15 + 0.45 Are) (python on the
  // rule): 51.550583463377706, where (min x ratio) x ratio would give
  // 51.550583463377734.
  auto uwa = cpt_sand(kIndexUwa, 23.0);
  compute_unit_end_bearing(*uwa);
  EXPECT_EQ(uwa->tip_work.unit_end_bearing(1).top, 51.550583463377706);
}

TEST(UnitEndBearing, IcpLargeClosedPileInSi) {
  auto a = sand_profile(1);
  a->options.unit_system = 2;
  a->work.method_index = kIndexIcp;
  a->pile.outside_diameter = 1000.0;
  a->seg.seg_qc(1) = 10000.0;
  compute_unit_end_bearing(*a);
  // 1 - 0.5 log10(1000 / 36) = 0.278, raised to 0.3 qc above 900 mm (0.3
  // held in single precision: 3000.0001 kPa)
  expect_ends(a->tip_work.unit_end_bearing(1), 0.3f * 10000.0, 0.3f * 10000.0, "0.3 qc");
}

TEST(UnitEndBearing, CptClayRuleByPileEndPlugAndDrainage) {
  struct Case {
    double di;
    int plug, drained;
    double expected;
    const char* why;
  };
  // su 1 ksf (9 su = 9), qc 100 ksf
  const Case cases[] = {
      {0.0, 0, 0, 80.0, "closed, undrained: 0.8 qc"},
      {0.0, 0, 1, 130.0, "closed, drained: 1.3 qc"},
      {0.0, 2, 0, 80.0, "closed, unplugged: 0.8 qc"},
      {0.0, 1, 0, 40.0, "plugged: 0.4 qc"},
      {22.0, 1, 1, 65.0, "plugged, drained: 0.65 qc"},
      {22.0, 2, 0, 100.0, "open, unplugged: qc"},
      {22.0, 2, 1, 160.0, "open, unplugged, drained: 1.6 qc"},
      {22.0, 0, 0, 9.0, "open, plug computed: 9 su"},
      {0.0, 0, 2, 9.0, "other drainage switch: 9 su"},
  };
  for (int method : {kIndexIcp, kIndexFugro, kIndexUwa}) {
    for (const auto& c : cases) {
      auto a = sand_profile(1);
      a->work.method_index = method;
      a->pile.outside_diameter = 24.0;
      a->pile.enhanced_end_inside_diameter = c.di;
      a->options.plug_option = c.plug;
      a->options.clay_drained_switch = c.drained;
      make_clay(*a, 1, 1.0);
      a->seg.seg_qc(1) = 100000.0;
      compute_unit_end_bearing(*a);
      expect_ends(a->tip_work.unit_end_bearing(1), c.expected, c.expected, c.why);
    }
  }
}

TEST(UnitEndBearing, CptClayRuleWithoutAConeResistanceKeepsNineSu) {
  auto a = sand_profile(2);
  a->work.method_index = kIndexIcp;
  a->pile.outside_diameter = 24.0;  // closed, undrained: 0.8 qc when qc is known
  a->seg.seg_ysr_or_blows(1) = 10.0;  // a sand above: no bearing on the clay rule
  make_clay(*a, 2, 1.0);
  a->seg.seg_ysr_or_blows(2) = 2.0;  // yield stress ratio, not a blow count
  a->seg.seg_max_unit_bearing(2) = kNoLimit;
  compute_unit_end_bearing(*a);
  expect_ends(a->tip_work.unit_end_bearing(2), 9.0, 9.0, "no soil-table qc, no profile");
  // with a CPT profile the rule applies: 0.8 x 50 ksf
  a->cpt.n_cpt = 1;
  a->cpt.cpt_depth(1) = 0.0;
  a->cpt.cpt_qc(1) = 50000.0;
  compute_unit_end_bearing(*a);
  expect_ends(a->tip_work.unit_end_bearing(2), 40.0, 40.0, "CPT profile");
  // and the maximum unit bearing still limits it
  a->seg.seg_max_unit_bearing(2) = 30.0;
  compute_unit_end_bearing(*a);
  expect_ends(a->tip_work.unit_end_bearing(2), 30.0, 30.0, "limited");
}

}  // namespace
}  // namespace doran
