// Soil tables of the input echo. The soil table shows, beside the data of
// each soil point, the bearing capacity factors of the toe charts of the
// FHWA and USACE methods when those methods are selected; a K left at 0
// shows the 0.8 the program assumes ("*"), an Nq left at 0 the API value
// for delta = phi - 5 ("**"). The soil table itself is not changed.
#include "report/echo_soil.hpp"

#include <vector>

#include "capacity/api.hpp"
#include "capacity/fhwa_toe_charts.hpp"
#include "capacity/usace.hpp"
#include "model/analysis.hpp"
#include "text/fixed_text.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

// The header of the soil table and the columns that follow the friction
// angle under it.
struct SoilTableHeader {
  const char* layout;
  bool bearing_factor;  // Nq of the soil data, estimated where it is 0
  bool fhwa_factor;     // N'q of the FHWA toe chart
  bool army_factor;     // Nq of the USACE chart
};

constexpr SoilTableHeader kSoilTableHeaders[] = {
    // neither FHWA nor USACE
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION   BEARING',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR',/,"
     "10X,2X,A3,24X,A7)",
     true, false, false},
    // FHWA alone
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION      Nq',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE       FACTOR',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA',/,"
     "10X,2X,A3,24X,A7)",
     false, true, false},
    // USACE alone
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION      Nq',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE       FACTOR',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES     ARMY C.',/,"
     "10X,2X,A3,24X,A7)",
     false, false, true},
    // FHWA and USACE alone
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION      Nq  ','        Nq',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE       FACTOR','      FACTOR',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA ','      ARMY C.',/,"
     "10X,2X,A3,24X,A7)",
     false, true, true},
    // FHWA with other methods
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION   BEARING ','       Nq',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY','     FACTOR',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR  ','      FHWA',/,"
     "10X,2X,A3,24X,A7)",
     true, true, false},
    // USACE with other methods
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION   BEARING ','       Nq',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY','     FACTOR',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR  ','     ARMY C.',/,"
     "10X,2X,A3,24X,A7)",
     true, false, true},
    // FHWA and USACE with other methods
    {"(/,/,/,10X,'SOIL INFORMATIONS :',/,"
     "/,10X,'                                                     ',/,"
     "/,10X,'                  LATERAL    EFFECTIVE    FRICTION   BEARING ','       Nq          Nq',/,"
     "10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY','     FACTOR      FACTOR',/,"
     "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR  ','      FHWA        ARMY C.',/,"
     "10X,2X,A3,24X,A7)",
     true, true, true},
};

// The header by the FHWA and USACE flags (each selected when exactly 1) and
// the sum S of all nine method flags: the header of FHWA and USACE alone
// while S is at most their count (below it only with a negative flag among
// the others), the header with the other methods' bearing capacity column
// above it.
const SoilTableHeader& soil_table_header(const AnalysisOptions& o) {
  const bool fhwa = o.method_flags(kFlagFhwa) == 1;
  const bool usace = o.method_flags(kFlagUsace) == 1;
  long long sum = 0;  // nine 32-bit flags: no overflow in 64 bits
  for (int m = 1; m <= kMethodCount; ++m) sum += o.method_flags(m);
  const int chart_methods = (fhwa ? 1 : 0) + (usace ? 1 : 0);
  const bool others = sum > chart_methods;
  if (!fhwa && !usace) return kSoilTableHeaders[0];
  if (fhwa && usace) return kSoilTableHeaders[others ? 6 : 3];
  if (fhwa) return kSoilTableHeaders[others ? 4 : 1];
  return kSoilTableHeaders[others ? 5 : 2];
}

