// The second half of the input echo: the soil table under each of its
// headers with marked and unmarked rows, the notes, limits and strengths,
// LRFD factors, the CPT soil data and the results banner, compared byte for
// byte with records derived from the layouts. Chart values by hand from the
// chart points: FHWA N'q 30 at phi 30, 43 at 32.5, 64 at 35, 98 at 37.5,
// 4.8 at 15 and below; USACE Nq 1 at 0, 23 at 30, 30 at 32, 56 at
// 36; API Nq by delta = phi - 5: 8 at 15 and below, 20 at 25, 40 at 30.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "report/echo_soil.hpp"
#include "run/front_end_test_support.hpp"
#include "text/text_file.hpp"

namespace doran::test {
namespace {

constexpr double kNoLimit = 9999999.0;  // what the reader stores for a limit not given

// One soil point as the input reader leaves it (English strengths in ksf,
// user unit friction and bearing and qc in psf).
struct Point {
  double depth = 0.0;
  double type = 1.0;
  double k = 0.0;
  double unit_weight = 0.0;
  double phi = 0.0;
  double nq = 0.0;
  double fmax = 2.0;
  double qmax = 40.0;
  double su = 0.0;
  double su_remolded = 0.0;
  double ysr_or_blows = 0.0;
  double user_friction = 0.0;
  double user_bearing = 0.0;
  double friction_factor = 1.0;
  double bearing_factor = 1.0;
  double plastic_index = 0.0;
  double qc = 0.0;
  int fmax_defaulted = 0;
  int qmax_defaulted = 0;
};

// A soil table, the method flags and the CPT switch; echo() returns what the
// soil echo writes to a report of its own.
class SoilEcho {
 public:
  SoilEcho(int unit_system, const std::array<int, kMethodCount>& flags, int cpt_switch = 0) {
    Analysis& a = *a_;
    a.options.unit_system = unit_system;
    a.options.cpt_methods_switch = cpt_switch;
    for (int m = 1; m <= kMethodCount; ++m) a.options.method_flags(m) = flags[m - 1];
    set_unit_labels(a, unit_system);
  }

  void add(const Point& p) {
    SoilProfile& s = a_->soil;
    const int i = ++s.soil_point_count;
    s.soil_depth(i) = p.depth;
    s.soil_type(i) = p.type;
    s.soil_earth_pressure_coeff(i) = p.k;
    s.soil_unit_weight(i) = p.unit_weight;
    s.soil_friction_angle(i) = p.phi;
    s.soil_nq(i) = p.nq;
    s.soil_max_unit_friction(i) = p.fmax;
    s.soil_max_unit_bearing(i) = p.qmax;
    s.soil_undrained_strength(i) = p.su;
    s.soil_remolded_strength(i) = p.su_remolded;
    s.soil_ysr_or_blows(i) = p.ysr_or_blows;
    s.soil_user_unit_friction(i) = p.user_friction;
    s.soil_user_unit_bearing(i) = p.user_bearing;
    s.soil_friction_factor(i) = p.friction_factor;
    s.soil_bearing_factor(i) = p.bearing_factor;
    s.soil_plastic_index(i) = p.plastic_index;
    s.soil_qc(i) = p.qc;
    s.fmax_defaulted(i) = p.fmax_defaulted;
    s.qmax_defaulted(i) = p.qmax_defaulted;
  }

  std::string echo() {
    open_text_file(a_->io.report, dir_.file("echo.out"), kReportUnit, FileUse::write);
    echo_soil_tables(*a_);
    close_text_file(a_->io.report);
    return dir_.read("echo.out");
  }

  Analysis& analysis() { return *a_; }

