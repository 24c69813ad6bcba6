// Whole runs through the host: the capacity tables at the end of the report
// and the plot data file, with numbers worked out by hand from the method
// rules; the profiles handed to the load transfer; runs in one process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "doran/vudidu.h"
#include "model/analysis.hpp"
#include "run/entry.hpp"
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
// Ahead of the table, from the plug condition on: the soil tables of the
// echo (Nq left at 0 shows the API 20 for delta 25 with "**"; limits not
// given show 0.10E+08 with "*") and the results banner.
TEST(CapacityReport, EnglishSandApiTable) {
  TempDir dir;
  write_run_files(dir, english_sand_deck());
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(
          PLUGGED/UNPLUGGED CONDITIONS : |
          Internal Pile Plug Calculated by Program



          SOIL INFORMATIONS :

                                                               |

                            LATERAL    EFFECTIVE    FRICTION   BEARING
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR
            FT.                        LB/FT^3
             0.00   SAND      0.80       120.00        30.00     20.00**
            30.00   SAND      0.80       120.00        30.00     20.00**

          ** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE



          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED |
          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END
          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING
            KSF       KSF        KSF       KSF               KSF       KSF
          0.10E+08* 0.10E+08*       0.00      0.00   0.00       0.00      0.00
          0.10E+08* 0.10E+08*       0.00      0.00   0.00       0.00      0.00

          * MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING |
            WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT |
            PLAN TO LIMIT THE COMPUTED DATA.



                   LRFD FACTOR  LRFD FACTOR    |
                    ON UNIT      ON UNIT       |
           DEPTH    FRICTION     BEARING   |
            FT.
             0.00    1.000       1.000
            30.00    1.000       1.000



1
          **********************
          * COMPUTATION RESULT *
          **********************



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
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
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
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(
              FT.          KIP           KIP          KIP
              0.00           0.0           5.7          5.7
             20.00          56.3         150.8        207.1)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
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
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(
              M.           KN.           KN.          KN.
              0.00           0.0          52.6         52.6
              5.00         155.3         105.2        260.5
             10.00         388.9         105.2        494.1)")))
      << dir.read("pile.out");
  // The node unit friction: alpha su = 11.247 kPa at the surface (the top
  // of sublayer 1), 20.000 at 5 m, 28.284 at 10 m.
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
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
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(
          PILE LENGTH      DEPTH         SKIN          SELF      ULTIMATE
          BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY
              FT.          FT.          KIP           KIP          KIP
              0.00         0.00           0.0           0.0          0.0
             10.00         9.85          11.1           1.2         12.3
             20.00        19.70          44.3           2.5         46.8)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           3           1           4
     0.00       0.0       0.0        0.0      0.000
    10.00      11.1       1.2       12.3      0.353
    20.00      44.3       2.5       46.8      0.705)"));
}

