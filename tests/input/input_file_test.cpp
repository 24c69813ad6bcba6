// The readers of the input data file and the CPT file: the rules applied
// right after a record (conversions, defaults, the sand-row blow count, the
// water table, the noncircular diameter, the enhanced end), the optional
// groups of records 11 and 16 to 18, values spread over lines, and the CPT
// profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_rejected.hpp"
#include "run/front_end_test_support.hpp"
#include "model/analysis.hpp"
#include "text/formatted.hpp"

namespace doran::test {
namespace {

struct SectionCase {
  const char* name;
  const char* record4;
  const char* record5;
  const char* record6;
  double tip_area;  // as stored for the computation
  double tip_area_as_read;
  double outside_diameter;
  double outside_diameter_as_read;
  double inside_diameter;
  double enhanced_end_length;
  double enhanced_end_inside_diameter;
};

TEST(InputFile, PileSectionAndEnhancedEndRules) {
  const SectionCase cases[] = {
      // 288 in2 / 144 = 2 ft2; no enhanced end: TL 80 - 1e-7 with the pile's bore.
      {"English circular pipe, no enhanced end", "1 1 2 0", "0 288 24 23 29000000 80 5", "0 0 0",
       2.0, 288.0, 24.0, 24.0, 23.0, 79.9999999, 23.0},
      // Perimeter 62.8 in: OD = 62.8 / 3.1415998935699463 (3.1416 in single precision), ID 0,
      // which is also the bore of the enhanced end; 200 / 144 = 1.3889 ft2.
      {"English noncircular pile", "1 1 2 0", "62.8 200 30 20 29000000 60 5", "0 0 0",
       1.3888888888888888, 200.0, 19.989814784669296, 30.0, 0.0, 59.9999999, 0.0},
      // SI: the tip area stays in m2.
      {"SI circular pipe", "2 1 2 0", "0 0.05 610 570 200000000 25 1", "0 0 0", 0.05, 0.05, 610.0,
       610.0, 570.0, 24.9999999, 570.0},
      // 1700 / 3.1415998935699463 = 541.1256 mm; the given enhanced end is kept.
      {"SI noncircular pile with an enhanced end", "2 1 2 0", "1700 0.0194 0 0 200000000 20 1",
       "5 100 0", 0.0194, 0.0194, 541.1255594576083, 0.0, 0.0, 5.0, 100.0},
      // An enhanced end length below 1e-5 counts as none given.
      {"enhanced end length of 0.000009", "1 1 2 0", "0 288 24 23 29000000 80 5", "0.000009 10 0",
       2.0, 288.0, 24.0, 24.0, 23.0, 79.9999999, 23.0},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    InputDeck deck;
    deck.record4 = c.record4;
    deck.record5 = c.record5;
    deck.record6 = c.record6;
    auto a = std::make_unique<Analysis>();
    read_deck(*a, dir, deck);
    const PileData& p = a->pile;
    EXPECT_DOUBLE_EQ(p.tip_area_input, c.tip_area);
    EXPECT_DOUBLE_EQ(p.tip_area_as_read, c.tip_area_as_read);
    EXPECT_DOUBLE_EQ(p.outside_diameter, c.outside_diameter);
    EXPECT_DOUBLE_EQ(p.outside_diameter_as_read, c.outside_diameter_as_read);
    EXPECT_DOUBLE_EQ(p.inside_diameter, c.inside_diameter);
    EXPECT_DOUBLE_EQ(p.enhanced_end_length, c.enhanced_end_length);
    EXPECT_DOUBLE_EQ(p.enhanced_end_inside_diameter, c.enhanced_end_inside_diameter);
  }
}

TEST(InputFile, EnglishSoilPointRules) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "1 1 4 0";
  deck.soil = {
      // sand: the fourth B value (12) is the blow count; no limits given
      {"0 1 0.8 120 30 0", "0 0 0 12 0.5 0 0 0 0 1 1 0 0 0"},
      // soil type 1.5 is no sand row: nothing moves; 0.05 psf is a limit, not a default
      {"12 1.5 0.8 115 30 0", "0.05 80 0 400 0.5 0 0 0 0 1 1 0 0 0"},
      // clay below the water table: every B column
      {"12 2 0 57.6 0 0", "0 3000 1200 400 1.5 25 150000 500 9000 0.9 0.8 2 0.1 0.85"},
      {"80 2 0 57.6 0 0", "1.5 0 1800 900 1.5 25 0 0 0 1 1 0 0 0"},
  };
  auto a = std::make_unique<Analysis>();
  a->soil.fmax_defaulted(2) = 1;  // left by an earlier run
  a->soil.qmax_defaulted(2) = 1;
  read_deck(*a, dir, deck);
  const SoilProfile& s = a->soil;

