// The load-settlement section: the closing notes of the capacity tables, the
// banner, the curves, the load versus settlement table and the
// load-distribution rows, byte for byte in both files; the one line that
// replaces the section when the pile cannot be analysed; and whole runs
// through the host.
#include "settlement/load_settlement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/analysis.hpp"
#include "run/front_end_test_support.hpp"
#include "settlement/curve_fixture.hpp"

namespace doran {
namespace {

using settlement_test::set_nodes;
using settlement_test::set_points;
using test::crlf;
using test::records_of;

using LoadSettlement = settlement_test::CurveFiles;

const char* const kNotes = R"(
|
|
            NOTES:
            - AN ASTERISK IS PLACED IN THE END-BEARING COLUMN
              IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION
              OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.
|
)";

const char* const kTensionNote = R"(
|
            - A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE
              BOUYANCY EFFECT.
|
)";

// English: a closed 24 in pile of 30 ft in sand down to 40 ft, no side
// friction, EA = 100 in2 x 29e6 psi = 2.9e9 lb, Qp = 500 kips, 3 rows in
// the capacity tables (3 segments of 120 in), tip movements 0.01 and 0.035 in.
void small_pile(Analysis& a) {
  set_points(a, {{0.0, 1.0, 30.0}, {40.0, 1.0, 30.0}});
  set_nodes(a, 3, 15.0, [](double) { return 0.0; });
  a.pile.pile_length = 30.0;
  a.pile.axial_stiffness_area = 100.0;
  a.pile.elastic_modulus = 29e6;
  a.tip.tip_capacity(3) = 500.0;
  LoadSettlementInput& in = a.load_settlement;
  in.user_tip_movement_flag = 1;
  in.user_tip_movement_count = 2;
  in.user_tip_movements(1) = 0.01;
  in.user_tip_movements(2) = 0.035;
}

// The ten points of a layer curve without friction: zp = 1% of 24 in.
const char* const kCurveWithoutFriction = R"(
                                               0.0000E+00      0.0000E+00
                                               0.0000E+00      0.3840E-01
                                               0.0000E+00      0.7440E-01
                                               0.0000E+00      0.1368E+00
                                               0.0000E+00      0.1920E+00
                                               0.0000E+00      0.2400E+00
                                               0.0000E+00      0.4800E+00
                                               0.0000E+00      0.7200E+00
                                               0.0000E+00      0.1200E+01
                                               0.0000E+00      0.4800E+01
)";

// The API tip curve of D = 24 in and Qp = 500 kips.
const char* const kTipRows = R"(
        0.0000E+00         0.0000E+00
        0.3125E+02         0.1200E-01
        0.6250E+02         0.2400E-01
        0.1250E+03         0.4800E-01
        0.2500E+03         0.3120E+00
        0.3750E+03         0.1008E+01
        0.4500E+03         0.1752E+01
        0.5000E+03         0.2400E+01
        0.5000E+03         0.3600E+01
        0.5000E+03         0.4800E+01
)";

// Tip loads on the tip curve: 0.01 in lies on the first branch, 31.25 kips
// at 0.012 in: 26.04 kips; 0.035 in between 0.024 in (62.5 kips) and 0.048
// in (125 kips): 91.15 kips. Without friction every segment carries the tip
// load and shortens by 120 Q / EA (0.0010776 and 0.0037716 in), its middle
// moves by half that over its bottom: 0.010539, 0.011616, 0.012694 in and a
// head movement of 0.013233 in; 0.036886, 0.040657, 0.044429 and 0.046315 in.
// The middles lie 25, 15 and 5 ft below the head.
const char* const kSegmentRows = R"(
    0.250E+02    0.260E+02    0.105E-01
    0.150E+02    0.260E+02    0.116E-01
    0.500E+01    0.260E+02    0.127E-01
    0.250E+02    0.911E+02    0.369E-01
    0.150E+02    0.911E+02    0.407E-01
    0.500E+01    0.911E+02    0.444E-01
)";

const char* const kTableRows = R"(
       0.2604E+02      0.1323E-01      0.2604E+02      0.1000E-01
       0.9115E+02      0.4631E-01      0.9115E+02      0.3500E-01
)";

// Layer curves at 0.5, 240 and 479.5 in below the ground surface.
std::string layer_curves() {
  return crlf("            1         10      0.4167E-01") + crlf(kCurveWithoutFriction) +
         crlf("            2         10      0.2000E+02") + crlf(kCurveWithoutFriction) +
         crlf("            3         10      0.3996E+02") + crlf(kCurveWithoutFriction);
}

