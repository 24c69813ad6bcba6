#include "input/input_file.hpp"

#include <cmath>
#include <string>

#include "model/analysis.hpp"
#include "input/input_rejected.hpp"
#include "text/free_format.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

std::string soil_record(int point, const char* which) {
  return "soil point " + std::to_string(point) + ", " + which + " record";
}

std::string row_record(const char* group, int row) {
  return std::string(group) + " " + std::to_string(row);
}

// Record 4: the unit system, the output interval and the soil table size.
void check_record_4(const Analysis& a) {
  const AnalysisOptions& o = a.options;
  if (o.unit_system != 1 && o.unit_system != 2) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - UNIT SYSTEM =',I11,/,10X,"
        "'  MUST BE 1 (ENGLISH UNITS) OR 2 (SI UNITS)')",
        o.unit_system);
  }
  if (o.output_interval < 1) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - OUTPUT INTERVAL OF THE CAPACITY TABLES =',I11,/,10X,"
        "'  MUST BE AT LEAST 1')",
        o.output_interval);
  }
  const int points = a.soil.soil_point_count;
  if (points < 1) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - NUMBER OF SOIL POINTS =',I11,/,10X,'  MUST BE AT LEAST 1')",
        points);
  }
  if (points > kMaxSoilPoints) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - NUMBER OF SOIL POINTS =',I11,/,10X,"
        "'  EXCEEDS THE LIMIT OF 80')",
        points);
  }
}

// Record 5: a section and an embedded length to compute with (after the
// diameter of a noncircular pile has been derived from its perimeter).
void check_record_5(const Analysis& a) {
  const PileData& p = a.pile;
  if (!(p.outside_diameter > 0.0)) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - OUTSIDE DIAMETER OF THE PILE =',E12.4,/,10X,"
        "'  MUST BE GREATER THAN 0')",
        p.outside_diameter);
  }
  // A pipe's bore inside its wall: a negative wall has no steel area.
  if (p.inside_diameter >= p.outside_diameter) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - INSIDE DIAMETER OF THE PILE =',E12.4,/,10X,"
        "'  MUST BE LESS THAN THE OUTSIDE DIAMETER =',E12.4)",
        p.inside_diameter, p.outside_diameter);
  }
  const double embedded = p.pile_length - p.stickup_length;
  if (!(embedded > 0.0)) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - EMBEDDED LENGTH (PILE LENGTH LESS STICKUP) =',E12.4,/,10X,"
        "'  MUST BE GREATER THAN 0')",
        embedded);
  }
}

// Record 6: an enhanced end section with a length has its own bore, inside
// the pile's outside diameter like the pile's own.
void check_enhanced_end_bore(const Analysis& a) {
  const PileData& p = a.pile;
  if (p.enhanced_end_inside_diameter >= p.outside_diameter) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - INSIDE DIAMETER OF THE ENHANCED END SECTION =',E12.4,/,10X,"
        "'  MUST BE LESS THAN THE OUTSIDE DIAMETER =',E12.4)",
        p.enhanced_end_inside_diameter, p.outside_diameter);
  }
}

// A taper that closes the section above the tip: the toe diameter
// OD - 2 (stickup + embedded length) tan(taper), as the toe area takes it,
// must stay positive.
void check_taper(const Analysis& a) {
  const PileData& p = a.pile;
  if (!(p.taper_angle > 0.0)) return;
  const double per_length = a.options.unit_system == 1 ? 12.0 : 1000.0;  // in per ft | mm per m
  const double embedded = p.pile_length - p.stickup_length;
  const double toe_diameter = p.outside_diameter / per_length -
                              2.0 * (p.stickup_length + embedded) *
                                  std::tan(0.01745f * p.taper_angle);  // ft | m
  if (!(toe_diameter > 0.0)) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - DIAMETER AT THE PILE TIP WITH THE TAPER =',E12.4,/,10X,"
        "'  MUST BE GREATER THAN 0')",
        toe_diameter * per_length);  // in | mm, like the outside diameter
  }
}