  EXPECT_DOUBLE_EQ(s.soil_ysr_or_blows(1), 12.0);
  EXPECT_DOUBLE_EQ(s.soil_remolded_strength(1), 0.0);
  EXPECT_DOUBLE_EQ(s.soil_max_unit_friction(1), 9999999.0);
  EXPECT_DOUBLE_EQ(s.soil_max_unit_bearing(1), 9999999.0);
  EXPECT_EQ(s.fmax_defaulted(1), 1);
  EXPECT_EQ(s.qmax_defaulted(1), 1);

  EXPECT_DOUBLE_EQ(s.soil_remolded_strength(2), 0.4);  // 400 psf / 1000
  EXPECT_DOUBLE_EQ(s.soil_ysr_or_blows(2), 0.5);
  EXPECT_DOUBLE_EQ(s.soil_max_unit_friction(2), 5e-05);  // 0.05 psf / 1000
  EXPECT_DOUBLE_EQ(s.soil_max_unit_bearing(2), 0.08);
  EXPECT_EQ(s.fmax_defaulted(2), 0);
  EXPECT_EQ(s.qmax_defaulted(2), 0);

  EXPECT_DOUBLE_EQ(s.soil_max_unit_friction(3), 9999999.0);
  EXPECT_EQ(s.fmax_defaulted(3), 1);
  EXPECT_DOUBLE_EQ(s.soil_max_unit_bearing(3), 3.0);
  EXPECT_DOUBLE_EQ(s.soil_undrained_strength(3), 1.2);
  EXPECT_DOUBLE_EQ(s.soil_remolded_strength(3), 0.4);
  EXPECT_DOUBLE_EQ(s.soil_ysr_or_blows(3), 1.5);
  // Not converted on reading: PI, qc (psf), the user's units, the factors,
  // the tip movement and the English t-z movement.
  EXPECT_DOUBLE_EQ(s.soil_plastic_index(3), 25.0);
  EXPECT_DOUBLE_EQ(s.soil_qc(3), 150000.0);
  EXPECT_DOUBLE_EQ(s.soil_user_unit_friction(3), 500.0);
  EXPECT_DOUBLE_EQ(s.soil_user_unit_bearing(3), 9000.0);
  EXPECT_DOUBLE_EQ(s.soil_friction_factor(3), 0.9);
  EXPECT_DOUBLE_EQ(s.soil_bearing_factor(3), 0.8);
  EXPECT_DOUBLE_EQ(s.soil_tip_critical_movement(3), 2.0);
  EXPECT_DOUBLE_EQ(s.soil_tz_peak_movement(3), 0.1);
  EXPECT_DOUBLE_EQ(s.soil_tz_residual_ratio(3), 0.85);

  EXPECT_DOUBLE_EQ(s.soil_max_unit_friction(4), 0.0015);  // 1.5 psf
  EXPECT_EQ(s.qmax_defaulted(4), 1);
  EXPECT_DOUBLE_EQ(s.soil_undrained_strength(4), 1.8);
  EXPECT_DOUBLE_EQ(s.soil_remolded_strength(4), 0.9);