// SI sand, 18.85 kN/m3, K 0.8, phi 30, down to 15 m; a closed 610 mm pipe
// (ID 584 mm, E 200000000 kPa) 10 m long without stickup, DZ 0.5 m, rows
// every 5 m, Revised Lambda for unit load transfers, no method selected.
InputDeck si_sand_deck() {
  InputDeck deck;
  deck.record4 = "2 10 2 1";
  deck.record5 = "0 0 610 584 200000000 10 0";
  deck.record7 = "0 0.5 1 0 3 0 0";
  deck.record8 = "0 0 0 0 0 0 0 0 0";
  deck.record9 = "15 0";
  deck.soil = {{"0 1 0.8 18.85 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"15 1 0.8 18.85 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"}};
  return deck;
}

// Revised Lambda on the English sand: sigma'm = 0.06 z ksf, su_m = 0.8 tan 30
// sigma'm, A = 0.7853975 x (24^2 - 23^2) = 36.914 in2; at 10 ft pi2 =
// 3141.59 x 24 x 100 x 0.27713 / (36.914 x 29e6 x 0.1) = 0.019519, lambda =
// 0.232 - 0.032 ln(pi2) = 0.35796, Qs = 0.35796 x (0.6 + 0.55426) x 6.28318
// x 10 = 25.96 kips; at 20 ft lambda 0.29142, Qs = 84.54 kips. The tip is
// that of API RP 2A (5.7, 75.4, 150.8 kips, see above). Unit friction by
// differences: (25.961 - 21.623) / 6.28318 = 0.690 ksf at 10 ft, (84.540 -
// 77.587) / 6.28318 = 1.107 at 20 ft.
TEST(CapacityReport, EnglishSandLambdaTable) {
  TempDir dir;
  InputDeck deck = english_sand_deck();
  deck.record7 = "0 1 1 0 3 0 0";
  deck.record8 = "0 0 1 0 0 0 0 0 0";
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(



                            **********************
                            *  LAMBDA 2 METHOD   *
                            **********************

             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              FT.          KIP           KIP          KIP
              0.00           0.0           5.7          5.7
             10.00          26.0          75.4        101.4
             20.00          84.5         150.8        235.3)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           3           1           3
     0.00       0.0       5.7        5.7      0.000
    10.00      26.0      75.4      101.4      0.690
    20.00      84.5     150.8      235.3      1.107)"));
}

// Revised Lambda on the SI sand in tension with a factor of 0.7: A = 0.7853975
// x (610^2 - 584^2) = 24382 mm2; at 5 m pi2 = 3141590 x 610 x 25 x 21.766 /
// (24382 x 2e8 x 2.54) = 0.084192, lambda 0.31119, Qs = 0.31119 x (47.125 +
// 43.532) x 1.91637 x 5 = 270.32 kN, x 0.7 = 189.2; at 10 m Qs = 850.06 kN,
// x 0.7 = 595.0. Self weight of the closed steel section, 0.024382 m2 x
// 76.97263 kN/m3 x z (no water table): 9.4 kN at 5 m, 18.8 at 10 m. Unit
// friction 0.7 x 46.175 = 32.322 kPa at 5 m, 0.7 x 70.383 = 49.268 at 10 m.
TEST(CapacityReport, SiSandLambdaTableInTension) {
  TempDir dir;
  InputDeck deck = si_sand_deck();
  deck.record8 = "0 0 1 0 0 0 0 0 0";
  deck.record12 = "1 0.7";
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(



                            **********************
                            *  LAMBDA 2 METHOD   *
                            **********************

             PILE          SKIN          SELF      ULTIMATE
          PENETRATION   FRICTION        WEIGHT     CAPACITY
              M.           KN.           KN.          KN.
              0.00           0.0           0.0          0.0
              5.00         189.2           9.4        198.6
             10.00         595.0          18.8        613.8)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           3           2           3
     0.00       0.0       0.0        0.0      0.000
     5.00     189.2       9.4      198.6     32.322
    10.00     595.0      18.8      613.8     49.268)"));
}

// The general method on the SI sand: user unit friction 20 kPa at the
// surface to 50 kPa at 15 m (20 + (k - 0.5) kPa in sublayer k), unit bearing
// 3000 kPa, bearing factor 0.5. Node j takes sublayer j - 1: side at 5 m =
// (10 x 20 + 50) x 0.5 m x 1.91637 m = 239.5 kN, at 10 m (20 x 20 + 200) x
// 0.5 x 1.91637 = 574.9 kN; tip 3000 x 0.7853975 x 0.61^2 x 0.5 = 438.4 kN.
// The plot rows carry the unit friction of sublayer j: 20.5, 30.5, 40.5 kPa.
TEST(CapacityReport, SiGeneralMethodTable) {
  TempDir dir;
  InputDeck deck = si_sand_deck();
  deck.record7 = "0 0.5 1 0 5 0 0";
  deck.record8 = "0 0 0 0 1 0 0 0 0";
  deck.soil = {{"0 1 0.8 18.85 30 0", "0 0 0 0 0 0 0 20 3000 1 0.5 0 0 0"},
               {"15 1 0.8 18.85 30 0", "0 0 0 0 0 0 0 50 3000 1 0.5 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(



                             ******************
                             * GENERAL METHOD *
                             ******************

             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              M.           KN.           KN.          KN.
              0.00           0.0         438.4        438.4
              5.00         239.5         438.4        677.9
             10.00         574.9         438.4       1013.3)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           3           2           5
     0.00       0.0     438.4      438.4     20.500
     5.00     239.5     438.4      677.9     30.500
    10.00     574.9     438.4     1013.3     40.500)"));
}

