#include "text/formatted.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/text_file.hpp"

namespace doran {

namespace {

// ---------------------------------------------------------------------------
// Layout: a list of descriptors parsed from "(...)" text.

struct Descriptor {
  enum class Kind { literal, skip, slash, group, integer, fixed, exponent, text };
  explicit Descriptor(Kind k) : kind(k) {}

  Kind kind;
  int repeat = 1;       // groups and data descriptors
  int width = 0;        // Iw, Fw.d, Ew.d, Aw; nX: the columns; 0 for a bare A
  int digits = -1;      // m of Iw.m, d of Fw.d and Ew.d; -1 when absent
  std::string literal;  // 'text'
  std::vector<Descriptor> group;

  bool is_data() const {
    return kind == Kind::integer || kind == Kind::fixed || kind == Kind::exponent ||
           kind == Kind::text;
  }
};

[[noreturn]] void bad_layout(std::string_view layout, const char* why) {
  throw std::invalid_argument("record layout " + std::string(layout) + ": " + why);
}

class LayoutParser {
 public:
  explicit LayoutParser(std::string_view layout) : text_(layout) {}

  std::vector<Descriptor> parse() {
    skip_blanks();
    if (!take('(')) bad_layout(text_, "does not begin with '('");
    std::vector<Descriptor> list = parse_list();
    skip_blanks();
    if (pos_ != text_.size()) bad_layout(text_, "text behind the closing ')'");
    return list;
  }

 private:
  // The descriptors up to and including the ')' that closes the list.
  std::vector<Descriptor> parse_list() {
    std::vector<Descriptor> list;
    for (;;) {
      skip_blanks();
      if (pos_ >= text_.size()) bad_layout(text_, "missing ')'");
      char c = text_[pos_];
      if (c == ')') {
        ++pos_;
        return list;
      }
      if (c == ',') {
        ++pos_;
        continue;
      }
      list.push_back(parse_descriptor());
    }
  }

  Descriptor parse_descriptor() {
    char c = text_[pos_];
    if (c == '\'') {
      ++pos_;
      std::size_t end = text_.find('\'', pos_);
      if (end == std::string_view::npos) bad_layout(text_, "unterminated literal");
      Descriptor d(Descriptor::Kind::literal);
      d.literal = std::string(text_.substr(pos_, end - pos_));
      pos_ = end + 1;
      return d;
    }
    if (c == '/') {
      ++pos_;
      return Descriptor(Descriptor::Kind::slash);
    }
    int count = -1;
    if (is_digit(c)) count = number();
    skip_blanks();
    if (pos_ >= text_.size()) bad_layout(text_, "descriptor expected");
    c = upper(text_[pos_]);
    ++pos_;
    Descriptor d(Descriptor::Kind::literal);
    switch (c) {
      case '(':
        d.kind = Descriptor::Kind::group;
        d.group = parse_list();
        d.repeat = count < 0 ? 1 : count;
        return d;
      case 'X':
        d.kind = Descriptor::Kind::skip;
        d.width = count < 0 ? 1 : count;
        return d;
      case 'I':
        d.kind = Descriptor::Kind::integer;
        d.width = required_number();
        if (take('.')) d.digits = required_number();
        break;
      case 'F':
        d.kind = Descriptor::Kind::fixed;
        d.width = required_number();
        if (!take('.')) bad_layout(text_, "F needs a digit count");
        d.digits = required_number();
        break;
      case 'E':
        d.kind = Descriptor::Kind::exponent;
        d.width = required_number();
        if (!take('.')) bad_layout(text_, "E needs a digit count");
        d.digits = required_number();
        if (d.digits < 1) bad_layout(text_, "E needs at least one digit");
        break;
      case 'A':
        d.kind = Descriptor::Kind::text;
        d.width = pos_ < text_.size() && is_digit(text_[pos_]) ? number() : 0;
        break;
      default:
        bad_layout(text_, "unknown descriptor");
    }
    d.repeat = count < 0 ? 1 : count;
    return d;
  }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