  // Unit weights 120, 115, 57.6, 57.6 pcf at 0, 12, 12, 80 ft: the first
  // below 75 pcf is the third point, at 12 ft.
  EXPECT_DOUBLE_EQ(s.water_table_depth, 12.0);
}

TEST(InputFile, SiSoilPointRules) {
  TempDir dir;
  InputDeck deck;
  deck.record4 = "2 1 3 0";
  deck.record5 = "0 0 610 570 200000000 25 1";
  deck.record9 = "30 0";
  deck.soil = {
      {"0 1 0.8 18 30 0", "20 0 0 15 0 0 0 0 0 1 1 0 5 0"},
      // 12 kN/m3 is not below the limit of 12
      {"6 2 0 12 0 0", "0 2000 50 25 1.2 30 0 0 0 1 1 0 2.5 0.9"},
      {"30 2 0 9 0 0", "0 2000 80 40 1.2 30 0 0 0 1 1 0 0 0.9"},
  };
  auto a = std::make_unique<Analysis>();
  read_deck(*a, dir, deck);
  const SoilProfile& s = a->soil;
  EXPECT_DOUBLE_EQ(s.soil_max_unit_friction(1), 20.0);  // kPa, not divided
  EXPECT_EQ(s.fmax_defaulted(1), 0);
  EXPECT_EQ(s.qmax_defaulted(1), 1);
  EXPECT_DOUBLE_EQ(s.soil_ysr_or_blows(1), 15.0);        // sand: blow count moved
  EXPECT_DOUBLE_EQ(s.soil_remolded_strength(1), 0.0);
  EXPECT_DOUBLE_EQ(s.soil_tz_peak_movement(1), 0.005);   // 5 mm / 1000
  EXPECT_DOUBLE_EQ(s.soil_undrained_strength(2), 50.0);
  EXPECT_DOUBLE_EQ(s.soil_remolded_strength(2), 25.0);
  EXPECT_DOUBLE_EQ(s.soil_max_unit_bearing(2), 2000.0);
  EXPECT_DOUBLE_EQ(s.soil_tz_peak_movement(2), 0.0025);  // 2.5 mm / 1000
  EXPECT_DOUBLE_EQ(s.water_table_depth, 30.0);  // 9 kN/m3 at 30 m is the first below 12
}

TEST(InputFile, NoPointBelowTheLimitLeavesNoWaterTable) {
  TempDir dir;
  InputDeck deck;  // unit weights 120 pcf throughout
  auto a = std::make_unique<Analysis>();
  read_deck(*a, dir, deck);
  EXPECT_DOUBLE_EQ(a->soil.water_table_depth, 99999.0);
}

TEST(InputFile, TitleLinesKeepTheirFirst72Characters) {
  TempDir dir;
  InputDeck deck;
  const std::string hundred =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ"
      "KLMNOPQR";
  ASSERT_EQ(hundred.size(), 100u);
  deck.title = hundred;
  deck.designer = "TEN CHARS.";
  deck.job = "";
  auto a = std::make_unique<Analysis>();
  read_deck(*a, dir, deck);
  EXPECT_EQ(a->title.analysis_title.view(), hundred.substr(0, 72) + std::string(183, ' '));
  EXPECT_EQ(a->title.designer_name.view(), "TEN CHARS." + std::string(245, ' '));
  EXPECT_EQ(a->title.job_number.view(), std::string(255, ' '));
}

// Records 11 and 16 to 18 with their groups. A group read one record too
// many or too few shifts every later record, so each case also checks the
// values behind it.
struct GroupCase {
  const char* name;
  const char* record11;
  const char* record16;
  const char* record17;
  const char* record18;
  int verification_count;
  int tz_flag;
  int tz_count;
  int tip_count;
  int tip_factor_flag;
};

TEST(InputFile, OptionalGroupsCountOnlyWithTheirSwitchOn) {
  const GroupCase cases[] = {
      {"every group given", "1\n3\n10\n20.5\n30", "1\n2\n0 1 1\n50 0.8 1.2", "1\n3\n0.1\n0.2\n0.4",
       "1\n0.9 1.1", 3, 1, 2, 3, 1},
      {"every switch 0: no count records", "0", "0", "0", "0", 0, 0, 0, 0, 0},
      {"switches other than 1 count as off", "2", "-1", "3", "2", 0, -1, 0, 0, 2},
      // A t-z modification group of one row carries no row and modifies nothing.
      {"t-z modification count 1: no row follows", "0", "1\n1", "0", "0", 0, 0, 0, 0, 0},
      {"t-z modification count 0", "0", "1\n0", "0", "0", 0, 0, 0, 0, 0},
      {"verification switch 1 with count 0", "1\n0", "0", "1\n1\n0.25", "0", 0, 0, 0, 1, 0},
      // Record 18 follows at once: no tip movement row is read.
      {"tip movement count -3: an empty list", "0", "0", "1\n-3", "1\n0.9 1.1", 0, 0, 0, 0, 1},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    InputDeck deck;
    deck.record11 = c.record11;
    deck.record12 = "1 0.75";
    deck.record13 = "1 2 1";
    deck.record14 = "0 0";
    deck.record15 = "2 33";
    deck.record16 = c.record16;
    deck.record17 = c.record17;
    deck.record18 = c.record18;
    auto a = std::make_unique<Analysis>();
    // What an earlier run may have left.
    LoadSettlementInput& ls = a->load_settlement;
    ls.verification_depth_count = 7;
    ls.tz_modification_count = 7;
    ls.user_tip_movement_count = 7;
    read_deck(*a, dir, deck);

    EXPECT_EQ(ls.verification_depth_count, c.verification_count);
    EXPECT_EQ(ls.tz_modification_flag, c.tz_flag);
    EXPECT_EQ(ls.tz_modification_count, c.tz_count);
    EXPECT_EQ(ls.user_tip_movement_count, c.tip_count);
    EXPECT_EQ(ls.tip_curve_factor_flag, c.tip_factor_flag);
    // The records between the groups.
    EXPECT_EQ(a->options.loading_type, 1);
    EXPECT_DOUBLE_EQ(a->options.tension_friction_factor, 0.75);
    EXPECT_EQ(a->options.plug_option, 2);
    EXPECT_EQ(a->options.critical_depth_option, 2);
    EXPECT_DOUBLE_EQ(a->options.critical_depth, 33.0);
  }
}

TEST(InputFile, OptionalGroupValues) {
  TempDir dir;
  InputDeck deck;
  deck.record11 = "1\n3\n10\n20.5\n30";
  deck.record16 = "1\n2\n0 1 1\n50 0.8 1.2";
  deck.record17 = "1\n3\n0.1\n0.2\n0.4";
  deck.record18 = "1\n0.9 1.1";
  auto a = std::make_unique<Analysis>();
  read_deck(*a, dir, deck);
  const LoadSettlementInput& ls = a->load_settlement;
  EXPECT_DOUBLE_EQ(ls.verification_depth(1), 10.0);
  EXPECT_DOUBLE_EQ(ls.verification_depth(2), 20.5);
  EXPECT_DOUBLE_EQ(ls.verification_depth(3), 30.0);
  EXPECT_DOUBLE_EQ(ls.tz_modification_depth(2), 50.0);
  EXPECT_DOUBLE_EQ(ls.tz_modification_load_factor(2), 0.8);
  EXPECT_DOUBLE_EQ(ls.tz_modification_movement_factor(2), 1.2);
  EXPECT_DOUBLE_EQ(ls.user_tip_movements(1), 0.1);
  EXPECT_DOUBLE_EQ(ls.user_tip_movements(3), 0.4);
  EXPECT_DOUBLE_EQ(ls.tip_curve_load_factor, 0.9);
  EXPECT_DOUBLE_EQ(ls.tip_curve_movement_factor, 1.1);
}

TEST(InputFile, ValuesSpreadOverLinesReadAlike) {
  InputDeck one_line;
  one_line.record4 = "1 1 3 0";
  one_line.soil = {
      {"0 1 0.8 120 30 0", "0 0 0 12 0 0 0 0 0 1 1 0 0 0"},
      {"30 2 0 110 0 0", "0 0 1000 500 1.5 20 0 0 0 1 1 0 0 0"},
      {"80 2 0 110 0 0", "300 4000 2000 900 2.5 35 120000 150 6000 0.8 0.7 1 0.2 0.8"},
  };
  InputDeck spread = one_line;
  spread.record5 = "0 0 24\n23 29000000\n\n60 5";                  // a blank line between
  spread.soil[2].second = "300 4000 2000 900 2.5 35 120000\n150 6000 0.8 0.7 1 0.2 0.8";
  spread.soil[1].first = "30,2, 0 ,110\t0 0";                     // commas and tabs

  TempDir dir_one;
  TempDir dir_spread;
  auto a = std::make_unique<Analysis>();
  auto b = std::make_unique<Analysis>();
  read_deck(*a, dir_one, one_line);
  read_deck(*b, dir_spread, spread);
  EXPECT_DOUBLE_EQ(b->pile.inside_diameter, 23.0);
  EXPECT_DOUBLE_EQ(b->pile.stickup_length, 5.0);
  const SoilProfile& s = a->soil;
  const SoilProfile& t = b->soil;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.soil_depth(i), s.soil_depth(i));
    EXPECT_EQ(t.soil_type(i), s.soil_type(i));
    EXPECT_EQ(t.soil_unit_weight(i), s.soil_unit_weight(i));
    EXPECT_EQ(t.soil_max_unit_friction(i), s.soil_max_unit_friction(i));
    EXPECT_EQ(t.soil_qc(i), s.soil_qc(i));
    EXPECT_EQ(t.soil_user_unit_friction(i), s.soil_user_unit_friction(i));
    EXPECT_EQ(t.soil_tz_residual_ratio(i), s.soil_tz_residual_ratio(i));
  }
  EXPECT_DOUBLE_EQ(t.soil_user_unit_friction(3), 150.0);
  EXPECT_DOUBLE_EQ(t.soil_tz_residual_ratio(3), 0.8);
  EXPECT_DOUBLE_EQ(t.soil_depth(2), 30.0);
  EXPECT_DOUBLE_EQ(t.soil_unit_weight(2), 110.0);
}

