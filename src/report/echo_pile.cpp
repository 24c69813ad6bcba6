/*
 * Prints the run's settings and pile data back into the report, so a reader can check what the
 * analysis works from. One entry point goes through title, methods, loading, pile type, axial
 * stiffness and pile properties in turn, with helpers that share the same Analysis. It also
 * changes that data: it sets the modulus label, fills in a cross-section area left to the program,
 * and replaces the total length by the embedded length and the batter angle by its value in
 * radians. The capacity tables rely on the radians, so it must run once, before them.
 */
#include "report/echo_pile.hpp"

#include "model/analysis.hpp"
#include "text/formatted.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

// The one-line name of each method, in flag order.
void write_method_line(TextFile& report, int method) {
  // Entry 0 belongs to flag 1, so the order must follow the flag numbers. The selected methods and
  // the unit load transfer method are both looked up here.
  static constexpr const char* kMethodLines[9] = {
      "(10X,'- FHWA (Federal Highway Administration)')",
      "(10X,'- USACE (U.S. Army Corps of Engineers)')",
      "(10X,'- Revised Lambda')",
      "(10X,'- API RP 2A (American Petroleum Institute)')",
      "(10X,'- Load-transfer Units specified by User')",
      "(10X,'- NGI (Norwegian Geotechnical Institute)')",
      "(10X,'- ICP/MTD (Imperial College of London)')",
      "(10X,'- FUGRO (Offshore Driven Piles in Sand)')",
      "(10X,'- UWA (University of Western Australia)')",
  };
  // A number outside 1 to 9 prints nothing instead of reading beyond the array.
  if (method >= 1 && method <= 9) write_formatted(report, kMethodLines[method - 1]);
}

void write_selected_methods(Analysis& a) {
  TextFile& report = a.io.report;
  const AnalysisOptions& o = a.options;
  write_formatted(report, "(/,/,/,10X,'COMPUTATION METHOD(S) FOR PILE CAPACITY : ',/)");
  for (int m = 1; m <= kMethodCount; ++m) {
    // Just the value 1 counts as selected. The extra lines for USACE and ICP are written in the
    // same pass of the loop, which keeps them directly below their method's name.
    if (o.method_flags(m) != 1) continue;
    write_method_line(report, m);
    if (m == kFlagUsace) {
      // Option 2 is the one that prints a depth from the input. A value outside 0 to 2 gives no
      // critical-depth line, and the long-pile line below is decided independently of this choice.
      switch (o.critical_depth_option) {
        case 0:
          write_formatted(report,
                          "(10X,'  # Critical Depth Method for Sand:',/,10X,"
                          "'    10 to 20 Pile Diameter based on the Density')");
          break;
        case 1:
          write_formatted(report,
                          "(10X,'  # Critical Depth Method for Sand:',/,10X,"
                          "'    At Effective Stress Reaching 3,500 psf (185 kPa)')");
          break;
        case 2:
          write_formatted(report,
                          "(10X,'  # Critical Depth Method for Sand:',/,10X,"
                          "'    At User-Specified Critical Depth =',F10.2,1X,A3)",
                          {o.critical_depth, a.labels.length_label});
          break;
        default:
          break;
      }
      if (o.long_pile_option == 1) write_formatted(report, "(10X,'  Use Long Pile Option')");
    }
    if (m == kFlagIcp) {
      if (o.clay_drained_switch == 1) {
        write_formatted(report, "(10X,'  # Use Drained Condition for Clay')");
      } else {
        write_formatted(report, "(10X,'  # Use Undrained Condition for Clay')");
      }
    }
  }
}

// Prints no line for a value other than 0 or 1.
void write_pile_end_line(TextFile& report, int pile_end_closed) {
  if (pile_end_closed == 0) write_formatted(report, "(10X,'- Open-Ended Pile')");
  if (pile_end_closed == 1) write_formatted(report, "(10X,'- Close-Ended Pile')");
}

