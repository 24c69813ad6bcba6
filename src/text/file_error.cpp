/*
 * Turns an error number, a unit and a file name into one line of text by filling a fixed template.
 * The exception fills it once for its what() text and again from its stored fields on request, so
 * both read the same. The context is kept apart and appears in neither.
 */
#include "text/file_error.hpp"

#include <utility>

namespace doran {

namespace {

// Fills the unit for "%d" and the file name for "%s" in one pass over the
// template, so that a file name holding "%d" stays as it is.
std::string fill_message(int number, int unit, const std::string& file) {
  std::string out;
  for (const char* p = file_error_message_template(number); *p != '\0'; ++p) {
    // Looking one character ahead stays within the string, because p[0] is not the terminator
    // here.
    if (p[0] == '%' && p[1] == 'd') {
      out += std::to_string(unit);
      ++p;
    } else if (p[0] == '%' && p[1] == 's') {
      out += file;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace

// The base class is initialised first, so the message is formed before the file name is moved into
// its member.
FileError::FileError(int number, int unit, std::string file, std::string what_was_done)
    : std::runtime_error(fill_message(number, unit, file)),
      number_(number),
      unit_(unit),
      file_(std::move(file)),
      context_(std::move(what_was_done)) {}

std::string FileError::message() const { return fill_message(number_, unit_, file_); }

const char* file_error_message_template(int number) {
  switch (number) {
    case kPermissionDenied:
      return "permission to access file denied, unit %d, file %s";
    case kEndOfFile:
      return "end-of-file during read, unit %d, file %s";
    case kOpenFailure:
      return "open failure, unit %d, file %s";
    case kWriteError:
      return "error during write, unit %d, file %s";
    case kReadError:
      return "error during read, unit %d, file %s";
    case kFileNameError:
      return "file name specification error, unit %d, file %s";
    case kSyntaxError:
      return "syntax error in list-directed input, unit %d, file %s";
    case kConversionError:
      return "input conversion error, unit %d, file %s";
    // An unlisted number still gets a template, so the filling loop never receives a null pointer.
    default:
      return "file operation failed, unit %d, file %s";
  }
}

}  // namespace doran
