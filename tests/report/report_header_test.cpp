// The head of the report: title block on the console and in the report,
// the file-name lines, the date-and-time block; the file-name split and the
// unit labels.
#include "report/report_header.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "run/front_end_test_support.hpp"
#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "text/text_file.hpp"

namespace doran::test {
namespace {

// The eleven records of the title block for the version text "V5.01": a
// version of 5 characters is followed by the 7 blanks of its A12 field.
constexpr const char* kTitleBlockV501 = R"(
     =========================================================================

                      DORAN for Windows, Version V5.01       |

                       A Program for Analyzing the Axial Capacity |
                       and Short-term Settlement of Driven Piles |
                                 under Axial Loading. |

     =========================================================================


)";

// Replaces every occurrence of `from` in one pass from left to right and returns the changed copy.
// `from` must not be empty: an empty pattern is found at every position, so the loop would never
// end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    // Resume behind the inserted text, so a replacement that itself contains `from` is not
    // replaced again.
    at += to.size();
  }
  return text;
}

// The header call opens the report under the name in `report_file_name` and leaves it open, so the
// names must be set before it and the report closed before the file is read back. Everything up to
// the date line is compared byte for byte; the date line comes from the running clock, so only its
// form can be checked.
TEST(ReportHeader, TitleBlockFileNamesAndDateBlock) {
  TempDir dir;
  ConsoleAnalysis run;
  Analysis& a = *run.a;
  a.files.program_version.assign("V5.01");
  // The dot counts towards the 5 characters: ".input" has 6 and shows as ".inpu".
  a.files.input_file_name.assign(dir.file("pile7.input"));  // extension cut to 5 characters
  a.files.report_file_name.assign(dir.file("pile7.out"));
  a.files.plot_file_name.assign(dir.file("pile7.plt"));
  write_report_header(a);
  close_text_file(a.io.report);

  std::string expected = crlf(kTitleBlockV501) + crlf(R"(
     Path to file locations      : @DIR@/
     Name of input data file     : pile7.inpu
     Name of output file         : pile7.out
     Name of plot output file    : pile7.plt

     -------------------------------------------------------------------------
                          Time and Date of Analysis
     -------------------------------------------------------------------------

)");
  // The temporary directory is known only at run time, so a marker holds its place in the expected
  // text. The slash after the marker belongs to the template.
  expected = replace_all(expected, "@DIR@", dir.path().string());

  const std::string report = dir.read("pile7.out");
  // Stops the test on a short report; otherwise the `substr` below that starts at
  // `expected.size()` would throw instead of giving a readable failure.
  ASSERT_GE(report.size(), expected.size());
  EXPECT_EQ(report.substr(0, expected.size()), expected);
  // The date line of the clock, the last record of the header.
  const std::vector<std::string> tail = records_of(report.substr(expected.size()));
  ASSERT_EQ(tail.size(), 1u);
  // `regex_match` must cover the whole record, so extra blanks at either end fail as well. Day,
  // hour, minute and second need two digits each, with a leading zero where necessary.
  EXPECT_TRUE(std::regex_match(
      tail[0], std::regex(R"( {15}Date:  (January|February|March|April|May|June|July|August|)"
                          R"(September|October|November|December) \d\d, \d{4} {5})"
                          R"(Time:  \d\d:\d\d:\d\d)")))
      << tail[0];

  // The console receives the title block and nothing else.
  EXPECT_EQ(run.console_out.str(), crlf(kTitleBlockV501));
}

TEST(ReportHeader, ExistingReportIsReplacedByTheNewOne) {
  TempDir dir;
  // The old content is far longer than a header, so a report written over it without truncation
  // would leave '#' characters behind the new records.
  dir.write("old.out", std::string(5000, '#') + "\r\n");
  ConsoleAnalysis run;
  Analysis& a = *run.a;
  a.files.program_version.assign("V5.01");
  a.files.input_file_name.assign(dir.file("in.inp"));
  a.files.report_file_name.assign(dir.file("old.out"));
  a.files.plot_file_name.assign(dir.file("plot.plt"));
  write_report_header(a);
  close_text_file(a.io.report);
  const std::string report = dir.read("old.out");
  EXPECT_EQ(report.substr(0, crlf(kTitleBlockV501).size()), crlf(kTitleBlockV501));
  EXPECT_EQ(report.find('#'), std::string::npos);
}

// A name and the parts expected from it. The parts are compared after trimming, so an empty string
// here means a blank field.
struct SplitCase {
  std::string name;
  std::string directory;
  std::string base;
  std::string extension;
};

