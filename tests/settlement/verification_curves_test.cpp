// The t-z curves at the verification depths: which depths lie in the soil
// profile, the curves built as the node curves are, and the section in both
// files, with the variant that may print nothing.
#include "settlement/verification_curves.hpp"

#include <gtest/gtest.h>

#include <string>

#include "model/analysis.hpp"
#include "settlement/curve_fixture.hpp"
#include "settlement/pile_tz_curves.hpp"

namespace doran {
namespace {

using settlement_test::set_nodes;
using settlement_test::set_points;
using test::crlf;

using VerificationCurves = settlement_test::CurveFiles;

// Sand to 60 ft, OD 24 in (zp = 0.24 in), 31 nodes 2 ft apart with a unit
// friction of 0.0144 ksf per ft of depth plus `at_surface`: 0.1 psi per ft.
void sand_profile(Analysis& a, double at_surface = 0.0) {
  set_points(a, {{0.0, 1.0, 30.0}, {60.0, 1.0, 30.0}});
  set_nodes(a, 31, 2.0, [=](double z) { return at_surface + 0.0144 * z; });
  a.pile.pile_length = 60.0;
}

void depths(Analysis& a, std::initializer_list<double> list) {
  LoadSettlementInput& in = a.load_settlement;
  in.verification_depth_count = 0;
  for (double d : list) in.verification_depth(++in.verification_depth_count) = d;
}

const char* const kBanner = R"(
|
|
                *************************************************
                * COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *
                * (t-z) CURVES FOR VERIFICATION                 *
                *************************************************
|
|
)";

const char* const kHeading = R"(
        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT
           NO.      POINTS        FT.              PSI             IN.
|
)";

// API sand curve, t / f = 0, 0.3, 0.5, 0.75, 0.9, then 1 at z / zp = 0, 0.16,
// 0.31, 0.57, 0.8, 1, 2, 3, 5, 20; at 5 ft f = 0.5 psi, at 20 ft 2 psi.
const char* const kCurves = R"(
            1         10      0.5000E+01
                                               0.0000E+00      0.0000E+00
                                               0.1500E+00      0.3840E-01
                                               0.2500E+00      0.7440E-01
                                               0.3750E+00      0.1368E+00
                                               0.4500E+00      0.1920E+00
                                               0.5000E+00      0.2400E+00
                                               0.5000E+00      0.4800E+00
                                               0.5000E+00      0.7200E+00
                                               0.5000E+00      0.1200E+01
                                               0.5000E+00      0.4800E+01
            2         10      0.1000E+03
               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE
            3         10      0.2000E+02
                                               0.0000E+00      0.0000E+00
                                               0.6000E+00      0.3840E-01
                                               0.1000E+01      0.7440E-01
                                               0.1500E+01      0.1368E+00
                                               0.1800E+01      0.1920E+00
                                               0.2000E+01      0.2400E+00
                                               0.2000E+01      0.4800E+00
                                               0.2000E+01      0.7200E+00
                                               0.2000E+01      0.1200E+01
                                               0.2000E+01      0.4800E+01
)";

// The plot data file: the count of printed curves, then each with its rows;
// the depth outside the profile adds nothing.
std::string plot_of_curves() {
  std::string curves = crlf(kCurves);
  const std::string outside =
      crlf("            2         10      0.1000E+03\n"
           "               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
  curves.erase(curves.find(outside), outside.size());
  return crlf("            2") + curves;
}

// Depths 5, 100 and 20 ft in a profile to 60 ft: curves 1 and 3, a line for
// depth 2, and a plot count of 2.
TEST_F(VerificationCurves, SectionInBothFiles) {
  start(1, kFlagApi);
  sand_profile(*a_);
  depths(*a_, {5.0, 100.0, 20.0});
  write_verification_tz_curves(*a_);
  EXPECT_EQ(report(), crlf(kBanner) + crlf(kHeading) + crlf(kCurves));
  EXPECT_EQ(plot(), plot_of_curves());
}

// The variant: without the banner when it prints, and with a print switch
// other than 1 nothing in either file, the curves and in-range flags all the
// same.
TEST_F(VerificationCurves, VariantPrintsOnlyWithSwitchOne) {
  // the scratch files are reused from case to case: those that write nothing first
  for (int print : {0, 2, 1}) {
    SCOPED_TRACE(print);
    start(1, kFlagApi);
    sand_profile(*a_);
    depths(*a_, {5.0, 100.0, 20.0});
    build_verification_tz_curves(*a_, print);
    EXPECT_EQ(a_->settlement.verification_in_range(1), 1);
    EXPECT_EQ(a_->settlement.verification_in_range(2), 0);
    EXPECT_EQ(a_->settlement.verification_in_range(3), 1);
    EXPECT_NEAR(a_->curves.tz_load_transfer(6, 3), 2.0, 1e-9);
    EXPECT_EQ(report(), print == 1 ? crlf(kHeading) + crlf(kCurves) : "");
    EXPECT_EQ(plot(), print == 1 ? plot_of_curves() : "");
  }
}

// From the ground surface to the deepest soil point, both ends included.
TEST_F(VerificationCurves, DepthsWithinTheSoilProfile) {
  start(1, kFlagApi);
  sand_profile(*a_);
  depths(*a_, {0.0, 60.0, -0.5, 60.01});
  build_verification_tz_curves(*a_, 0);
  const int expected[] = {1, 1, 0, 0};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(a_->settlement.verification_in_range(i), expected[i - 1]) << i;
}

// At the ground surface the curve carries the unit friction of the first
// node (0.0144 ksf = 0.1 psi); at the depth of a node of the solution it is
// that node's curve (node 11 of 31 over 60 ft lies at 20 ft).
TEST_F(VerificationCurves, CurvesAsTheNodesHaveThem) {
  start(1, kFlagApi);
  sand_profile(*a_, 0.0144);
  a_->nodes.tz_node_count = 31;
  build_node_tz_curves(*a_);
  double node[10];
  for (int j = 1; j <= 10; ++j) node[j - 1] = a_->curves.tz_load_transfer(j, 11);
  depths(*a_, {0.0, 20.0});
  build_verification_tz_curves(*a_, 0);
  EXPECT_NEAR(a_->curves.tz_unit_friction(1), 0.1, 1e-12);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(a_->curves.tz_load_transfer(j, 2), node[j - 1]) << j;
}

// SI: the unit line in metres and kPa.
TEST_F(VerificationCurves, SiUnitLine) {
  start(2, kFlagApi);
  a_->pile.outside_diameter = 0.61;  // metres once the layer curves have run
  sand_profile(*a_);
  depths(*a_, {5.0});
  build_verification_tz_curves(*a_, 1);
  const std::string text = report();
  EXPECT_EQ(text.substr(0, text.find("            1 ")), crlf(R"(
        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT
           NO.      POINTS        M.               KPA             M. |
|
)"));
}

}  // namespace
}  // namespace doran
