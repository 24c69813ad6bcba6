// Input that the run cannot use (a count beyond its table, a switch outside
// its values, a pile without a section or an embedded length to compute
// with): the reader stops and the run ends with status 1 after the message
// has gone to the console and the report.
#pragma once

#include <exception>

#include "text/formatted.hpp"

namespace doran {

class InputRejected : public std::exception {
 public:
  // `layout` is a literal record layout with one data descriptor for `value`.
  InputRejected(const char* layout, OutputItem value) : layout_(layout), value_(value) {}
  const char* what() const noexcept override { return layout_; }
  const char* layout() const { return layout_; }
  const OutputItem& value() const { return value_; }

 private:
  const char* layout_;
  OutputItem value_;
};

}  // namespace doran
