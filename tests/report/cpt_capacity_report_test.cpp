// Whole runs through the host with the CPT switch 1: the capacity tables of
// NGI, ICP/MTD, FUGRO and UWA in the report and the plot data file. The
// expected rows were worked out from the method rules by a separate
// calculation (python, single-precision constants) and spot-checked by
// hand as noted.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run/front_end_test_support.hpp"

namespace doran::test {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// SI sand (10 kN/m3, phi 33, qc 15000 kPa) to 8 m over clay (8 kN/m3, su 80,
// su,r 40, YSR 2, PI 30) to 20 m; a closed 610 mm pipe 12 m long, DZ 1 m,
// rows every 4 m.
//   Sand, node at 4 m (bottom of the sublayer from 3 to 4 m, z/L = 3/12,
//   sigma'v 40): Dr = 0.4 ln(15000 / (22 sqrt(100 x 40))) = 0.951,
//   f = 100 x 2.1 (0.851)^1.7 x 0.4^0.25 x 0.25 x 1.6 x 1.3 = 66.02 kPa.
//   Clay, node at 12 m (sigma'v 112, psi 0.714): alpha = 0.786 + 0.464
//   (0.553 - 0.786) / 0.75 = 0.642, f = 80 x 0.642 = 51.35 kPa (f_min 17.4).
//   Tip at 12 m in clay: 9 x 80 x 0.7853975 x 0.61^2 = 210.4 kN.
TEST(CptCapacityReport, NgiSiSandOverClay) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "2 4 4 1";
  deck.record5 = "0 0 610 0 200000000 12 0";
  deck.record7 = "0 1 1 0 6 1 0";
  deck.record8 = "0 0 0 0 0 1 0 0 0";
  deck.record9 = "20 0";
  deck.soil = {{"0 1 0.8 10 33 0", "0 0 0 0 0 0 15000 0 0 1 1 0 0 0"},
               {"8 1 0.8 10 33 0", "0 0 0 0 0 0 15000 0 0 1 1 0 0 0"},
               {"8 2 0 8 0 0", "0 0 80 40 2 30 0 0 0 1 1 0 0 0"},
               {"20 2 0 8 0 0", "0 0 80 40 2 30 0 0 0 1 1 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(capacity_report(dir.read("pile.out")), crlf(R"(



          ****************************************************
          *  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *
          ****************************************************

             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              M.           KN.           KN.          KN.
              0.00           0.0         319.8        319.8
              4.00         196.8        1837.0       2033.8
              8.00         978.5        1148.9       2127.4
             12.00        1425.6         210.4       1636.0
)")))
      << dir.read("pile.out");
  // One table announced (flag 6 with the CPT switch 1), four rows, SI, NGI
  // for unit load transfers.
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           4           2           6
     0.00       0.0     319.8      319.8      0.000
     4.00     196.8    1837.0     2033.8     66.024
     8.00     978.5    1148.9     2127.4    135.416
    12.00    1425.6     210.4     1636.0     51.348)"));
}

// English sand (120 pcf, phi 32, qc 200000 psf) to 20 ft over clay (110 pcf,
// su 1500 psf, su,r 750, YSR 1.5, PI from -2 to 58) to 50 ft; an open steel
// pipe 24 in by 23 in, 40 ft long, in tension (the tension factor 0.8 does
// not enter), zero friction length 2.5 ft, rows every 10 ft.
//   Sand, node at 10 ft (sigma'v 1.2 ksf, h/R* = 372 / 3.428 = 108.5):
//   sigma'rc = 0.029 x 200 x 0.5746^0.13 x 108.5^-0.38 = 0.912 ksf,
//   eta = 126.3, G = 1259 ksf, delta sigma'rd = 2 G 0.0007874 / 12 = 0.165;
//   f = (0.8 x 0.912 + 0.165) x 0.9 x tan 27 deg = 0.410 ksf.
//   Self weight: 0.49 x 0.7854 (24^2 - 23^2) / 144 x z = 5.02 kips at 40 ft.
//   The clay sublayer from 20 to 21 ft has PI -1: the message, from ICP/MTD
//   before its table.
TEST(CptCapacityReport, IcpEnglishOpenPipeInTension) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "1 10 4 0";
  deck.record5 = "0 0 24 23 29000000 40 0";
  deck.record7 = "2.5 1 1 0 7 1 0";
  deck.record8 = "0 0 0 0 0 0 1 0 0";
  deck.record9 = "50 0";
  deck.soil = {{"0 1 0.8 120 32 0", "0 0 0 0 0 0 200000 0 0 1 1 0 0 0"},
               {"20 1 0.8 120 32 0", "0 0 0 0 0 0 200000 0 0 1 1 0 0 0"},
               {"20 2 0 110 0 0", "0 0 1500 750 1.5 -2 0 0 0 1 1 0 0 0"},
               {"50 2 0 110 0 0", "0 0 1500 750 1.5 58 0 0 0 1 1 0 0 0"}};
  deck.record12 = "1 0.8";
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(capacity_report(dir.read("pile.out")), crlf(R"(
 ERROR - NO DATA FOUND FOR PLASTIC INDEX.



                    ***********************************
                    *  IMPERIAL COLLEGE (MTD) METHOD  *
                    ***********************************

             PILE          SKIN          SELF      ULTIMATE
          PENETRATION   FRICTION        WEIGHT     CAPACITY
              FT.          KIP           KIP          KIP
              0.00           0.0           0.0          0.0
             10.00          17.1           1.3         18.3
             20.00          46.2           2.5         48.8
             30.00         128.1           3.8        131.9
             40.00         223.7           5.0        228.8
 ERROR - NO DATA FOUND FOR PLASTIC INDEX.
 ERROR - NO DATA FOUND FOR PLASTIC INDEX.
)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           5           1           7
     0.00       0.0       0.0        0.0      0.000
    10.00      17.1       1.3       18.3      0.409
    20.00      46.2       2.5       48.8      0.522
    30.00     128.1       3.8      131.9      1.414
    40.00     223.7       5.0      228.8      1.685)"));
}