// The general method on the English sand in tension with a factor of 0.8
// and a batter of 10 degrees: user unit friction 1000 psf, reduced to 0.8
// ksf, over 1 ft along the pile per node: 0.8 x 6.28318 x 10 = 50.3 kips at
// 10 ft, 100.5 at 20 ft; the self weight of the earlier tension test (1.2,
// 2.5 kips) replaces the user's bearing. The first column is the length
// along the pile, the second the vertical depth.
TEST(CapacityReport, EnglishGeneralMethodTableInTensionWithBatter) {
  TempDir dir;
  InputDeck deck = english_sand_deck();
  deck.record6 = "0 0 10";
  deck.record7 = "0 1 1 0 5 0 0";
  deck.record8 = "0 0 0 0 1 0 0 0 0";
  deck.record12 = "1 0.8";
  deck.soil = {{"0 1 0.8 120 30 0", "0 0 0 0 0 0 0 1000 40000 1 1 0 0 0"},
               {"30 1 0.8 120 30 0", "0 0 0 0 0 0 0 1000 40000 1 1 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(



                             ******************
                             * GENERAL METHOD *
                             ******************

          PILE LENGTH      DEPTH         SKIN          SELF      ULTIMATE
          BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY
              FT.          FT.          KIP           KIP          KIP
              0.00         0.00           0.0           0.0          0.0
             10.00         9.85          50.3           1.2         51.5
             20.00        19.70         100.5           2.5        103.0)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           3           1           5
     0.00       0.0       0.0        0.0      0.800
    10.00      50.3       1.2       51.5      0.800
    20.00     100.5       2.5      103.0      0.800)"));
}

// The general method's unit friction column belongs to the node's own
// sublayer, and to the deepest sublayer for a node below it. A closed 2 in
// pipe 20 ft long in soil down to 20.4 ft (the tip plus two diameters is
// 20.33 ft): 20 sublayers for 21 nodes. User unit friction 500 psf, no
// bearing; P = 3.14159 x 2 / 12 = 0.52360 ft: side 10 x 0.5 x 0.5236 = 2.6
// kips at 10 ft, 5.2 at 20 ft. The last node, below sublayer 20, prints the
// 0.500 of sublayer 20, in a fresh process and after an analysis that left
// 2.000 in sublayer 21.
TEST(CapacityReport, GeneralMethodUnitFrictionOfTheLastNodeBelowTheSublayers) {
  TempDir dir;
  InputDeck deck = english_sand_deck();
  deck.record5 = "0 0 2 1 29000000 20 0";
  deck.record7 = "0 1 1 0 5 0 0";
  deck.record8 = "0 0 0 0 1 0 0 0 0";
  deck.record9 = "20.4 0";
  deck.soil = {{"0 1 0.8 120 30 0", "0 0 0 0 0 0 0 500 0 1 1 0 0 0"},
               {"30 1 0.8 120 30 0", "0 0 0 0 0 0 0 500 0 1 1 0 0 0"}};
  InputDeck deeper = deck;  // 30 sublayers of 2000 psf
  deeper.record9 = "30 0";
  deeper.soil = {{"0 1 0.8 120 30 0", "0 0 0 0 0 0 0 2000 0 1 1 0 0 0"},
                 {"30 1 0.8 120 30 0", "0 0 0 0 0 0 0 2000 0 1 1 0 0 0"}};
  const std::string expected = crlf(R"(
            1           3           1           5
     0.00       0.0       0.0        0.0      0.500
    10.00       2.6       0.0        2.6      0.500
    20.00       5.2       0.0        5.2      0.500)");

  write_run_files(dir, deck);
  const ProcessResult fresh = run_host(dir);
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), expected);

  const ProcessResult child = run_in_child(dir, [&] {
    write_run_files(dir, deeper);
    if (VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND) != 0) return 1;
    write_run_files(dir, deck);
    return VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND) != 0 ? 1 : 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), expected) << "after the deeper analysis";
}