TEST(ReportHeader, FileNameSplit) {
  const std::string cwd = std::filesystem::current_path().string();
  const SplitCase cases[] = {
      {"/home/eng/jobs/pile7.inp", "/home/eng/jobs/", "pile7", ".inp"},
      {"/home/eng/jobs/pile7.input", "/home/eng/jobs/", "pile7", ".inpu"},  // cut to 5
      {"/pile.inp", "/", "pile", ".inp"},
      {"/home/eng/pilefile", "/home/eng/", "pilefile", ""},
      {"jobs/pile7.inp   ", cwd + "/jobs/", "pile7", ".inp"},  // relative: the working directory
      {"   ", "", "", ""},  // a blank name cannot be made absolute
  };
  for (const SplitCase& c : cases) {
    // The quotes keep the blanks of a name visible in the failure message.
    SCOPED_TRACE("'" + c.name + "'");
    auto a = std::make_unique<Analysis>();
    // Preset a drive, so that the blank expected below proves the split clears the field and does
    // not merely leave it alone.
    a->files.input_drive.assign("X:");
    split_file_name(*a, c.name);
    EXPECT_EQ(a->files.input_drive.trimmed(), "");  // no drive letters here
    EXPECT_EQ(a->files.input_directory.trimmed(), c.directory);
    EXPECT_EQ(a->files.input_base_name.trimmed(), c.base);
    EXPECT_EQ(a->files.input_extension.trimmed(), c.extension);
  }
}

struct ClockCase {
  int year, month, day, hour, minute, second;
  const char* date_line;  // nullptr: no date line
};

// The clock values are set by hand, so here the date line can be compared exactly. Without a valid
// month the heading is still written and only the date line is left out.
TEST(ReportHeader, DateAndTimeBlockFromTheClockValues) {
  const ClockCase cases[] = {
      {2026, 3, 5, 14, 7, 9, "               Date:  March 05, 2026     Time:  14:07:09"},
      {2030, 1, 1, 0, 0, 0, "               Date:  January 01, 2030     Time:  00:00:00"},
      {1999, 12, 31, 23, 59, 59, "               Date:  December 31, 1999     Time:  23:59:59"},
      {2026, 9, 17, 8, 30, 5, "               Date:  September 17, 2026     Time:  08:30:05"},
      {2026, 0, 17, 8, 30, 5, nullptr},   // a clock without a valid month
      {2026, 13, 17, 8, 30, 5, nullptr},
  };
  const std::string heading = crlf(R"(
     -------------------------------------------------------------------------
                          Time and Date of Analysis
     -------------------------------------------------------------------------

)");
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.month);
    TempDir dir;
    auto a = std::make_unique<Analysis>();
    RunDateTime& clock = a->clock;
    clock.date_time_values(1) = c.year;
    clock.date_time_values(2) = c.month;
    clock.date_time_values(3) = c.day;
    // The fourth value sits between day and hour, so the time starts at element 5. It does not
    // shift the hour shown: 14 stays 14:07:09.
    clock.date_time_values(4) = 60;
    clock.date_time_values(5) = c.hour;
    clock.date_time_values(6) = c.minute;
    clock.date_time_values(7) = c.second;
    // The date block goes to a report that is already open, so the test opens it here.
    open_text_file(a->io.report, dir.file("date.out"), kReportUnit, FileUse::write);
    write_date_time_block(*a);
    close_text_file(a->io.report);
    const std::string expected =
        c.date_line == nullptr ? heading : heading + std::string(c.date_line) + "\r\n";
    EXPECT_EQ(dir.read("date.out"), expected);
  }
}

TEST(UnitLabels, EnglishForOneSiForEveryOtherValue) {
  struct LabelCase {
    int unit_system;
    const char* length;
    const char* diameter;
    const char* force;
    const char* stress;
    const char* unit_weight;
    const char* area;
  };
  const LabelCase cases[] = {
      {1, "FT.", "IN.", "KIP", "KSF", "LB/FT^3", "IN2"},
      {2, "M. ", "MM.", "KN.", "KPA", "KN/M^3 ", "M2 "},
      {3, "M. ", "MM.", "KN.", "KPA", "KN/M^3 ", "M2 "},
  };
  // One analysis serves all cases, so going from system 1 to 2 also shows that each English label
  // is overwritten.
  auto a = std::make_unique<Analysis>();
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.unit_system);
    set_unit_labels(*a, c.unit_system);
    const UnitLabels& l = a->labels;
    // `view()` keeps trailing blanks, so the padding is checked too: "M. " fills the same 3
    // characters as "FT.", and "KN/M^3 " the same 7 as "LB/FT^3".
    EXPECT_EQ(l.length_label.view(), c.length);
    EXPECT_EQ(l.diameter_label.view(), c.diameter);
    EXPECT_EQ(l.force_label.view(), c.force);
    EXPECT_EQ(l.stress_label.view(), c.stress);
    EXPECT_EQ(l.unit_weight_label.view(), c.unit_weight);
    EXPECT_EQ(l.area_label.view(), c.area);
  }
}

}  // namespace
}  // namespace doran::test