// SI sand (9 kN/m3, phi 34) without soil-table qc, from the CPT profile
// (0 m, 2000 kPa) (10 m, 12000) (20 m, 12000); a closed 610 mm pipe 10 m
// long, DZ 0.5 m, rows every 2.5 m.
//   Node at 10 m: the sublayer from 9.5 to 10 m has h = 500 mm, h/R* =
//   500 / 305 = 1.64 below 4, qc 11500 kPa at 9.5 m and sigma'v 90 at its
//   bottom: f = 0.08 x 11500 x 0.9^0.05 x 1.64^-0.9 x 500 / 1220 = 240.4 kPa.
//   Tip: 8.5 x 100 sqrt(qc / 100) x 0.7853975 x 0.61^2, about 2720 kN for
//   qc 12000, averaged over 9.085 to 10.915 m.
TEST(CptCapacityReport, FugroSiSandFromTheCptProfile) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "2 5 2 1";
  deck.record5 = "0 0 610 0 200000000 10 0";
  deck.record7 = "0 0.5 1 0 8 1 0";
  deck.record8 = "0 0 0 0 0 0 0 1 0";
  deck.record9 = "15 0";
  deck.soil = {{"0 1 0.8 9 34 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"},
               {"15 1 0.8 9 34 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"}};
  write_run_files(dir, deck, "1 3\n0 2000\n10 12000\n20 12000\n");
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(capacity_report(dir.read("pile.out")), crlf(R"(



                    ***********************************
                    *    FUGRO 2004 (FUGRO) METHOD    *
                    ***********************************

             PILE          SKIN          END       ULTIMATE
          PENETRATION   FRICTION       BEARING     CAPACITY
              M.           KN.           KN.          KN.
              0.00           0.0         585.2        585.2
              2.50          43.1        1616.2       1659.3
              5.00         163.6        2039.3       2202.9
              7.50         445.5        2388.1       2833.7
             10.00        1276.4        2679.3       3955.7
)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           5           2           8
     0.00       0.0     585.2      585.2      0.000
     2.50      43.1    1616.2     1659.3     15.698
     5.00     163.6    2039.3     2202.9     37.000
     7.50     445.5    2388.1     2833.7     90.211
    10.00    1276.4    2679.3     3955.7    240.385)"));
}