  int number() {
    int n = 0;
    while (pos_ < text_.size() && is_digit(text_[pos_])) {
      n = n * 10 + (text_[pos_] - '0');
      if (n > 100000) bad_layout(text_, "count too large");
      ++pos_;
    }
    return n;
  }
  int required_number() {
    if (pos_ >= text_.size() || !is_digit(text_[pos_])) bad_layout(text_, "width expected");
    return number();
  }
  bool take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void skip_blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool has_data(std::span<const Descriptor> list) {
  for (const Descriptor& d : list) {
    if (d.is_data()) return true;
    if (d.kind == Descriptor::Kind::group && has_data(d.group)) return true;
  }
  return false;
}

// Layouts are fixed texts of the system: each one is parsed once and kept.
struct LayoutHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

const std::vector<Descriptor>& parsed_layout(std::string_view layout) {
  static std::unordered_map<std::string, std::vector<Descriptor>, LayoutHash, std::equal_to<>>
      parsed;
  auto found = parsed.find(layout);
  if (found == parsed.end()) {
    found = parsed.emplace(std::string(layout), LayoutParser(layout).parse()).first;
  }
  return found->second;
}

// ---------------------------------------------------------------------------
// Fields.

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string right_justify(const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) return asterisks(w);
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// Iw, Iw.m: digits without leading zeros (padded to m), "-" for negatives.
std::string integer_field(std::int32_t value, int w, int m) {
  long long magnitude = std::llabs(static_cast<long long>(value));
  std::string digits = std::to_string(magnitude);
  if (m > 0 && static_cast<int>(digits.size()) < m) {
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  }
  if (value < 0) digits.insert(0, 1, '-');
  return right_justify(digits, w);
}

// Infinity, Inf or NaN in a real field of w columns.
std::string special_field(double value, int w) {
  if (std::isnan(value)) return right_justify("NaN", w);
  std::string sign = value < 0 ? "-" : "";
  std::string full = sign + "Infinity";
  if (static_cast<int>(full.size()) <= w) return right_justify(full, w);
  return right_justify(sign + "Inf", w);
}

// Fw.d: the magnitude rounded from its exact binary value to d decimals
// (exact ties to the even digit), "0" before the point only when there is
// room, "-" for any negative value, minus zero unsigned.
std::string fixed_field(double value, int w, int d) {
  if (!std::isfinite(value)) return special_field(value, w);
  // 309 integer digits at most for a double, the point and d decimals.
  std::string buffer(static_cast<std::size_t>(320 + d), '\0');
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                              std::chars_format::fixed, d);
  std::string text(buffer.data(), result.ptr);  // "123.45" or "0.50" or "3" for d = 0
  if (d == 0) text += '.';
  std::string sign = value < 0 ? "-" : "";
  bool zero_integer = text.size() >= 2 && text[0] == '0' && text[1] == '.';
  if (zero_integer) text.erase(0, 1);
  int needed = static_cast<int>(sign.size() + text.size());
  if (needed > w) return asterisks(w);
  if (zero_integer && needed < w) text.insert(0, 1, '0');
  return right_justify(sign + text, w);
}

// Ew.d: 0.d1d2...dd followed by E+nn, or +nnn without the letter when the
// exponent has three digits; the leading 0 goes when one column short.
std::string exponent_field(double value, int w, int d) {
  if (!std::isfinite(value)) return special_field(value, w);
  std::string digits;
  int exponent = 0;
  if (value == 0.0) {
    digits.assign(static_cast<std::size_t>(d), '0');
  } else {
    // d.ddd...e+xx from the exact binary value, rounded to d significant
    // digits; a carry into a new digit already shows in the exponent.
    std::string buffer(static_cast<std::size_t>(d + 16), '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific, d - 1);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
      if (text[i] != '.') digits += text[i];
    }
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  }
  std::string exponent_text;
  int magnitude = std::abs(exponent);
  std::string exponent_sign = exponent < 0 ? "-" : "+";
  if (magnitude <= 99) {
    exponent_text = "E" + exponent_sign + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  } else {
    exponent_text = exponent_sign + std::to_string(magnitude);
  }
  std::string sign = value < 0 ? "-" : "";
  std::string text = sign + "0." + digits + exponent_text;
  int length = static_cast<int>(text.size());
  if (w == length - 1) return sign + "." + digits + exponent_text;
  if (w < length - 1) return asterisks(w);
  return right_justify(text, w);
}

// Aw right-justifies a shorter text and keeps the first w characters of a
// longer one; A writes the text as it is.
std::string text_field(std::string_view text, int w) {
  if (w == 0) return std::string(text);
  if (static_cast<int>(text.size()) >= w)
    return std::string(text.substr(0, static_cast<std::size_t>(w)));
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + std::string(text);
}

// ---------------------------------------------------------------------------
// Walking the layout.

class Renderer {
 public:
  Renderer(std::string_view layout, std::span<const OutputItem> items)
      : layout_(layout), items_(items) {}