// One row of the soil table. A row is marked when K is 0 or, under a header
// with the bearing capacity factor, Nq is 0; a marked row carries a mark
// field behind K and behind Nq, each blank when its value was given.
void write_soil_row(Analysis& a, const SoilTableHeader& header, int i,
                    const FixedText<4>& type_label) {
  const SoilProfile& s = a.soil;
  const double k = s.soil_earth_pressure_coeff(i);
  const double nq = s.soil_nq(i);
  const double phi = s.soil_friction_angle(i);
  const bool k_assumed = k == 0.0;
  const bool nq_estimated = nq == 0.0;
  const bool marked = k_assumed || (header.bearing_factor && nq_estimated);

  // The values shown: in an unmarked row these are the soil data.
  const double k_shown = k_assumed ? static_cast<double>(0.8f) : k;
  const double nq_shown = nq_estimated ? api_nq_from_delta(phi - 5.0) : nq;
  const double nq_fhwa = fhwa_nq_prime(phi);
  const double nq_army = usace_nq_from_phi(phi);

  const char* layout;
  const bool charts = header.fhwa_factor || header.army_factor;
  if (!marked) {
    if (!charts) {
      layout = "(10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2,F10.2)";
    } else if (!header.bearing_factor) {
      layout = "(10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2,A2,F10.2,A2)";
    } else {
      layout = "(10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2,2X,F10.2,A2,F10.2,A2)";
    }
  } else if (header.bearing_factor && charts) {
    layout = "(10X,F7.2,3X,A4,F10.2,A2,F11.2,F13.2,F10.2,A2,F10.2,A2,F10.2,A2)";
  } else {
    layout = "(10X,F7.2,3X,A4,F10.2,A2,F11.2,F13.2,F10.2,A2,F10.2,A2)";
  }

  std::vector<OutputItem> items{s.soil_depth(i), type_label, k_shown};
  if (marked) items.emplace_back(k_assumed ? "* " : "  ");
  items.emplace_back(s.soil_unit_weight(i));
  items.emplace_back(phi);
  if (header.bearing_factor) {
    items.emplace_back(nq_shown);
    if (marked) items.emplace_back(nq_estimated ? "**" : "  ");
  }
  // chart factors are always estimates
  if (header.fhwa_factor) {
    items.emplace_back(nq_fhwa);
    items.emplace_back("**");
  }
  if (header.army_factor) {
    items.emplace_back(nq_army);
    items.emplace_back("**");
  }
  write_formatted(a.io.report, layout, items);
}

void write_soil_table(Analysis& a) {
  TextFile& report = a.io.report;
  const SoilProfile& s = a.soil;
  const int points = s.soil_point_count;

  bool any_k_assumed = false;
  bool any_nq_estimated = false;
  for (int i = 1; i <= points; ++i) {
    if (s.soil_earth_pressure_coeff(i) == 0.0) any_k_assumed = true;
    if (s.soil_nq(i) == 0.0) any_nq_estimated = true;
  }

  const SoilTableHeader& header = soil_table_header(a.options);
  write_formatted(report, header.layout, {a.labels.length_label, a.labels.unit_weight_label});

  // A type code other than sand, clay or silt keeps the label of the row
  // above; the first row starts from blanks.
  FixedText<4> type_label;
  type_label.assign("");
  for (int i = 1; i <= points; ++i) {
    const double type = s.soil_type(i);
    if (type == 1.0) type_label.assign("SAND");
    if (type == 2.0) type_label.assign("CLAY");
    if (type == 3.0) type_label.assign("SILT");
    write_soil_row(a, header, i, type_label);
  }

  // Every header with a chart column shows estimated values.
  const bool charts = header.fhwa_factor || header.army_factor;
  const bool estimated_note = any_nq_estimated || charts;
  if (any_k_assumed || estimated_note) write_free_format(report);
  if (any_k_assumed) write_formatted(report, "(10X,'*  VALUE ASSUMED BY THE PROGRAM ')");
  if (estimated_note) {
    write_formatted(report, "(10X,'** VALUE ESTIMATED BY THE PROGRAM ','BASED ON FRICTION ANGLE')");
  }
}

