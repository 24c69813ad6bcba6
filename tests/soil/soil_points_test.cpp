// Soil-point preparation: the thin-layer adjustment, the sublayer count, the
// sublayer and node limits with their messages, and the node spacing.
#include "soil/soil_points.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/analysis.hpp"
#include "soil/soil_profile_fixture.hpp"
#include "text/text_file.hpp"

namespace doran {
namespace {

namespace fs = std::filesystem;
using testing_soil::make_run;

// Both vectors hold one entry per soil point and must have the same length, since the test indexes
// expected by the size of depths. The text in why is printed only when a comparison fails.
struct ThinLayerCase {
  std::vector<double> depths;
  double dz;
  std::vector<double> expected;
  const char* why;
};

class ThinLayerAdjustment : public ::testing::TestWithParam<ThinLayerCase> {};

// Soil to 20 and a pile of 10 keep every case clear of the limits: the smallest increment, 0.5,
// gives 40 sublayers and 21 nodes, so a false return cannot come from the thin-layer data.
TEST_P(ThinLayerAdjustment, MovesPointsAgainstTheirAdjustedPredecessor) {
  const ThinLayerCase& c = GetParam();
  auto a = make_run(1, c.dz, 20.0, 10.0);
  a->soil.soil_point_count = static_cast<int>(c.depths.size());
  // The soil table counts from 1 and the vector from 0, hence the shift by one here and in the
  // comparison.
  for (int i = 1; i <= a->soil.soil_point_count; ++i) a->soil.soil_depth(i) = c.depths[i - 1];

  ASSERT_TRUE(prepare_soil_points(*a));

  for (int i = 1; i <= a->soil.soil_point_count; ++i) {
    EXPECT_DOUBLE_EQ(a->soil.soil_depth(i), c.expected[i - 1]) << c.why << ", point " << i;
  }
}

// The first case tells the two possible references apart. Against the adjusted 10, the point at
// 10.6 has a gap of 0.6 and moves to 11; against the original 10.3 the gap would be 0.3 and it
// would collapse instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThinLayerAdjustment,
    ::testing::Values(
        ThinLayerCase{{0, 10, 10.3, 10.6, 20}, 1.0, {0, 10, 10, 11, 20},
                      "gap 0.3 collapses; the next point is then 0.6 below and stretches to 11"},
        ThinLayerCase{{0, 10, 10.5, 20}, 1.0, {0, 10, 11, 20}, "a gap of exactly DZ / 2 stretches"},
        ThinLayerCase{{0, 10, 11, 20}, 1.0, {0, 10, 11, 20}, "a gap of exactly DZ stays"},
        ThinLayerCase{{0, 10, 9, 20}, 1.0, {0, 10, 10, 20}, "points out of order collapse"},
        ThinLayerCase{{5}, 1.0, {5}, "one soil point: nothing to compare"},
        ThinLayerCase{{0, 3, 3.2, 3.45, 10}, 0.5, {0, 3, 3, 3.5, 10},
                      "SI, DZ 0.5 m: 0.2 < 0.25 collapses, 0.45 stretches to 3 + 0.5"}));

TEST(SublayerCount, IsTruncatedWithTheDepthTolerance) {
  struct Case {
    double deepest;
    double dz;
    int expected;
  };
  // int(deepest / DZ + 1e-6): 100 / 0.2 is 500 in double; 0.3 / 0.1 is
  // 2.9999999999999996 (python3: 0.3 / 0.1) and the tolerance lifts it to
  // 3; 30.9 / 1 truncates to 30.
  for (const Case c : {Case{100.0, 0.2, 500}, Case{0.3, 0.1, 3}, Case{30.9, 1.0, 30},
                       Case{12.0, 0.5, 24}}) {
    // The embedded length of 10 keeps the node limit out of play: even DZ 0.1 gives only 101
    // nodes. The first case sits exactly on the sublayer limit of 500, which still passes.
    auto a = make_run(1, c.dz, c.deepest, 10.0);
    ASSERT_TRUE(prepare_soil_points(*a));
    EXPECT_EQ(a->seg.sublayer_count, c.expected) << c.deepest << " / " << c.dz;
  }
}

TEST(NodeSpacing, IsTheIncrementTimesTheCosineOfTheBatter) {
  auto vertical = make_run(1, 1.0, 20.0, 10.0, 0.0);
  ASSERT_TRUE(prepare_soil_points(*vertical));
  EXPECT_EQ(vertical->nodes.node_spacing, 1.0);  // batter 0: exactly DZ

  // 20 degrees in radians as the echo stores it; cos = 0.9396926174636471
  auto battered = make_run(2, 0.5, 20.0, 10.0, 20.0 * 3.1415927410125732 / 180.0);
  ASSERT_TRUE(prepare_soil_points(*battered));
  // The angle is built from pi in single precision, which shifts the cosine by about 3e-9 from
  // that of a true 20 degrees. The expected value must therefore come from the same constant, or
  // the 1e-15 tolerance fails.
  EXPECT_NEAR(battered->nodes.node_spacing, 0.5 * 0.9396926174636471, 1e-15);
}

class LimitMessage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // create_directory returns false when the name already exists, so the loop draws a new one and
    // no two tests share a report file. Other failures throw and end the loop.
    for (;;) {
      dir_ = fs::temp_directory_path() /
             ("doran-soil-" + std::to_string(random()) + "-" + std::to_string(random()));
      if (fs::create_directory(dir_)) break;
    }
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    fs::remove_all(dir_, ec);
  }

  // Runs the preparation with the console and the report captured.
  bool prepare(Analysis& a) {
    report_ = (dir_ / "run.out").string();
    open_text_file(a.io.report, report_, kReportUnit, FileUse::write);
    a.io.console.bind_console(&console_, &answers_);
    // The result is held so that the report is closed before returning; report() reads the file
    // from disk and needs the text flushed.
    const bool go_on = prepare_soil_points(a);
    close_text_file(a.io.report);
    return go_on;
  }
  // Call only after prepare(), which sets the path. Binary mode keeps the \r\n pairs intact on
  // platforms that translate line ends.
  std::string report() const {
    std::ifstream in(report_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  std::string report_;
  std::ostringstream console_;
  std::istringstream answers_;
};

TEST_F(LimitMessage, MoreThan500SublayersStopWithTheMessageOnConsoleAndReport) {
  // 100 ft / 0.19 ft = 526.3: 526 sublayers
  auto a = make_run(1, 0.19, 100.0, 50.0);
  EXPECT_FALSE(prepare(*a));
  // The count is right-justified in four columns, so 526 brings one blank of its own after the
  // blank of the text.
  const std::string expected =
      "\r\n\r\n YOUR NUMBERS OF SEGMENT  526 IS LARGER THAN\r\n"
      " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \r\n"
      " SEGMENT OR CONSULT MARVIK, INC. FOR CHANGING THE DEFAULT VALUE\r\n";
  EXPECT_EQ(console_.str(), expected);
  EXPECT_EQ(report(), expected);
}

TEST_F(LimitMessage, ACountTooWideForItsFieldPrintsAsterisks) {
  // 100 ft / 0.01 ft = 10000 sublayers: I4 overflows
  auto a = make_run(1, 0.01, 100.0, 50.0);
  EXPECT_FALSE(prepare(*a));
  EXPECT_NE(report().find(" YOUR NUMBERS OF SEGMENT **** IS LARGER THAN\r\n"), std::string::npos);
}

TEST_F(LimitMessage, Exactly500SublayersAnd500NodesGoOn) {
  // 100 / 0.2 = 500 sublayers; 99.8 / 0.2 = 499 increments, 500 nodes
  auto a = make_run(1, 0.2, 100.0, 99.8);
  EXPECT_TRUE(prepare(*a));
  EXPECT_EQ(console_.str(), "");
  EXPECT_EQ(report(), "");
}

TEST_F(LimitMessage, MoreThan500NodesStopAfterTheSublayerCheck) {
  // 500 sublayers pass; the embedded 100 ft at 0.2 ft give 501 nodes
  auto a = make_run(1, 0.2, 100.0, 100.0);
  EXPECT_FALSE(prepare(*a));
  const std::string expected =
      "\r\n\r\n YOUR NUMBER OF PILE NODES  501 IS LARGER THAN\r\n"
      " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \r\n"
      " SEGMENT.\r\n";
  EXPECT_EQ(console_.str(), expected);
  EXPECT_EQ(report(), expected);
}

// 100 / 0.19 exceeds both limits, so only the order of the checks decides the message: the
// sublayer check returns before the nodes are looked at.
TEST_F(LimitMessage, TheSublayerLimitIsReportedAloneWhenBothAreExceeded) {
  auto a = make_run(1, 0.19, 100.0, 100.0);  // 526 sublayers, 527 nodes
  EXPECT_FALSE(prepare(*a));
  EXPECT_NE(report().find("NUMBERS OF SEGMENT  526"), std::string::npos);
  EXPECT_EQ(report().find("PILE NODES"), std::string::npos);
}

}  // namespace
}  // namespace doran