// SI sand (18 kN/m3, phi 35, qc 5000 kPa at 0 m to 25000 at 20 m); a
// closed-ended 610 mm pipe with its ID of 580 mm (closed: Ar,eff 1), 12 m
// long with 1 m stickup, battered 10 deg, DZ 1 m, rows every third node.
//   Node 1: qc 5492 kPa at the mid-depth 0.49 m of the first sublayer,
//   h/D = 11000 / 610 = 18.0: sigma'rc = 0.03 x 5492 x 18.0^-0.5 = 38.80 kPa,
//   the dilation term 0.016 kPa (sigma'v / pa held at 1e-7); f = 38.82 x
//   tan 30 deg = 22.41 kPa.
//   Tip: 0.6 qc x 0.29225 m2, half of it at the surface.
TEST(CptCapacityReport, UwaSiBatteredClosedPipe) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "2 3 2 1";
  deck.record5 = "0 0 610 580 200000000 12 1";
  deck.record6 = "0 0 10";
  deck.record7 = "0 1 1 0 9 1 0";
  deck.record8 = "0 0 0 0 0 0 0 0 1";
  deck.record9 = "20 0";
  deck.soil = {{"0 1 0.8 18 35 0", "0 0 0 0 0 0 5000 0 0 1 1 0 0 0"},
               {"20 1 0.8 18 35 0", "0 0 0 0 0 0 25000 0 0 1 1 0 0 0"}};
  write_run_files(dir, deck);
  const ProcessResult run = run_host(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(capacity_report(dir.read("pile.out")), crlf(R"(



             *********************************************
             *  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *
             *********************************************

          PILE LENGTH      DEPTH         SKIN          END       ULTIMATE
          BELOW GND.    BELOW GND.    FRICTION       BEARING     CAPACITY
              M.           M.           KN.           KN.          KN.
              0.00         0.00           0.0         481.5        481.5
              3.00         2.95         161.8        1394.8       1556.6
              6.00         5.91         441.7        1912.8       2354.5
              9.00         8.86         919.2        2430.9       3350.0
             11.00        10.83        1485.4        2776.3       4261.7
)")))
      << dir.read("pile.out");
  EXPECT_EQ(capacity_plot(dir.read("pile.plt")), crlf(R"(
            1           5           2           9
     0.00       0.0     481.5      481.5     22.411
     3.00     161.8    1394.8     1556.6     36.897
     6.00     441.7    1912.8     2354.5     62.106
     9.00     919.2    2430.9     3350.0    110.105
    11.00    1485.4    2776.3     4261.7    194.214)"));
}

// The rows of a plot data file after its header: the five numbers of each.
std::vector<std::vector<double>> plot_rows(const std::string& plot) {
  std::vector<std::vector<double>> rows;
  const std::vector<std::string> records = records_of(plot);
  for (std::size_t i = 1; i < records.size(); ++i) {
    std::vector<double> v(5);
    if (std::sscanf(records[i].c_str(), "%lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) {
      rows.push_back(v);
    }
  }
  return rows;
}

// One sand profile (120 pcf | 18.8504 kN/m3, phi 32, qc 200 ksf | 9576 kPa)
// under a closed 24 in | 609.6 mm pipe 30 ft | 9.144 m long, all four CPT
// tables, in English and in SI: the side resistance and the unit friction of
// every row agree after conversion (4.4482 kN per kip, 47.88 kPa per ksf)
// within the rounding of the printed digits, also at the ground surface,
// where an end without effective stress has no FUGRO or NGI friction in
// either unit system.
TEST(CptCapacityReport, EnglishAndSiTablesAgreeAfterConversion) {
  InputDeck english;
  english.record4 = "1 10 2 1";
  english.record5 = "0 0 24 0 29000000 30 0";
  english.record7 = "0 1 1 0 6 1 0";
  english.record8 = "0 0 0 0 0 1 1 1 1";
  english.record9 = "40 0";
  english.soil = {{"0 1 0.8 120 32 0", "0 0 0 0 0 0 200000 0 0 1 1 0 0 0"},
                  {"40 1 0.8 120 32 0", "0 0 0 0 0 0 200000 0 0 1 1 0 0 0"}};
  InputDeck si = english;
  si.record4 = "2 10 2 1";
  si.record5 = "0 0 609.6 0 200000000 9.144 0";
  si.record7 = "0 0.3048 1 0 6 1 0";
  si.record9 = "12.192 0";
  si.soil = {{"0 1 0.8 18.850393700787 32 0", "0 0 0 0 0 0 9576 0 0 1 1 0 0 0"},
             {"12.192 1 0.8 18.850393700787 32 0", "0 0 0 0 0 0 9576 0 0 1 1 0 0 0"}};
  TempDir english_dir;
  TempDir si_dir;
  write_run_files(english_dir, english);
  write_run_files(si_dir, si);
  ASSERT_EQ(run_host(english_dir).status, 0);
  ASSERT_EQ(run_host(si_dir).status, 0);
  const auto e = plot_rows(english_dir.read("pile.plt"));
  const auto s = plot_rows(si_dir.read("pile.plt"));
  ASSERT_EQ(e.size(), 16u);  // four tables of nodes 1, 11, 21, 31
  ASSERT_EQ(s.size(), e.size());
  const double kn_per_kip = 47.88 * 0.3048 * 0.3048;
  for (std::size_t i = 0; i < e.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "table " << i / 4 + 6 << ", row " << i % 4 + 1);
    EXPECT_NEAR(e[i][0] * 0.3048, s[i][0], 0.006);
    EXPECT_NEAR(e[i][1] * kn_per_kip, s[i][1], 0.05 * kn_per_kip + 0.05 + 1e-4 * s[i][1]);
    EXPECT_NEAR(e[i][4] * 47.88, s[i][4], 0.0005 * 47.88 + 0.0005 + 1e-4 * s[i][4]);
  }
  // FUGRO at the surface: no friction without effective stress
  EXPECT_EQ(e[8][4], 0.0);
  EXPECT_EQ(s[8][4], 0.0);
}

// A closed-ended pipe whose inside diameter is given (for its section) is a
// closed pile to every CPT rule: the same four tables and plot rows as
// without the inside diameter, in sand over clay. A thick wall (24 by 16 in)
// puts the annulus area above the ICP/MTD end bearing ratio.
TEST(CptCapacityReport, ClosedPipeGivesTheSameTablesWithAndWithoutItsInsideDiameter) {
  InputDeck deck;
  deck.record4 = "1 5 4 1";
  deck.record5 = "0 0 24 0 29000000 40 0";
  deck.record7 = "0 1 1 0 6 1 0";
  deck.record8 = "0 0 0 0 0 1 1 1 1";
  deck.record9 = "50 0";
  deck.soil = {{"0 1 0.8 120 32 0", "0 0 0 0 0 0 200000 0 0 1 1 0 0 0"},
               {"20 1 0.8 120 32 0", "0 0 0 0 0 0 200000 0 0 1 1 0 0 0"},
               {"20 2 0 110 0 0", "0 0 1500 750 1.5 30 40000 0 0 1 1 0 0 0"},
               {"50 2 0 110 0 0", "0 0 1500 750 1.5 30 40000 0 0 1 1 0 0 0"}};
  InputDeck with_id = deck;
  with_id.record5 = "0 0 24 16 29000000 40 0";
  TempDir plain_dir;
  TempDir id_dir;
  write_run_files(plain_dir, deck);
  write_run_files(id_dir, with_id);
  ASSERT_EQ(run_host(plain_dir).status, 0);
  ASSERT_EQ(run_host(id_dir).status, 0);
  const std::string title = "NORWEIGIAN GEOTECHNICAL INSTITUTE";
  const std::string plain = plain_dir.read("pile.out");
  const std::string given = id_dir.read("pile.out");
  ASSERT_TRUE(contains(plain, title));
  const std::string given_tables = capacity_report(given);
  const std::string plain_tables = capacity_report(plain);
  EXPECT_EQ(given_tables.substr(given_tables.find(title)), plain_tables.substr(plain_tables.find(title)));
  EXPECT_EQ(capacity_plot(id_dir.read("pile.plt")), capacity_plot(plain_dir.read("pile.plt")));
}

}  // namespace
}  // namespace doran::test
