// Text files: creation, replacing and keeping old contents, record ends
// written and read, names, and the error number of each failed operation.
#include "text/text_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>

#include "text/file_error.hpp"
#include "text/fixed_text.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"

namespace doran {
namespace {

namespace fs = std::filesystem;

// Runs `operation` and returns the number of the FileError it raises (0 when
// it raises none).
template <class F>
int error_number(F operation, FileError* copy = nullptr) {
  try {
    operation();
  } catch (const FileError& e) {
    if (copy != nullptr) *copy = e;
    return e.number();
  }
  return 0;
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    for (;;) {
      dir_ = fs::temp_directory_path() /
             ("doran-text-" + std::to_string(random()) + "-" + std::to_string(random()));
      // create_directory returns false when the directory already exists and throws on other
      // errors. The loop thus repeats only when a name is taken, and does not share a directory
      // left by another run.
      if (fs::create_directory(dir_)) break;
    }
  }
  // Restores the owner's rights before removing the tree, since entries cannot be deleted from a
  // directory without write permission. The error_code overloads keep a failed cleanup from
  // throwing out of the teardown.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode keeps CR and LF as given. The stream is a temporary, so the file is written out
  // and closed by the end of the statement, before a test opens it.
  static void put(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // Returns the contents with every CR and LF in place. A missing file gives an empty string, just
  // as an empty file does, so a test that must tell them apart has to check for existence too.
  static std::string bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Root passes over file permissions: the permission cases cannot show.
  bool permissions_bind() const {
    // Takes all rights from a small file and tries to open it. If that succeeds, the permissions
    // mean nothing to this user and the answer is false. The rights are given back before the file
    // is removed.
    std::string probe = path("probe");
    put(probe, "x");
    fs::permissions(probe, fs::perms::none);
    bool bind = !std::ifstream(probe).is_open();
    fs::permissions(probe, fs::perms::owner_all);
    fs::remove(probe);
    return bind;
  }

  fs::path dir_;
};

// Opening for writing leaves the old bytes alone, and the first record written discards all of
// them. The new contents are far shorter than the old, so anything left behind would show at the
// end.
TEST_F(TextFileTest, FirstRecordWrittenReplacesTheOldContents) {
  std::string report = path("report.out");
  put(report, std::string(500, 'x') + "\r\nold report line\r\n");
  TextFile file;
  open_text_file(file, report, kReportUnit, FileUse::write);
  // 500 characters and CR LF, then 15 characters and CR LF: 502 + 17 = 519.
  EXPECT_EQ(bytes(report).size(), 519u) << "opening alone does not cut the file";
  write_formatted(file, "(I3,/,/,'AB')", {5});
  write_free_format(file, {4});
  close_text_file(file);
  // Records "  5", "" and "AB", then " " and 4 in 12 columns, each with CR LF.
  EXPECT_EQ(bytes(report), "  5\r\n\r\nAB\r\n" + std::string(12, ' ') + "4\r\n");
}

// Many records, more than the file gathers before it writes them out: all of
// them in order, also those pending when the file is closed.
TEST_F(TextFileTest, ManyRecordsArriveInOrder) {
  std::string plot = path("pile.plt");
  TextFile file;
  open_text_file(file, plot, kPlotUnit, FileUse::write);
  std::string expected;
  for (int i = 1; i <= 6000; ++i) {
    write_formatted(file, "(I8,20X,'ROW')", {i});
    // Builds the expected record without the formatter under test. The number has at most four
    // digits, so the unsigned 8 - size cannot wrap. Each record takes 8 + 20 + 3 columns and CR
    // LF, 33 bytes, or 198000 bytes for the whole file.
    expected += std::string(8 - std::to_string(i).size(), ' ') + std::to_string(i) + std::string(20, ' ') + "ROW\r\n";
  }
  // Closing writes out what is still pending, so it has to come before the file is read back.
  close_text_file(file);
  EXPECT_EQ(bytes(plot), expected);
}

// The old contents go with the first record, not with opening or closing. A run that opens its
// plot file and writes no record therefore leaves the previous plot as it was.
TEST_F(TextFileTest, FileOpenedAndNeverWrittenKeepsItsContents) {
  std::string plot = path("pile.plt");
  put(plot, "old plot\r\n");
  TextFile file;
  open_text_file(file, plot, kPlotUnit, FileUse::write);
  close_text_file(file);
  close_text_file(file);  // closing a closed file does nothing
  EXPECT_EQ(bytes(plot), "old plot\r\n");
}

TEST_F(TextFileTest, MissingFileIsCreatedEmpty) {
  TextFile out;
  open_text_file(out, path("new.out"), kReportUnit, FileUse::write);
  close_text_file(out);
  // Needed beside the check of the contents, because bytes() returns an empty string for a missing
  // file as well.
  EXPECT_TRUE(fs::exists(path("new.out")));
  EXPECT_EQ(bytes(path("new.out")), "");

  // A missing file to read is created empty too: its first read meets the end.
  TextFile in;
  open_text_file(in, path("pile.cpt"), kCptUnit, FileUse::read);
  EXPECT_TRUE(fs::exists(path("pile.cpt")));
  FileError error(0, 0, "", "");
  // Opening raised nothing, so a missing input file shows up only here, as an end of file at the
  // first read and not as a failed open.
  EXPECT_EQ(error_number([&] { in.read_record("CPT count"); }, &error), kEndOfFile);
  EXPECT_EQ(error.message(), "end-of-file during read, unit 14, file " + path("pile.cpt"));
  EXPECT_EQ(error.unit(), kCptUnit);
  EXPECT_EQ(error.file(), path("pile.cpt"));
  // The context given to read_record travels with the error but is not part of the message text
  // compared above.
  EXPECT_EQ(error.context(), "CPT count");
}

TEST_F(TextFileTest, RecordsEndingInLineFeedOrCarriageReturnLineFeedReadAlike) {
  std::string input = path("pile.inp");
  // Behind "second" come a CR LF and a lone LF, which make two empty records. The last characters
  // have no line end and still count as a record; the end of the file is reported only by the read
  // after them.
  put(input, "first\r\nsecond\n\r\n\nlast without line end");
  TextFile file;
  open_text_file(file, input, kInputUnit, FileUse::read);
  EXPECT_EQ(file.read_record("r1"), "first");
  EXPECT_EQ(file.read_record("r2"), "second");
  EXPECT_EQ(file.read_record("r3"), "");
  EXPECT_EQ(file.read_record("r4"), "");
  EXPECT_EQ(file.read_record("r5"), "last without line end");
  EXPECT_EQ(file.records_read(), 5);
  EXPECT_EQ(error_number([&] { file.read_record("r6"); }), kEndOfFile);
}

// The longest record reads whole, with CR LF or LF; one character more ends
// the read with error 39, and the record counter stays where it was.
TEST_F(TextFileTest, RecordsLongerThanOneMebibyteAreReadErrors) {
  const std::string longest(kMaxRecordLength, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    int error;           // of the first read
    std::size_t length;  // of the record it reads
  };
  const Case cases[] = {
      {"one character under the limit, CR LF", longest.substr(1) + "\r\nnext\n", 0, kMaxRecordLength - 1},
      {"at the limit, CR LF", longest + "\r\nnext\n", 0, kMaxRecordLength},
      {"at the limit, LF", longest + "\nnext\n", 0, kMaxRecordLength},
      {"at the limit, CR and the end of the file", longest + "\r", 0, kMaxRecordLength},
      {"one over the limit, LF", longest + "x\nnext\n", kReadError, 0},
      {"one over the limit, CR LF", longest + "x\r\nnext\n", kReadError, 0},
      {"2 MiB without a line end", std::string(2 * kMaxRecordLength, 'x'), kReadError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = path("pile.inp");
    put(input, c.bytes);
    TextFile file;
    open_text_file(file, input, kInputUnit, FileUse::read);
    FileError error(0, 0, "", "");
    std::string record;
    EXPECT_EQ(error_number([&] { record = file.read_record("record 1"); }, &error), c.error);
    if (c.error != 0) {
      EXPECT_EQ(error.message(), "error during read, unit 12, file " + input);
      EXPECT_EQ(error.context(), "record 1");
      EXPECT_EQ(file.records_read(), 0);
      continue;
    }
    EXPECT_EQ(record.size(), c.length);
    EXPECT_EQ(record.find_first_not_of('x'), std::string::npos);
    if (c.bytes.find("next") != std::string::npos) {
      EXPECT_EQ(file.read_record("record 2"), "next");
    }
  }
}

// A stream without line ends (a device such as /dev/zero) is read no further
// than the longest record and its CR.
// It has no get area, so every character taken passes through uflow.
struct EndlessBuffer : std::streambuf {
  long taken = 0;
  // a bound, so that a reader that does not stop still ends
  bool spent() const { return taken >= 64L << 20; }
  int_type underflow() override { return spent() ? traits_type::eof() : traits_type::to_int_type('\0'); }
  int_type uflow() override {
    if (spent()) return traits_type::eof();
    ++taken;
    return traits_type::to_int_type('\0');
  }
};

TEST(ConsoleTest, EndlessStreamIsReadNoFurtherThanTheLongestRecord) {
  EndlessBuffer endless;
  std::istream in(&endless);
  std::ostringstream out;
  TextFile console;
  console.bind_console(&out, &in);
  EXPECT_EQ(error_number([&] { console.read_record("answer"); }), kReadError);
  EXPECT_LE(endless.taken, static_cast<long>(kMaxRecordLength) + 2);
}

// The file is opened again without a close in between. The read after it gets 1 and not the 3 of
// the second record, so the position is not carried over.
TEST_F(TextFileTest, ReadingStartsAtTheFirstRecordAfterReopening) {
  std::string input = path("pile.inp");
  put(input, "1 2\r\n3\r\n");
  TextFile file;
  open_text_file(file, input, kInputUnit, FileUse::read);
  std::int32_t a = 0, b = 0;
  read_free_format(file, "pair", {a, b});
  open_text_file(file, input, kInputUnit, FileUse::read);  // closes, then opens again
  std::int32_t c = 0;
  read_free_format(file, "first", {c});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 1);
}

TEST_F(TextFileTest, NamesLoseTrailingBlanksAndResolveAgainstTheWorkingDirectory) {
  put(path("names.dat"), "line\r\n");
  // Changes the working directory of the whole process and puts the old one back in its
  // destructor, also when opening throws. `before` is a member initializer, so it is set before
  // the constructor body changes the directory.
  struct WorkingDirectory {
    fs::path before = fs::current_path();
    explicit WorkingDirectory(const fs::path& dir) { fs::current_path(dir); }
    ~WorkingDirectory() { fs::current_path(before); }
  };
  FixedText<255> name;
  name.assign("names.dat");
  TextFile file;
  {
    // The directory is changed only while the file is opened. The checks below run after it is
    // restored, so the absolute name and the open file must not depend on the current directory
    // any more.
    WorkingDirectory in_dir(dir_);
    open_text_file(file, name.view(), kNamesUnit, FileUse::read);
  }
  // The name as it was given, without the blanks that pad it to 255 characters and without the
  // directory.
  EXPECT_EQ(file.name(), "names.dat");
  EXPECT_EQ(file.absolute_name(), path("names.dat"));
  EXPECT_EQ(file.unit(), kNamesUnit);
  EXPECT_EQ(file.read_record("line 1"), "line");
}

// The record writer counts the reals it writes that are not finite, the
// file keeps the count until it is opened again; integers, texts and finite
// reals, however large, are not counted.
TEST_F(TextFileTest, RealsThatAreNotFiniteAreCountedUntilTheFileIsOpenedAgain) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  TextFile file;
  open_text_file(file, path("count.out"), 11, FileUse::write);
  write_formatted(file, "(F8.1,E12.4,I5,A4)", {1e300, -1e-300, 7, "TEXT"});
  EXPECT_EQ(file.non_finite_values(), 0);
  write_formatted(file, "(F8.1,F8.1,E12.4)", {nan, 2.0, -inf});
  EXPECT_EQ(file.non_finite_values(), 2);
  write_formatted(file, "(F9.3)", {inf});
  EXPECT_EQ(file.non_finite_values(), 3);
  close_text_file(file);
  EXPECT_EQ(bytes(path("count.out")),
            "******** -0.1000-299    7TEXT\r\n     NaN     2.0   -Infinity\r\n Infinity\r\n");
  open_text_file(file, path("count.out"), 11, FileUse::write);
  EXPECT_EQ(file.non_finite_values(), 0);
  close_text_file(file);
}

// A name of blanks or of zero bytes is refused as a name. A usable name whose directory does not
// exist, or which is itself a directory, is an open failure. One TextFile serves for all the
// attempts, and the last check shows that none of them left it open.
TEST_F(TextFileTest, FailedOpensRaiseTheirNumbers) {
  TextFile file;
  FileError error(0, 0, "", "");
  EXPECT_EQ(error_number([&] { open_text_file(file, "   ", kInputUnit, FileUse::read); }),
            kFileNameError);
  FixedText<255> never_assigned;  // 255 zero bytes
  EXPECT_EQ(
      error_number([&] { open_text_file(file, never_assigned.view(), kInputUnit, FileUse::read); }),
      kFileNameError);
  EXPECT_EQ(
      error_number(
          [&] { open_text_file(file, path("no/such/dir/pile.inp"), kInputUnit, FileUse::read); },
          &error),
      kOpenFailure);
  EXPECT_EQ(error.message(), "open failure, unit 12, file " + path("no/such/dir/pile.inp"));
  EXPECT_EQ(error_number([&] {
              open_text_file(file, path("no/such/dir/pile.out"), kReportUnit, FileUse::write);
            }),
            kOpenFailure);
  EXPECT_EQ(error_number([&] { open_text_file(file, dir_.string(), kReportUnit, FileUse::write); }),
            kOpenFailure);
  EXPECT_FALSE(file.is_open());
}

TEST_F(TextFileTest, AccessDeniedIsNumberNine) {
  if (!permissions_bind()) GTEST_SKIP() << "file permissions do not bind for this user";
  std::string locked = path("locked.inp");
  put(locked, "1\r\n");
  fs::permissions(locked, fs::perms::none);
  TextFile file;
  EXPECT_EQ(error_number([&] { open_text_file(file, locked, kInputUnit, FileUse::read); }),
            kPermissionDenied);
  EXPECT_EQ(error_number([&] { open_text_file(file, locked, kReportUnit, FileUse::write); }),
            kPermissionDenied);
  // Here the file does not exist and the refusal comes from its directory. Creating an entry needs
  // write permission on the directory, which is left out; this is reported as access denied, not
  // as a plain open failure.
  fs::create_directory(dir_ / "readonly");
  fs::permissions(dir_ / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(error_number([&] {
              open_text_file(file, path("readonly/new.out"), kReportUnit, FileUse::write);
            }),
            kPermissionDenied);
}

TEST_F(TextFileTest, FailedWriteIsNumberThirtyEight) {
  // /dev/full is a Linux device that can be opened but fails each write as if the disk were full.
  // Other systems may not have it, and then the test is skipped.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fail a write";
  TextFile file;
  open_text_file(file, "/dev/full", kPlotUnit, FileUse::write);
  FileError error(0, 0, "", "");
  // Records are buffered: the failure shows when the file is written out,
  // at the latest when it is closed.
  EXPECT_EQ(error_number(
                [&] {
                  write_free_format(file, {1});
                  close_text_file(file);
                },
                &error),
            kWriteError);
  EXPECT_EQ(error.message(), "error during write, unit 13, file /dev/full");
}

// A stream buffer whose every read and write fails.
struct BrokenBuffer : std::streambuf {
  // Throws and does not return eof, which would look like an ordinary end of the input and not
  // like a failing device.
  int_type underflow() override { throw std::ios_base::failure("device error"); }
  // Returning eof from overflow is how a stream buffer reports that a character could not be
  // written.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// The slash at the start ends an empty record, so the prompt is preceded by a blank line. The
// answers may end in CR LF or in LF alone; the records written end in CR LF in both cases.
TEST(ConsoleTest, RecordsGoOutWithCarriageReturnLineFeedAnswersComeIn) {
  std::ostringstream out;
  std::istringstream in("pile.inp\r\nreport.out\n");
  TextFile console;
  console.bind_console(&out, &in);
  write_formatted(console, "(/,' INPUT FILE NAME?')");
  EXPECT_EQ(console.read_record("answer"), "pile.inp");
  EXPECT_EQ(console.read_record("answer"), "report.out");
  EXPECT_EQ(out.str(), "\r\n INPUT FILE NAME?\r\n");
  EXPECT_TRUE(console.is_console());
  EXPECT_EQ(console.unit(), kConsoleUnit);
}

TEST(ConsoleTest, BrokenStreamsGiveReadErrorsAndPassOverWrites) {
  BrokenBuffer broken;
  std::istream in(&broken);
  std::ostream out(&broken);
  TextFile console;
  console.bind_console(&out, &in);
  EXPECT_EQ(error_number([&] { console.read_record("answer"); }), kReadError);
  // A console that cannot be written does not stop the run.
  EXPECT_FALSE(console.console_failed());
  EXPECT_NO_THROW(console.write_record("title"));
  EXPECT_TRUE(console.console_failed());
  EXPECT_NO_THROW(write_formatted(console, "(/,' PROGRESS')"));
}

TEST(ConsoleTest, AfterAFailedWriteTheConsoleStaysSilent) {
  // The stream recovers after the failure; the records after it are dropped
  // all the same.
  std::ostringstream out;
  std::istringstream in;
  TextFile console;
  console.bind_console(&out, &in);
  console.write_record("first");
  // Puts the stream into a failed state from outside, so "lost" is not written and the console
  // notes the failure. Clearing the stream afterwards does not clear that note, so "dropped" is
  // not written either, although the stream would take it.
  out.setstate(std::ios::badbit);
  console.write_record("lost");
  out.clear();
  console.write_record("dropped");
  EXPECT_EQ(out.str(), "first\r\n");
  EXPECT_TRUE(console.console_failed());
}

// The constructor takes number, unit, file and context in this order. The number selects the
// words, unit and file name are filled in behind them, and the context stays out of the text.
TEST(FileErrorTest, MessagesFillUnitAndFile) {
  struct Case {
    int number;
    const char* message;
  };
  const Case cases[] = {
      {9, "permission to access file denied, unit 12, file /home/eng/pile.inp"},
      {24, "end-of-file during read, unit 12, file /home/eng/pile.inp"},
      {30, "open failure, unit 12, file /home/eng/pile.inp"},
      {38, "error during write, unit 12, file /home/eng/pile.inp"},
      {39, "error during read, unit 12, file /home/eng/pile.inp"},
      {43, "file name specification error, unit 12, file /home/eng/pile.inp"},
      {59, "syntax error in list-directed input, unit 12, file /home/eng/pile.inp"},
      {64, "input conversion error, unit 12, file /home/eng/pile.inp"},
  };
  for (const Case& c : cases) {
    FileError error(c.number, 12, "/home/eng/pile.inp", "soil point 3");
    EXPECT_EQ(error.message(), c.message);
    // what() returns a character pointer, so the characters have to be compared and not the
    // addresses. It must give the same text as message().
    EXPECT_STREQ(error.what(), c.message);
    EXPECT_EQ(error.context(), "soil point 3");
  }
  // A name holding "%d" is written as it stands.
  EXPECT_EQ(FileError(24, 14, "/tmp/100%done.cpt", "").message(),
            "end-of-file during read, unit 14, file /tmp/100%done.cpt");
}

}  // namespace
}  // namespace doran
