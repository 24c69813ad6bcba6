// The formatted record writer: one field per case for the rendering rules,
// then whole layouts for the walk (literals, positioning, record ends,
// groups, repeats, reversion and running out of items).
#include "text/formatted.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "text/fixed_text.hpp"
#include "text/text_file.hpp"

namespace doran {
namespace {

// Lets the tests pass a braced list of items, which a span cannot be built from directly. The span
// only views the vector, which outlives the call, and the records come back as strings of their
// own.
std::vector<std::string> render(std::string_view layout, const std::vector<OutputItem>& items) {
  return render_formatted(layout, std::span<const OutputItem>(items.data(), items.size()));
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Its magnitude, 2147483648, does not fit a 32-bit integer, so a writer that simply negates the
// value before taking digits would overflow here.
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// The strings are borrowed pointers, so a text built at run time must stay alive until
// expect_fields returns, as first70 does in the text field test.
struct FieldCase {
  const char* layout;
  OutputItem item;
  const char* expected;
  const char* why;
};

// Renders each case with exactly one item and compares the single record. The ASSERT guards
// records[0], but it returns only from this helper: the remaining cases of the list are skipped
// while the calling test goes on.
void expect_fields(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.why);
    std::vector<std::string> records = render(c.layout, {c.item});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], c.expected);
  }
}

// In Iw.m, m is the least number of digits and w the whole width including the sign. For -7 in
// I5.3 the digits become 007, the sign makes four columns and one blank fills the fifth. A text
// wider than w turns the whole field into asterisks and is never cut.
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

// Scaling before rounding would fail here: 0.15 x 10 comes out as exactly 1.5 in double
// arithmetic, and that tie would go to 2. The stored value lies below the tie, so the field must
// show 0.1.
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

// The sign depends on the value before rounding being less than zero, not on the sign bit or on
// the digits shown: -0.001 gives -0.00, while -0.0 gives 0.00. The 0 before the point is the only
// character that may be dropped to make a text fit; after that come asterisks.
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

// The mantissa has the form 0.ddd, so the exponent is one above that of scientific notation: 12345
// is 1.2345 x 10^4 and prints as 0.123E+05. A text without a minus takes d + 6 columns: "0.", d
// digits and four for the exponent. A three-digit exponent keeps that width by giving up the
// letter E.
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
  // Working from the shortest decimal would fail on 123456.785: it looks like a tie and would go
  // to the even .78, but the stored value lies above it and gives .79. Likewise 9.9995 would round
  // up to 0.1000E+02, although the stored value lies below the tie.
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

// Every digit of F and E fields against the standard library's correctly
// rounded conversion of the same double (ties to even on the exact binary
// value), on values chosen where a shortcut through the nearest double of
// |v| x 10^d would go wrong: on and next to exact ties, next to whole
// numbers and to powers of ten, and spread over forty decades.
std::string reference_fixed(double v, int d) {
  // The largest double has 309 integer digits, so with a point and the at most six decimals asked
  // for here, 400 characters are enough for every finite value.
  char buffer[400];
  // The conversion gets the magnitude only. The minus is added separately for v < 0, so minus zero
  // comes out without a sign, as in the field rules above.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed, d).ptr;
  // With no decimals to_chars writes 2 where an F field writes 2. with its point, so the point is
  // added by hand.
  std::string text = (v < 0 ? "-" : "") + std::string(buffer, end) + (d == 0 ? "." : "");
  // Right-justifies in the 40 columns of the F40.d layouts. The text must not be longer than 40,
  // because the unsigned subtraction would wrap; below 1e30 it needs at most 38: sign, 30 digits,
  // point and six decimals.
  return std::string(40 - text.size(), ' ') + text;
}

std::string reference_exponent(double v, int d) {
  char buffer[64];
  // Scientific form has one digit before the point, so d - 1 decimals give the d significant
  // digits of an Ew.d field, already rounded and with any carry already in the exponent.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific, d - 1).ptr;
  const std::string text(buffer, end);  // D.DDDe+XX
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  // Moving the point in front of the first digit raises the exponent by one: 1234.5678 with d = 4
  // gives 1.235e+03, hence 0.1235E+04. Zero is the exception and must keep exponent 0, or it would
  // show E+01.
  const int exponent = v == 0.0 ? 0 : std::stoi(text.substr(e + 1)) + 1;
  char tail[16];
  // Covers exponents of one or two digits only. The form without the letter, used from 100 on, is
  // not built here, so callers must keep such values out.
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  const std::string field = (v < 0 ? "-0." : "0.") + digits + tail;
  return std::string(40 - field.size(), ' ') + field;
}

