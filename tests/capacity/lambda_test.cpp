#include "capacity/lambda.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

// Perimeter of a 24 in pile, 3.14159 x 2 ft.
const double kP = 2.0 * static_cast<double>(3.14159f);

// One sand layer (K 0.8, phi 30) of n sublayers dz thick, the effective
// stress growing by gamma per unit depth, and a steel pipe of embedded length
// `length`: English OD 24 in, ID 23 in, E 29000000 psi; SI OD 610 mm, ID
// 584 mm, E 200000000 kPa.
std::unique_ptr<Analysis> lambda_pile(int units, int n, double dz, double gamma, double length) {
  auto a = side_profile(units, n, dz, gamma, length);
  a->pile.enhanced_end_inside_diameter = units == 1 ? 23.0 : 584.0;
  a->pile.elastic_modulus = units == 1 ? 29000000.0 : 200000000.0;
  return a;
}

// Hand calculation for the sand: sigma'm = gamma d / 2, su_m = K tan(phi)
// sigma'm (0.8 x 0.57735 = 0.46188, ratio >= 0.4), A = 0.7853975 x (OD^2 -
// ID^2); at 10 ft pi2 = 3141.59 x 24 x 100 x 0.27713 / (36.914 x 29e6 x
// 0.1) = 0.019519, lambda = 0.232 - 0.032 ln(pi2) = 0.35796, Qs = 0.35796 x
// (0.6 + 0.55426) x 6.28318 x 10 = 25.961 kips; at 20 ft pi2 = 0.15615,
// lambda 0.29142, Qs = 84.540 kips. SI, 18.85 kN/m3, DZ 0.5 m: A = 24382
// mm2, at 5 m pi2 = 0.084192, lambda 0.31119, Qs = 270.32 kN; at 10 m pi2 =
// 0.67353, lambda 0.24465, Qs = 850.06 kN.
TEST(LambdaSideResistance, HandCheckedSand) {
  struct Case {
    int units, n;
    double dz, gamma, length;
    int node;
    double side, unit_friction;
  };
  const Case cases[] = {
      {1, 30, 1.0, 0.12, 20.0, 11, 25.961, 0.69048},
      {1, 30, 1.0, 0.12, 20.0, 21, 84.540, 1.10668},
      {2, 30, 0.5, 18.85, 10.0, 11, 270.32, 46.1745},
      {2, 30, 0.5, 18.85, 10.0, 21, 850.06, 70.3827},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " node " << c.node);
    auto a = lambda_pile(c.units, c.n, c.dz, c.gamma, c.length);
    compute_lambda_side_resistance(*a);
    EXPECT_NEAR(a->results.lambda_side_resistance(c.node), c.side, 5e-3);
    // unit friction: (Qs(j) - Qs(j-1)) / (P DZ)
    EXPECT_NEAR(a->results.lambda_unit_friction(c.node), c.unit_friction, 1e-4 * c.unit_friction);
    EXPECT_EQ(a->results.transfer_side_resistance(c.node, kFlagLambda),
              a->results.lambda_side_resistance(c.node));
    // node 1, at the surface: nothing
    EXPECT_EQ(a->results.lambda_side_resistance(1), 0.0);
    EXPECT_EQ(a->results.lambda_unit_friction(1), 0.0);
    // the node depths are vertical while the method runs
    EXPECT_DOUBLE_EQ(a->nodes.node_depth(c.node), (c.node - 1) * c.dz);
  }
}

// Uniform clay, su_m = 1 ksf, node at 50 ft: pi2 = 3141.59 x 24 x 2500 x 1 /
// (36.914 x 29e6 x 0.1) = 1.7608. A uniform stress of 1.25 ksf: ratio 0.8,
// lambda = 0.232 - 0.032 ln 1.7608 = 0.21390, Qs = 0.21390 x 3.25 x 6.28318
// x 50 = 218.39 kips; 5 ksf: ratio 0.2, lambda = 0.178 - 0.016 ln 1.7608 =
// 0.16895, Qs = 0.16895 x 7 x 6.28318 x 50 = 371.53 kips.
TEST(LambdaSideResistance, LambdaByTheStrengthRatio) {
  struct Case {
    double stress, side;
  };
  for (const Case c : {Case{1.25, 218.390}, Case{5.0, 371.535}}) {
    SCOPED_TRACE(c.stress);
    auto a = lambda_pile(1, 50, 1.0, 0.0, 50.0);
    for (int k = 1; k <= 50; ++k) {
      make_clay(*a, k, 1.0);
      a->seg.seg_vertical_stress(k) = Ends{c.stress, c.stress};
    }
    compute_lambda_side_resistance(*a);
    EXPECT_NEAR(a->locals.lambda_mean_strength(51), 1.0, 1e-12);
    EXPECT_NEAR(a->locals.lambda_mean_stress(51), c.stress, 1e-12);
    EXPECT_NEAR(a->results.lambda_side_resistance(51), c.side, 5e-3);
  }
}