// Counts at the capacities of their tables are read to the last row.
TEST(InputFile, CountsAtTheirCapacitiesAreRead) {
  InputDeck deck;
  deck.record4 = "1 1 80 0";
  deck.soil.clear();
  for (int i = 1; i <= 80; ++i) {
    deck.soil.push_back({std::to_string(i) + " 1 0.8 120 30 0", "0 0 0 12 0 0 0 0 0 1 1 0 0 0"});
  }
  deck.record9 = "80 0";
  auto rows = [](int count, const std::string& row) {
    std::string text = std::to_string(count);
    for (int i = 1; i <= count; ++i) text += "\n" + std::to_string(i) + row;
    return text;
  };
  deck.record11 = "1\n" + rows(100, "");
  deck.record14 = rows(100, " 20") + "\n";
  // area option 1: the table is read, and the input area gives EA
  deck.record14.replace(deck.record14.find('\n'), 1, " 1\n");
  deck.record16 = "1\n" + rows(100, " 1 1");
  deck.record17 = "1\n" + rows(20, "");
  std::string cpt = "0 1000\n";
  for (int i = 1; i <= 1000; ++i) cpt += std::to_string(i) + " 100\n";

  TempDir dir;
  auto a = std::make_unique<Analysis>();
  read_deck(*a, dir, deck, cpt);
  EXPECT_EQ(a->soil.soil_point_count, 80);
  EXPECT_DOUBLE_EQ(a->soil.soil_depth(80), 80.0);
  EXPECT_EQ(a->load_settlement.verification_depth_count, 100);
  EXPECT_DOUBLE_EQ(a->load_settlement.verification_depth(100), 100.0);
  EXPECT_EQ(a->pile.area_point_count, 100);
  EXPECT_EQ(a->pile.area_option, 1);
  EXPECT_DOUBLE_EQ(a->pile.area_table_distance(100), 100.0);
  EXPECT_EQ(a->load_settlement.tz_modification_count, 100);
  EXPECT_DOUBLE_EQ(a->load_settlement.tz_modification_depth(100), 100.0);
  EXPECT_EQ(a->load_settlement.user_tip_movement_count, 20);
  EXPECT_DOUBLE_EQ(a->load_settlement.user_tip_movements(20), 20.0);
  EXPECT_EQ(a->cpt.n_cpt, 1000);
  EXPECT_DOUBLE_EQ(a->cpt.cpt_depth(1000), 1000.0);
}

