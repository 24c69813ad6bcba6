// Free-format (list-directed) records: values separated by blanks, tabs,
// commas or record ends, with r*v repeats, null values and '/' to end a read
// early; fixed-width text reads; and the free-format integer records that the
// plot data file and the report write.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "text/fixed_text.hpp"

namespace doran {

class TextFile;

// One variable that a read fills. A null value or an early '/' leaves it as
// it was.
struct InputItem {
  enum class Kind { integer, real };
  Kind kind;
  std::int32_t* integer = nullptr;
  double* real = nullptr;

  InputItem(std::int32_t& v) : kind(Kind::integer), integer(&v) {}
  InputItem(double& v) : kind(Kind::real), real(&v) {}
};

// Reads values into `items` in order, starting at the next record. `what`
// names the record for a diagnostic ("record 7", "soil point 3, second
// record"). Failures raise FileError 24, 59 or 64.
void read_free_format(TextFile& file, std::string_view what, std::span<const InputItem> items);
void read_free_format(TextFile& file, std::string_view what, std::initializer_list<InputItem> items);

// Reads the next record as one text field of `width` characters into `text`.
void read_fixed_text(TextFile& file, std::string_view what, int width, char* text, int text_length);
template <int N>
void read_fixed_text(TextFile& file, std::string_view what, int width, FixedText<N>& text) {
  read_fixed_text(file, what, width, text.chars.data(), N);
}

// Appends one free-format record: a blank, then each integer right-justified
// in 12 columns. No values: an empty record.
void write_free_format(TextFile& file, std::initializer_list<std::int32_t> values = {});

}  // namespace doran
