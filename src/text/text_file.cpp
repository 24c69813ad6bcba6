#include "text/text_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "text/file_error.hpp"

namespace doran {

namespace fs = std::filesystem;

namespace {

// The name without its trailing blanks (a fixed text of 255 characters
// arrives padded; a never-assigned one holds zero bytes).
std::string_view trim_name(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  return name;
}

bool is_blank(std::string_view name) {
  for (char c : name) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// 9 when the system refused access, 30 for any other reason a file could be
// neither opened nor created.
int open_error_number(int saved_errno) {
  if (saved_errno == EACCES || saved_errno == EPERM || saved_errno == EROFS) {
    return kPermissionDenied;
  }
  return kOpenFailure;
}

// The name made absolute, with the symbolic links of the directories that
// exist resolved and normalised.
fs::path resolved_path(std::string_view name) {
  std::error_code ec;
  fs::path path = fs::absolute(fs::path(std::string(trim_name(name))), ec);
  if (ec) return fs::path(std::string(trim_name(name))).lexically_normal();
  fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : resolved;
}

}  // namespace

// Records of a file are gathered and handed to its stream in large pieces.
constexpr std::size_t kPendingLimit = 1 << 16;

// A file still open is written out by its stream's own destructor, after the
// records still pending; a console stream may already be gone and is left
// alone.
TextFile::~TextFile() {
  if (out_ && pending_length_ > 0) out_->write(pending_.data(), static_cast<std::streamsize>(pending_length_));
}

void TextFile::bind_console(std::ostream* out, std::istream* in) {
  close_text_file(*this);
  console_out_ = out;
  console_in_ = in;
  console_failed_ = false;
  open_ = true;
  unit_ = kConsoleUnit;
  name_ = "console";
  absolute_name_ = "console";
  records_read_ = 0;
}

std::string TextFile::read_record(std::string_view what) {
  std::istream* in = console_in_ != nullptr ? console_in_ : in_.get();
  if (!open_ || in == nullptr) {
    throw FileError(kReadError, unit_, absolute_name_, std::string(what));
  }
  // The record up to LF, as getline reads it, but never more than the
  // longest record and a CR: past that the read ends with error 39.
  using traits = std::istream::traits_type;
  std::string record;
  bool extracted = false;
  bool too_long = false;
  std::ios_base::iostate state = std::ios_base::goodbit;
  const std::istream::sentry ok(*in, true);
  if (ok) {
    std::streambuf* buffer = in->rdbuf();
    try {
      for (;;) {
        const traits::int_type c = buffer->sbumpc();
        if (traits::eq_int_type(c, traits::eof())) {
          state |= std::ios_base::eofbit;
          break;
        }
        extracted = true;
        if (traits::to_char_type(c) == '\n') break;
        if (record.size() > kMaxRecordLength) {
          too_long = true;
          break;
        }
        record.push_back(traits::to_char_type(c));
      }
    } catch (...) {
      state |= std::ios_base::badbit;
    }
  }
  if (!extracted) state |= std::ios_base::failbit;
  in->setstate(state);
  if (in->bad()) throw FileError(kReadError, unit_, absolute_name_, std::string(what));
  if (!extracted) throw FileError(kEndOfFile, unit_, absolute_name_, std::string(what));
  if (!record.empty() && record.back() == '\r') record.pop_back();
  if (too_long || record.size() > kMaxRecordLength) {
    throw FileError(kReadError, unit_, absolute_name_, std::string(what));
  }
  ++records_read_;
  return record;
}

void TextFile::write_record(std::string_view record) {
  if (console_out_ != nullptr) {
    write_console_record(record);
    return;
  }
  prepare_write();
  // A file is written out when its pending records fill a piece and when it
  // is closed (the run closes every file, also when a failure ends it, so
  // what was written stays in the file).
  const std::size_t length = pending_length_ + record.size() + 2;
  if (pending_.size() < length) pending_.resize(std::max(length, 2 * pending_.size()));
  char* p = pending_.data() + pending_length_;
  if (!record.empty()) std::memcpy(p, record.data(), record.size());
  std::memcpy(p + record.size(), "\r\n", 2);
  pending_length_ = length;
  if (pending_length_ >= kPendingLimit) write_pending();
}

std::string& TextFile::begin_append(std::size_t& length) {
  if (console_out_ != nullptr) throw std::logic_error("records are not built in place on the console");
  prepare_write();
  length = pending_length_;
  return pending_;
}

void TextFile::end_append(std::size_t length) {
  pending_length_ = std::min(length, pending_.size());
  if (pending_length_ >= kPendingLimit) write_pending();
}

void TextFile::prepare_write() {
  if (!open_ || use_ != FileUse::write || !out_) {
    throw FileError(kWriteError, unit_, absolute_name_, "writing a record");
  }
  if (!written_) {
    // The first record written replaces the old contents of the file.
    out_->close();
    out_->open(fs::path(absolute_name_), std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_->is_open()) {
      throw FileError(kWriteError, unit_, absolute_name_, "writing a record");
    }
    written_ = true;
  }
}

void TextFile::write_pending() {
  if (pending_length_ == 0) return;
  out_->write(pending_.data(), static_cast<std::streamsize>(pending_length_));
  pending_length_ = 0;
  if (!*out_) throw FileError(kWriteError, unit_, absolute_name_, "writing a record");
}

// The console shows each record at once. A console that cannot be written
// (standard error closed or full, a host without one) does not stop the run:
// the record is dropped, and so is everything after it, because a closed
// standard error may later stand for a file that the run opens.
void TextFile::write_console_record(std::string_view record) {
  std::ostream& out = *console_out_;
  if (console_failed_ || !out) {
    console_failed_ = true;
    return;
  }
  out.write(record.data(), static_cast<std::streamsize>(record.size()));
  out.write("\r\n", 2);
  out.flush();
  if (!out) console_failed_ = true;
}

void open_text_file(TextFile& file, std::string_view name, int unit, FileUse use) {
  close_text_file(file);
  file.console_out_ = nullptr;
  file.console_in_ = nullptr;
  file.unit_ = unit;
  file.use_ = use;
  file.written_ = false;
  file.records_read_ = 0;
  file.non_finite_values_ = 0;

  std::string_view given = trim_name(name);
  file.name_ = std::string(given);
  file.absolute_name_ = file.name_;
  if (given.empty() || is_blank(given) || given.find('\0') != std::string_view::npos) {
    throw FileError(kFileNameError, unit, file.absolute_name_, "opening the file");
  }

  std::error_code ec;
  fs::path path = fs::absolute(fs::path(file.name_), ec);
  if (ec) throw FileError(kFileNameError, unit, file.absolute_name_, "opening the file");
  path = path.lexically_normal();
  file.absolute_name_ = path.string();

  fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status))
    throw FileError(kOpenFailure, unit, file.absolute_name_, "opening the file");

