// The one error a failed file operation raises: the error number, the unit
// (channel) of the file, its name and what was being read or written. The
// entry turns it into the diagnostic and the process exit status.
#pragma once

#include <stdexcept>
#include <string>

namespace doran {

enum FileErrorNumber : int {
  kPermissionDenied = 9,     // "permission to access file denied"
  kEndOfFile = 24,           // "end-of-file during read"
  kOpenFailure = 30,         // "open failure"
  kWriteError = 38,          // "error during write"
  kReadError = 39,           // "error during read"
  kFileNameError = 43,       // "file name specification error"
  kSyntaxError = 59,         // "syntax error in list-directed input"
  kConversionError = 64,     // "input conversion error"
};

class FileError : public std::runtime_error {
 public:
  FileError(int number, int unit, std::string file, std::string what_was_done);

  int number() const { return number_; }
  int unit() const { return unit_; }
  const std::string& file() const { return file_; }
  // What was being read or written, e.g. "soil point 3, second record".
  const std::string& context() const { return context_; }
  // The message for the number with unit and file filled in, e.g.
  // "end-of-file during read, unit 12, file /home/eng/pile.inp".
  std::string message() const;

 private:
  int number_;
  int unit_;
  std::string file_;
  std::string context_;
};

// The message text of an error number, with "%d" for the unit and "%s" for
// the file, as in the diagnostic.
const char* file_error_message_template(int number);

}  // namespace doran