// Returns the starting values and the random picks with their neighbours, then the negative of
// each. The fixed seed makes a failure repeatable with the same standard library; another library
// may draw different values, because the distribution's algorithm is not fixed by the standard.
std::vector<double> awkward_values() {
  std::mt19937_64 random(20261229);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> values = {0.0, 0.5, 1.5, 2.5, 0.125, 0.375, 1e9, 999999999.5, 1e-6};
  auto near = [&](double x) {
    // x and the doubles a few steps either side of it
    double below = x;
    double above = x;
    values.push_back(x);
    for (int i = 0; i < 3; ++i) {
      // The steps add up, so one call stores seven values: x, three below and three above. Aiming
      // at -1e300 instead of 0 lets the walk pass through zero, so x = 0 also yields the smallest
      // negative subnormals.
      below = std::nextafter(below, -1e300);
      above = std::nextafter(above, 1e300);
      values.push_back(below);
      values.push_back(above);
    }
  };
  // Each pass adds four groups of seven values and one single value, 29 in all. With the nine
  // starting values that makes 43,509, and 87,018 once the negatives are added.
  for (int i = 0; i < 1500; ++i) {
    const int d = static_cast<int>(random() % 7);
    // A whole number from 0 up to at most 99,999,999, with the number of digits drawn first so
    // that small and large values both occur.
    const double k = std::floor(unit(random) * std::pow(10.0, 1 + static_cast<int>(random() % 8)));
    // For k = 1 and d = 1 this is 0.15, a tie in decimal whose nearest double lies just below it.
    // Most such ties are not exact in binary, and the neighbours fall on both sides.
    near((k + 0.5) / std::pow(10.0, d));                       // decimal ties
    near(k / std::pow(10.0, d));                               // whole numbers of the last digit
    // An odd number over 2^m has exactly m decimals, the last a 5, so it is a true tie at m - 1
    // decimals: 3/8 = 0.375 is one at two decimals. These are the values that test rounding to
    // even.
    near((2 * k + 1) / std::ldexp(1.0, 1 + static_cast<int>(random() % 12)));  // exact binary ties
    near(std::pow(10.0, static_cast<int>(random() % 30) - 15));  // powers of ten
    values.push_back(std::pow(10.0, 40.0 * unit(random) - 20.0));  // anywhere
  }
  // The count is taken before the loop because push_back makes the vector grow; testing against
  // values.size() would never end. Despite the name, the counted values include zeros and the few
  // negatives from steps below zero.
  const std::size_t positive = values.size();
  for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
  return values;
}

// Compares 40-column fields, wide enough that neither the optional 0 nor asterisks come into play,
// so a difference points to the digits, the sign or the exponent.
TEST(FormattedRealField, EveryDigitAgreesWithTheCorrectlyRoundedConversion) {
  const std::vector<double> values = awkward_values();
  int mismatches = 0;
  for (const double v : values) {
    for (int d = 0; d <= 6; ++d) {
      const std::string layout = "(F40." + std::to_string(d) + ")";
      const std::string expected = std::fabs(v) < 1e30 ? reference_fixed(v, d) : std::string(40, '*');
      // Comparing whole vectors also checks that there is exactly one record. The counter goes up
      // only on a mismatch, and the limit of ten applies to the messages, not to the count.
      if (render(layout, {v}) != std::vector<std::string>{expected} && ++mismatches <= 10) {
        ADD_FAILURE() << layout << " of " << std::hexfloat << v << " gives " << render(layout, {v})[0]
                      << ", expected " << expected;
      }
    }
    for (int d = 1; d <= 9; ++d) {
      // Leaves out values that come near three-digit exponents, which reference_exponent cannot
      // write, among them the subnormals next to zero. Zero itself passes the test and is
      // compared.
      if (v != 0.0 && (std::fabs(v) < 1e-90 || std::fabs(v) > 1e90)) continue;
      const std::string layout = "(E40." + std::to_string(d) + ")";
      const std::string expected = reference_exponent(v, d);
      if (render(layout, {v}) != std::vector<std::string>{expected} && ++mismatches <= 10) {
        ADD_FAILURE() << layout << " of " << std::hexfloat << v << " gives " << render(layout, {v})[0]
                      << ", expected " << expected;
      }
    }
  }
  // Fails with the full total, which shows how widespread a fault is when more than ten fields
  // differ.
  EXPECT_EQ(mismatches, 0);
}