// Record 7: the length increment, the pile type and the method choices.
void check_record_7(const Analysis& a) {
  const PileData& p = a.pile;
  const AnalysisOptions& o = a.options;
  if (!(p.length_increment > 0.0)) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - INCREMENT OF PILE LENGTH =',E12.4,/,10X,"
        "'  MUST BE GREATER THAN 0')",
        p.length_increment);
  }
  if (p.pile_type < 1 || p.pile_type > 7) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - PILE TYPE =',I11,/,10X,'  MUST BE 1 TO 7')", p.pile_type);
  }
  const int method = o.load_transfer_method;
  if (method < 1 || method > 9) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - METHOD FOR UNIT LOAD TRANSFERS =',I11,/,10X,"
        "'  MUST BE 1 TO 9')",
        method);
  }
  if (method >= kFlagNgi && o.cpt_methods_switch != 1) {
    // NGI, ICP/MTD, FUGRO and UWA are computed only with the CPT switch on.
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - METHOD FOR UNIT LOAD TRANSFERS =',I11,/,10X,"
        "'  IS A CPT METHOD AND NEEDS THE CPT SWITCH SET TO 1')",
        method);
  }
  check_taper(a);
}

void check_count(int count, int limit, const char* layout) {
  if (count > limit) throw InputRejected(layout, count);
}

// The area table gives the axial stiffness stations of the load-settlement
// analysis when the area option is 2 or more: 1 to 50 points, at distances
// from the head that increase from point to point.
void check_area_table_size(const PileData& p) {
  if (p.area_option < 2) return;
  if (p.area_point_count < 1 || p.area_point_count > kMaxStiffnessStations) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - NUMBER OF CROSS SECTION AREA POINTS =',I11,/,10X,"
        "'  MUST BE 1 TO 50 WITH AN AREA OPTION OF 2 OR MORE')",
        p.area_point_count);
  }
}

void check_area_point_distance(const PileData& p, int i) {
  if (p.area_option < 2 || i < 2) return;
  if (!(p.area_table_distance(i) > p.area_table_distance(i - 1))) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - DISTANCE OF CROSS SECTION AREA POINT',I4,/,10X,"
        "'  MUST BE GREATER THAN THAT OF THE POINT BEFORE')",
        i);
  }
}

// An assumed tip movement (in | m) below 0 is no movement of the tip.
void check_user_tip_movement(double w) {
  if (!(w >= 0.0)) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - ASSUMED TIP MOVEMENT =',E12.4,/,10X,'  MUST NOT BE LESS THAN 0')",
        w);
  }
}

// One soil point: records 10a and 10b, then the rules applied on reading.
void read_soil_point(Analysis& a, int i) {
  TextFile& in = a.io.input;
  SoilProfile& s = a.soil;
  s.fmax_defaulted(i) = 0;
  s.qmax_defaulted(i) = 0;
  read_free_format(in, soil_record(i, "first"),
                   {s.soil_depth(i), s.soil_type(i), s.soil_earth_pressure_coeff(i),
                    s.soil_unit_weight(i), s.soil_friction_angle(i), s.soil_nq(i)});
  read_free_format(in, soil_record(i, "second"),
                   {s.soil_max_unit_friction(i), s.soil_max_unit_bearing(i),
                    s.soil_undrained_strength(i), s.soil_remolded_strength(i),
                    s.soil_ysr_or_blows(i), s.soil_plastic_index(i), s.soil_qc(i),
                    s.soil_user_unit_friction(i), s.soil_user_unit_bearing(i),
                    s.soil_friction_factor(i), s.soil_bearing_factor(i),
                    s.soil_tip_critical_movement(i), s.soil_tz_peak_movement(i),
                    s.soil_tz_residual_ratio(i)});

  // In a sand row the fourth value is the blow count.
  if (s.soil_type(i) == 1.0) {
    s.soil_ysr_or_blows(i) = s.soil_remolded_strength(i);
    s.soil_remolded_strength(i) = 0.0;
  }
  const int units = a.options.unit_system;
  // Water table: the first point whose effective unit weight is below that
  // of water less a margin (75 pcf, 12 kN/m3).
  if (units == 1 || units == 2) {
    const double limit = units == 1 ? 75.0 : 12.0;
    if (s.water_table_depth >= 99999.0 && s.soil_unit_weight(i) < limit) {
      s.water_table_depth = s.soil_depth(i);
    }
  }
  if (units == 1) {  // psf to ksf
    s.soil_max_unit_friction(i) /= 1000.0;
    s.soil_max_unit_bearing(i) /= 1000.0;
    s.soil_undrained_strength(i) /= 1000.0;
    s.soil_remolded_strength(i) /= 1000.0;
  } else if (units == 2) {  // mm to m
    s.soil_tz_peak_movement(i) /= 1000.0;
  }
  // A limit not given is no limit.
  if (s.soil_max_unit_friction(i) < 1e-10f) {
    s.fmax_defaulted(i) = 1;
    s.soil_max_unit_friction(i) = 9999999.0;
  }
  if (s.soil_max_unit_bearing(i) < 1e-10f) {
    s.qmax_defaulted(i) = 1;
    s.soil_max_unit_bearing(i) = 9999999.0;
  }
}

}  // namespace

