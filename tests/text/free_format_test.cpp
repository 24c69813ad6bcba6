// Free-format records: the value forms, separators, repeats, nulls and the
// early '/' of a read, its failures, fixed-width text reads and the integer
// records written in free format. Reads come from a console bound to a
// string stream.
#include "text/free_format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "text/file_error.hpp"
#include "text/fixed_text.hpp"
#include "text/text_file.hpp"

namespace doran {
namespace {

// Items start at these values, so that an item a read leaves alone shows.
constexpr std::int32_t kIntBefore = -99;
constexpr double kRealBefore = -99.5;
// Must not occur as a real value in a case's text. It lies far outside the 32-bit range, so no
// integer item can produce it.
constexpr double kU = 1.0e300;  // expected: unchanged

// The file is bound to the addresses of the two streams beside it. They are declared before it, so
// they are constructed first and destroyed last; moving `file` above them would reverse that.
struct Console {
  std::istringstream in;
  std::ostringstream out;
  TextFile file;
  explicit Console(const std::string& text) : in(text) { file.bind_console(&out, &in); }
};

// Reads into items of the kinds given ('i' integer, 'r' real) and returns
// each value as a double, kU for an item left unchanged.
std::vector<double> read_values(TextFile& file, std::string_view kinds) {
  // Both vectors get their full size before any item is made, because the items refer to elements
  // in them and growth would move those elements. Item i uses slot i of the vector of its kind;
  // the same slot in the other one stays unused.
  std::vector<std::int32_t> ints(kinds.size(), kIntBefore);
  std::vector<double> reals(kinds.size(), kRealBefore);
  std::vector<InputItem> items;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == 'i') {
      items.emplace_back(ints[i]);
    } else {
      items.emplace_back(reals[i]);
    }
  }
  // The label given here is what a FileError carries as its context, and the failure cases compare
  // against this very text.
  read_free_format(file, "test record", std::span<const InputItem>(items.data(), items.size()));
  std::vector<double> values;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == 'i') {
      // The markers are compared exactly and a 32-bit integer converts to double without loss, so
      // one vector of doubles can hold the results of both kinds.
      values.push_back(ints[i] == kIntBefore ? kU : ints[i]);
    } else {
      values.push_back(reals[i] == kRealBefore ? kU : reals[i]);
    }
  }
  return values;
}

// One read: the text of the whole file, the kinds of its items and the values they end with.
// `next` shows where the read left the file; when it is empty, no second read is made.
struct ReadCase {
  const char* text;
  const char* kinds;
  std::vector<double> expected;
  std::optional<std::int32_t> next;  // what a following one-integer read gets
  const char* why;
};

// A record end counts as a blank, so the comma in "1,2,\n3" and the line end after it form one
// separator. Underflow is judged on the complete number, not on its exponent: 0.0001e-321 is
// 1e-325, less than half the smallest subnormal of about 4.9e-324, and reads as 0. The value
// 1e-310 is subnormal but can be held, so it is kept.
TEST(FreeFormatRead, SeparatorsRecordEndsAndValueForms) {
  const std::vector<ReadCase> cases = {
      {"1 2\n3\n4\n", "iiii", {1, 2, 3, 4}, {}, "a read goes on into the following records"},
      {"1\n\n   \n2\n", "ii", {1, 2}, {}, "empty and blank records are passed over"},
      {"1\t2\t 3\n", "iii", {1, 2, 3}, {}, "tabs separate like blanks"},
      {"1 , 2 ,3\n", "iii", {1, 2, 3}, {}, "a comma with blanks around it is one separator"},
      {"1,2,\n3\n", "iii", {1, 2, 3}, {}, "a comma ending a record then a value: no null"},
      {"1\r\n2\r\n", "ii", {1, 2}, {}, "records ending in CR LF read like LF"},
      {"-12 +7 0\n", "iii", {-12, 7, 0}, {}, "signed integers"},
      {"5 5. .5 5.25 2.5E3 1d-4 -1.5e+2 +3D0 7E-1\n",
       "rrrrrrrrr",
       {5.0, 5.0, 0.5, 5.25, 2500.0, 1.0e-4, -150.0, 3.0, 0.7},
       {},
       "integer, fixed and exponent forms, E or D in either case"},
      {"1e-400 -2.5D-999 0.0001e-321 12345678901234567890e-420 1e-310\n",
       "rrrrr",
       {0.0, 0.0, 0.0, 0.0, 1e-310},
       {},
       "a value too small for a double reads as 0; a subnormal one is kept"},
      {"1 2 3 4\n9\n", "ii", {1, 2}, 9, "the rest of the record behind the last item is skipped"},
      {"1 2\n9\n", "ii", {1, 2}, 9, "each read starts at a new record"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "': " + c.why);
    Console console(c.text);
    // Exact comparison without a tolerance: 7E-1 has to give the same double as the literal 0.7.
    EXPECT_EQ(read_values(console.file, c.kinds), c.expected);
    if (c.next) {
      // Runs on the same console, so it sees what the first read left. After "1 2 3 4\n9\n" read
      // into two items it must get 9, not 3.
      EXPECT_EQ(read_values(console.file, "i"), std::vector<double>{double(*c.next)});
    }
  }
}