void write_pile_type(Analysis& a) {
  TextFile& report = a.io.report;
  const PileData& p = a.pile;
  write_formatted(report, "(/,/,10X,'PILE TYPE : ',/)");
  switch (p.pile_type) {
    case 1:
      write_formatted(report, "(10X,'Steel pipe pile or ','non-tapered portion of monotube pile')");
      write_pile_end_line(report, a.options.pile_end_closed);
      break;
    case 2:
      write_formatted(report, "(10X,'Timber pile')");
      break;
    case 3:
      // A perimeter of zero is what marks a type 3 pile as circular. computed_axial_stiffness_area
      // and write_pile_properties divide type 3 by the perimeter too, so the three must agree, or
      // the report would name one shape and list the dimensions of another.
      if (p.pile_perimeter == 0.0) {
        write_formatted(report, "(10X,'Precast concrete pile (Circular/Tubular)')");
        write_pile_end_line(report, a.options.pile_end_closed);
      } else {
        write_formatted(report, "(10X,'Precast concrete pile ','(Square/Rectangular/Orthogonal)')");
      }
      break;
    case 4:
      write_formatted(report, "(10X,'Raymond step-taper pile')");
      break;
    case 5:
      write_formatted(report, "(10X,'Raymond Uniform taper pile')");
      break;
    case 6:
      write_formatted(report, "(10X,'H-Pile/Steel Pile')");
      break;
    case 7:
      write_formatted(report, "(10X,'Tapered portion of Monotube pile')");
      break;
    default:
      break;
  }
  const bool tapered = p.pile_type == 2 || p.pile_type == 4 || p.pile_type == 5 || p.pile_type == 7;
  // The taper angle is shown only if API is among the selected methods; for other methods alone
  // the line is left out even when the pile is tapered.
  if (a.options.method_flags(kFlagApi) == 1 && tapered && p.taper_angle > 0.0) {
    write_formatted(report, "(10X,'Angle of taper for a tapered pile  (degrees) =',F10.2)",
                    {p.taper_angle});
  }
}

// Cross-section area for the axial stiffness when the input leaves it to
// the program: the given tip area for H-piles and noncircular concrete, the
// steel annulus for pipes and circular concrete, else the full disc.
double computed_axial_stiffness_area(const Analysis& a) {
  const PileData& p = a.pile;
  const double od = p.outside_diameter_as_read;
  const double id = p.inside_diameter;
  // This returns ahead of the unit conversion at the end, so the given tip area must already be in
  // the unit that area_label names.
  if (p.pile_type == 6 || (p.pile_type == 3 && p.pile_perimeter > 0.0)) return p.tip_area_as_read;
  double area;
  if (p.pile_type == 1 || (p.pile_type == 3 && p.pile_perimeter == 0.0)) {
    // A pipe of 610 mm outside and 570 mm inside gives 0.7854 * (372100 - 324900) = 37070.9 mm2,
    // which the conversion below turns into 0.0371 m2. Whether the end is closed plays no part.
    area = 0.7854f * (od * od - id * id);
  } else {
    area = 0.7854f * od * od;
  }
  // English diameters are in inches and the area stays in square inches: a solid 24 in. section
  // gives 0.7854 * 576 = 452.39.
  if (a.options.unit_system != 1) area = area / 1000.0 / 1000.0;  // mm2 to m2
  return area;
}

void write_axial_stiffness_data(Analysis& a) {
  TextFile& report = a.io.report;
  PileData& p = a.pile;
  const UnitLabels& l = a.labels;
  write_formatted(report, "(/,/,10X,'DATA FOR AXIAL STIFFNESS : ',/)");
  write_formatted(report, "(10X,'- MODULUS OF ELASTICITY     =',E10.3,1X,A3)",
                  {p.elastic_modulus, l.modulus_label});
  // Above 1 the area varies along the pile and is listed point by point. The early return leaves
  // axial_stiffness_area as it was.
  if (p.area_option > 1) {
    write_formatted(report,
                    "(10X,'- CROSS SECTION AREA ALONG PILE LENGTH',/,10X,' DIST.,',A3,10X,"
                    "' AREA,',A3)",
                    {l.length_label, l.area_label});
    for (int i = 1; i <= p.area_point_count; ++i) {
      write_formatted(report, "(10X,F10.2,10X,F10.2)",
                      {p.area_table_distance(i), p.area_table_area(i)});
    }
    return;
  }
  // Option 0 stores the computed area in the pile data, so this printing step is also where the
  // value gets set. Option 1 keeps the area already there.
  if (p.area_option == 0) p.axial_stiffness_area = computed_axial_stiffness_area(a);
  write_formatted(report, "(10X,'- CROSS SECTION AREA        =',F10.2,1X,A3)",
                  {p.axial_stiffness_area, l.area_label});
}