void read_input_file(Analysis& a) {
  TextFile& in = a.io.input;
  AnalysisOptions& o = a.options;
  PileData& p = a.pile;
  SoilProfile& s = a.soil;
  LoadSettlementInput& ls = a.load_settlement;

  read_fixed_text(in, "record 1 (title)", 72, a.title.analysis_title);
  read_fixed_text(in, "record 2 (designer)", 72, a.title.designer_name);
  read_fixed_text(in, "record 3 (job number)", 72, a.title.job_number);

  read_free_format(in, "record 4 (units, output interval, soil points, pile end)",
                   {o.unit_system, o.output_interval, s.soil_point_count, o.pile_end_closed});
  check_record_4(a);
  const bool english = o.unit_system == 1;

  read_free_format(in, "record 5 (pile section and length)",
                   {p.pile_perimeter, p.tip_area_input, p.outside_diameter, p.inside_diameter,
                    p.elastic_modulus, p.pile_length, p.stickup_length});
  p.tip_area_as_read = p.tip_area_input;
  p.outside_diameter_as_read = p.outside_diameter;
  if (english) p.tip_area_input /= 144.0;  // in2 to ft2
  if (p.pile_perimeter > 1e-10f) {
    // Noncircular pile: the diameter of the circle with the same perimeter.
    p.outside_diameter = p.pile_perimeter / static_cast<double>(3.1416f);
    p.inside_diameter = 0.0;
  }
  check_record_5(a);

  read_free_format(in, "record 6 (enhanced end section, batter angle)",
                   {p.enhanced_end_length, p.enhanced_end_inside_diameter, p.batter_angle});
  if (p.enhanced_end_length < 1e-5f) {
    // No enhanced end: the whole pile, less a hair, with the pile's own bore.
    p.enhanced_end_inside_diameter = p.inside_diameter;
    p.enhanced_end_length = p.pile_length - static_cast<double>(1e-7f);
  } else {
    check_enhanced_end_bore(a);
  }

  read_free_format(in, "record 7 (zero friction length, increment, pile type, methods)",
                   {p.zero_friction_length, p.length_increment, p.pile_type, p.taper_angle,
                    o.load_transfer_method, o.cpt_methods_switch, o.reduced_friction_switch});
  check_record_7(a);

  read_free_format(in, "record 8 (method flags)",
                   {o.method_flags(1), o.method_flags(2), o.method_flags(3), o.method_flags(4),
                    o.method_flags(5), o.method_flags(6), o.method_flags(7), o.method_flags(8),
                    o.method_flags(9)});

  read_free_format(in, "record 9 (deepest soil depth, cross section area)",
                   {s.deepest_soil_depth, p.cross_section_area_input});
  p.axial_stiffness_area = p.cross_section_area_input;

  for (int i = 1; i <= s.soil_point_count; ++i) read_soil_point(a, i);

  read_free_format(in, "record 11 (verification switch)", {ls.verification_switch});
  if (ls.verification_switch == 1) {
    read_free_format(in, "record 11 (number of verification depths)",
                     {ls.verification_depth_count});
    check_count(ls.verification_depth_count, kMaxVerificationDepths,
                "(/,/,10X,'INPUT ERROR - NUMBER OF VERIFICATION DEPTHS =',I11,/,10X,"
                "'  EXCEEDS THE LIMIT OF 100')");
    for (int i = 1; i <= ls.verification_depth_count; ++i) {
      read_free_format(in, row_record("verification depth", i), {ls.verification_depth(i)});
    }
  } else {
    ls.verification_depth_count = 0;
  }

  read_free_format(in, "record 12 (type of loading, tension factor)",
                   {o.loading_type, o.tension_friction_factor});
  read_free_format(in, "record 13 (clay drainage, plug option, long pile option)",
                   {o.clay_drained_switch, o.plug_option, o.long_pile_option});

  read_free_format(in, "record 14 (area points, area option)",
                   {p.area_point_count, p.area_option});
  check_count(p.area_point_count, kMaxAreaPoints,
              "(/,/,10X,'INPUT ERROR - NUMBER OF CROSS SECTION AREA POINTS =',I11,/,10X,"
              "'  EXCEEDS THE LIMIT OF 100')");
  check_area_table_size(p);
  for (int i = 1; i <= p.area_point_count; ++i) {
    read_free_format(in, row_record("area point", i),
                     {p.area_table_distance(i), p.area_table_area(i)});
    check_area_point_distance(p, i);
  }

  read_free_format(in, "record 15 (critical depth option, critical depth)",
                   {o.critical_depth_option, o.critical_depth});

  read_free_format(in, "record 16 (t-z modification flag)", {ls.tz_modification_flag});
  if (ls.tz_modification_flag == 1) {
    read_free_format(in, "record 16 (number of t-z modification rows)",
                     {ls.tz_modification_count});
    check_count(ls.tz_modification_count, kMaxTzModificationRows,
                "(/,/,10X,'INPUT ERROR - NUMBER OF T-Z MODIFICATION ROWS =',I11,/,10X,"
                "'  EXCEEDS THE LIMIT OF 100')");
    if (ls.tz_modification_count >= 2) {
      for (int i = 1; i <= ls.tz_modification_count; ++i) {
        read_free_format(in, row_record("t-z modification row", i),
                         {ls.tz_modification_depth(i), ls.tz_modification_load_factor(i),
                          ls.tz_modification_movement_factor(i)});
      }
    } else {
      // A group of fewer than two rows carries no row: it modifies nothing.
      ls.tz_modification_flag = 0;
      ls.tz_modification_count = 0;
    }
  } else {
    ls.tz_modification_count = 0;
  }

  read_free_format(in, "record 17 (tip movement flag)", {ls.user_tip_movement_flag});
  if (ls.user_tip_movement_flag == 1) {
    read_free_format(in, "record 17 (number of tip movements)", {ls.user_tip_movement_count});
    check_count(ls.user_tip_movement_count, kMaxUserTipMovements,
                "(/,/,10X,'INPUT ERROR - NUMBER OF ASSUMED TIP MOVEMENTS =',I11,/,10X,"
                "'  EXCEEDS THE LIMIT OF 20')");
    // A count of 0 or less reads no rows and gives an empty list.
    if (ls.user_tip_movement_count < 0) ls.user_tip_movement_count = 0;
    for (int i = 1; i <= ls.user_tip_movement_count; ++i) {
      read_free_format(in, row_record("tip movement", i), {ls.user_tip_movements(i)});
      check_user_tip_movement(ls.user_tip_movements(i));
    }
  } else {
    ls.user_tip_movement_count = 0;
  }

  read_free_format(in, "record 18 (tip curve factor flag)", {ls.tip_curve_factor_flag});
  if (ls.tip_curve_factor_flag == 1) {
    read_free_format(in, "record 18 (tip curve factors)",
                     {ls.tip_curve_load_factor, ls.tip_curve_movement_factor});
  }

  close_text_file(in);
}

}  // namespace doran
