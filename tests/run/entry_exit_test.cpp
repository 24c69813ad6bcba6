// The ways a run ends: the handshake, the soil-extent check, the
// diagnostics of failed file operations and unreadable values (the host
// process ends with the error number), and input that the run rejects with
// a message and status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "doran/vudidu.h"
#include "run/front_end_test_support.hpp"
#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "run/entry.hpp"
#include "text/text_file.hpp"

namespace doran::test {
namespace {

namespace fs = std::filesystem;

// Collects the bare names directly in the directory, without their contents. A set is sorted, so
// two listings compare equal whatever order the directory iterator returns.
std::set<std::string> listing(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Each search resumes behind the text just inserted, so a replacement that itself contains the
// searched text is not expanded again. The searched text must not be empty, because an empty one
// is found at every position and the loop would not end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Printed once the input has been read and checked, so the tests take it as the sign that a run
// got past those steps. Tests for its absence search for the shorter COMPUTATION IS PROCEEDING,
// without the leading blanks and dots.
const std::string kProgressLine = "         COMPUTATION IS PROCEEDING........";
// Marker contents for a plot file left by an earlier run. A run that opened the file for writing
// would replace them, so finding them unchanged shows that the run stopped before that step.
const std::string kOldPlot = "OLD PLOT DATA\r\n";

// ---------------------------------------------------------------- handshake

TEST(EntryHandshake, RefusedValuesReturnAtOnceAndTouchNoFile) {
  struct Case {
    std::int32_t first;
    std::int32_t second;
    int status;
  };
  // The first value decides before the second: with both wrong the status is 2, and status 1
  // appears when the first one matches and the second does not.
  const Case cases[] = {
      {DORAN_HANDSHAKE_FIRST + 1, DORAN_HANDSHAKE_SECOND, 2},
      {DORAN_HANDSHAKE_FIRST + 1, DORAN_HANDSHAKE_SECOND + 1, 2},  // whatever the second is
      {0, 0, 2},
      {DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND + 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    TempDir dir;
    write_run_files(dir, InputDeck{});
    // Taken after a complete set of input files is in place, so a refused call has everything it
    // needs to run. An added or removed file then shows as a difference from this listing.
    const std::set<std::string> before = listing(dir);
    // The value returned by the lambda becomes the child's exit status, which is how the two
    // refusals are told apart below.
    const ProcessResult child = run_in_child(dir, [&c] { return VUDIDU(c.first, c.second); });
    EXPECT_EQ(child.status, c.status);
    EXPECT_EQ(child.err, "");  // not even the title block
    EXPECT_EQ(listing(dir), before);
  }
}

TEST(EntryHandshake, AcceptedValuesRunTheAnalysis) {
  TempDir dir;
  write_run_files(dir, InputDeck{});
  const ProcessResult child =
      run_in_child(dir, [] { return VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND); });
  EXPECT_EQ(child.status, 0) << child.err;
  EXPECT_TRUE(dir.exists("pile.out"));
  EXPECT_TRUE(contains(child.err, kProgressLine));
}

// -------------------------------------------------------------- soil extent

struct ExtentCase {
  // One row of the table below, filled by position, so the order of the fields matters. Lengths
  // and depths are in feet with unit system 1 and in metres with 2; the outside diameter is in
  // inches or millimetres.
  const char* name;
  int unit_system;
  double total_length;
  double stickup;
  double batter_degrees;
  double outside_diameter;
  int soil_points;
  // Stored as the depth of the last soil point when there is at least one point. It is independent
  // of the deepest soil depth below, which lets a row fail one test and pass the other.
  double last_point_depth;
  double deepest;
  // The expected answer of check_soil_extent: false when the deepest soil depth is less than the
  // required depth. A last soil point that is too shallow does not change it.
  bool proceeds;
  const char* console;  // records written to the console
  const char* report;   // records written to the report
};

// Test 1 message for a required depth of 59 ft.
constexpr const char* kNoSoilAt59 = R"(



          COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION
          WAS PROVIDED AT THE DEPTH      59.00 FT.
          PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE |
           PILE LENGTH PLUS TWO PILE DIAMETERS
)";

// Two separate comparisons are covered. A last soil point above the required depth gives a message
// on the console and the run goes on, although its text says otherwise; a deepest soil depth above
// it puts the reason into the report and stops the run. When both fail, both messages appear, each
// in its own place. Equality passes: 59 ft against 59 ft proceeds, 58.99 ft does not.
TEST(SoilExtent, RequiredDepthAgainstLastPointAndDeepestSoil) {
  // English: required depth = (TL - PSL) cos(batter) + 2 OD / 12;
  // TL 60, PSL 5, OD 24 in: 55 + 4 = 59 ft.
  const ExtentCase cases[] = {
      {"deepest soil exactly the required depth proceeds", 1, 60, 5, 0, 24, 2, 59, 59, true, "",
       ""},
      {"deepest soil 58.99 ft stops", 1, 60, 5, 0, 24, 2, 80, 58.99, false, "", R"(


          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   58.99 FT.
          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      59.00 FT.
)"},
      {"last point at 50 ft only warns on the console", 1, 60, 5, 0, 24, 2, 50, 70, true,
       kNoSoilAt59, ""},
      {"both tests fail: the warning, then the stop", 1, 60, 5, 0, 24, 2, 50, 58.99, false,
       kNoSoilAt59, R"(


          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   58.99 FT.
          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      59.00 FT.
)"},
      // Batter 90 degrees: cos(90 x 3.1415927410125732 / 180) = -4.4e-8, so the
      // embedded length adds -2.4e-6 ft to 2 OD = 4 ft.
      {"batter 90 degrees: about two diameters are needed", 1, 60, 5, 90, 24, 2, 4, 4, true, "",
       ""},
      {"batter 90 degrees, soil to 3.99 ft", 1, 60, 5, 90, 24, 2, 4, 3.99, false, "", R"(


          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE    3.99 FT.
          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER       4.00 FT.
)"},
      // SI: 19 m + 2 x 610 mm / 1000 = 20.22 m.
      {"SI: soil to 20.21 m stops", 2, 20, 1, 0, 610, 2, 30, 20.21, false, "", R"(


          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   20.21 M. |
          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      20.22 M. |
)"},
      {"SI: soil to 20.23 m proceeds", 2, 20, 1, 0, 610, 2, 30, 20.23, true, "", ""},
      {"no soil point: the last point counts as depth 0", 1, 60, 5, 0, 24, 0, 0, 80, true,
       kNoSoilAt59, ""},
  };
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // A new analysis for each row, so console text, soil points and lengths of one row cannot
    // reach the next.
    ConsoleAnalysis run;
    Analysis& a = *run.a;
    a.options.unit_system = c.unit_system;
    // The labels are set from the same number as the unit system, since the messages end their
    // depths in FT. or M. and have to agree with the formula used.
    set_unit_labels(a, c.unit_system);
    a.pile.pile_length = c.total_length;
    a.pile.stickup_length = c.stickup;
    a.pile.batter_angle = c.batter_degrees;
    a.pile.outside_diameter = c.outside_diameter;
    a.soil.soil_point_count = c.soil_points;
    // Soil points are numbered from 1, so the last one sits at the index equal to the count. With
    // a count of 0 there is no element to fill, and the check has to manage without reading one.
    if (c.soil_points > 0) a.soil.soil_depth(c.soil_points) = c.last_point_depth;
    a.soil.deepest_soil_depth = c.deepest;
    // The report has to be open before the check, which writes the reason for a stop into it.
    open_text_file(a.io.report, dir.file("extent.out"), kReportUnit, FileUse::write);
    EXPECT_EQ(check_soil_extent(a), c.proceeds);
    // Closing comes before the file is read back below, so that buffered records have reached it.
    close_text_file(a.io.report);
    EXPECT_EQ(run.console_out.str(), crlf(c.console));
    EXPECT_EQ(dir.read("extent.out"), crlf(c.report));
    // The check also leaves results in the analysis. The embedded length is measured along the
    // pile, without the cosine of the batter: 60 - 5 = 55 ft in the English rows, also at 90
    // degrees, where the vertical part is almost nothing.
    EXPECT_DOUBLE_EQ(a.run.embedded_length, c.total_length - c.stickup);
    // The constant is pi rounded to single precision. The full double value differs in the eighth
    // digit, far more than EXPECT_DOUBLE_EQ tolerates, and would turn the small negative cosine at
    // 90 degrees into a small positive one.
    EXPECT_DOUBLE_EQ(a.pile.batter_angle_radians, c.batter_degrees * 3.1415927410125732 / 180);
  }
}

// The check is called directly here because a complete run rejects unit system 3 while checking
// its input, with status 1.
TEST(SoilExtent, UnitSystemOtherThanOneOrTwoRequiresNoDepth) {
  TempDir dir;
  ConsoleAnalysis run;
  Analysis& a = *run.a;
  a.options.unit_system = 3;
  set_unit_labels(a, 3);
  // A length of 60 and a diameter of 24 would need 60 + 4 = 64 ft by the English formula. The zero
  // soil depths below can pass only if no formula was applied and the required depth stayed 0.
  a.pile.pile_length = 60;
  a.pile.outside_diameter = 24;
  a.soil.soil_point_count = 1;
  a.soil.soil_depth(1) = 0;
  a.soil.deepest_soil_depth = 0;
  open_text_file(a.io.report, dir.file("extent.out"), kReportUnit, FileUse::write);
  EXPECT_TRUE(check_soil_extent(a));
  close_text_file(a.io.report);
  EXPECT_DOUBLE_EQ(a.run.required_soil_depth, 0.0);
}

// A run that stops at the soil-extent check writes the header and the
// reason, and nothing else: no progress line, no echo, no plot record.
TEST(SoilExtent, StoppedRunLeavesHeaderReasonAndOldPlotFile) {
  TempDir dir;
  InputDeck deck;
  // The first item of record 9 is the deepest soil depth. It lies 0.01 ft short of the 59 ft that
  // the pile of the deck needs, so this run fails by the smallest step the message can show.
  deck.record9 = "58.99 0";
  write_run_files(dir, deck);
  dir.write("pile.plt", kOldPlot);
  const ProcessResult host = run_host(dir);
  EXPECT_EQ(host.status, 1);
  const std::string report = dir.read("pile.out");
  // rfind with start position 0 can match at the very beginning only, so this tests that the
  // report starts with the rule of the title block.
  EXPECT_EQ(report.rfind("     =====", 0), 0u);
  const std::string reason = crlf(R"(


          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   58.99 FT.
          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      59.00 FT.
)");
  // Must stop the test before the next line: the sizes are unsigned, and a report shorter than the
  // reason would make their difference wrap round, whereupon substr throws.
  ASSERT_GE(report.size(), reason.size());
  // Comparing the tail, rather than searching for the text, shows that nothing was written to the
  // report after the reason.
  EXPECT_EQ(report.substr(report.size() - reason.size()), reason);
  EXPECT_TRUE(contains(report, "Time and Date of Analysis"));
  EXPECT_FALSE(contains(report, "INPUT INFORMATION"));
  EXPECT_FALSE(contains(host.err, "COMPUTATION IS PROCEEDING"));
  EXPECT_FALSE(contains(host.err, "DEEPEST SOIL PROFILE"));  // the reason is for the report only
  EXPECT_EQ(dir.read("pile.plt"), kOldPlot);
}

TEST(SoilExtent, DeepestSoilAtTheRequiredDepthRuns) {
  TempDir dir;
  InputDeck deck;
  // Both depths are set to 59 ft, the deepest soil here and the last soil point on the next line,
  // so that neither comparison fails and equality is tested through a complete run.
  deck.record9 = "59 0";
  deck.soil[1].first = "59 1 0.8 120 34 0";
  write_run_files(dir, deck);
  const ProcessResult host = run_host(dir);
  EXPECT_EQ(host.status, 0) << host.err;
  EXPECT_TRUE(contains(host.err, kProgressLine));
  EXPECT_TRUE(contains(dir.read("pile.out"), "* INPUT INFORMATION *"));
}

TEST(SoilExtent, ShortSoilTableWarnsOnTheConsoleAndRuns) {
  TempDir dir;
  InputDeck deck;
  // The deepest soil at 70 ft satisfies the stopping test, while the last point at 50 ft is short
  // of 59 ft. The warning is therefore the sole effect, and the run ends with status 0.
  deck.record9 = "70 0";  // the last soil point is at 50 ft
  deck.soil[1].first = "50 1 0.8 120 34 0";
  write_run_files(dir, deck);
  const ProcessResult host = run_host(dir);
  EXPECT_EQ(host.status, 0) << host.err;
  const std::string warning = crlf(kNoSoilAt59);
  const std::size_t at = host.err.find(warning);
  ASSERT_NE(at, std::string::npos) << host.err;
  // The search starts behind the warning, which proves the order: first the warning, then the
  // progress line.
  EXPECT_NE(host.err.find(kProgressLine, at + warning.size()), std::string::npos);
  EXPECT_FALSE(contains(dir.read("pile.out"), "NO SOIL INFORMATION"));
}

// ------------------------------------------------------------ file names

// Every file under `dir` (links followed) with its contents.
std::map<std::string, std::string> snapshot(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    // The iterator lists a link to a directory but does not descend into it, and this test skips
    // the link itself. A link to a file counts as a regular file, because the test looks at the
    // target.
    if (!entry.is_regular_file()) continue;
    // fs::relative resolves symbolic links, so alias.inp is entered under its target's name,
    // pile.inp, with the same contents. A hard link has no target to resolve and keeps its own
    // name.
    const std::string name = fs::relative(entry.path(), dir.path()).string();
    files[name] = dir.read(name);
  }
  return files;
}