void write_open_end_lines(Analysis& a) {
  TextFile& report = a.io.report;
  const PileData& p = a.pile;
  // Equal lengths mean there is no separate end section to report. The comparison is exact, so
  // both fields must hold the very same value for these lines to be left out; a rounding
  // difference would print them.
  if (p.enhanced_end_length != a.run.embedded_length) {
    write_formatted(report,
                    "(10X,'- LENGTH OF ENHANCED ',/,10X,'  END SECTION               =',F10.2,1X,"
                    "A3,/,10X,'- INTERNAL DIAMETER OF ',/,10X,'  ENHANCED END SECTION      =',"
                    "F10.2,1X,A3)",
                    {p.enhanced_end_length, a.labels.length_label, p.enhanced_end_inside_diameter,
                     a.labels.diameter_label});
  }
  // Option 0 is also the one under which write_capacity_table can add plug lengths to its rows.
  // Values outside 0 to 2 print nothing.
  switch (a.options.plug_option) {
    case 0:
      write_formatted(report,
                      "(/,/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,"
                      "'Internal Pile Plug Calculated by Program')");
      break;
    case 1:
      write_formatted(report,
                      "(/,/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,"
                      "'Plugged for open-ended pile')");
      break;
    case 2:
      write_formatted(report,
                      "(/,/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,"
                      "'Unplugged for open-ended pile')");
      break;
    default:
      break;
  }
}

// Pile properties; `total_length` is TL as read.
void write_pile_properties(Analysis& a, double total_length) {
  TextFile& report = a.io.report;
  const PileData& p = a.pile;
  const UnitLabels& l = a.labels;
  const bool noncircular = p.pile_type == 6 || (p.pile_type == 3 && p.pile_perimeter > 0.0);
  if (noncircular) {
    write_formatted(report, "(/,/,10X,'NONCIRCULAR PILE PROPERTIES : ',/)");
    // Values and labels are consumed in the order of the F10.2 and A3 descriptors. The batter
    // angle is passed without a label because DEG is part of the format; it must still be in
    // degrees at this point.
    write_formatted(
        report,
        "(10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,10X,'- BATTER ANGLE              =',"
        "F10.2,1X,'DEG',/,10X,'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,10X,"
        "'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,10X,'- PERIMETER OF PILE         =',F10.2,"
        "1X,A3,/,10X,'- TIP AREA OF PILE          =',F10.2,1X,A3,/,10X,"
        "'- INCREMENT OF PILE LENGTH',/,10X,'  USED IN COMPUTATION       =',F10.2,1X,A3)",
        {total_length, l.length_label, p.batter_angle, p.stickup_length, l.length_label,
         p.zero_friction_length, l.length_label, p.pile_perimeter, l.diameter_label,
         p.tip_area_as_read, l.area_label, p.length_increment, l.length_label});
    return;
  }
  write_formatted(report, "(/,/,10X,'CIRCULAR PILE PROPERTIES : ',/)");
  const bool with_bore = p.pile_type == 1 || (p.pile_type == 3 && p.pile_perimeter == 0.0);
  // Steel pipe and circular concrete are the shapes listed with an internal diameter. The
  // remaining circular types fall through to the shorter layout at the end, which has none.
  if (with_bore) {
    write_formatted(
        report,
        "(10X,'- OUTSIDE DIAMETER, OD      =',F10.2,1X,A3,/,10X,'- INTERNAL DIAMETER, ID     =',"
        "F10.2,1X,A3,/,10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,10X,"
        "'- BATTER ANGLE              =',F10.2,1X,'DEG',/,10X,'- PILE STICKUP LENGTH, PSL  =',"
        "F10.2,1X,A3,/,10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,10X,"
        "'- INCREMENT OF PILE LENGTH',/,10X,'  USED IN COMPUTATION       =',F10.2,1X,A3)",
        {p.outside_diameter_as_read, l.diameter_label, p.inside_diameter, l.diameter_label,
         total_length, l.length_label, p.batter_angle, p.stickup_length, l.length_label,
         p.zero_friction_length, l.length_label, p.length_increment, l.length_label});
    // Steel pipe gets the end-section and plug lines whatever pile_end_closed holds, circular
    // concrete only when it is 0.
    if (p.pile_type == 1 || a.options.pile_end_closed == 0) write_open_end_lines(a);
    return;
  }
  write_formatted(
      report,
      "(10X,'- OUTSIDE DIAMETER, OD      =',F10.2,1X,A3,/,10X,'- TOTAL PILE LENGTH, TL     =',"
      "F10.2,1X,A3,/,10X,'- BATTER ANGLE              =',F10.2,1X,'DEG',/,10X,"
      "'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,"
      "1X,A3,/,10X,'- INCREMENT OF PILE LENGTH',/,10X,'  USED IN COMPUTATION       =',F10.2,1X,A3)",
      {p.outside_diameter_as_read, l.diameter_label, total_length, l.length_label, p.batter_angle,
       p.stickup_length, l.length_label, p.zero_friction_length, l.length_label,
       p.length_increment, l.length_label});
}

}  // namespace

