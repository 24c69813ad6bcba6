/*
 * Checks the Tomlinson clay adhesion in stages: the alpha charts alone, then the chosen case, the
 * penetration ratio and the resulting unit friction over whole profiles. The chart test calls the
 * chart functions directly and reads alpha from the work area of the analysis. The profile tests
 * build an analysis with layered and pass it to visit, which runs one TomlinsonAdhesion down the
 * sublayers. That order matters, because the case and the completed clay thickness depend on what
 * lies above.
 */
#include "capacity/tomlinson.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

TEST(TomlinsonCharts, AlphaByStrengthAndPenetrationRatio) {
  using Chart = void (*)(Analysis&, double, double);
  struct Case {
    Chart chart;
    int units;
    // The strength is in ksf for units 1 and in kPa for units 2, so 1.25 x 47.88 = 59.85 kPa must
    // give the same alpha as 1.25 ksf.
    double su, ratio, alpha;
    const char* why;
  };
  const Case cases[] = {
      {tomlinson_alpha_case1, 1, 1.25, 30.0, 0.92875, "1.0 + (30 - 20) (0.8575 - 1.0) / 20"},
      {tomlinson_alpha_case1, 1, 2.0, 5.0, 1.0, "below 10: the first curve"},
      {tomlinson_alpha_case1, 1, 2.0, 15.0, 0.975, "halfway 1.0 to 0.95"},
      {tomlinson_alpha_case1, 1, 2.25, 40.0, 0.59, "from 40: the third curve, halfway 0.68 to 0.5"},
      {tomlinson_alpha_case1, 1, 2.0, 50.0, 0.68, "beyond 40"},
      {tomlinson_alpha_case1, 2, 1.25 * 47.88, 30.0, 0.92875, "SI: kPa / 47.88 to ksf"},
      {tomlinson_alpha_case2, 1, 1.0, 5.0, 0.398, "below 10: the first curve"},
      {tomlinson_alpha_case2, 1, 1.0, 15.0, 0.572, "halfway 0.398 to 0.746"},
      {tomlinson_alpha_case2, 1, 1.0, 25.0, 0.746, "from 20: the second curve"},
      {tomlinson_alpha_case2, 1, 0.0, 5.0, 0.7, "su 0: the first value"},
      {tomlinson_alpha_case2, 1, 0.0, 30.0, 0.97, "su 0: the first value"},
      {tomlinson_alpha_case2, 1, 5.0, 30.0, 0.54, "above 4.5 ksf: the last value"},
      {tomlinson_alpha_case3, 1, 2.25, 25.0, 0.683, "0.5655 + (25 - 10) (0.8005 - 0.5655) / 30"},
      {tomlinson_alpha_case3, 1, 3.0, 10.0, 0.303, "10: the first curve"},
      {tomlinson_alpha_case3, 1, 3.0, 40.0, 0.502, "from 40: the second curve"},
      {tomlinson_alpha_case3, 1, 3.0, -5.0, 0.303, "a negative ratio: the first curve"},
      {tomlinson_alpha_case3, 1, -0.5, 20.0, 1.0, "a negative strength: the first value"},
  };
  for (const Case& c : cases) {
    // A new analysis for each row keeps an alpha left by the row before from passing the check.
    Analysis a;
    a.options.unit_system = c.units;
    c.chart(a, c.su, c.ratio);
    EXPECT_NEAR(a.work.adhesion_factor, c.alpha, 1e-6) << c.why;
  }
}

// A soil profile of layers (two soil points each) cut into sublayers of dz,
// each sublayer taking the layer that holds its top, as the sublayer profile
// does; OD 12 in | 1000 mm (b = 1 ft | m), no stickup, no taper.
struct Layer {
  // Layers must run from the surface down without gaps, since a sublayer takes the first layer
  // whose bottom lies below its top.
  double top, bottom;
  double type;  // 1 sand, 2 clay, 3 silt
  double su;
  // 0 leaves the choice to the rule; the value is copied unrounded to every sublayer of the layer.
  double given_case = 0.0;
};

