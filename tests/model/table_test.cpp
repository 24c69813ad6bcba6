/*
 * Pins the indexing contract of the fixed-size tables: indexes start at one, unset elements read
 * zero, and an index outside the bounds ends the process.
 */
#include "model/table.hpp"

#include <gtest/gtest.h>

namespace doran {
namespace {

TEST(Table, IndexesFromOne) {
  Table<int, 3> t;
  t(1) = 10;
  t(3) = 30;
  EXPECT_EQ(t(1), 10);
  EXPECT_EQ(t(2), 0);  // value-initialised
  EXPECT_EQ(t(3), 30);
}

TEST(Table2, IndexesRowsAndColumnsFromOne) {
  Table2<int, 2, 3> t;
  t(2, 3) = 23;
  t(1, 1) = 11;
  EXPECT_EQ(t(2, 3), 23);
  EXPECT_EQ(t(1, 1), 11);
  EXPECT_EQ(t(1, 3), 0);
}

using TableDeathTest = ::testing::Test;

// The DeathTest suffix makes googletest run this suite before the others.
TEST_F(TableDeathTest, IndexOutsideTheTableStopsLoudly) {
  Table<double, 5> t;
  Table2<double, 4, 2> t2;
  EXPECT_DEATH(t(0), "row index 0 outside 1..5");
  EXPECT_DEATH(t(6), "row index 6 outside 1..5");
  EXPECT_DEATH(t2(5, 1), "row index 5 outside 1..4");
  // Column 3 of row 1 would be (2, 1) in row-major storage, so columns need their own check.
  EXPECT_DEATH(t2(1, 3), "column index 3 outside 1..2");
}

}  // namespace
}  // namespace doran
