// Input that the run cannot use (a count beyond its table, a switch outside
// its values, a pile without a section or an embedded length to compute
// with): the reader stops and the run ends with status 1 after the message
// has gone to the console and the report.
#pragma once

#include <array>
#include <exception>
#include <span>

#include "text/formatted.hpp"

namespace doran {

class InputRejected : public std::exception {
 public:
  // `layout` is a literal record layout with one data descriptor for each
  // value: `value`, or `value` and then `other`.
  InputRejected(const char* layout, OutputItem value)
      : layout_(layout), values_{value, value}, count_(1) {}
  InputRejected(const char* layout, OutputItem value, OutputItem other)
      : layout_(layout), values_{value, other}, count_(2) {}
  const char* what() const noexcept override { return layout_; }
  const char* layout() const { return layout_; }
  std::span<const OutputItem> values() const { return {values_.data(), count_}; }

 private:
  const char* layout_;
  std::array<OutputItem, 2> values_;
  std::size_t count_;
};

}  // namespace doran