// Each row names the report and plot file for names.dat and the clash that the run must find.
// Where the two clash with each other, the report is the file refused, on unit 11, and the plot
// file is the other one; unit 13 appears when the plot file clashes with an input.
struct ClashCase {
  const char* name;
  const char* report;
  const char* plot;
  std::function<void(const TempDir&)> setup;  // after the files of a sound run
  int unit;            // of the file that would have been written
  const char* file;    // its name in the diagnostic, under the run's directory
  const char* other;   // the file it clashes with
};

// The rows reach one file by the same name, by another spelling of the path, by a hard link and by
// symbolic links, so comparing the names as text would not find them all. The clash has to be
// found before a file is opened for writing, as opening the report would already destroy the input
// it coincides with.
TEST(FileNames, AReportOrPlotFileThatIsAnotherFileOfTheRunEndsItUnchanged) {
  // The loop calls setup without testing it for null, so rows that need no preparation pass this
  // empty function.
  auto nothing = [](const TempDir&) {};
  const ClashCase cases[] = {
      {"report and plot file named alike, neither there yet", "pile.out", "pile.out", nothing,
       11, "pile.out", "plot data file @DIR@/pile.out"},
      {"report and plot file, one file by two names", "pile.out", "./sub/../pile.out",
       [](const TempDir& d) {
         // The directory must exist, because the system follows sub before it steps back with the
         // two dots. The diagnostic shows the shortened path, pile.out, instead of the spelling in
         // names.dat.
         fs::create_directory(d.path() / "sub");
         d.write("pile.out", "OLD REPORT\r\n");
       },
       11, "pile.out", "plot data file @DIR@/pile.out"},
      {"report named like the input data file", "pile.inp", "pile.plt", nothing, 11, "pile.inp",
       "input data file @DIR@/pile.inp"},
      {"report named like the CPT file", "pile.cpt", "pile.plt", nothing, 11, "pile.cpt",
       "CPT file @DIR@/pile.cpt"},
      {"report named like names.dat", "names.dat", "pile.plt", nothing, 11, "names.dat",
       "run-control file @DIR@/names.dat"},
      {"plot file named like the input data file", "pile.out", "./pile.inp", nothing, 13,
       "pile.inp", "input data file @DIR@/pile.inp"},
      {"plot file a hard link to the CPT file", "pile.out", "link.cpt",
       [](const TempDir& d) { fs::create_hard_link(d.path() / "pile.cpt", d.path() / "link.cpt"); },
       13, "link.cpt", "CPT file @DIR@/pile.cpt"},
      {"plot file a symbolic link to the input data file", "pile.out", "alias.inp",
       [](const TempDir& d) { fs::create_symlink("pile.inp", d.path() / "alias.inp"); }, 13,
       "alias.inp", "input data file @DIR@/pile.inp"},
      {"report and plot file through a linked directory, neither there yet", "real/x.out",
       "alias/x.out",
       [](const TempDir& d) {
         // Neither x.out exists, so there are no two files to compare and the match has to come
         // from the directories: alias leads to real. The diagnostic still names the plot file by
         // way of alias, as names.dat gives it.
         fs::create_directory(d.path() / "real");
         fs::create_directory_symlink("real", d.path() / "alias");
       },
       11, "real/x.out", "plot data file @DIR@/alias/x.out"},
  };
  for (const ClashCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    write_run_files(dir, InputDeck{});
    // Replaces the names.dat of the sound run before setup is called, so the links and directories
    // made there belong to the final names.
    dir.write("names.dat", names_dat("TEST", "pile.inp", c.report, c.plot, "pile.cpt"));
    c.setup(dir);
    // Taken after setup and just before the run. A file that did not exist then must not exist
    // afterwards either, so an empty report or plot file left behind by the run also fails the
    // comparison.
    const auto before = snapshot(dir);
    const ProcessResult host = run_host(dir);
    EXPECT_EQ(host.status, 30) << host.err;
    const std::string at = dir.path().string() + "/";
    EXPECT_TRUE(contains(host.err, "severe (30): open failure, unit " + std::to_string(c.unit) +
                                       ", file " + at + c.file))
        << host.err;
    EXPECT_TRUE(contains(host.err, replace_all(c.other, "@DIR@", dir.path().string())))
        << host.err;
    EXPECT_EQ(host.err.find("DORAN for Windows"), std::string::npos);  // not even the title block
    EXPECT_EQ(snapshot(dir), before);
  }
}