  std::vector<std::string> run(const std::vector<Descriptor>& list) {
    // Reversion point: the last group at the outermost level, or the start.
    std::size_t revert = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == Descriptor::Kind::group) revert = i;
    }
    const bool reverted_has_data = has_data(std::span<const Descriptor>(list).subspan(revert));

    std::size_t start = 0;
    for (;;) {
      if (!walk(list, start)) break;  // a data descriptor found no item
      emit();                         // the final closing parenthesis
      if (next_ >= items_.size()) break;
      if (!reverted_has_data) {
        throw std::logic_error("record layout " + std::string(layout_) +
                               ": items left and no data descriptor to take them");
      }
      start = revert;
    }
    return std::move(records_);
  }

 private:
  // Goes through list[from...]; false when the call ended at a data
  // descriptor without an item (the current record already appended).
  bool walk(const std::vector<Descriptor>& list, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) {
      const Descriptor& d = list[i];
      switch (d.kind) {
        case Descriptor::Kind::literal:
          append(d.literal);
          break;
        case Descriptor::Kind::skip:
          position_ += static_cast<std::size_t>(d.width);
          break;
        case Descriptor::Kind::slash:
          emit();
          break;
        case Descriptor::Kind::group:
          for (int r = 0; r < d.repeat; ++r) {
            if (!walk(d.group, 0)) return false;
          }
          break;
        default:
          for (int r = 0; r < d.repeat; ++r) {
            if (next_ >= items_.size()) {
              emit();
              return false;
            }
            append(field(d, items_[next_++]));
          }
          break;
      }
    }
    return true;
  }

  std::string field(const Descriptor& d, const OutputItem& item) const {
    using K = Descriptor::Kind;
    using I = OutputItem::Kind;
    if (d.kind == K::integer && item.kind == I::integer) {
      return integer_field(item.integer, d.width, d.digits);
    }
    if (d.kind == K::fixed && item.kind == I::real)
      return fixed_field(item.real, d.width, d.digits);
    if (d.kind == K::exponent && item.kind == I::real) {
      return exponent_field(item.real, d.width, d.digits);
    }
    if (d.kind == K::text && item.kind == I::text) return text_field(item.text, d.width);
    throw std::logic_error("record layout " + std::string(layout_) + ": item " +
                           std::to_string(next_) + " does not match its descriptor");
  }

  // Columns passed over by nX become blanks once something follows them.
  void append(const std::string& text) {
    record_.resize(position_, ' ');  // the position never lies left of the end
    record_ += text;
    position_ = record_.size();
  }

  void emit() {
    records_.push_back(std::move(record_));
    record_.clear();
    position_ = 0;
  }

  std::string_view layout_;
  std::span<const OutputItem> items_;
  std::size_t next_ = 0;
  std::string record_;
  std::size_t position_ = 0;
  std::vector<std::string> records_;
};

}  // namespace

std::vector<std::string> render_formatted(std::string_view layout,
                                          std::span<const OutputItem> items) {
  return Renderer(layout, items).run(parsed_layout(layout));
}

void write_formatted(TextFile& file, std::string_view layout, std::span<const OutputItem> items) {
  for (const std::string& record : render_formatted(layout, items)) file.write_record(record);
}

void write_formatted(TextFile& file, std::string_view layout,
                     std::initializer_list<OutputItem> items) {
  write_formatted(file, layout, std::span<const OutputItem>(items.begin(), items.size()));
}

}  // namespace doran