// Where the formula's resistance falls (the strength ratio passes below 0.4:
// clay of su 1 ksf, stress 0.2 ksf/ft, between 25 and 26 ft, Qs 182.6 ->
// 142.7 kips) the node carries the previous node's unit friction.
TEST(LambdaSideResistance, AFallingResistanceCarriesThePreviousUnitFriction) {
  auto a = lambda_pile(1, 30, 1.0, 0.2, 30.0);
  for (int k = 1; k <= 30; ++k) make_clay(*a, k, 1.0);
  compute_lambda_side_resistance(*a);
  const MethodResults& r = a->results;
  ASSERT_GT(r.lambda_unit_friction(26), 0.0);
  for (int j : {27, 28}) {
    EXPECT_EQ(r.lambda_unit_friction(j), r.lambda_unit_friction(26)) << j;
    const double carried = r.lambda_side_resistance(j - 1) + r.lambda_unit_friction(26) * kP;
    EXPECT_NEAR(r.lambda_side_resistance(j), carried, 1e-12) << j;
  }
}

// A ratio su_m / sigma'm of exactly 0.4 takes 0.232 - 0.032 ln(pi2); with a
// stiffness number far above 1 either formula falls below the lower limit
// 0.14. Node 2 of a clay sublayer with su 0.4 ksf and sigma'v 1 ksf at both
// ends, 1 ft deep: sigma'm = 1, su_m = 0.4, Qs = lambda x 1.8 x P x 1.
TEST(LambdaSideResistance, RatioOfExactlyPointFourAndTheLowerLimit) {
  struct Case {
    double modulus;
    double lambda;
  };
  // pi2 = 3141.59 x 24 x 1 x 0.4 / (36.914 x E x 0.1): E 29e6 gives
  // 2.81731e-4, lambda 0.232 + 0.032 x 8.174556 = 0.493586 (the other formula
  // would give 0.308793); E 1e-4 gives pi2 = 8.1702e7 and lambda 0.14 (0.232
  // - 0.032 x 18.2186 = -0.351 before the limit).
  for (const Case c : {Case{29000000.0, 0.493586}, Case{1e-4, 0.14}}) {
    SCOPED_TRACE(c.modulus);
    auto a = lambda_pile(1, 2, 1.0, 0.0, 1.0);
    a->pile.elastic_modulus = c.modulus;
    make_clay(*a, 1, 0.4);
    make_clay(*a, 2, 0.4);
    a->seg.seg_vertical_stress(1) = Ends{1.0, 1.0};
    compute_lambda_side_resistance(*a);
    ASSERT_EQ(a->locals.lambda_mean_strength(2) / a->locals.lambda_mean_stress(2), 0.4);
    EXPECT_NEAR(a->results.lambda_side_resistance(2), c.lambda * 1.8 * kP, 2e-5);
  }
}