TEST_F(LoadSettlement, SectionInBothFiles) {
  start(1, kFlagApi);
  small_pile(*a_);
  ASSERT_TRUE(run_load_settlement_analysis(*a_));
  EXPECT_EQ(report(), crlf(kNotes) + crlf(R"(
|
|
                *************************************************
                * COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *
                * CURVES FOR AXIAL LOADING                      *
                *************************************************
|
|
        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT
           NO.      POINTS        FT.              PSI             IN.
|
)") + layer_curves() + crlf(R"(
|
|
|
        TIP   LOAD        TIP MOVEMENT
            KIP               IN.
|
)") + crlf(kTipRows) + crlf(R"(
|
|
|
                      LOAD VERSUS SETTLEMENT CURVE
                      ****************************
|
|
|
        TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT
           KIP             IN.              KIP            IN.
)") + crlf(kTableRows));
  EXPECT_EQ(plot(), crlf("            3") + layer_curves() + crlf(kTipRows) + crlf("            2") +
                        crlf(kSegmentRows) + crlf(kTableRows));
}

// Tension adds its note to the notes; SI labels the movements in metres; a
// list of no tip movements leaves the table without rows.
TEST_F(LoadSettlement, TensionNoteSiLabelsAndAnEmptyTable) {
  start(2, kFlagApi);
  small_pile(*a_);
  a_->options.loading_type = 1;
  a_->load_settlement.user_tip_movement_count = 0;
  ASSERT_TRUE(run_load_settlement_analysis(*a_));
  const std::string text = report();
  EXPECT_EQ(text.rfind(crlf(kNotes) + crlf(kTensionNote) + "\r\n\r\n                ****", 0), 0u);
  const std::string table_end = crlf(R"(
        TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT
           KN.             M.               KN.            M. |
)");
  EXPECT_EQ(text.substr(text.size() - table_end.size()), table_end);
}

// Where the pile cannot be analysed, one line after the notes says why in
// place of the section, nothing goes to the plot data file, and the answer
// is false.
TEST_F(LoadSettlement, PilesThatCannotBeAnalysed) {
  struct Case {
    const char* why;
    void (*change)(Analysis&);
    const char* line;
  };
  const Case cases[] = {
      {"one row in the capacity tables", [](Analysis& a) { a.nodes.tz_node_count = 1; },
       "          NO LOAD-SETTLEMENT ANALYSIS: THE CAPACITY TABLES HAVE FEWER THAN 2 ROWS"},
      {"modulus 0", [](Analysis& a) { a.pile.elastic_modulus = 0.0; },
       "          NO LOAD-SETTLEMENT ANALYSIS: MODULUS OF ELASTICITY OF 0 OR LESS"},
      {"negative modulus and area",
       [](Analysis& a) {
         a.pile.elastic_modulus = -29e6;
         a.pile.axial_stiffness_area = -100.0;
       },
       "          NO LOAD-SETTLEMENT ANALYSIS: MODULUS OF ELASTICITY OF 0 OR LESS"},
      {"area from the diameters, inside = outside",
       [](Analysis& a) {
         a.pile.axial_stiffness_area = 0.0;
         a.pile.inside_diameter = 24.0;
       },
       "          NO LOAD-SETTLEMENT ANALYSIS: CROSS SECTION AREA OF 0 OR LESS"},
      {"an area of 0 at the tip in the area table",
       [](Analysis& a) {
         a.pile.area_option = 2;
         a.pile.area_point_count = 2;
         a.pile.area_table_distance(1) = 0.0;
         a.pile.area_table_area(1) = 100.0;
         a.pile.area_table_distance(2) = 30.0;
         a.pile.area_table_area(2) = 0.0;
       },
       "          NO LOAD-SETTLEMENT ANALYSIS: AREA TABLE EA OF 0 OR LESS AT   30.00 FT."},
      {"the line of the first two stations falls to 0 above them",
       [](Analysis& a) {
         a.pile.area_option = 2;
         a.pile.area_point_count = 2;
         a.pile.area_table_distance(1) = 10.0;
         a.pile.area_table_area(1) = 20.0;
         a.pile.area_table_distance(2) = 20.0;
         a.pile.area_table_area(2) = 60.0;
       },
       // 20 + 4 (s - 10) in2: 0 at the middle 5 ft below the head
       "          NO LOAD-SETTLEMENT ANALYSIS: AREA TABLE EA OF 0 OR LESS AT    5.00 FT."},
      {"a negative area in the table",
       [](Analysis& a) {
         a.pile.area_option = 3;
         a.pile.area_point_count = 3;
         const double table[][2] = {{0.0, 100.0}, {20.0, -5.0}, {30.0, 100.0}};
         for (int i = 1; i <= 3; ++i) {
           a.pile.area_table_distance(i) = table[i - 1][0];
           a.pile.area_table_area(i) = table[i - 1][1];
         }
       },
       "          NO LOAD-SETTLEMENT ANALYSIS: AREA TABLE EA OF 0 OR LESS AT   20.00 FT."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    start(1, kFlagApi);
    small_pile(*a_);
    c.change(*a_);
    EXPECT_FALSE(run_load_settlement_analysis(*a_));
    EXPECT_EQ(report(), crlf(kNotes) + crlf("|\n|\n") + crlf(c.line));
    EXPECT_EQ(plot(), "");
  }
}

// Segments whose iteration did not settle are named after the table, one
// line each: here every tip movement of a pile whose tip curve a movement
// factor of 0 has collapsed, at segment 1, where the tip load is infinite.
TEST_F(LoadSettlement, NotesOnIterationsThatDidNotSettle) {
  start(1, kFlagApi);
  small_pile(*a_);
  LoadSettlementInput& in = a_->load_settlement;
  in.tip_curve_factor_flag = 1;
  in.tip_curve_load_factor = 1.0;
  in.tip_curve_movement_factor = 0.0;
  ASSERT_TRUE(run_load_settlement_analysis(*a_));
  const std::string text = report();
  const std::string notes = crlf(R"(
|
          NOTE - TIP MOVEMENT  1, SEGMENT   1 FROM THE TIP: A VALUE IS NOT FINITE
          NOTE - TIP MOVEMENT  2, SEGMENT   1 FROM THE TIP: A VALUE IS NOT FINITE
)");
  ASSERT_GE(text.size(), notes.size());
  EXPECT_EQ(text.substr(text.size() - notes.size()), notes);
}

// ------------------------------------------------------------- whole runs

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The default deck (an English open pipe, TL 60 ft with 5 ft of stickup,
// API RP 2A): the report ends with the load versus settlement table of the
// 13 default tip movements, whose rows the plot data file repeats, character
// for character, as its last records; before them the count 13 and 13 x 56
// load-distribution rows (56 rows in the capacity table).
TEST(LoadSettlementRun, DefaultDeckEndsWithTheTableInBothFiles) {
  test::TempDir dir;
  test::write_run_files(dir, test::InputDeck{});
  const test::ProcessResult run = test::run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> report = records_of(dir.read("pile.out"));
  const std::vector<std::string> plot = records_of(dir.read("pile.plt"));
  ASSERT_GE(report.size(), 15u);
  EXPECT_EQ(report[report.size() - 14], "           KIP             IN.              KIP            IN.");
  const std::vector<std::string> rows(report.end() - 13, report.end());
  ASSERT_GE(plot.size(), 13u + 13u * 56u + 1u);
  EXPECT_EQ(std::vector<std::string>(plot.end() - 13, plot.end()), rows);
  EXPECT_EQ(plot[plot.size() - 14 - 13 * 56], "           13");
  EXPECT_EQ(rows.front().substr(49), "      0.1000E-03");
  EXPECT_EQ(rows.back().substr(49), "      0.2000E+01");
}

// A pile whose modulus is 0: the capacity tables as before, the notes, the
// one line, no verification curves, and status 1.
TEST(LoadSettlementRun, ModulusOfZeroEndsTheRunWithStatusOne) {
  test::InputDeck deck;
  deck.record5 = "0 0 24 23 0 60 5";
  deck.record11 = "1\n1\n10";
  test::TempDir dir;
  test::write_run_files(dir, deck);
  const test::ProcessResult run = test::run_host(dir);
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string report = dir.read("pile.out");
  EXPECT_TRUE(ends_with(report, crlf(kNotes) + crlf(R"(
|
|
          NO LOAD-SETTLEMENT ANALYSIS: MODULUS OF ELASTICITY OF 0 OR LESS
)"))) << report;
  EXPECT_EQ(report.find("VERIFICATION"), std::string::npos);
}

}  // namespace
}  // namespace doran