// A battered pile: 20 ft along the pile at 30 degrees, soil down to 18 ft,
// so 18 sublayers of 0.86603 ft reach 15.59 ft and nodes 20 and 21 (16.45
// and 17.32 ft deep) lie below them. User unit friction 100 psf per ft of
// depth: sublayer k carries 0.1 x (k - 0.5) x 0.86603 ksf at its middle,
// 0.043 in sublayer 1, 0.909 in sublayer 11 and 1.516 in sublayer 18, the
// column at node 21. Node i takes sublayer i - 1 down to node 19, then 18:
// side 0.086603 x 50 x 0.5236 = 2.3 kips at node 11, 0.086603 x (162 + 35)
// x 0.5236 = 8.9 at node 21.
TEST(CapacityReport, GeneralMethodUnitFrictionBelowTheSublayersOfABatteredPile) {
  TempDir dir;
  InputDeck deck = english_sand_deck();
  deck.record5 = "0 0 2 1 29000000 20 0";
  deck.record6 = "0 0 30";
  deck.record7 = "0 1 1 0 5 0 0";
  deck.record8 = "0 0 0 0 1 0 0 0 0";
  deck.record9 = "18 0";
  deck.soil = {{"0 1 0.8 120 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"20 1 0.8 120 30 0", "0 0 0 0 0 0 0 2000 0 1 1 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           3           1           5
     0.00       0.0       0.0        0.0      0.043
    10.00       2.3       0.0        2.3      0.909
    20.00       8.9       0.0        8.9      1.516)"));
}

// ------------------------------------------------------------------ FHWA

// English sand over clay: 20 ft of sand (120 pcf, phi 32) over clay (110
// pcf, su 2500 psf, remolded 1200 psf) down to 60 ft; a closed 18 in steel
// pipe 40 ft long without stickup, DZ 1 ft, rows every 10 ft, FHWA only and
// FHWA for unit load transfers.
InputDeck english_fhwa_deck() {
  InputDeck deck;
  deck.record4 = "1 10 4 1";
  deck.record5 = "0 0 18 17 29000000 40 0";
  deck.record7 = "0 1 1 0 1 0 0";
  deck.record8 = "1 0 0 0 0 0 0 0 0";
  deck.record9 = "60 0";
  deck.soil = {{"0 1 0.8 120 32 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"20 1 0.8 120 32 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"20 2 0 110 0 0", "0 0 2500 1200 0 0 0 0 0 1 1 0 0 0"},
               {"60 2 0 110 0 0", "0 0 2500 1200 0 0 0 0 0 1 1 0 0 0"}};
  return deck;
}

// The closed pipe plugs at every node: V = 0.7853975 x 1.5^2 = 1.767144
// ft3/ft. Sand, by the Nordlund charts: delta/phi 0.7825 (delta 25.04 deg),
// K_delta 1.425800 (1.175571 at phi 30 and 1.801143 at 35, in V between
// the curves 1 and 10), C_F 0.918188; f = 0.554100 sigma'v, 0.664920 ksf at
// 10 ft; P = 3.14159 x 1.5 ft: side(10) = 0.554100 x 0.12 x 10^2 / 2 x P =
// 15.67 kips. Toe at 10 ft: D/b = 40 / 1.5, alpha_t 0.600533, N'q 40.4,
// q = 24.2616 sigma'v up to q_L = 2 x 16.5 = 33 ksf (from 12 ft), averaged
// over 7.75 to 12.25 ft: 28.771 ksf x A 1.767144 ft2 = 50.84 kips.
// Clay, Tomlinson case 1 (sand above), D = 40 - 20 ft, D/b 13.333: alpha =
// 1 + 3.333 x (0.875 - 1) / 10 = 0.958333, f = 2.395833 ksf. At the tip
// (40 ft): side(20) 62.667 + (1.329839 + 2.395833) / 2 x P + 19 x 2.395833
// x P = 285.96 kips; toe 9 su x A = 22.5 x 1.767144 = 39.76 kips.
TEST(CapacityReport, EnglishSandOverClayFhwaTable) {
  TempDir dir;
  write_run_files(dir, english_fhwa_deck());
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(



                            **********************
                            *  FED. HWY. METHOD  *
                            **********************

             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              FT.          KIP           KIP          KIP
              0.00           0.0           2.9          2.9
             10.00          15.7          50.8         66.5
             20.00          62.7          49.0        111.7
             30.00         173.1          39.8        212.8
             40.00         286.0          39.8        325.7)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           5           1           1
     0.00       0.0       2.9        2.9      0.000
    10.00      15.7      50.8       66.5      0.665
    20.00      62.7      49.0      111.7      1.330
    30.00     173.1      39.8      212.8      2.396
    40.00     286.0      39.8      325.7      2.396)"));
}