// The zero friction length clears the strength of the sublayers that end
// within it, not their stress: with ZFL = 2 ft in clay of su 1 ksf the nodes
// at 0, 1 and 2 ft get nothing, the node at 3 ft su_m = 1 / 3 and sigma'm =
// 0.15 ksf (0.1 ksf/ft).
TEST(LambdaSideResistance, ZeroFrictionLengthClearsTheStrengthAboveIt) {
  auto a = lambda_pile(1, 6, 1.0, 0.1, 5.0);
  a->pile.zero_friction_length = 2.0;
  for (int k = 1; k <= 6; ++k) make_clay(*a, k, 1.0);
  compute_lambda_side_resistance(*a);
  EXPECT_EQ(a->locals.lambda_strength_term(2), 0.0);
  EXPECT_EQ(a->locals.lambda_strength_term(3), 1.0);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(a->results.lambda_side_resistance(j), 0.0) << j;
  EXPECT_NEAR(a->locals.lambda_mean_strength(4), 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(a->locals.lambda_mean_stress(4), 0.15, 1e-15);
  EXPECT_GT(a->results.lambda_side_resistance(4), 0.0);
}

// A maximum unit friction of 0.1 ksf in sublayer 11 holds the unit friction
// of node 11 (10 ft); node 12 catches up with the unlimited resistance,
// because its unit friction is measured from the held cumulative value.
TEST(LambdaSideResistance, MaximumUnitFrictionHoldsOneNodeAndTheNextCatchesUp) {
  auto free = lambda_pile(1, 30, 1.0, 0.12, 20.0);
  compute_lambda_side_resistance(*free);
  auto held = lambda_pile(1, 30, 1.0, 0.12, 20.0);
  held->seg.seg_max_unit_friction(11) = 0.1;
  compute_lambda_side_resistance(*held);
  const MethodResults& f = free->results;
  const MethodResults& h = held->results;
  EXPECT_EQ(h.lambda_side_resistance(10), f.lambda_side_resistance(10));
  EXPECT_EQ(h.lambda_unit_friction(11), 0.1);
  EXPECT_NEAR(h.lambda_side_resistance(11), f.lambda_side_resistance(10) + 0.1 * kP, 1e-12);
  EXPECT_NEAR(h.lambda_side_resistance(12), f.lambda_side_resistance(12), 1e-9);
  EXPECT_NEAR(h.lambda_unit_friction(12),
              (f.lambda_side_resistance(12) - h.lambda_side_resistance(11)) / kP, 1e-9);
  EXPECT_EQ(held->locals.lambda_node_max_friction(11), 0.1);
}

// Tension reduces the compression chain once by the factor, with or without
// a maximum unit friction acting: sand as above, factor 0.7, at 20 ft 0.7 x
// 84.540 = 59.178 kips unlimited and, with fmax 0.5 ksf everywhere, 0.7 x
// 54.609 = 38.226 kips (the compression chain: Qs up to the node where the
// unit friction first passes 0.5 ksf, then 0.5 x P per foot).
TEST(LambdaSideResistance, TensionReducesTheCompressionChainOnce) {
  struct Case {
    double fmax, tension_side_20ft;
  };
  for (const Case c : {Case{side_test::kNoLimit, 59.178}, Case{0.5, 38.226}}) {
    SCOPED_TRACE(c.fmax);
    auto compression = lambda_pile(1, 30, 1.0, 0.12, 20.0);
    auto tension = lambda_pile(1, 30, 1.0, 0.12, 20.0);
    tension->options.loading_type = 1;
    tension->options.tension_friction_factor = 0.7;
    for (int k = 1; k <= 30; ++k) {
      compression->seg.seg_max_unit_friction(k) = c.fmax;
      tension->seg.seg_max_unit_friction(k) = c.fmax;
    }
    compute_lambda_side_resistance(*compression);
    compute_lambda_side_resistance(*tension);
    for (int j = 1; j <= 21; ++j) {
      const double q = compression->results.lambda_side_resistance(j);
      EXPECT_NEAR(tension->results.lambda_side_resistance(j), 0.7 * q, 1e-12) << j;
      EXPECT_EQ(tension->results.transfer_side_resistance(j, kFlagLambda),
                tension->results.lambda_side_resistance(j));
      // the unit friction shown: the difference of the reduced chain
      EXPECT_NEAR(tension->results.lambda_unit_friction(j),
                  0.7 * compression->results.lambda_unit_friction(j), 1e-12) << j;
    }
    EXPECT_NEAR(tension->results.lambda_side_resistance(21), c.tension_side_20ft, 5e-3);
  }
}

// Friction factors 0.5 in sublayers 1 to 10 and 1 below: the reduced sums
// take half of each increment down to node 10 and the whole increment
// below; the load-transfer copy holds the plain sums unless the
// reduced-friction switch is 1.
TEST(LambdaSideResistance, ReducedSumsAndTheLoadTransferCopy) {
  auto plain = lambda_pile(1, 30, 1.0, 0.12, 20.0);
  compute_lambda_side_resistance(*plain);
  const MethodResults& p = plain->results;
  for (int reduced_switch : {0, 1, 2}) {
    SCOPED_TRACE(reduced_switch);
    auto a = lambda_pile(1, 30, 1.0, 0.12, 20.0);
    a->options.reduced_friction_switch = reduced_switch;
    for (int k = 1; k <= 10; ++k) a->seg.seg_friction_factor(k) = 0.5;
    compute_lambda_side_resistance(*a);
    const double r10 = 0.5 * p.lambda_side_resistance(10);
    const double r21 = r10 + p.lambda_side_resistance(21) - p.lambda_side_resistance(10);
    EXPECT_NEAR(a->results.lambda_side_resistance(10), r10, 1e-12);
    EXPECT_NEAR(a->results.lambda_side_resistance(21), r21, 1e-12);
    EXPECT_EQ(a->work.node_side_resistance_reduced(21), a->results.lambda_side_resistance(21));
    EXPECT_EQ(a->results.lambda_unit_friction(21), p.lambda_unit_friction(21));
    const double copy = reduced_switch == 1 ? r21 : p.lambda_side_resistance(21);
    EXPECT_NEAR(a->results.transfer_side_resistance(21, kFlagLambda), copy, 1e-12);
  }
}

// A tip area above 1e-4 ft2 | m2 replaces the wall section in the stiffness
// number: 0.5 ft2 as 72 in2, 0.05 m2 as 50000 mm2, the same as a wall of that
// section; 5e-5 is no tip area.
TEST(LambdaSideResistance, GivenTipAreaEntersTheStiffnessNumber) {
  struct Case {
    int units;
    double tip_area;
    double equivalent_inside_diameter;  // OD^2 - ID^2 = section / 0.7853975
  };
  const double f = 0.7853975f;
  const Case cases[] = {
      {1, 0.5, std::sqrt(24.0 * 24.0 - 72.0 / f)},
      {2, 0.05, std::sqrt(610.0 * 610.0 - 50000.0 / f)},
      {1, 5e-5, 23.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.tip_area);
    auto given = lambda_pile(c.units, 30, 1.0, c.units == 1 ? 0.12 : 18.85, 20.0);
    given->pile.tip_area_input = c.tip_area;
    auto wall = lambda_pile(c.units, 30, 1.0, c.units == 1 ? 0.12 : 18.85, 20.0);
    wall->pile.enhanced_end_inside_diameter = c.equivalent_inside_diameter;
    compute_lambda_side_resistance(*given);
    compute_lambda_side_resistance(*wall);
    const double q = wall->results.lambda_side_resistance(21);
    EXPECT_NEAR(given->results.lambda_side_resistance(21), q, 1e-9 * q);
  }
}

// A pile without modulus (or cross-section) has an infinite stiffness
// number below the surface: lambda stays at its lower limit 0.14, and the
// surface node keeps zero. Sand as above: 0.14 x (1.2 + 2 x 0.55426) x
// 6.28318 x 20 = 40.613 kips at 20 ft.
TEST(LambdaSideResistance, PileWithoutModulusTakesTheLowerLimit) {
  auto a = lambda_pile(1, 30, 1.0, 0.12, 20.0);
  a->pile.elastic_modulus = 0.0;
  compute_lambda_side_resistance(*a);
  EXPECT_EQ(a->results.lambda_side_resistance(1), 0.0);
  EXPECT_EQ(a->results.lambda_unit_friction(1), 0.0);
  EXPECT_NEAR(a->results.lambda_side_resistance(21), 40.613, 5e-4);
}

// Nodes below the deepest sublayer (10 sublayers, 12 ft of pile): its bottom
// stress and its strength term go on. Node 13 at 12 ft: sigma'm = (6.0 +
// 1.2 x 2) / 12 = 0.7 ksf; su_m = (0.46188 x 0.12 x 50 + 0.46188 x 1.14 x 2)
// / 12 = 0.31870 ksf.
TEST(LambdaSideResistance, BelowTheDeepestSublayerItsBottomValuesGoOn) {
  auto a = lambda_pile(1, 10, 1.0, 0.12, 12.0);
  compute_lambda_side_resistance(*a);
  EXPECT_NEAR(a->locals.lambda_node_stress(13), 1.2, 1e-12);
  EXPECT_NEAR(a->locals.lambda_mean_stress(13), 0.7, 1e-12);
  EXPECT_NEAR(a->locals.lambda_mean_strength(13), 0.318697, 1e-6);
  EXPECT_GT(a->results.lambda_side_resistance(13), a->results.lambda_side_resistance(12));
}

}  // namespace
}  // namespace doran
