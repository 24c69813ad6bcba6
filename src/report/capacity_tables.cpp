/*
 * Writes one method's capacity against pile penetration to two places at once: a boxed, headed
 * table in the report and bare rows in the plot data file. A method flag is first turned into a
 * set of pointers to result columns held in the Analysis, and header and row code then work from
 * that set without knowing the method. Nothing is computed here beyond the vertical depth, so the
 * columns must already hold the method's results. Header and row layouts are chosen separately
 * from the same conditions (batter, plug, type of loading) and have to be changed together.
 */
#include "report/capacity_tables.hpp"

#include <cmath>
#include <string>

#include "model/analysis.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

using NodeColumn = Table<double, kMaxNodes>;

// What one method's table prints.
struct TableMember {
  // Selects the method's column in plug_state, which is indexed by node and method.
  int method_index;
  const char* name;          // the method as its title shows it
  // Spliced into a longer layout by write_header, so it carries its own quotes and repeat counts
  // but no outer parentheses and no field that takes a value.
  const char* title;         // the title part of the header layout
  // The columns are pointed at, not copied: a row shows what the Analysis holds at the moment of
  // writing.
  const NodeColumn* side;
  const NodeColumn* tip;
  const NodeColumn* total;
  // A null pointer here also switches off the plug column and its mark, so it is not dereferenced.
  const NodeColumn* plug;    // none for the general method
  const NodeColumn* unit_friction;
  // The unit friction is a sublayer column (the general method's own unit
  // friction), read at the node's own sublayer.
  bool unit_friction_by_sublayer = false;
};

// Maps a flag to its columns. The initializers are positional and the five column pointers share
// one type, so two swapped entries would still compile and print under the wrong heading. An entry
// that omits the last value gets false, which means unit friction is read by node.
TableMember member_of(const Analysis& a, int flag) {
  const MethodWork& w = a.work;
  const MethodResults& r = a.results;
  const TipResults& t = a.tip;
  const CapacityTables& c = a.tables;
  switch (flag) {
    case kFlagFhwa:
      // The star counts are fitted to the title by hand: 1 + 2 + 16 + 2 + 1 = 22 characters for
      // the middle line, hence 22('*') above and below. A changed title needs new counts.
      return {kIndexFhwa, "FED. HWY. METHOD",
              "28X,22('*'),/,28X,'*  FED. HWY. METHOD  *',/,28X,22('*')",
              &r.fhwa_side_resistance, &t.fhwa_tip_capacity, &c.fhwa_total_capacity,
              &t.fhwa_plug_length, &r.fhwa_node_unit_friction};
    case kFlagUsace:
      return {kIndexUsace, "ARMY CORPS METHOD",
              "28X,22('*'),/,28X,'* ARMY CORPS METHOD  *',/,28X,22('*')",
              &w.node_side_resistance, &t.usace_tip_capacity, &c.usace_total_capacity,
              &t.usace_plug_length, &w.node_unit_friction};
    case kFlagLambda:
      return {kIndexLambda, "LAMBDA 2 METHOD",
              "28X,22('*'),/,28X,'*  LAMBDA 2 METHOD   *',/,28X,22('*')",
              &r.lambda_side_resistance, &t.tip_capacity, &c.lambda_total_capacity,
              &t.plug_length, &r.lambda_unit_friction};
    case kFlagUser:
      // This method has no plug column, and its unit friction is stored by sublayer, hence the
      // null pointer and the final true.
      return {kIndexUser, "GENERAL METHOD",
              "29X,18('*'),/,29X,'* GENERAL METHOD *',/,29X,18('*')",
              &c.current_side_resistance, &c.current_tip_resistance, &c.user_total_capacity,
              nullptr, &a.seg.seg_user_unit_friction, true};
    // NGI, ICP, FUGRO, UWA and API point at the same five columns and differ in index, name and
    // title. The table of one must therefore be written before another overwrites them. USACE
    // shares the side resistance column, and Lambda the tip and plug columns.
    case kFlagNgi:
      return {kIndexNgi, "NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD",
              "10X,52('*'),/,10X,'*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *',/,"
              "10X,52('*')",
              &w.node_side_resistance, &t.tip_capacity, &c.table_total_capacity, &t.plug_length,
              &w.node_limited_unit_friction};
    case kFlagIcp:
      return {kIndexIcp, "IMPERIAL COLLEGE (MTD) METHOD",
              "20X,35('*'),/,20X,'*  IMPERIAL COLLEGE (MTD) METHOD  *',/,20X,35('*')",
              &w.node_side_resistance, &t.tip_capacity, &c.table_total_capacity, &t.plug_length,
              &w.node_limited_unit_friction};
    case kFlagFugro:
      return {kIndexFugro, "FUGRO 2004 (FUGRO) METHOD",
              "20X,35('*'),/,20X,'*    FUGRO 2004 (FUGRO) METHOD    *',/,20X,35('*')",
              &w.node_side_resistance, &t.tip_capacity, &c.table_total_capacity, &t.plug_length,
              &w.node_limited_unit_friction};
    case kFlagUwa:
      return {kIndexUwa, "UNIV. OF WESTERN AUSTRALIA (UWA) METHOD",
              "13X,45('*'),/,13X,'*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *',/,13X,45('*')",
              &w.node_side_resistance, &t.tip_capacity, &c.table_total_capacity, &t.plug_length,
              &w.node_limited_unit_friction};
    // Any flag without a case of its own also ends here.
    default:  // API RP 2A
      return {kIndexApi, "API RP-2A (2010)",
              "28X,22('*'),/,28X,'*  API RP-2A (2010)  *',/,28X,22('*')",
              &w.node_side_resistance, &t.tip_capacity, &c.table_total_capacity, &t.plug_length,
              &w.node_limited_unit_friction};
  }
}

