// Fixed-length texts: a text of n characters, blank-padded on the right when
// it is assigned a shorter value. A text never assigned holds n zero bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace doran {

template <int N>
struct FixedText {
  static constexpr int length = N;
  std::array<char, N> chars{};  // zero bytes until first assigned

  // Stores the first N characters of `value`, padded with blanks.
  void assign(std::string_view value) {
    for (int i = 0; i < N; ++i) {
      chars[i] = i < static_cast<int>(value.size()) ? value[i] : ' ';
    }
  }
  // All N characters, trailing blanks included.
  std::string_view view() const { return std::string_view(chars.data(), N); }
  // The text without trailing blanks and zero bytes.
  std::string_view trimmed() const {
    std::string_view v = view();
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
    return v;
  }
  std::string str() const { return std::string(view()); }
};

}  // namespace doran
