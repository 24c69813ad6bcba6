// The formatted record writer: renders items by a record layout in
// edit-descriptor notation, e.g. "(10X,F7.2,3X,A4,F10.2)", and appends the
// records to a file or the console.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/fixed_text.hpp"

namespace doran {

class TextFile;

// One value for a data descriptor: an integer (Iw, Iw.m), a real (Fw.d,
// Ew.d) or a text (Aw, A).
struct OutputItem {
  enum class Kind { integer, real, text };
  Kind kind;
  std::int32_t integer = 0;
  double real = 0.0;
  std::string_view text;

  OutputItem(std::int32_t v) : kind(Kind::integer), integer(v) {}
  OutputItem(double v) : kind(Kind::real), real(v) {}
  OutputItem(std::string_view v) : kind(Kind::text), text(v) {}
  OutputItem(const char* v) : kind(Kind::text), text(v) {}
  OutputItem(const std::string& v) : kind(Kind::text), text(v) {}
  template <int N>
  OutputItem(const FixedText<N>& v) : kind(Kind::text), text(v.view()) {}
};

// Renders the records of one call without writing them (used by the writer
// and by tests).
std::vector<std::string> render_formatted(std::string_view layout,
                                          std::span<const OutputItem> items);

void write_formatted(TextFile& file, std::string_view layout,
                     std::span<const OutputItem> items);
void write_formatted(TextFile& file, std::string_view layout,
                     std::initializer_list<OutputItem> items = {});

}  // namespace doran
