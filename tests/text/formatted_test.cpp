// The formatted record writer: one field per case for the rendering rules,
// then whole layouts for the walk (literals, positioning, record ends,
// groups, repeats, reversion and running out of items).
#include "text/formatted.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/fixed_text.hpp"
#include "text/text_file.hpp"

namespace doran {
namespace {

// Hands the items to render_formatted as a span and returns the finished records, one string each
// and without line ends, so a case can compare whole vectors. The span only points into `items`. A
// braced list given by a caller lives to the end of the full expression, which is long enough
// because the result holds strings of its own.
std::vector<std::string> render(std::string_view layout, const std::vector<OutputItem>& items) {
  return render_formatted(layout, std::span<const OutputItem>(items.data(), items.size()));
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Its magnitude, 2147483648, has no positive 32-bit counterpart, so its digits cannot be had by
// negating the value in 32 bits.
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// `expected` is a bare pointer, so the characters it refers to must outlive the run of the cases.
// `why` only labels a failure and takes no part in the comparison.
struct FieldCase {
  const char* layout;
  OutputItem item;
  const char* expected;
  const char* why;
};

// Renders each case alone, so a wrong field cannot shift the next one. A mismatch in the text is
// non-fatal and the table goes on; a wrong number of records leaves this helper at once, and the
// remaining cases of that table are not run.
void expect_fields(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.why);
    std::vector<std::string> records = render(c.layout, {c.item});
    // Must come before the text is compared, since indexing an empty result would be undefined.
    // ASSERT_EQ returns from the enclosing function, which therefore has to return void.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], c.expected);
  }
}

// In Iw.m the number gets at least m digits, the sign goes before the padding zeros, and the whole
// is right-justified in w columns. For -7 in I5.3 that is 007, then -007, then one blank in front.
// Where digits and sign need more than w columns, the field becomes w asterisks and no digit is
// cut off: -1234 needs five columns and gives **** in I4.
TEST(FormattedIntegerField, DigitsSignsZerosAndOverflow) {
  expect_fields({
      {"(I4)", 12345, "****", "five digits in four columns"},
      {"(I4)", -123, "-123", "sign and three digits fill the field"},
      {"(I4)", -1234, "****", "the sign makes five columns"},
      {"(I6)", 0, "     0", "zero is one digit 0"},
      {"(I6)", 42, "    42", "right-justified, no plus sign"},
      {"(I2.2)", 7, "07", "padded with a leading zero to two digits"},
      {"(I2.2)", 12, "12", "already two digits"},
      {"(I5.3)", -7, " -007", "zeros pad the digits, the sign goes before them"},
      {"(I3.3)", 1234, "***", "more digits than the field"},
      {"(I11)", kMinInt, "-2147483648", "the most negative 32-bit value, 11 columns"},
      {"(I10)", kMinInt, "**********", "the most negative 32-bit value needs 11 columns"},
  });
}

// A tie exists only where the double itself lies exactly halfway, as 0.125 does between 0.12 and
// 0.13. Most short decimals are not such values: 0.15 taken as a decimal tie would go to the even
// 0.2, but its double lies below the tie and gives 0.1. In the same way 0.05 would go to 0.0 and
// gives 0.1. Rounding a shortened decimal text instead of the stored value breaks these cases.
TEST(FormattedFixedField, RoundsFromTheExactBinaryValueTiesToEven) {
  expect_fields({
      // python3 Decimal(0.05) = 0.05000000000000000277..., above the tie
      {"(F8.1)", 0.05, "     0.1", "0.05 lies above the tie"},
      // Decimal(0.15) = 0.14999999999999999444..., below the tie
      {"(F8.1)", 0.15, "     0.1", "0.15 lies below the tie"},
      {"(F8.1)", 0.25, "     0.2", "exact tie, even digit 2"},
      {"(F8.1)", 0.35, "     0.3", "Decimal(0.35) = 0.34999999999999997779..."},
      {"(F5.2)", 0.125, " 0.12", "exact tie, even digit 2"},
      {"(F5.2)", 0.375, " 0.38", "exact tie, even digit 8"},
      {"(F5.2)", -0.125, "-0.12", "exact negative tie, even digit 2"},
      // Decimal(1.005) = 1.00499999999999989341...: no double rounding
      {"(F5.2)", 1.005, " 1.00", "1.005 lies below the tie"},
      {"(F3.0)", 2.5, " 2.", "exact tie to no decimals, even 2"},
      {"(F3.0)", 3.5, " 4.", "exact tie to no decimals, even 4"},
      {"(F10.3)", 1234.5678, "  1234.568", "Decimal(1234.5678) = 1234.5678000000000338..."},
  });
}

TEST(FormattedFixedField, LeadingZeroSignAndAsterisks) {
  expect_fields({
      {"(F7.2)", 0.5, "   0.50", "room for the 0 before the point"},
      {"(F4.2)", 0.5, "0.50", "exactly room for the 0"},
      {"(F3.2)", 0.5, ".50", "no room for the 0: it is left out"},
      {"(F7.2)", -0.001, "  -0.00", "negative rounding to zero keeps its sign"},
      {"(F7.2)", -0.004, "  -0.00", "negative rounding to zero keeps its sign"},
      {"(F7.2)", -0.0, "   0.00", "minus zero has no sign"},
      {"(F4.1)", -0.3, "-0.3", "sign, 0 and one decimal fill four columns"},
      {"(F3.1)", -0.3, "-.3", "sign kept, the optional 0 dropped"},
      {"(F2.1)", -0.3, "**", "sign, point and digit need three columns"},
      {"(F4.1)", 123.4, "****", "123.4 needs five columns"},
      {"(F4.1)", -12.3, "****", "-12.3 needs five columns"},
      {"(F5.2)", 9.999, "10.00", "rounding carries into a new digit that still fits"},
      {"(F4.2)", 9.999, "****", "rounding carries into a digit that does not fit"},
      {"(F10.2)", 1.0e300, "**********", "301 integer digits"},
      {"(F7.2)", 1234.5, "1234.50", "a full field"},
  });
}

// The value is written as 0.ddd times a power of ten, so 12345 is 0.123E+05. If rounding turns the
// digits into 1.000, they become 0.100 and the exponent goes up by one. The exponent takes four
// columns in both forms, E+05 or +101. Unsigned text thus needs d + 6 columns and a negative one d
// + 7: -12345 in E9.3 wants ten, fits in nine without its leading 0, and gives asterisks in eight.
TEST(FormattedExponentField, DigitsExponentsAndShortFields) {
  expect_fields({
      {"(E10.3)", 0.99996, " 0.100E+01", "the rounding carries: exponent raised"},
      {"(E10.3)", 1.0, " 0.100E+01", "1 = 0.100 x 10^1"},
      // Decimal(0.001) = 0.00100000000000000002...
      {"(E10.3)", 0.001, " 0.100E-02", "negative two-digit exponent"},
      {"(E10.3)", 0.0, " 0.000E+00", "zero: d zeros and exponent +00"},
      {"(E10.3)", -0.0, " 0.000E+00", "minus zero has no sign"},
      {"(E10.3)", 1.0e100, " 0.100+101", "three-digit exponent drops the letter"},
      {"(E10.3)", 1.0e-100, " 0.100E-99", "1e-100 = 0.1 x 10^-99, two digits"},
      {"(E10.3)", 1.0e-101, " 0.100-100", "1e-101 = 0.1 x 10^-100, three digits"},
      // Decimal(5e-324) = 4.9406564584...e-324
      {"(E12.4)", 5e-324, "  0.4941-323", "the smallest subnormal"},
      {"(E9.3)", -12345.0, "-.123E+05", "one column short: the 0 is left out"},
      {"(E8.3)", -12345.0, "********", "two columns short: asterisks"},
      {"(E9.3)", 12345.0, "0.123E+05", "positive text of d + 6 = 9 columns fits exactly"},
      {"(E8.3)", 12345.0, ".123E+05", "positive, one column short"},
      {"(E9.2)", 1.0e7, " 0.10E+08", "two significant digits"},
      {"(E11.3)", -1.125, " -0.112E+01", "exact tie to three digits, even digit 2"},
      {"(E11.3)", 2.675, "  0.267E+01", "Decimal(2.675) = 2.67499999999999982236..."},
      // Decimal(1234.5678) = 1234.5678000000000338...
      {"(E16.4)", 1234.5678, "      0.1235E+04", "four significant digits"},
  });
}

// Digits from the exact binary value also where the shortest decimal that
// reads back as the same double would round the other way, in long fields
// and beyond 2^64.
TEST(FormattedRealField, ExactBinaryValueInEveryDigit) {
  // Two of these show the difference plainly. As decimal ties, 9.9995 to four digits would go to
  // 10.00 and 123456.785 to the even .78; the stored values lie just below and just above, which
  // gives 0.9999E+01 and 123456.79. The value 2^70 has 22 digits and does not fit a 64-bit
  // integer, so a route through one would fail here.
  expect_fields({
      // Decimal(9.9995) = 9.99949999999999938893...
      {"(E12.4)", 9.9995, "  0.9999E+01", "below the tie that 9.9995 shows"},
      // Decimal(0.00099995) = 0.00099995000000000010091...
      {"(E12.4)", 0.00099995, "  0.1000E-02", "above the tie: carried into 0.1000E-02"},
      // Decimal(123456.785) = 123456.78500000000349245...
      {"(F10.2)", 123456.785, " 123456.79", "above the tie"},
      // Decimal(1e23) = 99999999999999991611392
      {"(E10.3)", 1e23, " 0.100E+24", "carried to the next power of ten"},
      // Decimal(0.1) = 0.1000000000000000055511151231257827...
      {"(F30.20)", 0.1, "        0.10000000000000000555", "twenty decimals"},
      {"(E26.18)", 0.1, "  0.100000000000000006E+00", "eighteen significant digits"},
      // 2^70 = 1180591620717411303424
      {"(F25.1)", 1180591620717411303424.0, " 1180591620717411303424.0", "beyond 2^64"},
  });
}

// The longest form that fits is chosen: Infinity needs 8 columns, Inf needs 3, and a minus sign
// adds one to either. So -kInf in F8.1 falls back from nine columns to the four of -Inf, with four
// blanks before it. When the short form does not fit either, the field is filled with asterisks.
// The number of decimals plays no part.
TEST(FormattedRealField, InfinityAndNaN) {
  expect_fields({
      {"(F9.1)", kInf, " Infinity", "long form, right-justified"},
      {"(F8.1)", kInf, "Infinity", "long form fills the field"},
      {"(F9.1)", -kInf, "-Infinity", "long form with its sign"},
      {"(F8.1)", -kInf, "    -Inf", "-Infinity needs nine columns: short form"},
      {"(F3.1)", kInf, "Inf", "short form fills the field"},
      {"(F3.1)", -kInf, "***", "-Inf needs four columns"},
      {"(F2.1)", kInf, "**", "not even Inf fits"},
      {"(E10.3)", kInf, "  Infinity", "exponent fields alike"},
      {"(E6.3)", -kInf, "  -Inf", "exponent fields alike, short form"},
      {"(F5.1)", kNaN, "  NaN", "NaN right-justified"},
      {"(E10.3)", kNaN, "       NaN", "NaN right-justified"},
      {"(F2.1)", kNaN, "**", "NaN needs three columns"},
  });
}

// When the text is longer than the field, its leftmost characters are kept; when it is shorter,
// blanks go in front. Without a width the field is as long as the item, so a FixedText<12> holding
// "5.1" writes nine trailing blanks as well.
TEST(FormattedTextField, WidthCutsOrRightJustifies) {
  FixedText<12> version;
  version.assign("5.1");
  FixedText<255> title;
  // The change from T to U after 70 characters makes a cut in the wrong place show: one column too
  // far, or a cut from the right end, would bring a U into the field.
  title.assign(std::string(70, 'T') + std::string(10, 'U'));
  // The case below keeps only a pointer into this string, so it has to stay alive and unchanged
  // through the expect_fields call.
  const std::string first70(70, 'T');
  expect_fields({
      {"(A7)", "FT.", "    FT.", "three characters right-justified in seven"},
      {"(A3)", "ABCD", "ABC", "the first three characters"},
      {"(A4)", "ABC", " ABC", "one blank, then the text"},
      {"(A)", "abc  ", "abc  ", "A keeps every character, trailing blanks too"},
      {"(A)", version, "5.1         ", "a fixed text of 12 with its padding"},
      {"(A70)", title, first70.c_str(), "the first 70 characters of a 255-character title"},
  });
}

// A whole layout with all its items in the order they are consumed. `expected` has one string per
// record, and an empty string stands for a record that is written but empty, which is not the same
// as no record.
struct LayoutCase {
  const char* layout;
  std::vector<OutputItem> items;
  std::vector<std::string> expected;
  const char* why;
};

const std::string kTen(10, ' ');

// Each slash ends the current record, and the end of the layout ends the last one. Two leading
// slashes therefore give two empty records before the text, and the slash closing (F5.1,/) leaves
// one empty record behind "  1.0". X only moves the position; blanks appear once something is
// written further right. Hence (I1,3X,I1) gives "1   2", while the 5X at the end of (I3,5X) leaves
// no trace.
TEST(FormattedLayout, WalksLiteralsPositionsRecordsAndGroups) {
  const std::vector<LayoutCase> cases = {
      {"(/,/,9X,'COMPUTATION IS PROCEEDING........')",
       {},
       {"", "", "         COMPUTATION IS PROCEEDING........"},
       "no data descriptors: the whole layout is written"},
      {"(/,/,/,'1',/,10X,21('*'),/,10X,'* INPUT INFORMATION *',/,10X,21('*'))",
       {},
       {"", "", "", "1", kTen + std::string(21, '*'), kTen + "* INPUT INFORMATION *",
        kTen + std::string(21, '*')},
       "banner: a '1' is a character, 21('*') is 21 asterisks"},
      {"('AB  ')", {}, {"AB  "}, "trailing blanks of a literal are kept"},
      {"()", {}, {""}, "an empty layout writes one empty record"},
      {"(I5)", {}, {""}, "the first data descriptor without an item ends the (empty) record"},
      {"(I3,5X)", {7}, {"  7"}, "positioning that nothing follows adds nothing"},
      {"(I1,3X,I1)", {1, 2}, {"1   2"}, "columns passed over become blanks"},
      {"(I1,X,I1)", {1, 2}, {"1 2"}, "a bare X is one column"},
      {"(F5.1,/)",
       {1.0},
       {"  1.0", ""},
       "the slash ends the record, the closing one writes an empty one"},
      {"(3I3)", {1, 2, 3}, {"  1  2  3"}, "rD is D repeated r times"},
      {"(2(I1,'-'),I1)", {1, 2, 3}, {"1-2-3"}, "a group gone through twice"},
      {"(1x,i2, f5.1 ,a2)",
       {5, 2.5, "ok"},
       {"  5  2.5ok"},
       "lower case and blanks between descriptors"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.why);
    // Compares the vectors as a whole, so a missing or surplus record fails just as a wrong
    // character does.
    EXPECT_EQ(render(c.layout, c.items), c.expected);
  }
}

// The walk stops at the first data descriptor that finds no item, having written the literals
// before it. If items are left at the end of the layout, the record ends and the walk goes back to
// the last outermost group, or to the start if there is none. With ('A',I2,2(1X,I1)) and five
// items, the first pass takes 1, 2 and 3, then the group with its count of two takes 4 and 5. When
// the items end exactly with the layout, no further record is begun.
TEST(FormattedLayout, ItemsRunningOutOrLeftOver) {
  const std::vector<LayoutCase> cases = {
      {"(10X,'- CROSS SECTION AREA        =',F10.2,1X,A3)",
       {12.5},
       {kTen + "- CROSS SECTION AREA        =     12.50"},
       "items run out: no blank and no label behind the area"},
      {"('X=',I3,' END')",
       {},
       {"X="},
       "the literal before the first data descriptor is still written"},
      {"('X=',I3,' END')", {5}, {"X=  5 END"}, "with its item the whole record"},
      {"(10X,F10.2,10X,F10.2)",
       {1.0, 2.0, 3.0, 4.0},
       {kTen + "      1.00" + kTen + "      2.00", kTen + "      3.00" + kTen + "      4.00"},
       "four values by a layout of two: reversion to the start, two records"},
      {"(10X,F10.2,10X,F10.2)",
       {1.0, 2.0, 3.0},
       {kTen + "      1.00" + kTen + "      2.00", kTen + "      3.00"},
       "three values: the second record ends before the pending 10X"},
      {"(I2,I2)", {1, 2, 3, 4, 5}, {" 1 2", " 3 4", " 5"}, "reversion without a group"},
      {"('A',I2,2(1X,I1))",
       {1, 2, 3, 4, 5},
       {"A 1 2 3", " 4 5"},
       "reversion to the last outermost group with its repeat count; the literal is not repeated"},
      {"('A',I2,2(1X,I1))", {1, 2, 3, 4}, {"A 1 2 3", " 4"}, "reversion ending inside the group"},
      {"(I1,(1X,I1),'|')",
       {1, 2, 3, 4},
       {"1 2|", " 3|", " 4|"},
       "descriptors behind the reverted group are gone through too"},
      {"(I1,2(1X,I1),'|',(1X,I1))",
       {1, 2, 3, 4, 5},
       {"1 2 3| 4", " 5"},
       "the last of two outermost groups is the reversion point"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.why);
    EXPECT_EQ(render(c.layout, c.items), c.expected);
  }
}

// Both faults raise std::logic_error and not the FileError of failed file operations: they come
// from how layout and items were put together in the program, not from data or a device.
TEST(FormattedLayout, ItemOfTheWrongKindIsAProgrammingFault) {
  std::vector<OutputItem> real{1.5};
  EXPECT_THROW(render("(I5)", real), std::logic_error);
  // With braces this is a list of two items, not a count of one and a value of two.
  std::vector<OutputItem> two{1, 2};
  EXPECT_THROW(render("('only text')", two), std::logic_error);  // would revert forever
}

// A call ends its last record itself, so the next call starts on a new line without a leading
// slash. The first call writes "  5", an empty record and "AB", each followed by CR LF, before the
// second adds its own.
TEST(FormattedWrite, RecordsEndInCarriageReturnLineFeedOnTheConsole) {
  std::ostringstream out;
  std::istringstream in;
  TextFile console;
  console.bind_console(&out, &in);
  write_formatted(console, "(I3,/,/,'AB')", {5});
  write_formatted(console, "(A)", {"next call, new record"});
  EXPECT_EQ(out.str(), "  5\r\n\r\nAB\r\nnext call, new record\r\n");
}

}  // namespace
}  // namespace doran