// Limits and strengths. English strengths are in ksf already; the user's
// unit friction and bearing are held in psf until the sublayers are built.
void write_limits_and_strengths(Analysis& a) {
  TextFile& report = a.io.report;
  const SoilProfile& s = a.soil;
  const FixedText<3>& stress = a.labels.stress_label;
  write_formatted(report,
                  "(/,/,/,10X,'MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ',/,"
                  "10X,'UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  ','UNIT END',/,"
                  "10X,'FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   B','EARING',/,"
                  "10X,2X,A3,7X,A3,8X,A3,7X,A3,15X,A3,7X,A3)",
                  {stress, stress, stress, stress, stress, stress});
  const bool english = a.options.unit_system == 1;
  bool any_defaulted = false;
  for (int i = 1; i <= s.soil_point_count; ++i) {
    const bool fmax_defaulted = s.fmax_defaulted(i) == 1;
    const bool qmax_defaulted = s.qmax_defaulted(i) == 1;
    any_defaulted = any_defaulted || fmax_defaulted || qmax_defaulted;
    const double user_friction =
        english ? s.soil_user_unit_friction(i) / 1000.0 : s.soil_user_unit_friction(i);
    const double user_bearing =
        english ? s.soil_user_unit_bearing(i) / 1000.0 : s.soil_user_unit_bearing(i);
    write_formatted(report, "(9X,E9.2,A1,E9.2,A1,F11.2,F10.2,F7.2,F11.2,F10.2)",
                    {s.soil_max_unit_friction(i), fmax_defaulted ? "*" : " ",
                     s.soil_max_unit_bearing(i), qmax_defaulted ? "*" : " ",
                     s.soil_undrained_strength(i), s.soil_remolded_strength(i),
                     s.soil_ysr_or_blows(i), user_friction, user_bearing});
  }
  if (any_defaulted) {
    write_formatted(report,
                    "(/,10X,'* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ',/,"
                    "10X,'  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ',/,"
                    "10X,'  PLAN TO LIMIT THE COMPUTED DATA.')");
  }
}

void write_resistance_factors(Analysis& a) {
  TextFile& report = a.io.report;
  const SoilProfile& s = a.soil;
  write_formatted(report,
                  "(/,/,/,10X,'         LRFD FACTOR  LRFD FACTOR    ',/,"
                  "10X,'          ON UNIT      ON UNIT       ',/,"
                  "10X,' DEPTH    FRICTION     BEARING   ',/,"
                  "10X,2X,A3)",
                  {a.labels.length_label});
  for (int i = 1; i <= s.soil_point_count; ++i) {
    write_formatted(report, "(10X,F7.2,1X,F8.3,4X,F8.3)",
                    {s.soil_depth(i), s.soil_friction_factor(i), s.soil_bearing_factor(i)});
  }
}

// Plastic index, yield stress ratio and cone resistance for the CPT-based
// methods; English qc is held in psf and shown in ksf.
void write_cpt_soil_data(Analysis& a) {
  TextFile& report = a.io.report;
  const SoilProfile& s = a.soil;
  write_formatted(report,
                  "(/,/,10X,'                                                     ',/,"
                  "/,10X,'        PLASTIC    YIELD      Qc                             ',/,"
                  "10X,'         INDEX    STRESS     FROM                            ',/,"
                  "10X,' DEPTH     PI      RATIO     CPT                             ',/,"
                  "10X,2X,A3,6X,'%',17X,A3)",
                  {a.labels.length_label, a.labels.stress_label});
  const bool english = a.options.unit_system == 1;
  for (int i = 1; i <= s.soil_point_count; ++i) {
    const double qc = english ? s.soil_qc(i) / 1000.0 : s.soil_qc(i);
    write_formatted(report, "(10X,F7.2,1X,F6.2,3X,F6.2,3X,E10.3)",
                    {s.soil_depth(i), s.soil_plastic_index(i), s.soil_ysr_or_blows(i), qc});
  }
}

}  // namespace

void echo_soil_tables(Analysis& a) {
  write_soil_table(a);
  write_limits_and_strengths(a);
  write_resistance_factors(a);
  if (a.options.cpt_methods_switch > 0) write_cpt_soil_data(a);
  write_formatted(a.io.report,
                  "(/,/,/,'1',/,10X,22('*'),/,10X,'* COMPUTATION RESULT *',/,10X,22('*'))");
}

}  // namespace doran