void write_header(Analysis& a, const TableMember& member, bool depth_column, bool plug_column) {
  const UnitLabels& l = a.labels;
  const int loading = a.options.loading_type;
  // "(/,/,/," + title part + "," + column part + ")"
  auto layout = [&](const char* columns) {
    // The title part takes no values, so the list passed with the layout has to match just the A3
    // fields of the column part, in number and order.
    return std::string("(/,/,/,") + member.title + "," + columns + ")";
  };
  TextFile& report = a.io.report;
  if (loading == 0) {
    if (depth_column && plug_column) {
      write_formatted(report,
                      layout("/,/,10X,'PILE LENGTH      DEPTH         SKIN          END       "
                             "ULTIMATE',8X,'PLUG',/,10X,'BELOW GND.    BELOW GND.    FRICTION   "
                             "    BEARING     CAPACITY',7X,'LENGTH',/,10X,4X,A3,10X,A3,10X,A3,11X,"
                             "A3,10X,A3,10X,A3"),
                      {l.length_label, l.length_label, l.force_label, l.force_label,
                       l.force_label, l.length_label});
    } else if (depth_column && member.plug == nullptr) {
      // The general method's second column line differs in its spacing.
      write_formatted(report,
                      layout("/,/,10X,'PILE LENGTH      DEPTH         SKIN          END       "
                             "ULTIMATE',/,10X,'BELOW GND.    BELOW GND.    FRICTION        "
                             "BEARING    CAPACITY',/,10X,4X,A3,10X,A3,10X,A3,11X,A3,10X,A3"),
                      {l.length_label, l.length_label, l.force_label, l.force_label,
                       l.force_label});
    } else if (depth_column) {
      write_formatted(report,
                      layout("/,/,10X,'PILE LENGTH      DEPTH         SKIN          END       "
                             "ULTIMATE',/,10X,'BELOW GND.    BELOW GND.    FRICTION       "
                             "BEARING     CAPACITY',/,10X,4X,A3,10X,A3,10X,A3,11X,A3,10X,A3"),
                      {l.length_label, l.length_label, l.force_label, l.force_label,
                       l.force_label});
    } else if (plug_column) {
      write_formatted(report,
                      layout("/,/,10X,'   PILE          SKIN          END       ULTIMATE',8X,"
                             "'PLUG',/,10X,'PENETRATION   FRICTION       BEARING     CAPACITY',"
                             "7X,'LENGTH',/,10X,4X,A3,10X,A3,11X,A3,10X,A3,10X,A3"),
                      {l.length_label, l.force_label, l.force_label, l.force_label,
                       l.length_label});
    } else {
      write_formatted(report,
                      layout("/,/,10X,'   PILE          SKIN          END       ULTIMATE',/,10X,"
                             "'PENETRATION   FRICTION       BEARING     CAPACITY',/,10X,4X,A3,"
                             "10X,A3,11X,A3,10X,A3"),
                      {l.length_label, l.force_label, l.force_label, l.force_label});
    }
  } else if (loading == 1) {
    // No plug variant is needed, as write_capacity_table turns the plug off for this loading. SELF
    // WEIGHT replaces END BEARING in the heading, while the rows still read that value from
    // member.tip.
    if (depth_column) {
      write_formatted(report,
                      layout("/,/,10X,'PILE LENGTH      DEPTH         SKIN          SELF      "
                             "ULTIMATE',/,10X,'BELOW GND.    BELOW GND.    FRICTION        "
                             "WEIGHT     CAPACITY',/,10X,4X,A3,10X,A3,10X,A3,11X,A3,10X,A3"),
                      {l.length_label, l.length_label, l.force_label, l.force_label,
                       l.force_label});
    } else {
      write_formatted(report,
                      layout("/,/,10X,'   PILE          SKIN          SELF      ULTIMATE',/,10X,"
                             "'PENETRATION   FRICTION        WEIGHT     CAPACITY',/,10X,4X,A3,"
                             "10X,A3,11X,A3,10X,A3"),
                      {l.length_label, l.force_label, l.force_label, l.force_label});
    }
  }
  // Any other type of loading: no header, the rows follow directly.
}

}  // namespace