// The area table of an area option of 2 or more gives the axial stiffness
// along the pile: 1 to 50 points at increasing distances. An assumed tip
// movement below 0 moves no tip. Input that breaks these is rejected with
// its message; with an area option below 2 the table is not used and not
// checked.
TEST(InputFile, AreaTableAndTipMovementsTheLoadSettlementCanUse) {
  auto table = [](int count, int option, const std::vector<double>& distances) {
    std::string text = std::to_string(count) + " " + std::to_string(option);
    for (int i = 1; i <= count; ++i) {
      const double d = i <= static_cast<int>(distances.size()) ? distances[i - 1] : i;
      text += "\n" + std::to_string(d) + " 20";
    }
    return text;
  };
  struct Case {
    const char* name;
    std::string record14;
    std::string record17;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"option 2 without points", table(0, 2, {}), "0",
       "          INPUT ERROR - NUMBER OF CROSS SECTION AREA POINTS =          0\n"
       "            MUST BE 1 TO 50 WITH AN AREA OPTION OF 2 OR MORE"},
      {"option 2 with 51 points", table(51, 2, {}), "0",
       "          INPUT ERROR - NUMBER OF CROSS SECTION AREA POINTS =         51\n"
       "            MUST BE 1 TO 50 WITH AN AREA OPTION OF 2 OR MORE"},
      {"option 3, point 3 at the distance of point 2", table(3, 3, {0, 10, 10}), "0",
       "          INPUT ERROR - DISTANCE OF CROSS SECTION AREA POINT   3\n"
       "            MUST BE GREATER THAN THAT OF THE POINT BEFORE"},
      {"option 2, point 2 above point 1", table(2, 2, {20, 10}), "0",
       "          INPUT ERROR - DISTANCE OF CROSS SECTION AREA POINT   2\n"
       "            MUST BE GREATER THAN THAT OF THE POINT BEFORE"},
      {"option 2 with one point", table(1, 2, {0}), "0", nullptr},
      {"option 2 with 50 points", table(50, 2, {}), "0", nullptr},
      {"option 1: the table is not used", table(60, 1, {5, 5, 1}), "0", nullptr},
      {"option 0 without points", table(0, 0, {}), "0", nullptr},
      {"tip movement below 0", "0 0", "1\n3\n0.01\n-0.001\n0.2",
       "          INPUT ERROR - ASSUMED TIP MOVEMENT = -0.1000E-02\n"
       "            MUST NOT BE LESS THAN 0"},
      {"tip movement of 0", "0 0", "1\n2\n0\n0.2", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputDeck deck;
    deck.record14 = c.record14;
    deck.record17 = c.record17;
    TempDir dir;
    auto a = std::make_unique<Analysis>();
    try {
      read_deck(*a, dir, deck);
      EXPECT_EQ(c.message, nullptr) << "accepted";
    } catch (const InputRejected& rejected) {
      ASSERT_NE(c.message, nullptr) << "rejected";
      std::string text;
      for (const std::string& record : render_formatted(rejected.layout(), rejected.values())) {
        if (!record.empty()) text += (text.empty() ? "" : "\n") + record;
      }
      EXPECT_EQ(text, c.message);
    }
  }
}

struct CptCase {
  const char* name;
  const char* text;
  int count;
};

TEST(CptFile, CountAndPoints) {
  const CptCase cases[] = {
      {"one line 0 0: empty profile", "0 0\n", 0},
      {"three points then a fourth line that is not read", "7 3\n1 100\n2 200\n3 300\n4 400\n", 3},
      {"the first value has no effect", "12345 3\n1 100\n2 200\n3 300\n", 3},
      {"a negative count reads no point", "0 -2\n1 100\n", -2},
  };
  for (const CptCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto a = std::make_unique<Analysis>();
    a->cpt.cpt_depth(4) = -1.0;  // left by an earlier run
    read_deck(*a, dir, InputDeck{}, c.text);
    EXPECT_EQ(a->cpt.n_cpt, c.count);
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_DOUBLE_EQ(a->cpt.cpt_depth(i), i);
      EXPECT_DOUBLE_EQ(a->cpt.cpt_qc(i), 100.0 * i);
    }
    EXPECT_DOUBLE_EQ(a->cpt.cpt_depth(4), -1.0);
  }
}

}  // namespace
}  // namespace doran::test
