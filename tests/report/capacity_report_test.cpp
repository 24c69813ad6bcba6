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

}  // namespace
}  // namespace doran::test