// The list must hold at least one layer. Extra sublayers continue below the last soil point with
// the properties of the last layer.
std::unique_ptr<Analysis> layered(int units, double dz, double length, const std::vector<Layer>& layers,
                                  int extra_sublayers = 0) {
  const double deepest = layers.back().bottom;
  // The cast truncates, so the 1e-6 keeps a quotient that falls just short of a whole number from
  // losing a sublayer.
  const int n = static_cast<int>(deepest / dz + 1e-6) + extra_sublayers;
  auto a = side_test::side_profile(units, n, dz, 0.0, length);
  a->pile.outside_diameter = units == 1 ? 12.0 : 1000.0;
  a->soil.soil_point_count = 2 * static_cast<int>(layers.size());
  for (std::size_t l = 0; l < layers.size(); ++l) {
    // Soil points count from 1: the first layer fills points 1 and 2, the second 3 and 4, so a
    // boundary between layers appears twice at the same depth.
    a->soil.soil_depth(2 * static_cast<int>(l) + 1) = layers[l].top;
    a->soil.soil_depth(2 * static_cast<int>(l) + 2) = layers[l].bottom;
  }
  for (int i = 1; i <= n; ++i) {
    const double top = (i - 1) * dz;
    // Stays in force when the top lies at or below the last layer's bottom, as it does for the
    // extra sublayers.
    const Layer* held = &layers.back();
    for (const Layer& l : layers) {
      // A top within 1e-6 of a layer's bottom belongs to the next layer. With clay to 10.9 ft and
      // dz 1, the sublayer from 10 to 11 ft is still clay and the next one, from 11 ft, is not.
      if (l.bottom - top > 1e-6) {
        held = &l;
        break;
      }
    }
    a->seg.seg_soil_type(i) = held->type;
    a->seg.seg_undrained_strength(i) = held->su;
    // Half the strength, so that swapped intact and remolded results would show.
    a->seg.seg_remolded_strength(i) = 0.5 * held->su;
    a->seg.seg_tomlinson_case(i) = held->given_case;
  }
  return a;
}

// The choice of every sublayer in order of depth, as the FHWA routine
// visits them.
std::vector<TomlinsonAdhesion::Choice> visit(Analysis& a) {
  // One object serves the whole walk because it carries the case and the clay passed so far from
  // one sublayer to the next; a new walk starts afresh.
  TomlinsonAdhesion adhesion;
  std::vector<TomlinsonAdhesion::Choice> choices;
  for (int i = 1; i <= a.seg.n_segments; ++i) {
    // Only sand goes this way; silt, type 3, is handled as cohesive.
    if (a.seg.seg_soil_type(i) <= 1.0) {
      adhesion.cohesionless_sublayer();
      // The empty choice keeps sublayer i at index i - 1, and its case 0 is what cases_of prints
      // as '-'.
      choices.push_back({});
    } else {
      choices.push_back(adhesion.cohesive_sublayer(a, i));
    }
  }
  return choices;
}

// One character per sublayer: '-' cohesionless, else the case in force.
std::string cases_of(Analysis& a) {
  std::string s;
  for (const auto& c : visit(a)) s += c.tomlinson_case == 0 ? '-' : static_cast<char>('0' + c.tomlinson_case);
  return s;
}

TEST(TomlinsonCase, ChosenBelowSandGivenOrCaseThree) {
  struct Case {
    std::vector<Layer> layers;
    std::string expected;
    const char* why;
  };
  const Case cases[] = {
      {{{0, 2, 1, 0}, {2, 6, 2, 1.0}, {6, 8, 1, 0}, {8, 10, 2, 1.0}}, "--1111--11",
       "clay under sand: case 1 down to the next sand, and again below it"},
      {{{0, 4, 2, 0.5}, {4, 8, 2, 2.0}}, "33333333",
       "clay from the surface: case 3, held into the stiff clay below"},
      {{{0, 4, 2, 0.5, 2.0}}, "2222", "a given case at the surface"},
      {{{0, 2, 1, 0}, {2, 6, 2, 1.0, 2.7}}, "--2222", "a given 2.7 is case 2, in place of case 1"},
      {{{0, 2, 1, 0}, {2, 4, 3, 1.0}, {4, 6, 2, 1.0, 3.0}, {6, 8, 2, 1.0}}, "--113333",
       "silt counts as cohesive; a case given lower down holds below it"},
      {{{0, 2, 2, 1.0, 4.5}, {2, 4, 2, 1.0}}, "3333", "a given 4.5 counts as not given"},
      {{{0, 2, 1, 0}, {2, 4, 2, 1.0, 0.5}}, "--11", "a given 0.5 counts as not given"},
      {{{0, 1, 1, 0}, {1, 2, 2, 1.0}}, "-3", "two sublayers: nothing above decides, case 3"},
  };
  for (const Case& c : cases) {
    // With dz 1 each character stands for one foot. The pile is 8 ft long whatever the layers, so
    // the last two characters of the first row lie below the tip and still get a case.
    auto a = layered(1, 1.0, 8.0, c.layers);
    EXPECT_EQ(cases_of(*a), c.expected) << c.why;
  }
}