void echo_run_settings_and_pile(Analysis& a) {
  TextFile& report = a.io.report;
  const AnalysisOptions& o = a.options;
  PileData& p = a.pile;

  write_formatted(a.io.console, "(/,/,9X,'COMPUTATION IS PROCEEDING........')");
  write_formatted(report,
                  "(/,/,/,'1',/,10X,21('*'),/,10X,'* INPUT INFORMATION *',/,10X,21('*'))");
  write_formatted(report,
                  "(/,/,/,10X,A70,/,/,10X,'DESIGNER   : ',A60,/,/,10X,'JOB NUMBER : ',A60)",
                  {a.title.analysis_title, a.title.designer_name, a.title.job_number});

  // Set before write_axial_stiffness_data runs, because that prints the label behind the modulus
  // of elasticity.
  if (o.unit_system == 1) a.labels.modulus_label.assign("PSI");
  if (o.unit_system == 2) a.labels.modulus_label.assign("KPA");

  write_formatted(report, "(/,/,10X,'METHOD FOR UNIT LOAD TRANSFERS : ',/)");
  write_method_line(report, o.load_transfer_method);
  if (o.reduced_friction_switch == 1) {
    write_formatted(report,
                    "(10X,'  Reduced Unit Side Friction and ','Unit Side Resistance are used.')");
  } else {
    write_formatted(report,
                    "(10X,'  Unfactored Unit Side Friction and ','Unit Side Resistance are used.')");
  }

  write_selected_methods(a);

  if (o.loading_type == 1) {
    write_formatted(report, "(/,/,10X,'TYPE OF LOADING : ',/,10X,'- TENSION  ')");
    // The tension factor is listed only when API is selected, even if other methods are run in
    // tension as well.
    if (o.method_flags(kFlagApi) == 1) {
      write_formatted(report, "(10X,'  REDUCTION FACTOR FOR TENSION LOADING =',F10.2)",
                      {o.tension_friction_factor});
    }
  } else {
    write_formatted(report, "(/,/,10X,'TYPE OF LOADING : ',/,10X,'- COMPRESSION  ')");
  }

  write_pile_type(a);
  write_axial_stiffness_data(a);

  // Up to here pile_length is the total length as read. It is saved first because the next line
  // overwrites it with the embedded length, while the report still has to show the total. A second
  // call would print the embedded length as the total.
  const double total_length = p.pile_length;
  p.pile_length = a.run.embedded_length;
  write_pile_properties(a, total_length);

  // Comes last because the properties above print the angle in degrees, while write_capacity_table
  // takes its cosine. For 10 degrees the cosine of 0.1745 rad is 0.985; with the degrees left in
  // place, std::cos(10.0) would give -0.839 and negative depths.
  p.batter_angle = p.batter_angle_radians;
}

}  // namespace doran