// ------------------------------------------------------------- console

// The records of a report without its date line, the one line that differs
// between two runs of the same files.
std::vector<std::string> without_date_line(const std::string& report) {
  std::vector<std::string> records = records_of(report);
  std::erase_if(records, [](const std::string& r) { return contains(r, "Date:  "); });
  return records;
}

TEST(RunConsole, AConsoleThatCannotBeWrittenLeavesTheRunAndItsFilesAsTheyAre) {
  // Two different failures: the first starts the run with standard error closed, the second gives
  // it a device on which writes fail because it is full.
  for (const char* redirection : {"2>&-", "2>/dev/full"}) {
    SCOPED_TRACE(redirection);
    // The view makes this a comparison of characters; two const char pointers would be compared by
    // address. Systems without the device skip this case.
    if (std::string_view(redirection) == "2>/dev/full" && !fs::exists("/dev/full")) continue;
    TempDir dir;
    write_run_files(dir, InputDeck{});
    // An ordinary run of the same files supplies the report and plot file that the second run must
    // reproduce.
    const ProcessResult plain = run_host(dir);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string report = dir.read("pile.out");
    const std::string plot = dir.read("pile.plt");
    // Both results are removed so that the comparisons below read files made by the second run;
    // left in place, they would match even if that run had written nothing.
    fs::remove(dir.path() / "pile.out");
    fs::remove(dir.path() / "pile.plt");

    EXPECT_EQ(run_host_redirected(dir, redirection), 0);
    // Nothing meant for the console reached the report (with standard error
    // closed, its descriptor goes to the first file opened).
    EXPECT_EQ(without_date_line(dir.read("pile.out")), without_date_line(report));
    // The plot file is compared in full, while the date line has to be taken out of the reports
    // first.
    EXPECT_EQ(dir.read("pile.plt"), plot);
  }
}

