// Fixed-capacity tables indexed from 1. Every element access is checked: an
// index outside the table stops the process with a message naming the index
// and the capacity, and never touches memory past the table.
#pragma once

#include <array>
#include <cstddef>

namespace doran {

[[noreturn]] void table_index_failure(long index, long capacity, const char* axis);

template <class T, int N>
class Table {
 public:
  static constexpr int capacity = N;

  constexpr T& operator()(int i) {
    if (i < 1 || i > N) table_index_failure(i, N, "row");
    return values_[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator()(int i) const {
    if (i < 1 || i > N) table_index_failure(i, N, "row");
    return values_[static_cast<std::size_t>(i - 1)];
  }
  void fill(const T& value) { values_.fill(value); }

 private:
  std::array<T, N> values_{};
};

// Rows 1..R by columns 1..C.
template <class T, int R, int C>
class Table2 {
 public:
  static constexpr int rows = R;
  static constexpr int columns = C;

  constexpr T& operator()(int i, int j) {
    if (i < 1 || i > R) table_index_failure(i, R, "row");
    if (j < 1 || j > C) table_index_failure(j, C, "column");
    return values_[static_cast<std::size_t>(i - 1) * C + static_cast<std::size_t>(j - 1)];
  }
  constexpr const T& operator()(int i, int j) const {
    if (i < 1 || i > R) table_index_failure(i, R, "row");
    if (j < 1 || j > C) table_index_failure(j, C, "column");
    return values_[static_cast<std::size_t>(i - 1) * C + static_cast<std::size_t>(j - 1)];
  }
  void fill(const T& value) { values_.fill(value); }

 private:
  std::array<T, static_cast<std::size_t>(R) * C> values_{};
};

// The values at the top and at the bottom of a sublayer.
struct Ends {
  double top = 0.0;
  double bottom = 0.0;
};

}  // namespace doran
