// Sequential text files and the console. Records are lines; every record
// written ends in carriage return and line feed; on reading, a record ends at
// LF, with a CR before it dropped.
#pragma once

#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace doran {

enum class FileUse { read, write };

// The longest record read: 1 MiB, line end not counted.
inline constexpr std::size_t kMaxRecordLength = 1048576;

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  bool is_open() const { return open_; }
  int unit() const { return unit_; }
  // The name as given (trailing blanks removed) and made absolute.
  const std::string& name() const { return name_; }
  const std::string& absolute_name() const { return absolute_name_; }
  FileUse use() const { return use_; }
  bool is_console() const { return console_out_ != nullptr || console_in_ != nullptr; }

  // Next record, without its line end. Throws FileError 24 at the end of the
  // file (with `what` as the context), 39 when the stream fails otherwise
  // and when the record runs past kMaxRecordLength characters (then nothing
  // more is read: a file without line ends is not taken into memory).
  std::string read_record(std::string_view what);
  // Appends one record followed by CR LF; the first record written to a
  // file replaces its old contents. Throws FileError 38 on failure. On the
  // console a failed write is passed over, and the console stays silent
  // from then on (console_failed()).
  void write_record(std::string_view record);
  bool console_failed() const { return console_failed_; }

  // For the record writer, which builds its records in place behind the
  // pending ones (not on the console): the storage of the pending records
  // and, in `length`, how much of it they fill. The checks and the
  // replacement of the old contents are those of write_record. Records
  // appended there, each followed by CR LF, are taken over by
  // end_append(new length); storage beyond the length may be overwritten.
  std::string& begin_append(std::size_t& length);
  void end_append(std::size_t length);

  // Records read so far (the number of the last record read).
  int records_read() const { return records_read_; }

  // Reals written since the file was opened whose value was not finite (NaN
  // or an infinity); the record writer counts them.
  long non_finite_values() const { return non_finite_values_; }
  void count_non_finite_values(long count) { non_finite_values_ += count; }

  // Console binding: records written go to `out`, answers come from `in`.
  void bind_console(std::ostream* out, std::istream* in);

 private:
  // Hands the pending records to the stream.
  void write_pending();
  // The checks of a write and, at the first one, the replacement of the old
  // contents.
  void prepare_write();

  friend void open_text_file(TextFile&, std::string_view, int, FileUse);
  friend void close_text_file(TextFile&);

  void write_console_record(std::string_view record);

  bool open_ = false;
  int unit_ = 0;
  FileUse use_ = FileUse::read;
  std::string name_;
  std::string absolute_name_;
  std::unique_ptr<std::ifstream> in_;
  std::unique_ptr<std::ofstream> out_;
  // Records written and not yet handed to the stream: the first
  // pending_length_ characters of pending_, whose storage is kept.
  std::string pending_;
  std::size_t pending_length_ = 0;
  bool written_ = false;  // the first write truncates the file
  int records_read_ = 0;
  long non_finite_values_ = 0;
  std::ostream* console_out_ = nullptr;
  std::istream* console_in_ = nullptr;
  bool console_failed_ = false;  // a console write failed: nothing more goes to it
};

// Opens `name` (trailing blanks are not part of it) on `unit` for
// sequential use from its first record. A missing file is created empty; a
// file to be written keeps its contents until the first record is written.
// Failures: 43 for a blank name, 9 when access is denied, 30 otherwise.
// Opening a file that is already open closes it first.
void open_text_file(TextFile& file, std::string_view name, int unit, FileUse use);
// Writes out what is pending and releases the file; closing a closed file
// does nothing.
void close_text_file(TextFile& file);

// Whether two file names (trailing blanks not part of them) name one file:
// the same device and inode where both exist, otherwise the same absolute,
// normalised path (symbolic links of the directories that exist resolved).
bool same_file(std::string_view first, std::string_view second);
// The same with names resolved once (absolute, normalised, the symbolic
// links of the directories that exist resolved), for a name compared with
// several others.
std::string resolved_file_name(std::string_view name);
bool same_resolved_file(const std::string& first, const std::string& second);
// The name made absolute and normalised, as the diagnostics show it.
std::string absolute_file_name(std::string_view name);

// Channel numbers of the files of an analysis.
inline constexpr int kConsoleUnit = 0;
inline constexpr int kNamesUnit = 10;
inline constexpr int kReportUnit = 11;
inline constexpr int kInputUnit = 12;
inline constexpr int kPlotUnit = 13;
inline constexpr int kCptUnit = 14;

}  // namespace doran