// ------------------------------------------------------------- diagnostics

struct DiagnosticCase {
  const char* name;
  std::function<void(const TempDir&)> setup;  // after the files of a sound run
  // A set, because a letter inside a number may be reported as error 59 or 64 and both are
  // accepted. The other rows allow a single number.
  std::set<int> statuses;                     // the exit status: one of these
  std::vector<std::string> in_stderr;         // @DIR@ stands for the run's directory
  // May be null, for rows where the status and the diagnostic say enough. It receives the
  // directory as the run left it.
  std::function<void(const TempDir&, const ProcessResult&)> after;
};

InputDeck short_soil_table() {
  InputDeck deck;
  // The third item of record 4 is the number of soil points. It rises to 3 together with the point
  // added below; with 2 the reader would not ask for the record that the test cuts off.
  deck.record4 = "1 1 3 0";
  deck.soil.push_back({"80 1 0.8 120 36 0", "0 0 0 35 0 0 0 0 0 1 1 0 0 0"});
  return deck;
}

TEST(RunDiagnostics, FailedReadsEndTheProcessWithTheErrorNumber) {
  const DiagnosticCase cases[] = {
      {"missing names.dat: created empty, end of file at line 1",
       [](const TempDir& d) { fs::remove(d.path() / "names.dat"); },
       {24},
       {"severe (24)", "end-of-file during read, unit 10, file @DIR@/names.dat", "line 1"},
       [](const TempDir& d, const ProcessResult&) {
         EXPECT_TRUE(d.exists("names.dat"));
         EXPECT_EQ(d.read("names.dat"), "");
         EXPECT_FALSE(d.exists("pile.out"));
       }},
      {"names.dat of six lines: end of file at line 7, no prompt",
       [](const TempDir& d) {
         d.write("names.dat", "TEST\r\n0\r\n0\r\n0\r\npile.inp\r\npile.out\r\n");
       },
       {24},
       {"severe (24)", "end-of-file during read, unit 10, file @DIR@/names.dat", "line 7"},
       [](const TempDir&, const ProcessResult& r) {
         EXPECT_FALSE(contains(r.err, "ENTER"));
       }},
      {"missing input data file: created empty, end of file at record 1",
       [](const TempDir& d) { fs::remove(d.path() / "pile.inp"); },
       {24},
       {"severe (24)", "end-of-file during read, unit 12, file @DIR@/pile.inp", "record 1"},
       [](const TempDir& d, const ProcessResult&) {
         EXPECT_TRUE(d.exists("pile.inp"));
         EXPECT_TRUE(d.exists("pile.out"));
       }},
      {"input data file ending in the soil table: the report keeps its header",
       [](const TempDir& d) {
         std::string text = short_soil_table().text();
         // cut behind the first record of the third soil point
         const std::size_t at = text.find("80 1 0.8 120 36 0\n");
         d.write("pile.inp", text.substr(0, at + 18));
       },
       {24},
       {"severe (24)", "end-of-file during read, unit 12, file @DIR@/pile.inp",
        "soil point 3, second record"},
       [](const TempDir& d, const ProcessResult&) {
         const std::string report = d.read("pile.out");
         EXPECT_EQ(report.rfind("     =====", 0), 0u);
         EXPECT_TRUE(contains(report, "     Name of input data file     : pile.inp\r\n"));
         EXPECT_TRUE(contains(report, "Time and Date of Analysis"));
         EXPECT_FALSE(contains(report, "INPUT INFORMATION"));
       }},
      {"letter in a number",
       [](const TempDir& d) {
         InputDeck deck;
         deck.record5 = "0 0 24 2x3 29000000 60 5";
         d.write("pile.inp", deck.text());
       },
       {59, 64},
       {"file @DIR@/pile.inp", "record 5"},
       nullptr},
      {"decimal point in an integer item",
       [](const TempDir& d) {
         InputDeck deck;
         deck.record4 = "1 1.0 2 0";
         d.write("pile.inp", deck.text());
       },
       {64},
       {"severe (64)", "input conversion error, unit 12, file @DIR@/pile.inp", "record 4"},
       nullptr},
      {"letter in a soil point",
       [](const TempDir& d) {
         InputDeck deck;
         deck.soil[1].second = "0 0 0 30 0 0 0 0 0 1 1 0 O 0";  // a letter O for a zero
         d.write("pile.inp", deck.text());
       },
       {59, 64},
       {"file @DIR@/pile.inp", "soil point 2, second record"},
       nullptr},
      {"missing CPT file: created empty by the open",
       [](const TempDir& d) { fs::remove(d.path() / "pile.cpt"); },
       {24},
       {"severe (24)", "end-of-file during read, unit 14, file @DIR@/pile.cpt"},
       [](const TempDir& d, const ProcessResult&) {
         EXPECT_TRUE(d.exists("pile.cpt"));
         EXPECT_EQ(fs::file_size(d.path() / "pile.cpt"), 0u);
       }},
      {"CPT file with fewer points than its count",
       [](const TempDir& d) { d.write("pile.cpt", "0 3\n0 100\n5 200\n"); },
       {24},
       {"severe (24)", "end-of-file during read, unit 14, file @DIR@/pile.cpt", "CPT point 3"},
       nullptr},
      // A record runs to 1 MiB at most: a file without line ends is a read
      // error, not a record taken into memory whole.
      {"names.dat of 2 MiB without a line end",
       [](const TempDir& d) { d.write("names.dat", std::string(2 << 20, 'x')); },
       {39},
       {"severe (39)", "error during read, unit 10, file @DIR@/names.dat", "line 1"},
       [](const TempDir& d, const ProcessResult&) { EXPECT_FALSE(d.exists("pile.out")); }},
      {"input data file of 2 MiB without a line end",
       [](const TempDir& d) { d.write("pile.inp", std::string(2 << 20, 'x')); },
       {39},
       {"severe (39)", "error during read, unit 12, file @DIR@/pile.inp", "record 1"},
       nullptr},
      {"input data file that is a device without line ends",
       [](const TempDir& d) {
         d.write("names.dat", names_dat("TEST", "/dev/zero", "pile.out", "pile.plt", "pile.cpt"));
       },
       {39},
       {"severe (39)", "error during read, unit 12, file /dev/zero", "record 1"},
       nullptr},
      {"CPT file of 2 MiB without a line end",
       [](const TempDir& d) { d.write("pile.cpt", std::string(2 << 20, '1')); },
       {39},
       {"severe (39)", "error during read, unit 14, file @DIR@/pile.cpt"},
       nullptr},
      {"blank CPT file name",
       [](const TempDir& d) {
         d.write("names.dat", names_dat("TEST", "pile.inp", "pile.out", "pile.plt", "   "));
       },
       {43},
       {"severe (43)", "file name specification error, unit 14", "CPT file"},
       nullptr},
  };
  for (const DiagnosticCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    write_run_files(dir, InputDeck{});
    c.setup(dir);
    const ProcessResult host = run_host(dir);
    EXPECT_TRUE(c.statuses.count(host.status)) << "status " << host.status << "\n" << host.err;
    for (const std::string& part : c.in_stderr) {
      EXPECT_TRUE(contains(host.err, replace_all(part, "@DIR@", dir.path().string())))
          << "missing: " << part << "\nstderr:\n" << host.err;
    }
    EXPECT_FALSE(contains(host.err, "COMPUTATION IS PROCEEDING"));
    if (c.after) c.after(dir, host);
  }
}

