// Whole runs through the host: the capacity tables at the end of the report
// and the plot data file, with numbers worked out by hand from the method
// rules.
#include <gtest/gtest.h>

#include <string>

#include "run/front_end_test_support.hpp"

namespace doran::test {
namespace {

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// English sand, 120 pcf, K 0.8, phi 30, down to 30 ft; a closed 24 in pipe
// 20 ft long without stickup, DZ 1 ft, capacity rows every 10 ft, API only.
InputDeck english_sand_deck() {
  InputDeck deck;
  deck.record4 = "1 10 2 1";
  deck.record5 = "0 0 24 23 29000000 20 0";
  deck.record9 = "30 0";
  deck.soil = {{"0 1 0.8 120 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"30 1 0.8 120 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"}};
  return deck;
}

// English sand, 120 pcf, K 0.8, phi 30 (delta 25, tan 0.46631), a closed
// 24 in pipe 20 ft long, DZ 1 ft, rows every 10 ft.
//   f(z) = 0.8 x 0.46631 x 0.12 z = 0.044766 z ksf, P = 3.14159 x 2 ft:
//   side(10) = 0.044766 x 10^2 / 2 x 6.28318 = 14.06 kips, side(20) = 56.25;
//   end bearing Nq = 20 (estimated from delta 25) x sigma'v, A = 0.7853975 x 4
//   = 3.14159 ft2, averaged over 6 ft: node at 0 ft 1.8 ksf x A = 5.65,
//   10 ft 24 ksf x A = 75.40, 20 ft 48 ksf x A = 150.80 kips.
TEST(CapacityReport, EnglishSandApiTable) {
  TempDir dir;
  write_run_files(dir, english_sand_deck());
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(dir.read("pile.out"), crlf(R"(



                            **********************
                            *  API RP-2A (2010)  *
                            **********************

             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              FT.          KIP           KIP          KIP
              0.00           0.0           5.7          5.7
             10.00          14.1          75.4         89.5
             20.00          56.3         150.8        207.1)")))
      << dir.read("pile.out");
  // Header: one method, 3 rows, English, API for unit load transfers; then
  // the rows with the node unit friction 0.044766 z.
  EXPECT_EQ(dir.read("pile.plt"), crlf(R"(
            1           3           1           4
     0.00       0.0       5.7        5.7      0.000
    10.00      14.1      75.4       89.5      0.448
    20.00      56.3     150.8      207.1      0.895)"));
}

// An output interval at the 32-bit maximum prints the first and the last
// node, and the plot header announces those 2 rows (values as above).
TEST(CapacityReport, HugeOutputIntervalPrintsFirstAndLastNode) {
  TempDir dir;
  InputDeck deck = english_sand_deck();
  deck.record4 = "1 2147483647 2 1";
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(dir.read("pile.out"), crlf(R"(
              FT.          KIP           KIP          KIP
              0.00           0.0           5.7          5.7
             20.00          56.3         150.8        207.1)")))
      << dir.read("pile.out");
  EXPECT_EQ(dir.read("pile.plt"), crlf(R"(
            1           2           1           4
     0.00       0.0       5.7        5.7      0.000
    20.00      56.3     150.8      207.1      0.895)"));
}

// SI clay, su 40 kPa, 8 kN/m3, a closed 610 mm pipe 10 m long, DZ 0.5 m:
// API alpha by psi = su / sigma'v at each sublayer bottom (0.5 / psi^0.25
// above 5 m, 0.5 / sqrt(psi) below), P = 3.14159 x 0.61 m: side 155.3 kN at
// 5 m and 388.9 kN at 10 m; end bearing 9 su = 360 kPa on A = 0.7853975 x
// 0.61^2 = 0.29225 m2 = 105.2 kN, half of it at the surface.
TEST(CapacityReport, SiClayApiTable) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "2 10 2 1";
  deck.record5 = "0 0 610 580 200000000 10 0";
  deck.record7 = "0 0.5 1 0 4 0 0";
  deck.record8 = "0 0 0 1 0 0 0 0 0";
  deck.record9 = "15 0";
  deck.soil = {{"0 2 0 8 0 0", "0 0 40 20 0 0 0 0 0 1 1 0 0 0"},
               {"15 2 0 8 0 0", "0 0 40 20 0 0 0 0 0 1 1 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(dir.read("pile.out"), crlf(R"(
              M.           KN.           KN.          KN.
              0.00           0.0          52.6         52.6
              5.00         155.3         105.2        260.5
             10.00         388.9         105.2        494.1)")))
      << dir.read("pile.out");
  // The node unit friction: alpha su = 11.247 kPa at the surface (the top
  // of sublayer 1), 20.000 at 5 m, 28.284 at 10 m.
  EXPECT_EQ(dir.read("pile.plt"), crlf(R"(
            1           3           2           4
     0.00       0.0      52.6       52.6     11.247
     5.00     155.3     105.2      260.5     20.000
    10.00     388.9     105.2      494.1     28.284)"));
}

// English sand as above in tension with a tension factor of 0.8, batter 10
// degrees: node spacing cos 10 deg = 0.98481 ft, so the unit friction at the
// node 10 ft along the pile is 0.8 x 0.044766 x 9.8481 = 0.353 ksf and the
// side resistance 0.8 x 0.044766 x 0.98481 x 10^2 / 2 x 6.28318 = 11.08 kips
// (44.32 at 20 ft); the tip column is the self weight of the steel section,
// 0.7854 x (24^2 - 23^2) / 144 = 0.25633 ft2 x 0.49 kcf x the vertical depth
// (no water table): 1.24 kips at 9.85 ft, 2.47 at 19.70 ft.
TEST(CapacityReport, EnglishTensionWithBatterShowsSelfWeightAndDepth) {
  TempDir dir;
  InputDeck deck = english_sand_deck();
  deck.record6 = "0 0 10";
  deck.record12 = "1 0.8";
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(dir.read("pile.out"), crlf(R"(
          PILE LENGTH      DEPTH         SKIN          SELF      ULTIMATE
          BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY
              FT.          FT.          KIP           KIP          KIP
              0.00         0.00           0.0           0.0          0.0
             10.00         9.85          11.1           1.2         12.3
             20.00        19.70          44.3           2.5         46.8)")))
      << dir.read("pile.out");
  EXPECT_EQ(dir.read("pile.plt"), crlf(R"(
            1           3           1           4
     0.00       0.0       0.0        0.0      0.000
    10.00      11.1       1.2       12.3      0.353
    20.00      44.3       2.5       46.8      0.705)"));
}

}  // namespace
}  // namespace doran::test
