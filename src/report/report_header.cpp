/*
 * Opens the run's report and writes what stands at its top: the title block, the names of the
 * input, report and plot files, and the time of the analysis. File names pass through one set of
 * path fields in the run's files, refilled for each name, so a name has to be printed before the
 * next is split. The time takes a similar path: the clock is first stored in the run's data, and
 * the date block is then printed from there.
 */
#include "report/report_header.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "model/analysis.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

// Takes the file as a parameter so that console and report get the same block; the version fills
// the A12 field.
void write_title_block(TextFile& file, const FixedText<12>& version) {
  write_formatted(file,
                  "(5X,73('='),/,/,20X,'  DORAN for Windows, Version ',A12,/,/,"
                  "20X,'   A Program for Analyzing the Axial Capacity ',/,"
                  "20X,'   and Short-term Settlement of Driven Piles ',/,"
                  "20X,'             under Axial Loading. ',/,/,5X,73('='),/,/)",
                  {version});
}

}  // namespace

void split_file_name(Analysis& a, std::string_view name) {
  RunFiles& f = a.files;
  // Trailing blanks and NULs would otherwise end up in the extension; leading blanks are kept.
  std::string trimmed(name);
  while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\0')) trimmed.pop_back();
  std::error_code error;
  std::filesystem::path path;
  // A relative name is resolved against the current working directory. The error_code overload
  // reports failure through error, which the next test turns into blank parts.
  if (!trimmed.empty()) path = std::filesystem::absolute(trimmed, error);
  if (trimmed.empty() || error) {
    f.input_drive.assign("");
    f.input_directory.assign("");
    f.input_base_name.assign("");
    f.input_extension.assign("");
    return;
  }
  // Works on the text alone: /runs/old/../a.dat becomes /runs/a.dat, and symbolic links are not
  // followed.
  path = path.lexically_normal();
  std::string directory = path.parent_path().string();
  // The parent of /a.dat is already "/", while /runs/a.dat gives /runs and needs the separator
  // added.
  if (directory.empty() || directory.back() != '/') directory += '/';
  f.input_drive.assign("");  // no drive letters on POSIX
  f.input_directory.assign(directory);
  // The split is at the last dot: pile.v2.dat gives pile.v2 and .dat.
  f.input_base_name.assign(path.stem().string());
  f.input_extension.assign(path.extension().string());
}

void write_report_header(Analysis& a) {
  RunFiles& f = a.files;
  write_title_block(a.io.console, f.program_version);
  // The report has to be open before the title block and the lines below can go to it.
  open_text_file(a.io.report, f.report_file_name.view(), kReportUnit, FileUse::write);
  TextFile& report = a.io.report;
  write_title_block(report, f.program_version);

  split_file_name(a, f.input_file_name.view());
  write_formatted(report,
                  "(5X,'Path to file locations      : ',A,A,/,"
                  "5X,'Name of input data file     : ',A,A)",
                  {f.input_drive.trimmed(), f.input_directory.trimmed(),
                   f.input_base_name.trimmed(), f.input_extension.trimmed()});
  split_file_name(a, f.report_file_name.view());
  write_formatted(report, "(5X,'Name of output file         : ',A,A)",
                  {f.input_base_name.trimmed(), f.input_extension.trimmed()});
  // Last of the three splits, so the path fields hold the plot file's parts on return.
  split_file_name(a, f.plot_file_name.view());
  write_formatted(report, "(5X,'Name of plot output file    : ',A,A)",
                  {f.input_base_name.trimmed(), f.input_extension.trimmed()});
  write_free_format(report);
  write_analysis_date_time(a);
}

void read_local_clock(RunDateTime& c) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same reading as the seconds; the remainder by 1000 keeps the part below one
  // second, so 5123 ms gives 123.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  c.date_time_values(1) = local.tm_year + 1900;
  c.date_time_values(2) = local.tm_mon + 1;
  c.date_time_values(3) = local.tm_mday;
  // tm_gmtoff is in seconds east of UTC, stored here as minutes: 19800 becomes 330.
  c.date_time_values(4) = static_cast<std::int32_t>(local.tm_gmtoff / 60);
  c.date_time_values(5) = local.tm_hour;
  c.date_time_values(6) = local.tm_min;
  c.date_time_values(7) = local.tm_sec;
  c.date_time_values(8) = static_cast<std::int32_t>(millis);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  c.date_time_strings(1).assign(text);
  // Zero padding keeps the width fixed: 9:05:07 and 42 ms gives 090507.042.
  std::snprintf(text, sizeof text, "%02d%02d%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(millis));
  c.date_time_strings(2).assign(text);
  std::strftime(text, sizeof text, "%z", &local);
  c.date_time_strings(3).assign(text);
}

void write_date_time_block(Analysis& a) {
  // One date line per month, the month's name followed by one blank.
  static constexpr const char* kDateLines[12] = {
      "(15X,'Date:  January ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  February ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  March ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  April ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  May ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  June ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  July ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  August ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  September ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  October ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  November ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
      "(15X,'Date:  December ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
  };
  const RunDateTime& c = a.clock;
  TextFile& report = a.io.report;
  write_formatted(report, "(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)");
  const int month = c.date_time_values(2);
  if (month < 1 || month > 12) return;  // a clock without a valid month: no date line
  // The items follow the layout's order, day before year; I2.2 prints day 3 as 03.
  write_formatted(report, kDateLines[month - 1],
                  {c.date_time_values(3), c.date_time_values(1), c.date_time_values(5),
                   c.date_time_values(6), c.date_time_values(7)});
}

void write_analysis_date_time(Analysis& a) {
  // Has to come first, since the block prints whatever the clock fields hold.
  read_local_clock(a.clock);
  write_date_time_block(a);
}

}  // namespace doran