// --------------------------------------------------------- rejected input

struct RejectionCase {
  // Each row changes one sound deck, so the message can be traced to that change. The second
  // number in the CPT text is the count of its points; 0 0 stands for a file without points.
  const char* name;
  std::function<void(InputDeck&)> change;
  const char* cpt;
  const char* message;  // the records of the message
};

TEST(RejectedInput, StopsWithStatusOneAndTheMessageOnConsoleAndReport) {
  const RejectionCase cases[] = {
      {"95 soil points", [](InputDeck& d) { d.record4 = "1 1 95 0"; }, "0 0\n", R"(


          INPUT ERROR - NUMBER OF SOIL POINTS =         95
            EXCEEDS THE LIMIT OF 80
)"},
      {"no soil point", [](InputDeck& d) { d.record4 = "1 1 0 0"; }, "0 0\n", R"(


          INPUT ERROR - NUMBER OF SOIL POINTS =          0
            MUST BE AT LEAST 1
)"},
      {"101 area points", [](InputDeck& d) { d.record14 = "101 2"; }, "0 0\n", R"(


          INPUT ERROR - NUMBER OF CROSS SECTION AREA POINTS =        101
            EXCEEDS THE LIMIT OF 100
)"},
      {"101 verification depths", [](InputDeck& d) { d.record11 = "1\n101"; }, "0 0\n", R"(


          INPUT ERROR - NUMBER OF VERIFICATION DEPTHS =        101
            EXCEEDS THE LIMIT OF 100
)"},
      {"101 t-z modification rows", [](InputDeck& d) { d.record16 = "1\n101"; }, "0 0\n", R"(


          INPUT ERROR - NUMBER OF T-Z MODIFICATION ROWS =        101
            EXCEEDS THE LIMIT OF 100
)"},
      {"21 user tip movements", [](InputDeck& d) { d.record17 = "1\n21"; }, "0 0\n", R"(


          INPUT ERROR - NUMBER OF ASSUMED TIP MOVEMENTS =         21
            EXCEEDS THE LIMIT OF 20
)"},
      {"1001 CPT points", [](InputDeck&) {}, "0 1001\n", R"(


          INPUT ERROR - NUMBER OF CPT POINTS =       1001
            EXCEEDS THE LIMIT OF 1000
)"},
      {"output interval 0", [](InputDeck& d) { d.record4 = "1 0 2 0"; }, "0 0\n", R"(


          INPUT ERROR - OUTPUT INTERVAL OF THE CAPACITY TABLES =          0
            MUST BE AT LEAST 1
)"},
      // E12.4 of 0 is 0.0000E+00 behind two blanks; of -1.5, -0.1500E+01 behind one.
      {"length increment 0", [](InputDeck& d) { d.record7 = "0 0 1 0 4 0 0"; }, "0 0\n", R"(


          INPUT ERROR - INCREMENT OF PILE LENGTH =  0.0000E+00
            MUST BE GREATER THAN 0
)"},
      {"negative length increment", [](InputDeck& d) { d.record7 = "0 -1.5 1 0 4 0 0"; }, "0 0\n",
       R"(


          INPUT ERROR - INCREMENT OF PILE LENGTH = -0.1500E+01
            MUST BE GREATER THAN 0
)"},
      {"outside diameter 0", [](InputDeck& d) { d.record5 = "0 0 0 0 29000000 60 5"; }, "0 0\n",
       R"(


          INPUT ERROR - OUTSIDE DIAMETER OF THE PILE =  0.0000E+00
            MUST BE GREATER THAN 0
)"},
      {"negative outside diameter", [](InputDeck& d) { d.record5 = "0 0 -24 0 29000000 60 5"; },
       "0 0\n", R"(


          INPUT ERROR - OUTSIDE DIAMETER OF THE PILE = -0.2400E+02
            MUST BE GREATER THAN 0
)"},
      // An inside diameter at or above the outside diameter leaves no wall.
      {"inside diameter above the outside diameter",
       [](InputDeck& d) { d.record5 = "0 0 24 30 29000000 60 5"; }, "0 0\n", R"(


          INPUT ERROR - INSIDE DIAMETER OF THE PILE =  0.3000E+02
            MUST BE LESS THAN THE OUTSIDE DIAMETER =  0.2400E+02
)"},
      {"SI inside diameter equal to the outside diameter",
       [](InputDeck& d) {
         d.record4 = "2 1 2 0";
         d.record5 = "0 0 610 610 200000000 20 0";
       },
       "0 0\n", R"(


          INPUT ERROR - INSIDE DIAMETER OF THE PILE =  0.6100E+03
            MUST BE LESS THAN THE OUTSIDE DIAMETER =  0.6100E+03
)"},
      {"enhanced end inside diameter above the outside diameter",
       [](InputDeck& d) { d.record6 = "5 25 0"; }, "0 0\n", R"(


          INPUT ERROR - INSIDE DIAMETER OF THE ENHANCED END SECTION =  0.2500E+02
            MUST BE LESS THAN THE OUTSIDE DIAMETER =  0.2400E+02
)"},
      {"stickup equal to the pile length", [](InputDeck& d) { d.record5 = "0 0 24 23 29000000 60 60"; },
       "0 0\n", R"(


          INPUT ERROR - EMBEDDED LENGTH (PILE LENGTH LESS STICKUP) =  0.0000E+00
            MUST BE GREATER THAN 0
)"},
      {"stickup beyond the pile length", [](InputDeck& d) { d.record5 = "0 0 24 23 29000000 60 65"; },
       "0 0\n", R"(


          INPUT ERROR - EMBEDDED LENGTH (PILE LENGTH LESS STICKUP) = -0.5000E+01
            MUST BE GREATER THAN 0
)"},
      // Timber 14 in, taper 2 deg, 40 ft: 14 / 12 - 2 x 40 x tan(2 x 0.01745) = -1.62647 ft,
      // -19.518 in at the tip.
      {"taper closing the section above the tip",
       [](InputDeck& d) {
         d.record5 = "0 0 14 0 1600000 40 0";
         d.record7 = "0 1 2 2 4 0 0";
       },
       "0 0\n", R"(


          INPUT ERROR - DIAMETER AT THE PILE TIP WITH THE TAPER = -0.1952E+02
            MUST BE GREATER THAN 0
)"},
      // SI 610 mm, taper 1 deg, 20 m: 0.61 - 2 x 20 x tan(0.01745) = -0.08807 m, -88.07 mm.
      {"SI taper closing the section above the tip",
       [](InputDeck& d) {
         d.record4 = "2 1 2 0";
         d.record5 = "0 0 610 0 200000000 20 0";
         d.record7 = "0 0.5 2 1 4 0 0";
         d.record9 = "30 0";
         d.soil = {{"0 1 0.8 18 30 0", "0 0 0 12 0 0 0 0 0 1 1 0 0 0"},
                   {"30 1 0.8 18 34 0", "0 0 0 30 0 0 0 0 0 1 1 0 0 0"}};
       },
       "0 0\n", R"(


          INPUT ERROR - DIAMETER AT THE PILE TIP WITH THE TAPER = -0.8807E+02
            MUST BE GREATER THAN 0
)"},
      {"unit system 3", [](InputDeck& d) { d.record4 = "3 1 2 0"; }, "0 0\n", R"(


          INPUT ERROR - UNIT SYSTEM =          3
            MUST BE 1 (ENGLISH UNITS) OR 2 (SI UNITS)
)"},
      {"pile type 0", [](InputDeck& d) { d.record7 = "0 1 0 0 4 0 0"; }, "0 0\n", R"(


          INPUT ERROR - PILE TYPE =          0
            MUST BE 1 TO 7
)"},
      {"pile type 8", [](InputDeck& d) { d.record7 = "0 1 8 0 4 0 0"; }, "0 0\n", R"(


          INPUT ERROR - PILE TYPE =          8
            MUST BE 1 TO 7
)"},
      {"load-transfer method 0", [](InputDeck& d) { d.record7 = "0 1 1 0 0 0 0"; }, "0 0\n", R"(


          INPUT ERROR - METHOD FOR UNIT LOAD TRANSFERS =          0
            MUST BE 1 TO 9
)"},
      {"load-transfer method 10", [](InputDeck& d) { d.record7 = "0 1 1 0 10 1 0"; }, "0 0\n", R"(


          INPUT ERROR - METHOD FOR UNIT LOAD TRANSFERS =         10
            MUST BE 1 TO 9
)"},
      {"NGI load transfer with the CPT switch 0", [](InputDeck& d) { d.record7 = "0 1 1 0 6 0 0"; },
       "0 0\n", R"(


          INPUT ERROR - METHOD FOR UNIT LOAD TRANSFERS =          6
            IS A CPT METHOD AND NEEDS THE CPT SWITCH SET TO 1
)"},
      {"UWA load transfer with the CPT switch 0", [](InputDeck& d) { d.record7 = "0 1 1 0 9 0 0"; },
       "0 0\n", R"(


          INPUT ERROR - METHOD FOR UNIT LOAD TRANSFERS =          9
            IS A CPT METHOD AND NEEDS THE CPT SWITCH SET TO 1
)"},
  };
  for (const RejectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    InputDeck deck;
    c.change(deck);
    write_run_files(dir, deck, c.cpt);
    dir.write("pile.plt", kOldPlot);
    const ProcessResult host = run_host(dir);
    EXPECT_EQ(host.status, 1) << host.err;
    const std::string message = crlf(c.message);
    EXPECT_TRUE(contains(host.err, message)) << host.err;
    const std::string report = dir.read("pile.out");
    EXPECT_EQ(report.rfind("     =====", 0), 0u);
    ASSERT_GE(report.size(), message.size());
    EXPECT_EQ(report.substr(report.size() - message.size()), message);
    EXPECT_FALSE(contains(host.err, "COMPUTATION IS PROCEEDING"));
    EXPECT_EQ(dir.read("pile.plt"), kOldPlot);
  }
}