  if (use == FileUse::write) {
    // Appending neither cuts the file nor needs read access; a missing file
    // is created empty.
    errno = 0;
    auto out =
        std::make_unique<std::ofstream>(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!out->is_open()) {
      throw FileError(open_error_number(errno), unit, file.absolute_name_, "opening the file");
    }
    file.out_ = std::move(out);
  } else {
    if (!fs::exists(status)) {
      errno = 0;
      std::ofstream create(path, std::ios::out | std::ios::app | std::ios::binary);
      if (!create.is_open()) {
        throw FileError(open_error_number(errno), unit, file.absolute_name_, "opening the file");
      }
    }
    errno = 0;
    auto in = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!in->is_open()) {
      throw FileError(open_error_number(errno), unit, file.absolute_name_, "opening the file");
    }
    file.in_ = std::move(in);
  }
  file.open_ = true;
}

std::string absolute_file_name(std::string_view name) {
  const std::string given(trim_name(name));
  std::error_code ec;
  const fs::path path = fs::absolute(fs::path(given), ec);
  return ec ? given : path.lexically_normal().string();
}

bool same_file(std::string_view first, std::string_view second) {
  return same_resolved_file(resolved_file_name(first), resolved_file_name(second));
}

std::string resolved_file_name(std::string_view name) { return resolved_path(name).string(); }

bool same_resolved_file(const std::string& first, const std::string& second) {
  const fs::path a(first);
  const fs::path b(second);
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) {
    const bool equivalent = fs::equivalent(a, b, ec);
    if (!ec) return equivalent;
  }
  return a == b;
}

void close_text_file(TextFile& file) {
  if (file.console_out_ != nullptr) file.console_out_->flush();
  if (file.is_console()) return;  // the console stays bound
  if (!file.open_) return;
  bool lost = false;
  if (file.out_) {
    if (file.pending_length_ > 0) {
      file.out_->write(file.pending_.data(), static_cast<std::streamsize>(file.pending_length_));
      file.pending_length_ = 0;
    }
    file.out_->close();
    lost = file.out_->fail();
  }
  file.out_.reset();
  file.in_.reset();
  file.open_ = false;
  file.written_ = false;
  if (lost) throw FileError(kWriteError, file.unit_, file.absolute_name_, "writing out the file");
}

}  // namespace doran