// A null value uses up an item without storing into it. In "3*,4" three items are passed over and
// the fourth gets 4; in "5,,7" the middle one keeps its starting value. Neither unused copies nor
// the rest of a record behind a slash carry over: "3*7" read into two items loses its third 7, and
// the next read begins with the record after it.
TEST(FreeFormatRead, RepeatsNullsAndSlash) {
  const std::vector<ReadCase> cases = {
      {"3*0.0\n", "rrr", {0.0, 0.0, 0.0}, {}, "r*v gives r copies"},
      {"2* 5\n", "iii", {kU, kU, 5}, {}, "r* gives r null values"},
      {"3*,4\n",
       "iiii",
       {kU, kU, kU, 4},
       {},
       "the comma behind r* separates, it is no further null"},
      {"2*1.5,3\n", "rri", {1.5, 1.5, 3}, {}, "repeated reals, then an integer"},
      {"3*7\n9\n", "ii", {7, 7}, 9, "copies beyond the items are never seen"},
      {"5, ,7\n", "iii", {5, kU, 7}, {}, "two commas with a blank between: a null value"},
      {"5,,7\n", "iii", {5, kU, 7}, {}, "two commas: a null value"},
      {" ,5,6\n", "iii", {kU, 5, 6}, {}, "a comma at the start of the read: a null value"},
      {"5 /\n9\n", "iii", {5, kU, kU}, 9, "a slash ends the read, the rest keep their values"},
      {"5/ 8\n9\n",
       "iii",
       {5, kU, kU},
       9,
       "a slash right behind a value; what follows it is skipped"},
      {"/\n7\n", "i", {kU}, 7, "a slash before any value"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "': " + c.why);
    Console console(c.text);
    EXPECT_EQ(read_values(console.file, c.kinds), c.expected);
    if (c.next) {
      EXPECT_EQ(read_values(console.file, "i"), std::vector<double>{double(*c.next)});
    }
  }
}

// A text that cannot be read into items of these kinds, and the number the raised FileError must
// carry.
struct FailCase {
  const char* text;
  const char* kinds;
  int number;
  const char* why;
};

// Text that does not form a number of the item's kind is a conversion error; a faulty repeat count
// or a quoted string is a syntax error; running out of records is an end of file. Size matters in
// one direction only: 1e309 and -0.001e312, which is -1e309, exceed the largest double of about
// 1.8e308 and fail, while numbers too small are read as 0.
TEST(FreeFormatRead, FailuresRaiseTheirErrorNumbers) {
  const std::vector<FailCase> cases = {
      {"12.0\n", "i", kConversionError, "a decimal point in an integer item"},
      {"1E2\n", "i", kConversionError, "an exponent in an integer item"},
      {"99999999999\n", "i", kConversionError, "beyond 32 bits"},
      {"abc\n", "r", kConversionError, "letters for a number"},
      {"1.5x\n", "r", kConversionError, "a letter behind a number"},
      {"1.0E\n", "r", kConversionError, "an exponent without digits"},
      {"-\n", "r", kConversionError, "a sign without digits"},
      {"1e309\n", "r", kConversionError, "a value too large for a double"},
      {"-0.001e312\n", "r", kConversionError, "too large, written with a small mantissa"},
      {"1e99999999999999999999\n", "r", kConversionError, "an exponent beyond any range"},
      {"1 2 x\n", "iii", kConversionError, "a letter after good values"},
      {"'text'\n", "r", kSyntaxError, "a quoted string is no value of these files"},
      {"*5\n", "i", kSyntaxError, "a repeat without its count"},
      {"0*5\n", "i", kSyntaxError, "a repeat count of zero"},
      {"2.5*1\n", "r", kSyntaxError, "a repeat count that is not an integer"},
      {"", "i", kEndOfFile, "an empty file"},
      {"1 2\n", "iii", kEndOfFile, "the file ends before the third item"},
      {"1\n\n  \n", "ii", kEndOfFile, "only blank records follow"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "': " + c.why);
    Console console(c.text);
    // Caught by hand and not with EXPECT_THROW, because number and context of the error are both
    // checked. An exception of another type is not caught here and fails the test.
    try {
      read_values(console.file, c.kinds);
      ADD_FAILURE() << "no error raised";
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_EQ(e.context(), "test record");
    }
  }
}