 private:
  TempDir dir_;
  std::unique_ptr<Analysis> a_ = std::make_unique<Analysis>();
};

const char* const kBanner = R"(



1
          **********************
          * COMPUTATION RESULT *
          **********************
)";

// Neither FHWA nor USACE (API RP 2A alone), English: K 0 shows 0.80 with
// "* ", Nq 0 the API value for phi - 5 with "**", each mark blank where its
// value was given; limits not given print 0.10E+08 with "*" and draw the
// note; the user's unit friction and bearing in psf show in ksf.
TEST(EchoSoil, EnglishWithoutChartColumns) {
  SoilEcho run(1, {0, 0, 0, 1, 0, 0, 0, 0, 0});
  run.add({.depth = 0, .type = 1, .k = 0, .unit_weight = 120, .phi = 30, .nq = 0,
           .fmax = kNoLimit, .qmax = 40, .ysr_or_blows = 12, .fmax_defaulted = 1});
  run.add({.depth = 10, .type = 1, .k = 1.0, .unit_weight = 120, .phi = 30, .nq = 25,
           .fmax = 2.0, .qmax = kNoLimit, .ysr_or_blows = 20, .user_friction = 1500,
           .user_bearing = 45000, .qmax_defaulted = 1});
  run.add({.depth = 10, .type = 2, .k = 0.9, .unit_weight = 110, .phi = 0, .nq = 0, .fmax = 1.2,
           .qmax = 9, .su = 1.25, .su_remolded = 0.6, .ysr_or_blows = 2.5,
           .friction_factor = 0.85, .bearing_factor = 0.7});
  run.add({.depth = 40, .type = 2, .k = 0.9, .unit_weight = 110, .phi = 0, .nq = 9, .fmax = 1.2,
           .qmax = 9, .su = 2.0, .su_remolded = 1.0, .ysr_or_blows = 2.0,
           .friction_factor = 0.85, .bearing_factor = 0.7});

  // Rows 1 and 3 marked (K 0; Nq 0 with API 20 at delta 25 and 8 at delta
  // -5), rows 2 and 4 unmarked.
  EXPECT_EQ(run.echo(), crlf(R"(



          SOIL INFORMATIONS :

                                                               |

                            LATERAL    EFFECTIVE    FRICTION   BEARING
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**
            10.00   SAND      1.00       120.00        30.00     25.00
            10.00   CLAY      0.90       110.00         0.00      8.00**
            40.00   CLAY      0.90       110.00         0.00      9.00

          *  VALUE ASSUMED BY THE PROGRAM |
          ** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE



          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED |
          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END
          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING
            KSF       KSF        KSF       KSF               KSF       KSF
          0.10E+08* 0.40E+02        0.00      0.00  12.00       0.00      0.00
          0.20E+01  0.10E+08*       0.00      0.00  20.00       1.50     45.00
          0.12E+01  0.90E+01        1.25      0.60   2.50       0.00      0.00
          0.12E+01  0.90E+01        2.00      1.00   2.00       0.00      0.00

          * MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING |
            WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT |
            PLAN TO LIMIT THE COMPUTED DATA.



                   LRFD FACTOR  LRFD FACTOR    |
                    ON UNIT      ON UNIT       |
           DEPTH    FRICTION     BEARING   |
            FT.
             0.00    1.000       1.000
            10.00    1.000       1.000
            10.00    0.850       0.700
            40.00    0.850       0.700)") + crlf(kBanner));
}

// FHWA alone, SI, CPT methods on: rows marked by K only (an Nq of 0 leaves
// row 2 unmarked, the "**" note comes anyway); N'q 30 at phi 30, 55.6 at
// phi 34 (64 - 1 x 21 / 2.5), 15 at phi 25. SI user values and qc as given.
TEST(EchoSoil, SiFhwaAloneWithCptData) {
  SoilEcho run(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1);
  run.add({.depth = 0, .type = 1, .k = 0, .unit_weight = 18, .phi = 30, .nq = 0, .fmax = 100,
           .qmax = 5000, .ysr_or_blows = 15, .user_friction = 40, .user_bearing = 2000,
           .qc = 8000});
  run.add({.depth = 8, .type = 1, .k = 1.2, .unit_weight = 19, .phi = 34, .nq = 0, .fmax = 120.5,
           .qmax = 7500, .ysr_or_blows = 25, .user_friction = 55.25, .user_bearing = 3100,
           .friction_factor = 0.9, .bearing_factor = 0.8, .qc = 12500});
  run.add({.depth = 8, .type = 3, .k = 1.0, .unit_weight = 17.5, .phi = 25, .nq = 12, .fmax = 60,
           .qmax = 2500, .su = 50, .su_remolded = 20, .ysr_or_blows = 1.8,
           .friction_factor = 0.75, .bearing_factor = 0.6, .plastic_index = 18, .qc = 1500});

  // 120.5 kPa shows 0.12E+03; 12500 kPa 0.125E+05.
  EXPECT_EQ(run.echo(), crlf(R"(



          SOIL INFORMATIONS :

                                                               |

                            LATERAL    EFFECTIVE    FRICTION      Nq
                    SOIL    EARTH      UNIT         ANGLE       FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA
            M.                         KN/M^3 |
             0.00   SAND      0.80*       18.00        30.00     30.00**
             8.00   SAND      1.20        19.00        34.00     55.60**
             8.00   SILT      1.00        17.50        25.00     15.00**

          *  VALUE ASSUMED BY THE PROGRAM |
          ** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE



          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED |
          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END
          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING
            KPA       KPA        KPA       KPA               KPA       KPA
          0.10E+03  0.50E+04        0.00      0.00  15.00      40.00   2000.00
          0.12E+03  0.75E+04        0.00      0.00  25.00      55.25   3100.00
          0.60E+02  0.25E+04       50.00     20.00   1.80       0.00      0.00



                   LRFD FACTOR  LRFD FACTOR    |
                    ON UNIT      ON UNIT       |
           DEPTH    FRICTION     BEARING   |
            M. |
             0.00    1.000       1.000
             8.00    0.900       0.800
             8.00    0.750       0.600


                                                               |

                  PLASTIC    YIELD      Qc                             |
                   INDEX    STRESS     FROM                            |
           DEPTH     PI      RATIO     CPT                             |
            M.       %                 KPA
             0.00   0.00    15.00    0.800E+04
             8.00   0.00    25.00    0.125E+05
             8.00  18.00     1.80    0.150E+04)") + crlf(kBanner));
}

// FHWA and USACE alone, English, CPT methods on: no bearing capacity column,
// so only K marks a row; N'q 77.6 at phi 36 (98 - 1.5 x 34 / 2.5) and 4.8 at
// phi 0, USACE 56 and 1. English qc in psf shows in ksf.
TEST(EchoSoil, EnglishFhwaAndUsaceAlone) {
  SoilEcho run(1, {1, 1, 0, 0, 0, 0, 0, 0, 0}, 1);
  run.add({.depth = 0, .type = 1, .k = 0, .unit_weight = 120, .phi = 36, .nq = 40,
           .fmax = kNoLimit, .qmax = kNoLimit, .ysr_or_blows = 30, .qc = 150000,
           .fmax_defaulted = 1, .qmax_defaulted = 1});
  run.add({.depth = 20, .type = 2, .k = 1.0, .unit_weight = 110, .phi = 0, .nq = 0, .fmax = 1.5,
           .qmax = 9, .su = 1.0, .su_remolded = 0.5, .ysr_or_blows = 1.2, .user_friction = 800,
           .user_bearing = 9000, .plastic_index = 30, .qc = 20000});

  EXPECT_EQ(run.echo(), crlf(R"(



          SOIL INFORMATIONS :

                                                               |

                            LATERAL    EFFECTIVE    FRICTION      Nq          Nq
                    SOIL    EARTH      UNIT         ANGLE       FACTOR      FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA       ARMY C.
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        36.00     77.60**     56.00**
            20.00   CLAY      1.00       110.00         0.00      4.80**      1.00**

          *  VALUE ASSUMED BY THE PROGRAM |
          ** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE



          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED |
          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END
          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING
            KSF       KSF        KSF       KSF               KSF       KSF
          0.10E+08* 0.10E+08*       0.00      0.00  30.00       0.00      0.00
          0.15E+01  0.90E+01        1.00      0.50   1.20       0.80      9.00

          * MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING |
            WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT |
            PLAN TO LIMIT THE COMPUTED DATA.



                   LRFD FACTOR  LRFD FACTOR    |
                    ON UNIT      ON UNIT       |
           DEPTH    FRICTION     BEARING   |
            FT.
             0.00    1.000       1.000
            20.00    1.000       1.000


                                                               |

                  PLASTIC    YIELD      Qc                             |
                   INDEX    STRESS     FROM                            |
           DEPTH     PI      RATIO     CPT                             |
            FT.      %                 KSF
             0.00   0.00    30.00    0.150E+03
            20.00  30.00     1.20    0.200E+02)") + crlf(kBanner));
}

// FHWA, USACE and API RP 2A, SI: the bearing capacity column and both chart
// columns. A first point of an unknown soil type prints a blank label, a
// later one the label of the row above. Nq of API 28 at delta 27
// (40 - 3 x 20 / 5), N'q 40.4 at phi 32 (43 - 0.5 x 13 / 2.5), USACE 30.
TEST(EchoSoil, SiAllChartColumns) {
  SoilEcho run(2, {1, 1, 0, 1, 0, 0, 0, 0, 0});
  run.add({.depth = 0, .type = 5, .k = 0, .unit_weight = 18, .phi = 32, .nq = 0, .fmax = 150,
           .qmax = 6000, .ysr_or_blows = 20});
  run.add({.depth = 6, .type = 1, .k = 1.0, .unit_weight = 18, .phi = 32, .nq = 30, .fmax = 150,
           .qmax = 6000, .ysr_or_blows = 20});
  run.add({.depth = 6, .type = 2, .k = 0.7, .unit_weight = 16, .phi = 0, .nq = 0, .fmax = 80,
           .qmax = 2000, .su = 60, .su_remolded = 25, .ysr_or_blows = 2.0});
  run.add({.depth = 15, .type = 4, .k = 0.7, .unit_weight = 16, .phi = 0, .nq = 9, .fmax = 80,
           .qmax = 2000, .su = 90, .su_remolded = 35, .ysr_or_blows = 1.5});

  EXPECT_EQ(run.echo(), crlf(R"(



          SOIL INFORMATIONS :

                                                               |

                            LATERAL    EFFECTIVE    FRICTION   BEARING        Nq          Nq
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY     FACTOR      FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR        FHWA        ARMY C.
            M.                         KN/M^3 |
             0.00             0.80*       18.00        32.00     28.00**     40.40**     30.00**
             6.00   SAND      1.00        18.00        32.00     30.00       40.40**     30.00**
             6.00   CLAY      0.70        16.00         0.00      8.00**      4.80**      1.00**
            15.00   CLAY      0.70        16.00         0.00      9.00        4.80**      1.00**

          *  VALUE ASSUMED BY THE PROGRAM |
          ** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE



          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED |
          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END
          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING
            KPA       KPA        KPA       KPA               KPA       KPA
          0.15E+03  0.60E+04        0.00      0.00  20.00       0.00      0.00
          0.15E+03  0.60E+04        0.00      0.00  20.00       0.00      0.00
          0.80E+02  0.20E+04       60.00     25.00   2.00       0.00      0.00
          0.80E+02  0.20E+04       90.00     35.00   1.50       0.00      0.00



                   LRFD FACTOR  LRFD FACTOR    |
                    ON UNIT      ON UNIT       |
           DEPTH    FRICTION     BEARING   |
            M. |
             0.00    1.000       1.000
             6.00    1.000       1.000
             6.00    1.000       1.000
            15.00    1.000       1.000)") + crlf(kBanner));
}

// No soil point: every header without rows; under a header with a chart
// column the "**" note still follows.
TEST(EchoSoil, EmptySoilTable) {
  SoilEcho run(1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1);
  EXPECT_EQ(run.echo(), crlf(R"(



          SOIL INFORMATIONS :

                                                               |

                            LATERAL    EFFECTIVE    FRICTION      Nq
                    SOIL    EARTH      UNIT         ANGLE       FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA
            FT.                        LB/FT^3

          ** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE



          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED |
          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END
          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING
            KSF       KSF        KSF       KSF               KSF       KSF



                   LRFD FACTOR  LRFD FACTOR    |
                    ON UNIT      ON UNIT       |
           DEPTH    FRICTION     BEARING   |
            FT.


                                                               |

                  PLASTIC    YIELD      Qc                             |
                   INDEX    STRESS     FROM                            |
           DEPTH     PI      RATIO     CPT                             |
            FT.      %                 KSF)") + crlf(kBanner));
}

// The header by the methods selected, with a marked row (K 0, Nq 0) and an
// unmarked one (K 1, Nq 25) of sand at phi 30: API Nq 20, N'q 30, USACE 23.
TEST(EchoSoil, HeaderAndRowsByMethodsSelected) {
  struct Case {
    const char* name;
    std::array<int, kMethodCount> flags;
    const char* records;  // the three column heads, the unit line, the two rows
  };
  const Case cases[] = {
      {"no method", {0, 0, 0, 0, 0, 0, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION   BEARING
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**
             5.00   SAND      1.00       120.00        30.00     25.00)"},
      {"USACE alone", {0, 1, 0, 0, 0, 0, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION      Nq
                    SOIL    EARTH      UNIT         ANGLE       FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES     ARMY C.
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     23.00**
             5.00   SAND      1.00       120.00        30.00     23.00**)"},
      {"FHWA and NGI", {1, 0, 0, 0, 0, 1, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION   BEARING        Nq
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY     FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR        FHWA
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**     30.00**
             5.00   SAND      1.00       120.00        30.00     25.00       30.00**)"},
      {"USACE and API RP 2A", {0, 1, 0, 1, 0, 0, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION   BEARING        Nq
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY     FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR       ARMY C.
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**     23.00**
             5.00   SAND      1.00       120.00        30.00     25.00       23.00**)"},
      // The header counts the sum of the nine flags; only the FHWA and
      // USACE flags must be exactly 1 for their chart columns.
      {"FHWA and an API flag of 2", {1, 0, 0, 2, 0, 0, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION   BEARING        Nq
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY     FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR        FHWA
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**     30.00**
             5.00   SAND      1.00       120.00        30.00     25.00       30.00**)"},
      {"FHWA, USACE and a CPT flag of 2", {1, 1, 0, 0, 0, 0, 2, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION   BEARING        Nq          Nq
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY     FACTOR      FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR        FHWA        ARMY C.
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**     30.00**     23.00**
             5.00   SAND      1.00       120.00        30.00     25.00       30.00**     23.00**)"},
      {"FHWA, USACE flag 2 and API", {1, 2, 0, 1, 0, 0, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION   BEARING        Nq
                    SOIL    EARTH      UNIT         ANGLE      CAPACITY     FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR        FHWA
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     20.00**     30.00**
             5.00   SAND      1.00       120.00        30.00     25.00       30.00**)"},
      // S = 0 is below the one chart method: FHWA's header alone
      {"FHWA and a flag of -1", {1, 0, 0, 0, 0, -1, 0, 0, 0}, R"(
                            LATERAL    EFFECTIVE    FRICTION      Nq
                    SOIL    EARTH      UNIT         ANGLE       FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     30.00**
             5.00   SAND      1.00       120.00        30.00     30.00**)"},
      {"FHWA, USACE and a flag of -1", {1, 1, 0, 0, 0, 0, 0, 0, -1}, R"(
                            LATERAL    EFFECTIVE    FRICTION      Nq          Nq
                    SOIL    EARTH      UNIT         ANGLE       FACTOR      FACTOR
           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA       ARMY C.
            FT.                        LB/FT^3
             0.00   SAND      0.80*      120.00        30.00     30.00**     23.00**
             5.00   SAND      1.00       120.00        30.00     30.00**     23.00**)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoilEcho run(1, c.flags);
    run.add({.depth = 0, .type = 1, .k = 0, .unit_weight = 120, .phi = 30, .nq = 0});
    run.add({.depth = 5, .type = 1, .k = 1.0, .unit_weight = 120, .phi = 30, .nq = 25});
    const std::vector<std::string> records = records_of(run.echo());
    ASSERT_GE(records.size(), 13u);
    std::string shown;
    for (std::size_t r = 7; r < 13; ++r) shown += records[r] + "\r\n";
    EXPECT_EQ(shown, crlf(c.records));
  }
}

// The type label starts from blanks at every echo: a second echo in the
// same process does not show the label the first one ended with.
TEST(EchoSoil, TypeLabelStartsBlankAtEveryEcho) {
  SoilEcho run(1, {0, 0, 0, 1, 0, 0, 0, 0, 0});
  run.add({.depth = 0, .type = 2, .k = 1.0, .unit_weight = 110, .phi = 0, .nq = 9});
  EXPECT_EQ(records_of(run.echo()).at(11) + "\r\n",
            crlf("             0.00   CLAY      1.00       110.00         0.00      9.00"));
  run.analysis().soil.soil_type(1) = 0.0;  // no soil type given
  EXPECT_EQ(records_of(run.echo()).at(11) + "\r\n",
            crlf("             0.00             1.00       110.00         0.00      9.00"));
}

}  // namespace
}  // namespace doran::test