// Has to run before the first capacity table, because both append to the same plot file and this
// record comes first.
void write_plot_file_header(Analysis& a) {
  write_free_format(a.io.plot, {a.passes.printed_method_count, a.nodes.tz_node_count,
                                a.options.unit_system, a.options.load_transfer_method});
}

void write_capacity_table(Analysis& a, int method_flag) {
  const TableMember member = member_of(a, method_flag);
  const AnalysisOptions& o = a.options;
  const PileData& p = a.pile;
  // The plug column belongs to compression tables of open pipes whose plug
  // the program works out.
  const bool plug_condition = member.plug != nullptr && p.inside_diameter >= 1e-10f &&
                              o.pile_end_closed != 1 && o.plug_option == 0;
  // An exact test: any nonzero batter, however small, adds the depth column.
  const bool depth_column = p.batter_angle != 0.0;
  write_header(a, member, depth_column, plug_condition && o.loading_type == 0);

  // Differs from the header's condition for loading types other than 0 and 1, which print no
  // header but can still carry plug values in their rows.
  const bool plug_rows = plug_condition && o.loading_type != 1;
  const int n = a.nodes.penetration_point_count;
  const int k = o.output_interval;
  TextFile& report = a.io.report;
  const double cos_batter = std::cos(p.batter_angle);
  auto write_row = [&](int row) {
    // Length runs along the pile and depth is vertical. With a batter of 0.2 radians, a length of
    // 50.00 gives 50 x 0.98007 = 49.00.
    const double length = a.nodes.node_depth(row);
    const double depth = length * cos_batter;
    const double side = (*member.side)(row);
    const double tip = (*member.tip)(row);
    const double total = (*member.total)(row);
    if (plug_rows) {
      // The view below refers to this one character in the Analysis, so it must be set before the
      // row is written. The mark follows the tip value when the plug state is 2.
      a.tables.plug_control_marker = a.tip.plug_state(row, member.method_index) == 2 ? '*' : ' ';
      const std::string_view mark(&a.tables.plug_control_marker, 1);
      const double plug = (*member.plug)(row);
      if (depth_column) {
        write_formatted(report, "(11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,A1,3X,F9.1,3X,F9.2)",
                        {length, depth, side, tip, mark, total, plug});
      } else {
        write_formatted(report, "(11X,F7.2,6X,F8.1,6X,F8.1,A1,3X,F9.1,3X,F9.2)",
                        {length, side, tip, mark, total, plug});
      }
    } else if (depth_column) {
      // The 4X stands where plug rows have A1,3X, so the total starts in the same print column
      // with or without a mark.
      write_formatted(report, "(11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1)",
                      {length, depth, side, tip, total});
    } else {
      write_formatted(report, "(11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1)", {length, side, tip, total});
    }
    // A node below the deepest sublayer takes the deepest one's friction.
    const double unit_friction = member.unit_friction_by_sublayer
                                     ? (*member.unit_friction)(own_sublayer(a.seg, row))
                                     : (*member.unit_friction)(row);
    // The plot row has the same five values whatever the report layout: depth, plug length and
    // mark are left out, and unit friction appears here alone.
    write_formatted(a.io.plot, "(2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3)",
                    {length, side, tip, total, unit_friction});
    // Called once per row, after both files have received it, with the method name and pile length
    // that identify the row.
    note_non_finite_output(a, member.name, length);
  };
  // Every k-th node from the first, and the last node when the interval
  // does not reach it.
  int last_row = 0;
  // Comparing k with n - j avoids forming j + k when it would pass n, so a huge interval cannot
  // overflow. For n = 10 and k = 4, j takes 1, 5, 9, then 11, which ends the loop.
  for (int j = 1; j <= n; j = k > n - j ? n + 1 : j + k) {
    write_row(j);
    last_row = j;
  }
  // In that example last_row is 9, so node 10 is added; with n = 9 the loop already ended on the
  // last node and nothing is repeated. Without points no row is written.
  if (n >= 1 && last_row != n) write_row(n);
}

}  // namespace doran