// SI: 6 m of sand (19 kN/m3, phi 34) over clay (18 kN/m3, su 100 kPa) down
// to 20 m; a closed 457 mm pipe 12 m long, DZ 0.5 m, rows every 3 m.
// Sand: V = 0.7854 x 0.457^2 / 0.0929 = 1.765662 ft3/ft, delta/phi
// 0.782327, K_delta 1.675940, C_F 0.906745: f = 0.680416 sigma'v, 38.784
// kPa at 3 m; P = 3.14159 x 0.457 m: side(3) = 0.680416 x 19 x 3^2 / 2 x P =
// 83.52 kN; toe at 3 m: alpha_t 0.651035 x N'q 55.6 x the window's mean
// sigma'v 57 kPa = 2063.3 kPa x A 0.164029 m2 = 338.44 kN. Clay: case 1,
// su 100 / 47.88 = 2.0886 ksf, D/b = 6 / 0.457 = 13.129: alpha 0.980198,
// f = 98.020 kPa; at the tip (12 m) side 334.09 + (77.567 + 98.020) / 2 x
// 0.5 x P + 11 x 0.5 x 98.020 x P = 1171.12 kN, toe 9 su x A = 147.63 kN.
TEST(CapacityReport, SiSandOverClayFhwaTable) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "2 6 4 1";
  deck.record5 = "0 0 457 430 200000000 12 0";
  deck.record7 = "0 0.5 1 0 1 0 0";
  deck.record8 = "1 0 0 0 0 0 0 0 0";
  deck.record9 = "20 0";
  deck.soil = {{"0 1 0.8 19 34 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"6 1 0.8 19 34 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"6 2 0 18 0 0", "0 0 100 50 0 0 0 0 0 1 1 0 0 0"},
               {"20 2 0 18 0 0", "0 0 100 50 0 0 0 0 0 1 1 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ends_with(capacity_report(dir.read("pile.out")), crlf(R"(
             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              M.           KN.           KN.          KN.
              0.00           0.0          19.3         19.3
              3.00          83.5         338.4        422.0
              6.00         334.1         362.2        696.3
              9.00         748.9         147.6        896.6
             12.00        1171.1         147.6       1318.7)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           5           2           1
     0.00       0.0      19.3       19.3      0.000
     3.00      83.5     338.4      422.0     38.784
     6.00     334.1     362.2      696.3     77.567
     9.00     748.9     147.6      896.6     98.020
    12.00    1171.1     147.6     1318.7     98.020)"));
}