// ------------------------------------------------------ values not finite

// Physically impossible input that passes every check may carry NaN or an
// infinity into the tables. They stay as written, the report ends with a
// line naming the first table and pile penetration that carried one, and
// the run returns 1; a normal run writes no such line.

// SI open pipe 610 x 580 mm in clay with a yield stress ratio of -2:
// ICP/MTD takes (-2)^0.42, NaN from the first node on; the first NaN is the
// plot row's unit friction at 0 m, the skin friction at 4 m. The tip stays
// finite: 9 su x 0.7853975 x 0.61^2 = 9 x 80 x 0.29225 = 210.4 kN (the
// plugged section), as in the API SI clay table.
void icp_with_negative_yield_stress_ratio(InputDeck& d) {
  d.record4 = "2 4 2 0";
  d.record5 = "0 0 610 580 200000000 12 0";
  d.record7 = "0 1 1 0 4 1 0";
  d.record8 = "0 0 0 1 0 0 1 0 0";
  d.record9 = "20 0";
  d.soil = {{"0 2 0 8 0 0", "0 0 80 40 -2 30 1000 0 0 1 1 0 0 0"},
            {"20 2 0 8 0 0", "0 0 80 40 -2 30 3000 0 0 1 1 0 0 0"}};
}
constexpr const char* kIcpCpt = "0 3\n0 1000\n10 2000\n20 3000\n";
constexpr const char* kIcpNotFinite =
    "          ERROR - A VALUE THAT IS NOT FINITE WAS WRITTEN, FIRST IN THE IMPERIAL COLLEGE"
    " (MTD) METHOD TABLE AT PILE PENETRATION    0.00 M. ";

