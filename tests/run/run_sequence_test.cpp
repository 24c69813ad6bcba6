// The run as a whole: names.dat and the console prompts, two runs in one
// process (what carries over and what is set anew), and the bundled
// examples run by the host.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "doran/vudidu.h"
#include "run/front_end_test_support.hpp"
#include "model/analysis.hpp"
#include "run/entry.hpp"
#include "input/run_control.hpp"
#include "text/file_error.hpp"

namespace doran::test {
namespace {

namespace fs = std::filesystem;

// Seventeen significant digits bring a double back unchanged through text, so the parent can
// compare with EXPECT_EQ after std::stod. Whole numbers print without a decimal point: 1.0 becomes
// "1", which is why some checks below compare strings.
void put(const char* key, double value) { std::printf("%s=%.17g\n", key, value); }
// A string_view need not end in a NUL, so the length goes in as the precision of %.*s, which
// printf takes as an int.
void put(const char* key, std::string_view value) {
  std::printf("%s=%.*s\n", key, static_cast<int>(value.size()), value.data());
}

// ------------------------------------------------------------ names.dat

struct NamesCase {
  const char* name;
  std::string names_dat;
  std::string version;     // all 12 characters
  std::string input_name;  // trimmed
};

// Only the control file is read here, no analysis follows, so the files it names need not exist.
// The child prints what it read as key=value lines, and the checks are made in the parent, where a
// failed one counts for this test.
TEST(RunControlFile, VersionAndFileNames) {
  // The cut at 255 falls inside the 290 p's, so the expected name is 255 p's with nothing left of
  // ".inp".
  const std::string long_name = std::string(290, 'p') + ".inp";  // 294 characters
  const NamesCase cases[] = {
      {"eight well-formed lines", names_dat("2026.1", "a.inp", "b.out", "c.plt", "d.cpt"),
       "2026.1      ", "a.inp"},
      {"line 1 of 20 characters gives its first 12",
       names_dat("2026.1-RELEASE-BUILD", "a.inp", "b.out", "c.plt", "d.cpt"), "2026.1-RELEA",
       "a.inp"},
      {"line 5 longer than 255 characters gives its first 255",
       names_dat("V", long_name, "b.out", "c.plt", "d.cpt"), "V           ",
       long_name.substr(0, 255)},
      {"lines ending in LF only", "V2\n0\n0\n0\na.inp\nb.out\nc.plt\nd.cpt\n", "V2          ",
       "a.inp"},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("names.dat", c.names_dat);
    const ProcessResult child = run_in_child(dir, [] {
      ConsoleAnalysis run;
      Analysis& a = *run.a;
      read_run_control_file(a);
      // The version is taken untrimmed because its padding is under test: "V2" has to come back
      // with ten blanks after it. The file names are compared without their padding.
      put("version", a.files.program_version.view());
      put("input", a.files.input_file_name.trimmed());
      put("report", a.files.report_file_name.trimmed());
      put("plot", a.files.plot_file_name.trimmed());
      put("cpt", a.files.cpt_file_name.trimmed());
      put("names_open", a.io.names.is_open() ? 1.0 : 0.0);
      put("console", run.console_out.str());
      return 0;
    });
    // ASSERT leaves the whole test at the first child that fails, so the values of a broken run
    // are not compared; the child's error output goes into the message.
    ASSERT_EQ(child.status, 0) << child.err;
    auto v = parse_values(child.out);
    EXPECT_EQ(v["version"], c.version);
    EXPECT_EQ(v["input"], c.input_name);
    EXPECT_EQ(v["report"], "b.out");
    EXPECT_EQ(v["plot"], "c.plt");
    EXPECT_EQ(v["cpt"], "d.cpt");
    EXPECT_EQ(v["names_open"], "0");  // closed before the title block is written
    EXPECT_EQ(v["console"], "");      // no prompt
  }
}

// -------------------------------------------------------------- prompts

TEST(ConsolePrompts, FileNamePromptsAndAnswers) {
  const std::string long_answer(300, 'q');
  // One answer per prompt, in the order input, output, graphic data. The middle one is longer than
  // a file name field and ends in CR LF where its neighbours end in LF, so one run covers the cut
  // and both line endings.
  ConsoleAnalysis run("in.inp\n" + long_answer + "\r\nplot.plt\n");
  Analysis& a = *run.a;
  // Both names are set beforehand as if a control file had been read: the first has to give way to
  // the answer, the second has to survive because no prompt concerns it.
  a.files.input_file_name.assign("from-names.inp");
  a.files.cpt_file_name.assign("kept.cpt");
  ask_file_names(*run.a);
  EXPECT_EQ(run.console_out.str(), crlf(R"(


       ENTER A FILE NAME FOR YOUR INPUT FILE.
 ENTER >


       ENTER A FILE NAME FOR YOUR OUTPUT FILE.
 ENTER >


       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.
 ENTER >
)"));
  EXPECT_EQ(a.files.input_file_name.trimmed(), "in.inp");  // replaces the name read before
  // The 300 characters are cut to 255 and fill the field, so the untrimmed view can be compared
  // directly; a carriage return kept from the answer would show up here only if it fell within
  // those 255.
  EXPECT_EQ(a.files.report_file_name.view(), long_answer.substr(0, 255));
  EXPECT_EQ(a.files.plot_file_name.trimmed(), "plot.plt");
  EXPECT_EQ(a.files.cpt_file_name.trimmed(), "kept.cpt");  // not asked for
}

TEST(ConsolePrompts, ConsoleEndingBeforeTheLastAnswerIsEndOfFile) {
  // Two answers for three prompts: the first two are taken and the read for the graphic data file
  // meets the end of the input.
  ConsoleAnalysis run("in.inp\nout.out\n");
  try {
    ask_file_names(*run.a);
    FAIL() << "no error at the end of the console input";
  } catch (const FileError& error) {
    EXPECT_EQ(error.number(), kEndOfFile);
  }
}

// The first character alone decides: "NO, AGAIN" gives 1, while " N" with its leading blank, a
// small n and an empty line give 0.
TEST(ConsolePrompts, InputConfirmationTakesOnlyACapitalN) {
  struct Case {
    const char* answer;
    int flag;
  };
  const Case cases[] = {
      {"N\n", 1}, {"No\n", 1}, {"NO, AGAIN\r\n", 1}, {"n\n", 0},
      {"\n", 0},  {" N\n", 0}, {"Y\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ConsoleAnalysis run(c.answer);
    // 7 is neither outcome, so a call that left the flag unwritten would fail in the 0 cases as
    // well as in the 1 cases.
    int flag = 7;
    ask_input_confirmation(*run.a, flag);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(run.console_out.str(), crlf(R"(


         IS THIS THE INPUT YOU INTENDED ? |
 ENTER >
)"));
  }
}

TEST(ConsolePrompts, UnacceptableInputNote) {
  ConsoleAnalysis run;
  report_unacceptable_input(*run.a);
  EXPECT_EQ(run.console_out.str(), crlf(R"(

         DATA CAN NOT BE ACCEPTED, PLEASE ENTER DATA
         ACCORDING TO THE CORRECT FORMAT AGAIN.

)"));
}

// ------------------------------------------------------- two runs, one process

TEST(SecondRun, CarriesOverWhatTheInputDoesNotWriteAndResetsTheRest) {
  TempDir dir;
  // The second part of a soil record, the same for all four points. The points differ in depth,
  // unit weight (the fourth number of the first part) and the number after it. Unit weights 57.6
  // and 57.5 are kept distinct so that rows 3 and 4 can be told apart after run 2.
  const std::string b = "0 0 0 12 0 0 0 0 0 1 1 0 0 0";
  InputDeck first;
  first.record4 = "1 1 4 0";
  first.record9 = "80 12.5";
  first.soil = {{"0 1 0.8 120 30 0", b},
                {"10 1 0.8 120 30 0", b},
                {"10 1 0.8 57.6 32 0", b},  // water table at 10 ft
                {"80 1 0.8 57.5 36 0", b}};
  // Records 11, 16 and 17 open with a switch, then a count, then that many rows: here on, 2
  // depths, 20 and 40. Run 1 turns every optional group on so that run 2 has something to lose.
  first.record11 = "1\n2\n20\n40";
  first.record12 = "1 0.8";
  first.record13 = "0 2 0";
  first.record14 = "3 2\n0 20\n30 18\n60 16";
  first.record15 = "2 30.5";
  first.record16 = "1\n2\n0 1 1\n50 0.8 1.2";
  first.record17 = "1\n3\n0.1\n0.2\n0.4";
  first.record18 = "1\n0.9 1.1";

  InputDeck second;          // sand of 120 pcf throughout: no water table
  // A '/' ends the reading of a record and leaves the remaining items as they were, here the 12.5
  // of run 1.
  second.record9 = "80 /";   // the area is not given again
  second.record11 = "0";
  // The factor is skipped as the area is in record 9, yet the expected result is 1.0 and not the
  // 0.8 of run 1, because this item is set anew before the input is read.
  second.record12 = "1 /";   // tension, no factor given
  second.record13 = "0,,0";  // plug option a null value
  second.record14 = "1 2\n0 25";
  second.record15 = "2 /";   // critical depth not given again

  // A single Analysis serves both runs, and whatever carries over lives in it. Building a second
  // one for run 2 would defeat the test.
  const ProcessResult child = run_in_child(dir, [&] {
    ConsoleAnalysis run;
    Analysis& a = *run.a;
    auto report = [&a](const char* run_name) {
      // The prefix keeps the keys of the two runs apart in one output. Each joined key is a
      // temporary that lives until its put call returns, so passing its c_str() is valid.
      const std::string p = std::string(run_name) + ".";
      const SoilProfile& s = a.soil;
      const LoadSettlementInput& ls = a.load_settlement;
      put((p + "water_table_depth").c_str(), s.water_table_depth);
      put((p + "tension_friction_factor").c_str(), a.options.tension_friction_factor);
      put((p + "cross_section_area_input").c_str(), a.pile.cross_section_area_input);
      put((p + "plug_option").c_str(), a.options.plug_option);
      put((p + "critical_depth").c_str(), a.options.critical_depth);
      put((p + "area_point_count").c_str(), a.pile.area_point_count);
      put((p + "area_table_area_1").c_str(), a.pile.area_table_area(1));
      put((p + "area_table_distance_2").c_str(), a.pile.area_table_distance(2));
      put((p + "area_table_area_3").c_str(), a.pile.area_table_area(3));
      put((p + "soil_point_count").c_str(), s.soil_point_count);
      put((p + "soil_unit_weight_3").c_str(), s.soil_unit_weight(3));
      put((p + "soil_unit_weight_4").c_str(), s.soil_unit_weight(4));
      put((p + "n_cpt").c_str(), a.cpt.n_cpt);
      put((p + "cpt_qc_1").c_str(), a.cpt.cpt_qc(1));
      put((p + "cpt_qc_3").c_str(), a.cpt.cpt_qc(3));
      put((p + "verification_depth_count").c_str(), ls.verification_depth_count);
      put((p + "tz_modification_count").c_str(), ls.tz_modification_count);
      put((p + "user_tip_movement_count").c_str(), ls.user_tip_movement_count);
      put((p + "tip_curve_factor_flag").c_str(), ls.tip_curve_factor_flag);
    };
    write_run_files(dir, first, "0 3\n0 100\n10 200\n20 300\n");
    int status = 0;
    run_analysis(a, status);
    put("run1.status", status);
    // The values of run 1 have to be printed before run 2 starts, since run 2 writes into the same
    // object.
    report("run1");
    write_run_files(dir, second, "0 1\n0 500\n");
    // Cleared so that the status of run 1 cannot be mistaken for that of run 2.
    status = 0;
    run_analysis(a, status);
    put("run2.status", status);
    report("run2");
    return 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  auto v = parse_values(child.out);
  // A missing key is recorded as a failure and yields -12345, a value expected nowhere below,
  // where std::stod on an empty string would throw and end the test.
  auto number = [&v](const std::string& key) {
    EXPECT_TRUE(v.count(key)) << key;
    return v.count(key) ? std::stod(v[key]) : -12345.0;
  };
  EXPECT_EQ(number("run1.status"), 0);
  EXPECT_EQ(number("run2.status"), 0);

  // Run 1 as read.
  EXPECT_EQ(number("run1.water_table_depth"), 10.0);
  EXPECT_EQ(number("run1.tension_friction_factor"), 0.8);
  EXPECT_EQ(number("run1.verification_depth_count"), 2);
  EXPECT_EQ(number("run1.tz_modification_count"), 2);
  EXPECT_EQ(number("run1.user_tip_movement_count"), 3);
  EXPECT_EQ(number("run1.tip_curve_factor_flag"), 1);

  // Set anew at the start of every run.
  EXPECT_EQ(number("run2.water_table_depth"), 99999.0);
  EXPECT_EQ(number("run2.tension_friction_factor"), 1.0);
  // Optional groups count only with their switch on in that run.
  EXPECT_EQ(number("run2.verification_depth_count"), 0);
  EXPECT_EQ(number("run2.tz_modification_count"), 0);
  EXPECT_EQ(number("run2.user_tip_movement_count"), 0);
  EXPECT_EQ(number("run2.tip_curve_factor_flag"), 0);
  // An early '/' and a null value keep the values of run 1.
  EXPECT_EQ(number("run2.cross_section_area_input"), 12.5);
  EXPECT_EQ(number("run2.critical_depth"), 30.5);
  EXPECT_EQ(number("run2.plug_option"), 2);
  // Rows beyond a count keep the values of run 1.
  EXPECT_EQ(number("run2.area_point_count"), 1);
  EXPECT_EQ(number("run2.area_table_area_1"), 25.0);
  EXPECT_EQ(number("run2.area_table_distance_2"), 30.0);
  EXPECT_EQ(number("run2.area_table_area_3"), 16.0);
  EXPECT_EQ(number("run2.soil_point_count"), 2);
  EXPECT_EQ(number("run2.soil_unit_weight_3"), 57.6);
  EXPECT_EQ(number("run2.soil_unit_weight_4"), 57.5);
  EXPECT_EQ(number("run2.n_cpt"), 1);
  EXPECT_EQ(number("run2.cpt_qc_1"), 500.0);
  EXPECT_EQ(number("run2.cpt_qc_3"), 300.0);
}

// Here the runs go through the exported entry point, which gets only the two handshake values, so
// the caller has no Analysis to hand from one call to the next.
TEST(SecondRun, TwoHostCallsInOneProcessBothReport) {
  TempDir dir;
  InputDeck first;
  first.title = "FIRST RUN";
  InputDeck second;
  second.title = "SECOND RUN";
  const ProcessResult child = run_in_child(dir, [&] {
    write_run_files(dir, first);
    const int s1 = VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND);
    // Both decks report to pile.out, so the first report has to be read before the second call.
    const std::string report1 = dir.read("pile.out");
    write_run_files(dir, second);
    const int s2 = VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND);
    put("s1", s1);
    put("s2", s2);
    put("first_in_1", report1.find("FIRST RUN") != std::string::npos ? 1.0 : 0.0);
    const std::string report2 = dir.read("pile.out");
    put("first_in_2", report2.find("FIRST RUN") != std::string::npos ? 1.0 : 0.0);
    put("second_in_2", report2.find("SECOND RUN") != std::string::npos ? 1.0 : 0.0);
    return 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  auto v = parse_values(child.out);
  EXPECT_EQ(v["s1"], "0");
  EXPECT_EQ(v["s2"], "0");
  EXPECT_EQ(v["first_in_1"], "1");
  EXPECT_EQ(v["first_in_2"], "0");  // the second report replaces the first
  EXPECT_EQ(v["second_in_2"], "1");
}

// ------------------------------------------------------------- examples

TEST(Examples, EachExampleRunsToItsEndWithTheTitleBlock) {
  const fs::path examples = fs::path(DORAN_SOURCE_DIR) / "examples";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (!fs::exists(entry.path() / "names.dat")) continue;
    ++count;
    SCOPED_TRACE(entry.path().filename().string());
    TempDir dir;
    // The run works on a copy, so its output does not land in the source tree. The target
    // directory already exists, so the contents of the example go straight into it.
    fs::copy(entry.path(), dir.path(), fs::copy_options::recursive);
    // names.dat line 1 is the version, line 6 the report file.
    std::istringstream names(dir.read("names.dat"));
    std::string version, line, report_name;
    std::getline(names, version);
    for (int i = 2; i <= 6; ++i) std::getline(names, line);
    report_name = line;
    while (!version.empty() && (version.back() == '\r' || version.back() == ' ')) version.pop_back();
    while (!report_name.empty() && (report_name.back() == '\r' || report_name.back() == ' ')) {
      report_name.pop_back();
    }
    // A report that came along with the example is removed first, so the text checked below can
    // come only from this run. Removing a file that is not there is no error.
    fs::remove(dir.path() / report_name);

    const ProcessResult host = run_host(dir);
    EXPECT_EQ(host.status, 0) << host.err;
    // The title block shows the version as a field of 12 characters: "2026.1" gains six blanks, a
    // longer one is cut.
    version.resize(12, ' ');
    const std::string title_block = crlf(R"(
     =========================================================================

                      DORAN for Windows, Version @VERSION@

                       A Program for Analyzing the Axial Capacity |
                       and Short-term Settlement of Driven Piles |
                                 under Axial Loading. |

     =========================================================================


)");
    std::string expected = title_block;
    expected.replace(expected.find("@VERSION@"), 9, version);
    const std::string report = dir.read(report_name);
    // Only the start of the report is compared, since the rest depends on the example. A report
    // shorter than the block fails too, as substr then returns less.
    EXPECT_EQ(report.substr(0, expected.size()), expected);
    EXPECT_NE(report.find("* INPUT INFORMATION *"), std::string::npos);
  }
  // Without this check an empty examples directory, or one whose entries all lack names.dat, would
  // pass with nothing run.
  EXPECT_GT(count, 0) << "no example under " << examples;
}

}  // namespace
}  // namespace doran::test
