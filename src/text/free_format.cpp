#include "text/free_format.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "text/file_error.hpp"
#include "text/text_file.hpp"

namespace doran {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool ends_token(char c) { return is_blank(c) || c == ',' || c == '/'; }

// Integer form: an optional sign and decimal digits, within 32 bits.
bool parse_integer(std::string_view text, std::int32_t& value) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  long long magnitude = 0;
  for (char c : text) {
    if (!is_digit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > 2147483648LL) return false;
  }
  long long signed_value = negative ? -magnitude : magnitude;
  if (signed_value > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(signed_value);
  return true;
}

// The decimal order of magnitude of a nonzero number written as digits with
// an optional point and an optional exponent "e[sign]digits": the exponent
// of its leading digit (2 for 123.4, -3 for 0.00456e0), saturated far
// beyond the range of a double.
long long decimal_order(std::string_view number) {
  constexpr long long kFar = 1000000000LL;
  long long digits_before_point = 0;
  long long first_significant = -1;  // position among the mantissa digits
  long long position = 0;
  bool after_point = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e'; ++i) {
    if (number[i] == '.') {
      after_point = true;
      continue;
    }
    if (first_significant < 0 && number[i] != '0') first_significant = position;
    ++position;
    if (!after_point) ++digits_before_point;
  }
  long long exponent = 0;
  if (i < number.size()) {
    ++i;
    bool minus = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) minus = number[i++] == '-';
    for (; i < number.size(); ++i) exponent = std::min(kFar, exponent * 10 + (number[i] - '0'));
    if (minus) exponent = -exponent;
  }
  if (first_significant < 0) return -kFar;  // zero
  return exponent + digits_before_point - first_significant - 1;
}

// Real forms: an optional sign, then 5, 5., .5 or 5.25, optionally followed
// by E or D (either case) and an optionally signed exponent.
bool parse_real(std::string_view text, double& value) {
  std::string number;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int mantissa_digits = 0;
  while (i < text.size() && is_digit(text[i])) {
    number += text[i++];
    ++mantissa_digits;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && is_digit(text[i])) {
      number += text[i++];
      ++mantissa_digits;
    }
  }
  if (mantissa_digits == 0) return false;
  if (i < text.size()) {
    char c = text[i];
    if (c != 'E' && c != 'e' && c != 'D' && c != 'd') return false;
    number += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    int exponent_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
      number += text[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0 || i != text.size()) return false;
  }
  double magnitude = 0.0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                std::chars_format::general);
  if (result.ptr != number.data() + number.size()) return false;
  if (result.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0, as list-directed input does; too
    // large stays a conversion error.
    if (decimal_order(number) >= 0) return false;
    value = 0.0;
    return true;
  }
  if (result.ec != std::errc()) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

class FreeFormatReader {
 public:
  FreeFormatReader(TextFile& file, std::string_view what) : file_(file), what_(what) {}

  void read(std::span<const InputItem> items) {
    record_ = file_.read_record(what_);
    pos_ = 0;
    // A comma met here (before any value) gives a null value.
    bool after_comma = true;
    int repeat_left = 0;
    std::string_view repeat_value;  // empty: r* nulls
    for (const InputItem& item : items) {
      if (repeat_left > 0) {
        --repeat_left;
        if (!repeat_value.empty()) store(item, repeat_value);
        continue;
      }
      for (;;) {
        skip_blanks_and_record_ends();
        char c = record_[pos_];
        if (c == ',') {
          ++pos_;
          if (after_comma) break;  // null value: the item keeps its contents
          after_comma = true;      // the separator behind the last value
          continue;
        }
        if (c == '/') return;  // the other items keep their contents
        std::string_view token = next_token();
        after_comma = false;
        std::size_t star = token.find('*');
        if (star == std::string_view::npos) {
          store(item, token);
          break;
        }
        std::int32_t count = 0;
        std::string_view count_text = token.substr(0, star);
        for (char d : count_text) {
          if (!is_digit(d)) fail(kSyntaxError);
        }
        if (!parse_integer(count_text, count) || count < 1) fail(kSyntaxError);
        repeat_value = token.substr(star + 1);
        repeat_left = count - 1;
        if (!repeat_value.empty()) store(item, repeat_value);
        break;
      }
    }
  }

 private:
  // Blanks, tabs and record ends separate values; a blank record is passed
  // over. The end of the file before every item has its value is error 24.
  void skip_blanks_and_record_ends() {
    for (;;) {
      while (pos_ < record_.size() && is_blank(record_[pos_])) ++pos_;
      if (pos_ < record_.size()) return;
      record_ = file_.read_record(what_);
      pos_ = 0;
    }
  }

  std::string_view next_token() {
    std::size_t start = pos_;
    while (pos_ < record_.size() && !ends_token(record_[pos_])) ++pos_;
    std::string_view token(record_.data() + start, pos_ - start);
    for (char c : token) {
      // Quoted strings and complex values are not value forms of these files.
      if (c == '\'' || c == '"' || c == '(' || c == ')') fail(kSyntaxError);
    }
    return token;
  }

  void store(const InputItem& item, std::string_view text) {
    if (item.kind == InputItem::Kind::integer) {
      std::int32_t value = 0;
      if (!parse_integer(text, value)) fail(kConversionError);
      *item.integer = value;
    } else {
      double value = 0.0;
      if (!parse_real(text, value)) fail(kConversionError);
      *item.real = value;
    }
  }

  [[noreturn]] void fail(int number) {
    throw FileError(number, file_.unit(), file_.absolute_name(), std::string(what_));
  }

  TextFile& file_;
  std::string_view what_;
  std::string record_;
  std::size_t pos_ = 0;
};

}  // namespace

void read_free_format(TextFile& file, std::string_view what, std::span<const InputItem> items) {
  FreeFormatReader(file, what).read(items);
}

void read_free_format(TextFile& file, std::string_view what,
                      std::initializer_list<InputItem> items) {
  read_free_format(file, what, std::span<const InputItem>(items.begin(), items.size()));
}

void read_fixed_text(TextFile& file, std::string_view what, int width, char* text,
                     int text_length) {
  std::string record = file.read_record(what);
  if (width < 0) width = 0;
  // The field: the record cut or blank-padded to w characters.
  record.resize(static_cast<std::size_t>(width), ' ');
  if (width >= text_length) {
    // The rightmost characters of the field, as many as the text holds.
    record.copy(text, static_cast<std::size_t>(text_length),
                static_cast<std::size_t>(width - text_length));
  } else {
    record.copy(text, static_cast<std::size_t>(width));
    for (int i = width; i < text_length; ++i) text[i] = ' ';
  }
}

void write_free_format(TextFile& file, std::initializer_list<std::int32_t> values) {
  std::string record;
  if (values.size() > 0) record = " ";
  for (std::int32_t v : values) {
    char field[16];
    std::snprintf(field, sizeof field, "%12d", static_cast<int>(v));
    record += field;
  }
  file.write_record(record);
}

}  // namespace doran