TEST(TomlinsonPenetrationRatio, PenetrationIntoTheCohesiveStrata) {
  struct Case {
    int units;
    double dz, length;
    std::vector<Layer> layers;
    int sublayer;
    double expected;
    const char* why;
  };
  // In the rows on completion, the distance runs from the top of the last sublayer in the upper
  // clay to that clay's bottom: for 10.96 ft, sublayer 11 starts at 10 ft, 0.96 ft above. Clay
  // that never completes adds nothing, leaving 20 - 12 = 8.
  const Case cases[] = {
      {1, 1.0, 15.0, {{0, 20, 2, 1.0}}, 10, 15.0, "a pile 15 ft into clay"},
      {1, 1.0, 15.0, {{0, 20, 2, 1.0}}, 20, 15.0, "the sublayer that completes the clay"},
      {1, 1.0, 25.0, {{0, 10, 1, 0}, {10, 30, 2, 1.0}}, 20, 15.0, "25 ft of pile, 10 ft of sand"},
      {1, 1.0, 20.0, {{0, 5, 2, 1.0}, {5, 10, 1, 0}, {10, 30, 2, 1.0}}, 20, 15.0,
       "5 ft of upper clay + 10 ft into the lower"},
      {1, 0.5, 20.0, {{0, 5, 2, 1.0}, {5, 10, 1, 0}, {10, 30, 2, 1.0}}, 40, 15.0,
       "thin sublayers: the upper clay completes once"},
      {1, 1.0, 5.0, {{0, 10, 1, 0}, {10, 30, 2, 1.0}}, 20, -5.0, "the tip above the clay"},
      {1, 1.0, 20.0, {{0, 10.96, 2, 1.0}, {10.96, 12, 1, 0}, {12, 30, 2, 1.0}}, 20, 8.0,
       "0.96 ft above its bottom: the upper clay never completes"},
      {1, 1.0, 20.0, {{0, 10.9, 2, 1.0}, {10.9, 12, 1, 0}, {12, 30, 2, 1.0}}, 20, 18.9,
       "0.9 ft above its bottom: 10.9 ft - 12 + 20"},
      {2, 0.5, 15.0, {{0, 6.3, 2, 50.0}, {6.3, 9, 1, 0}, {9, 20, 2, 50.0}}, 30, 6.0,
       "SI, 0.3 m above its bottom: never completes"},
      {2, 0.5, 15.0, {{0, 6.25, 2, 50.0}, {6.25, 9, 1, 0}, {9, 20, 2, 50.0}}, 30, 12.25,
       "SI, 0.25 m above its bottom: 6.25 m - 9 + 15"},
  };
  for (const Case& c : cases) {
    auto a = layered(c.units, c.dz, c.length, c.layers);
    const auto choices = visit(*a);
    EXPECT_NEAR(choices[static_cast<std::size_t>(c.sublayer - 1)].depth_ratio, c.expected, 1e-9) << c.why;
  }
}

TEST(TomlinsonPenetrationRatio, TaperedPileAndNoBracketingSoilPoints) {
  // b = 1 - tan(0.2 x 0.01745) x (10 + 30 + 2 x 2 ft stickup) = 0.846439;
  // D/b = 15 / 0.846439
  auto a = layered(1, 1.0, 25.0, {{0, 10, 1, 0}, {10, 30, 2, 1.0}});
  a->pile.taper_angle = 0.2;
  a->pile.stickup_length = 2.0;
  // Index 19 is sublayer 20. Without taper the ratio would be 25 - 10 = 15; a width below 1 ft
  // raises it.
  EXPECT_NEAR(visit(*a)[19].depth_ratio, 17.721293, 1e-6);

  // Below the last soil point no pair holds the sublayer: top -0.1 and the
  // previous bottom 20 ft, D = 20 (completed) + 0.1 + 20.
  auto b = layered(1, 1.0, 20.0, {{0, 20, 2, 1.0}}, 2);
  // Index 20 is sublayer 21, the first of the two extra ones, from 20 to 21 ft; b is 1 here, so
  // the ratio equals D.
  EXPECT_NEAR(visit(*b)[20].depth_ratio, 40.1, 1e-6);
}

TEST(TomlinsonAdhesionFriction, AlphaTimesStrengthAndRemoldedStrength) {
  // Sand over clay, su 2.0 ksf (remolded 1.0), 15 ft into the clay: case 1,
  // alpha 0.975; f = 1.95 ksf at both ends, remolded 0.975.
  auto a = layered(1, 1.0, 25.0, {{0, 10, 1, 0}, {10, 30, 2, 2.0}});
  // The walk must come before the checks on results, as it also writes the unit frictions into the
  // analysis.
  const auto choices = visit(*a);
  EXPECT_EQ(choices[14].tomlinson_case, 1);
  // A ratio of 15 lies halfway between the case 1 curves, 1.0 and 0.95 at 2.0 ksf, which gives
  // alpha 0.975.
  EXPECT_NEAR(choices[14].depth_ratio, 15.0, 1e-9);
  EXPECT_NEAR(a->work.adhesion_factor, 0.975, 1e-6);  // the deepest clay, the same alpha
  EXPECT_NEAR(a->results.fhwa_unit_friction(15).top, 1.95, 2e-6);
  EXPECT_NEAR(a->results.fhwa_unit_friction(15).bottom, 1.95, 2e-6);
  // The remolded strength is 1.0 ksf, so this friction has the same number as alpha.
  EXPECT_NEAR(a->results.remolded_unit_friction_by_method(15, kIndexFhwa).top, 0.975, 1e-6);
  EXPECT_NEAR(a->results.remolded_unit_friction_by_method(15, kIndexFhwa).bottom, 0.975, 1e-6);
}

}  // namespace
}  // namespace doran