// A user unit friction of 1e300 psf with a resistance factor of 1e300:
// 1e297 ksf x 1e300 overflows, the skin friction is infinite from the second
// node on, first printed at 10 ft; the user bearing of 0 gives a tip of 0.0.
void user_friction_that_overflows(InputDeck& d) {
  d.record4 = "1 10 2 0";
  d.record8 = "0 0 0 1 1 0 0 0 0";
  d.soil = {{"0 1 0.8 120 30 0", "0 0 0 12 0 0 0 1e300 0 1e300 1 0 0 0"},
            {"80 1 0.8 120 34 0", "0 0 0 30 0 0 0 1e300 0 1e300 1 0 0 0"}};
}
constexpr const char* kUserNotFinite =
    "          ERROR - A VALUE THAT IS NOT FINITE WAS WRITTEN, FIRST IN THE GENERAL METHOD"
    " TABLE AT PILE PENETRATION   10.00 FT.";

TEST(NonFiniteOutput, TablesStayAndTheReportEndsWithTheFirstPlace) {
  struct Case {
    const char* name;
    std::function<void(InputDeck&)> change;
    const char* cpt;
    int status;
    const char* table_row;  // a row of the report as written, or none
    const char* last_line;  // the report's last record, or none
  };
  const Case cases[] = {
      {"negative yield stress ratio in ICP/MTD", icp_with_negative_yield_stress_ratio, kIcpCpt, 1,
       "              4.00           NaN         210.4          NaN         NaN", kIcpNotFinite},
      {"user unit friction and factor near 1e300", user_friction_that_overflows, "0 0\n", 1,
       "             10.00      Infinity           0.0     Infinity", kUserNotFinite},
      {"a normal run", [](InputDeck&) {}, "0 0\n", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    InputDeck deck;
    c.change(deck);
    write_run_files(dir, deck, c.cpt);
    const ProcessResult host = run_host(dir);
    EXPECT_EQ(host.status, c.status) << host.err;
    const std::vector<std::string> records = records_of(dir.read("pile.out"));
    ASSERT_GE(records.size(), 2u);
    if (c.last_line == nullptr) {
      EXPECT_FALSE(contains(dir.read("pile.out"), "NOT FINITE"));
      EXPECT_FALSE(contains(dir.read("pile.plt"), "NaN"));
      EXPECT_FALSE(contains(dir.read("pile.plt"), "Infinity"));
      continue;
    }
    EXPECT_EQ(records.back(), c.last_line);
    EXPECT_EQ(records[records.size() - 2], "") << "a blank record ahead of it";
    EXPECT_NE(std::find(records.begin(), records.end(), c.table_row), records.end());
  }
}

// The place of the first value that is not finite belongs to its analysis:
// two analyses in one process, the first in the ICP/MTD table and the
// second in the general method table, each name their own table.
TEST(NonFiniteOutput, EachAnalysisInOneProcessNamesItsOwnTable) {
  TempDir dir;
  InputDeck icp;
  icp_with_negative_yield_stress_ratio(icp);
  InputDeck user;
  user_friction_that_overflows(user);
  const ProcessResult child = run_in_child(dir, [&] {
    write_run_files(dir, icp, kIcpCpt);
    if (VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND) != 1) return 2;
    dir.write("first.out", dir.read("pile.out"));
    write_run_files(dir, user);
    if (VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND) != 1) return 3;
    return 0;
  });
  ASSERT_EQ(child.status, 0) << child.err;
  EXPECT_EQ(records_of(dir.read("first.out")).back(), kIcpNotFinite);
  EXPECT_EQ(records_of(dir.read("pile.out")).back(), kUserNotFinite);
}