// FHWA for unit load transfers: the load-settlement analysis receives FHWA's
// side resistance, its tip before the bearing factor and its unit friction.
// The deck above with a resistance factor on unit bearing of 0.5 in the
// clay: at the tip (node 41) the table shows half of 39.76 kips, the
// hand-off the whole of it; side 285.96 kips and f 2.395833 ksf as above.
TEST(CapacityReport, FhwaHandsItsProfilesToTheLoadTransfer) {
  TempDir dir;
  InputDeck deck = english_fhwa_deck();
  deck.soil[2].second = "0 0 2500 1200 0 0 0 0 0 1 0.5 0 0 0";
  deck.soil[3].second = deck.soil[2].second;
  const ProcessResult child = run_in_child(dir, [&] {
    write_run_files(dir, deck);
    ConsoleAnalysis run;
    Analysis& a = *run.a;
    int status = 0;
    run_analysis(a, status);
    std::printf("status=%d\n", status);
    std::printf("table_tip=%.9g\n", a.tip.fhwa_tip_capacity(41));
    std::printf("side=%.9g\n", a.work.node_side_resistance(41));
    std::printf("tip=%.9g\n", a.tip.tip_capacity(41));
    std::printf("friction=%.9g\n", a.work.node_limited_unit_friction(41));
    return 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  auto v = parse_values(child.out);
  EXPECT_EQ(v["status"], "0");
  EXPECT_NEAR(std::stod(v["table_tip"]), 0.5 * 39.76075, 1e-4);
  EXPECT_NEAR(std::stod(v["side"]), 285.957247, 1e-4);
  EXPECT_NEAR(std::stod(v["tip"]), 39.76075, 1e-4);
  EXPECT_NEAR(std::stod(v["friction"]), 2.395833, 1e-6);
}

// SI open pipe 475 x 455 mm with a 2 m enhanced end of bore 410 mm, in silt
// whose strength falls from 190 to 11 kPa over 10 m, over clay to 46 m; USACE
// alone, and for the load transfers, DZ 0.5 m, a row per node.
InputDeck coring_tip_deck() {
  InputDeck deck;
  deck.record4 = "2 1 4 0";
  deck.record5 = "0.0 0.0 475.0 455.0 200000000.0 40.0 0.0";
  deck.record6 = "2.0 410.0 0.0";
  deck.record7 = "0.0 0.5 1 0.0 2 0 0";
  deck.record8 = "0 1 0 0 0 0 0 0 0";
  deck.record9 = "46.0 0.0";
  deck.soil = {{"0.0 3 0.8 8.0 30.0 0.0", "0.0 0.0 190.0 140.0 0.0 20.0 0.0 0.0 0.0 1.0 1.0 1.28 0.0 0.0"},
               {"10.0 3 0.8 8.0 30.0 0.0", "0.0 0.0 11.0 8.0 0.0 20.0 0.0 0.0 0.0 1.0 1.0 0.0 0.0 0.0"},
               {"10.0 2 0.8 8.0 0.0 0.0", "0.0 0.0 90.0 45.0 0.0 20.0 0.0 0.0 0.0 1.0 1.0 0.0 0.0 0.0"},
               {"46.0 2 0.8 8.0 0.0 0.0", "0.0 0.0 135.0 35.0 0.0 20.0 0.0 0.0 0.0 1.0 1.0 0.0 0.0 0.0"}};
  deck.record12 = "0 1.0";
  deck.record13 = "1 0 0";
  deck.record15 = "0 0.0";
  return deck;
}

// One row of a capacity table with a plug column: penetration, skin
// friction, end bearing (and whether the soil plug controls it, "*"),
// ultimate capacity and plug length.
struct PlugRow {
  double penetration, side, tip;
  bool coring;
  double ultimate, plug;
};

// The rows of the table under `title` in a report, down to the blank record
// behind them.
std::vector<PlugRow> plug_table_rows(const std::string& report, const std::string& title) {
  const std::vector<std::string> records = records_of(report);
  std::vector<PlugRow> rows;
  auto r = std::find_if(records.begin(), records.end(),
                        [&](const std::string& record) { return record.find(title) != std::string::npos; });
  if (r == records.end() || records.end() - r < 6) return rows;
  for (r += 6; r != records.end() && !r->empty(); ++r) {
    PlugRow row{};
    char star[2] = {};
    int used = 0;
    if (std::sscanf(r->c_str(), "%lf %lf %lf%n", &row.penetration, &row.side, &row.tip, &used) != 3) break;
    row.coring = std::sscanf(r->c_str() + used, "%1[*]", star) == 1;
    if (std::sscanf(r->c_str() + used + (row.coring ? 1 : 0), "%lf %lf", &row.ultimate, &row.plug) != 2) break;
    rows.push_back(row);
  }
  return rows;
}

// The plug forms near the surface, mobilising only what the plugged tip needs
// (12.66, 24.29, 36.44, 48.59 kN at 0.5 to 2 m, plug lengths growing by
// 0.5 m x 12.66 / 44.02, 11.63 / 41.89, 12.15 / 39.77, 12.15 / 37.64:
// 0.597 m at 2 m). From 2.5 m on it cores while softer silt enters the end
// length from below: the inside friction over the end length shrinks by
// 8.50 kN a node, the mobilised friction runs 40.08, 31.58, 23.08, 14.58,
// 6.08 kN and then 0, not -2.42 and less, down to 10.5 m. There the coring tip
// is the annulus force alone:
//   5.00 m: 8 kN/m3 x 5 m x Nq 23 x 0.7853975 x (0.475^2 - 0.410^2) m2
//           = 920 kPa x 0.045180 m2 = 41.6 kN (before: 39.1);
//   7.50 m and 10.50 m: 39.5 and 36.7 kN, the annulus force there (before:
//   -1.0 and -30.6);
//   38.50 m: 51.6 kN, the annulus force and the little friction mobilised
//   again in the clay (before: -15.7).
// The plug grows by 0.5 m a coring node: 0.597 + 6 x 0.5 = 3.60 m at 5 m.
TEST(CapacityReport, CoringTipIsNeverBelowTheAnnulusForce) {
  TempDir dir;
  const ProcessResult child = run_in_child(dir, [&] {
    write_run_files(dir, coring_tip_deck(), "1 0\n");
    ConsoleAnalysis run;
    Analysis& a = *run.a;
    int status = 0;
    run_analysis(a, status);
    std::printf("status=%d\n", status);
    double lowest_load = a.settlement.tip_load(1);
    for (int i = 1; i <= a.settlement.tip_movement_count; ++i) {
      lowest_load = std::min(lowest_load, a.settlement.tip_load(i));
    }
    std::printf("lowest_load=%.9g\n", lowest_load);
    return 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  auto v = parse_values(child.out);
  EXPECT_EQ(v["status"], "0");
  EXPECT_GE(std::stod(v["lowest_load"]), 0.0) << "a negative tip load in the load versus settlement curve";

  const std::vector<PlugRow> rows = plug_table_rows(dir.read("pile.out"), "* ARMY CORPS METHOD  *");
  ASSERT_EQ(rows.size(), 81u);  // 0 to 40 m by 0.5 m
  struct Expected {
    double penetration, tip, plug;
  };
  for (const Expected& e : {Expected{5.0, 41.6, 3.60}, Expected{7.5, 39.5, 6.10}, Expected{10.5, 36.7, 9.10},
                            Expected{38.5, 51.6, 37.10}}) {
    const PlugRow& row = rows[static_cast<std::size_t>(e.penetration / 0.5)];
    SCOPED_TRACE(e.penetration);
    EXPECT_DOUBLE_EQ(row.penetration, e.penetration);
    EXPECT_DOUBLE_EQ(row.tip, e.tip);
    EXPECT_TRUE(row.coring);
    EXPECT_DOUBLE_EQ(row.plug, e.plug);
  }
  for (const PlugRow& row : rows) {
    SCOPED_TRACE(row.penetration);
    EXPECT_GE(row.tip, 0.0);
    EXPECT_NEAR(row.ultimate, row.side + row.tip, 0.11);
  }
}

// Without the enhanced end the inside friction over the end length is the
// whole inside friction above the tip, which only grows with depth, and the
// plugged tip governs below the first node: at 5 m the 3-diameter average of
// the linear bearing, 920 kPa (as above), times the full area
// 0.7853975 x 0.475^2 = 0.17721 m2: 163.0 kN.
TEST(CapacityReport, CoringTipWithoutAnEnhancedEndIsThePluggedTip) {
  TempDir dir;
  InputDeck deck = coring_tip_deck();
  deck.record6 = "0 0 0";
  write_run_files(dir, deck, "1 0\n");
  const ProcessResult host = run_host(dir);
  ASSERT_EQ(host.status, 0) << host.err;
  const std::vector<PlugRow> rows = plug_table_rows(dir.read("pile.out"), "* ARMY CORPS METHOD  *");
  ASSERT_EQ(rows.size(), 81u);
  EXPECT_DOUBLE_EQ(rows[10].penetration, 5.0);
  EXPECT_DOUBLE_EQ(rows[10].tip, 163.0);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].penetration);
    EXPECT_FALSE(rows[i].coring);
    EXPECT_GT(rows[i].tip, 0.0);
  }
}

// The report without its clock line.
std::string without_clock(const std::string& report) {
  std::string kept;
  for (const std::string& record : records_of(report)) {
    if (record.find("Time:  ") == std::string::npos) kept += record + "\r\n";
  }
  return kept;
}

// An open pipe 40 ft long in loose sand (phi 28: its toe limited to 6.66
// tsf): the plug states of the FHWA toe, which the displaced volume reads,
// come from the run itself, here coring at every node (the toe step before
// the side friction has no inside friction of this run), and not from the
// inside friction that a previous analysis in dense sand (phi 40) left,
// which would plug the pile from about 20 ft down. Run after that analysis,
// and run twice, in one process it writes what it writes in a fresh
// process.
TEST(CapacityReport, FhwaRunsInOneProcessMatchAFreshProcess) {
  TempDir dir;
  InputDeck open = english_fhwa_deck();
  open.record4 = "1 10 2 0";
  open.soil = {{"0 1 0.8 120 28 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"60 1 0.8 120 28 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"}};
  InputDeck other = open;  // dense sand, a longer pile, two more tables
  other.record5 = "0 0 18 17 29000000 50 0";
  other.record8 = "1 1 0 1 0 0 0 0 0";
  other.soil = {{"0 1 0.8 125 40 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
                {"60 1 0.8 125 40 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"}};

  write_run_files(dir, open);
  const ProcessResult fresh = run_host(dir);
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  const std::string fresh_report = without_clock(dir.read("pile.out"));
  const std::string fresh_plot = dir.read("pile.plt");
  ASSERT_NE(fresh_report.find("FED. HWY. METHOD"), std::string::npos);

  const ProcessResult child = run_in_child(dir, [&] {
    write_run_files(dir, other);
    if (VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND) != 0) return 1;
    for (const char* name : {"after_other", "again"}) {
      write_run_files(dir, open);
      if (VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND) != 0) return 1;
      dir.write(std::string(name) + ".out", dir.read("pile.out"));
      dir.write(std::string(name) + ".plt", dir.read("pile.plt"));
    }
    return 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  for (const char* name : {"after_other", "again"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(without_clock(dir.read(std::string(name) + ".out")), fresh_report);
    EXPECT_EQ(dir.read(std::string(name) + ".plt"), fresh_plot);
  }
}

}  // namespace
}  // namespace doran::test