// An empty item list still uses up a record: the "1" is gone and the next read gets 2.
TEST(FreeFormatRead, AReadWithoutItemsPassesOverOneRecord) {
  Console console("1\n2\n");
  read_values(console.file, "");
  EXPECT_EQ(read_values(console.file, "i"), std::vector<double>{2});
}

TEST(FixedTextRead, WidthPaddingAndRightmostCharacters) {
  // 300 characters, changing at column 251, so that the first 255 end in BCDEF. A cut one column
  // off, or one that kept the right end, would show.
  const std::string long_record = std::string(250, 'a') + "BCDEFGHIJK" + std::string(40, 'z');
  // Six records for the six successful reads below, each read taking exactly one. A read added or
  // removed in between shifts the text that the later ones see.
  Console console("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n5.1\nname.inp\r\n" + long_record + "\nTITLE\n" +
                  std::string(80, 'T') + "\n");

  // w = 20 > 12: the rightmost 12 of the first 20 characters.
  FixedText<12> code;
  // The field is the first 20 characters, A to T. Twelve fit the destination, so the first eight,
  // A to H, are dropped.
  read_fixed_text(console.file, "code", 20, code);
  EXPECT_EQ(code.str(), "IJKLMNOPQRST");

  // A record shorter than w is padded with blanks.
  FixedText<12> version;
  read_fixed_text(console.file, "version", 12, version);
  EXPECT_EQ(version.str(), "5.1         ");

  // The CR of a CR LF record is not part of the text.
  FixedText<255> name;
  read_fixed_text(console.file, "name", 255, name);
  EXPECT_EQ(name.trimmed(), "name.inp");
  // The name fills 8 of 255 characters, leaving 247. A carriage return taken into the text would
  // stand first among them.
  EXPECT_EQ(name.view().substr(8), std::string(247, ' '));

  // Width 255 into 255 characters: the first 255 of a 300-character record.
  read_fixed_text(console.file, "name", 255, name);
  EXPECT_EQ(name.str(), long_record.substr(0, 255));

  // w = 72 < 255: 72 characters left-justified, then 183 blanks.
  FixedText<255> title;
  read_fixed_text(console.file, "title", 72, title);
  EXPECT_EQ(title.str(), "TITLE" + std::string(250, ' '));
  read_fixed_text(console.file, "title", 72, title);
  EXPECT_EQ(title.str(), std::string(72, 'T') + std::string(183, ' '));

  // The 80-character record was cut at 72, and its last eight characters are not kept for this
  // read, which finds the file at its end.
  try {
    read_fixed_text(console.file, "title line 3", 72, title);
    ADD_FAILURE() << "no error at the end of the file";
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kEndOfFile);
    EXPECT_EQ(e.context(), "title line 3");
  }
}

// The single blank belongs to the record, not to each integer: two values take 1 + 2 x 12 = 25
// columns. The most negative value has 11 characters, so one blank still parts it from its
// neighbour. A record without values does not even get the leading blank.
TEST(FreeFormatWrite, BlankThenTwelveColumnsPerInteger) {
  Console console("");
  write_free_format(console.file, {4, 30, 1, 2});
  write_free_format(console.file);
  write_free_format(console.file, {-5, std::numeric_limits<std::int32_t>::min()});
  // Plot header 4, 30, 1, 2: a blank, then 11 + 1, 10 + 2, 11 + 1, 11 + 1
  // columns (49 in all); no values: an empty record.
  EXPECT_EQ(console.out.str(), " " + std::string(11, ' ') + "4" + std::string(10, ' ') + "30" +
                                   std::string(11, ' ') + "1" + std::string(11, ' ') + "2\r\n" +
                                   "\r\n" + " " + std::string(10, ' ') + "-5 -2147483648\r\n");
}

}  // namespace
}  // namespace doran