// The long form needs eight columns and the short one three, each with one more for a minus. The
// longest that fits is taken, and the number of decimals plays no part.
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

TEST(FormattedTextField, WidthCutsOrRightJustifies) {
  FixedText<12> version;
  version.assign("5.1");
  FixedText<255> title;
  // The change from T to U after 70 characters makes a wrong cut visible: one character too many,
  // or a cut from the right end, would bring in a U or padding.
  title.assign(std::string(70, 'T') + std::string(10, 'U'));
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

// Expected output is a list of records, so an empty string stands for an empty line and the number
// of line ends is checked along with the text.
struct LayoutCase {
  const char* layout;
  std::vector<OutputItem> items;
  std::vector<std::string> expected;
  const char* why;
};

const std::string kTen(10, ' ');

// X only moves the position; the blanks appear when something is written further right in the same
// record. Hence (I3,5X) ends after its number, and 3X before a slash leaves no trailing blanks.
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
      {"('AB',3X,'CD',2X,2('-'))", {}, {"AB   CD  --"}, "literals and the columns between them"},
      {"(I1,3X,/,I1)", {1, 2}, {"1", "2"}, "columns passed over before a slash are not filled"},
      {"(1x,i2, f5.1 ,a2)",
       {5, 2.5, "ok"},
       {"  5  2.5ok"},
       "lower case and blanks between descriptors"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.why);
    EXPECT_EQ(render(c.layout, c.items), c.expected);
  }
}

// With items left at the closing parenthesis, a new record starts at the last outermost group, or
// at the beginning if there is none. In ('A',I2,2(1X,I1)) with five items, the first record takes
// 1, 2 and 3, then the group alone takes 4 and 5 without the A. When items run out, the walk stops
// at the next data descriptor, but literals before it are still written.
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
      {"(I1,3X,2(I1))",
       {1, 2, 3, 4, 5},
       {"1   23", "45"},
       "the columns passed over before the reverted group belong to the first record only"},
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

// An integer descriptor neither rounds nor converts a real item, and items left over with no data
// descriptor to take them are refused. Both are reported as logic_error, not as asterisks in the
// output.
TEST(FormattedLayout, ItemOfTheWrongKindIsAProgrammingFault) {
  std::vector<OutputItem> real{1.5};
  EXPECT_THROW(render("(I5)", real), std::logic_error);
  std::vector<OutputItem> two{1, 2};
  EXPECT_THROW(render("('only text')", two), std::logic_error);  // would revert forever
}

TEST(FormattedWrite, RecordsEndInCarriageReturnLineFeedOnTheConsole) {
  // The streams are declared before the TextFile that is given their addresses, so they are
  // destroyed after it.
  std::ostringstream out;
  std::istringstream in;
  TextFile console;
  console.bind_console(&out, &in);
  // The two slashes end the record with the 5 and then an empty one. The end of the call closes
  // the AB record, so the next call starts on a new line.
  write_formatted(console, "(I3,/,/,'AB')", {5});
  write_formatted(console, "(A)", {"next call, new record"});
  EXPECT_EQ(out.str(), "  5\r\n\r\nAB\r\nnext call, new record\r\n");
}

TEST(FormattedWrite, FileTakesTheRecordsOfWholeCallsOnly) {
  // The process id keeps test programs running at the same time from writing to the same file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("doran-formatted-" + std::to_string(::getpid()) + ".txt");
  TextFile file;
  open_text_file(file, path.string(), kReportUnit, FileUse::write);
  write_formatted(file, "(I3,/,'AB')", {5});
  // a programming fault in the second call leaves no part of its records
  std::vector<OutputItem> wrong{1, 2.5};
  // The first item fits its I3 and only the second is of the wrong kind, so this would leave a
  // stray 1 in the file if fields were written as they are rendered. The following write shows
  // that the file is still usable.
  EXPECT_THROW(write_formatted(file, "(I3,I3)", std::span<const OutputItem>(wrong)), std::logic_error);
  write_formatted(file, "(2F6.2)", {1.0, -0.125});
  // The file is closed before it is read back, so the comparison sees the finished output.
  close_text_file(file);
  // Binary mode keeps the carriage returns; a text mode that translates line ends would hide them
  // from the comparison.
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a string.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "  5\r\nAB\r\n  1.00 -0.12\r\n");
  // Reached also after a failed EXPECT, which does not leave the test, so a wrong text does not
  // leave the temporary file behind.
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace doran