// Input just inside the checks runs to its end. Half a foot embedded gives
// capacity tables of one row (DZ 1 ft): the capacities are computed and
// printed, and only the load-settlement analysis, which needs two rows, is
// left out with its reason (status 1).
TEST(AcceptedInput, SectionsLengthsAndTapersJustInsideTheChecksRun) {
  struct Case {
    const char* name;
    std::function<void(InputDeck&)> change;
    int status;
  };
  const Case cases[] = {
      {"half a foot embedded", [](InputDeck& d) { d.record5 = "0 0 24 23 29000000 60 59.5"; }, 1},
      // 14 / 12 - 2 x 40 x tan(0.5 x 0.01745) = 0.4686 ft at the tip
      {"timber taper leaving a toe",
       [](InputDeck& d) {
         d.record5 = "0 0 14 0 1600000 40 0";
         d.record7 = "0 1 2 0.5 4 0 0";
       },
       0},
      {"noncircular pile with its diameter given as 0",
       [](InputDeck& d) { d.record5 = "62.8 0 0 0 29000000 60 5"; }, 0},
      // the perimeter sets the inside diameter to 0, whatever the record gave
      {"noncircular pile with an inside diameter above its outside diameter",
       [](InputDeck& d) { d.record5 = "62.8 0 0 30 29000000 60 5"; }, 0},
      // without a length the enhanced end takes the pile's own bore
      {"enhanced end inside diameter without a length",
       [](InputDeck& d) { d.record6 = "0 30 0"; }, 0},
      {"enhanced end inside diameter just inside the pile",
       [](InputDeck& d) { d.record6 = "5 23.99 0"; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    InputDeck deck;
    c.change(deck);
    write_run_files(dir, deck);
    const ProcessResult host = run_host(dir);
    EXPECT_EQ(host.status, c.status) << host.err;
    const std::string report = dir.read("pile.out");
    EXPECT_TRUE(contains(report, "*  API RP-2A (2010)  *"));
    EXPECT_EQ(contains(report, "THE CAPACITY TABLES HAVE FEWER THAN 2 ROWS"), c.status == 1);
  }
}

}  // namespace
}  // namespace doran::test
