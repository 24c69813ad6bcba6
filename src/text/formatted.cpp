#include "text/formatted.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <functional>
#include <iterator>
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

// One step of a layout with its repeat counts written out: a field, a
// literal (consecutive literals and the columns passed over between them
// joined into one), a slash, or columns passed over on their own. `lead`
// columns are passed over before the step.
struct Step {
  enum class Kind { literal, skip, slash, integer, fixed, exponent, text };
  Kind kind = Kind::literal;
  int lead = 0;
  int width = 0;
  int digits = -1;
  std::string literal;
};

// A parsed layout as its steps, with the step at which its reversion point
// (the last group at the outermost level, or the start) begins, and whether
// a data descriptor lies behind that point.
struct Layout {
  std::vector<Step> steps;
  std::size_t step_revert = 0;
  bool reverted_has_data = false;
};

// Writes out the repeat counts of a parsed layout.
class StepBuilder {
 public:
  StepBuilder(std::string_view layout, std::vector<Step>& steps) : layout_(layout), steps_(steps) {}

  // Descriptors [from, to) of the list.
  void add(const std::vector<Descriptor>& list, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) add(list[i]);
  }

  // The reversion point starts a step of its own: the columns passed over
  // before it stay a step of their own.
  std::size_t barrier() {
    if (skip_ > 0) {
      Step s;
      s.kind = Step::Kind::skip;
      s.lead = skip_;
      steps_.push_back(std::move(s));
      skip_ = 0;
    }
    joinable_ = false;
    return steps_.size();
  }

 private:
  // More than this many descriptors written out is no layout of the system.
  static constexpr long kMaxVisits = 1000000;

  void add(const Descriptor& d) {
    if (++visits_ > kMaxVisits) bad_layout(layout_, "repeat counts too large");
    using K = Descriptor::Kind;
    switch (d.kind) {
      case K::literal:
        if (joinable_) {
          steps_.back().literal.append(static_cast<std::size_t>(skip_), ' ');
          steps_.back().literal.append(d.literal);
        } else {
          Step s;
          s.kind = Step::Kind::literal;
          s.lead = skip_;
          s.literal = d.literal;
          steps_.push_back(std::move(s));
          joinable_ = true;
        }
        skip_ = 0;
        return;
      case K::skip:
        skip_ += d.width;
        return;
      case K::slash: {
        // columns passed over before a slash are never filled
        Step s;
        s.kind = Step::Kind::slash;
        steps_.push_back(std::move(s));
        skip_ = 0;
        joinable_ = false;
        return;
      }
      case K::group:
        for (int r = 0; r < d.repeat; ++r) add(d.group, 0, d.group.size());
        return;
      default:
        for (int r = 0; r < d.repeat; ++r) {
          Step s;
          s.kind = d.kind == K::integer   ? Step::Kind::integer
                   : d.kind == K::fixed   ? Step::Kind::fixed
                   : d.kind == K::exponent ? Step::Kind::exponent
                                           : Step::Kind::text;
          s.lead = skip_;
          s.width = d.width;
          s.digits = d.digits;
          steps_.push_back(std::move(s));
          skip_ = 0;
          joinable_ = false;
        }
        return;
    }
  }

  std::string_view layout_;
  std::vector<Step>& steps_;
  int skip_ = 0;           // columns passed over since the last step
  bool joinable_ = false;  // the last step is a literal that may grow
  long visits_ = 0;
};

// Layouts are fixed texts of the system: each one is parsed once and kept.
struct LayoutHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

const Layout& parsed_layout(std::string_view layout) {
  static std::unordered_map<std::string, Layout, LayoutHash, std::equal_to<>> parsed;
  // Recent layouts by the address of their text, found again without
  // hashing; the text is compared all the same.
  struct Recent {
    const char* address = nullptr;
    std::string text;
    const Layout* layout = nullptr;
  };
  static Recent recent[16];
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(layout.data()) >> 3) & 15];
  if (slot.address == layout.data() && slot.layout != nullptr && layout == slot.text) {
    return *slot.layout;
  }
  auto found = parsed.find(layout);
  if (found == parsed.end()) {
    const std::vector<Descriptor> list = LayoutParser(layout).parse();
    std::size_t revert = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == Descriptor::Kind::group) revert = i;
    }
    Layout l;
    l.reverted_has_data = has_data(std::span<const Descriptor>(list).subspan(revert));
    StepBuilder steps(layout, l.steps);
    steps.add(list, 0, revert);
    l.step_revert = steps.barrier();
    steps.add(list, revert, list.size());
    found = parsed.emplace(std::string(layout), std::move(l)).first;
  }
  slot.address = layout.data();
  slot.text.assign(layout);
  slot.layout = &found->second;
  return found->second;
}

// ---------------------------------------------------------------------------
// The record being built: characters appended at its end into storage that
// is kept from call to call.

class Out {
 public:
  // Records built behind the first `length` characters of the storage.
  explicit Out(std::string& storage, std::size_t length = 0)
      : storage_(storage), length_(length), start_(length) {}

  // The record being built.
  std::size_t size() const { return length_ - start_; }
  std::string_view view() const { return {storage_.data() + start_, size()}; }
  void clear() { length_ = start_; }
  // Keeps the record built so far and begins the next one behind it.
  void keep() { start_ = length_; }
  // Everything kept and being built.
  std::size_t length() const { return length_; }

  // Room for n more characters at the end, and for kSlack more behind them
  // that may be overwritten; the pointer holds until the next call.
  static constexpr std::size_t kSlack = 16;
  char* grow(std::size_t n) {
    if (length_ + n + kSlack > storage_.size()) {
      storage_.resize(std::max(2 * storage_.size(), length_ + n + kSlack + 128));
    }
    char* p = storage_.data() + length_;
    length_ += n;
    return p;
  }
  void append(std::string_view text) {
    if (!text.empty()) std::memcpy(grow(text.size()), text.data(), text.size());
  }
  void fill(std::size_t n, char c) {
    if (n > 0) std::memset(grow(n), c, n);
  }

 private:
  std::string& storage_;
  std::size_t length_ = 0;
  std::size_t start_ = 0;
};

// Blanks over [p, p + n) in pieces of 16, the last one reaching up to 15
// characters beyond (into the slack of the record).
void blank(char* p, std::size_t n) {
  static constexpr char kBlanks[] = "                ";
  for (std::size_t i = 0; i < n; i += 16) std::memcpy(p + i, kBlanks, 16);
}

// ---------------------------------------------------------------------------
// Fields.

void append_asterisks(Out& out, int w) { out.fill(static_cast<std::size_t>(w), '*'); }

// The parts of a field, right-justified in w columns; asterisks when they
// do not fit.
void append_right_justified(Out& out, int w, std::string_view a, std::string_view b = {},
                            std::string_view c = {}, std::string_view d = {}) {
  const std::size_t length = a.size() + b.size() + c.size() + d.size();
  if (length > static_cast<std::size_t>(w)) {
    append_asterisks(out, w);
    return;
  }
  const std::size_t pad = static_cast<std::size_t>(w) - length;
  char* p = out.grow(static_cast<std::size_t>(w));
  blank(p, pad);
  p += pad;
  for (std::string_view part : {a, b, c, d}) {
    if (!part.empty()) std::memcpy(p, part.data(), part.size());
    p += part.size();
  }
}

// ---------------------------------------------------------------------------
// Exact decimal scaling for the common fields: floor(|v| x 10^s) and where
// the rest lies against one half, from the exact binary value of v, in
// integer arithmetic. Fields whose digits do not fit 64 bits take the
// general conversion instead.

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};
constexpr int kMaxPow10 = 19;
// 10^-19 .. 10^19 as doubles, 10^i at i + 19.
constexpr double kPow10Double[] = {1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
                                   1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
                                   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                                   1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19};
static_assert(std::size(kPow10Double) == 2 * kMaxPow10 + 1);

// An unsigned 128-bit number as two 64-bit halves.
struct Wide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

Wide multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xffffffffULL, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xffffffffULL, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffULL) + (p10 & 0xffffffffULL);
  Wide r;
  r.low = (middle << 32) | (p00 & 0xffffffffULL);
  r.high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
  return r;
}

struct Scaled {
  std::uint64_t floor = 0;  // floor(|v| x 10^s)
  int rest = -1;            // the rest against one half: -1 below, 0 equal, 1 above
};

// false when the result does not fit the integer arithmetic.
// |v| = m x 2^e with an integer m below 2^53, from the bits of v.
void binary_parts(double v, std::uint64_t& m, int& e) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  m = bits & ((1ULL << 52) - 1);
  if (biased == 0) {
    e = -1074;  // subnormal
  } else {
    m |= 1ULL << 52;
    e = biased - 1075;
  }
}

bool scale(double v, int s, Scaled& out) {
  std::uint64_t m = 0;
  int e = 0;
  binary_parts(v, m, e);
  if (m == 0) {
    out = Scaled{};
    return true;
  }
  if (s >= 0 && s <= 3 && e < 0 && e > -64) {
    // m x 10^s below 2^63: one 64-bit product
    const std::uint64_t p = m * kPow10[s];
    const int shift = -e;
    out.floor = p >> shift;
    const std::uint64_t r = p & ((1ULL << shift) - 1);
    const std::uint64_t h = 1ULL << (shift - 1);
    out.rest = r < h ? -1 : (r == h ? 0 : 1);
    return true;
  }
  if (s >= 0) {
    if (s > kMaxPow10) return false;
    const Wide p = multiply(m, kPow10[s]);  // m x 10^s
    if (e >= 0) {
      // an integer: no rest
      if (p.high != 0 || e >= 64 || (e > 0 && (p.low >> (64 - e)) != 0)) return false;
      out.floor = p.low << e;
      out.rest = -1;
      return true;
    }
    const int shift = -e;
    if (shift >= 128) {
      // m x 10^s < 2^117: far below one half
      out.floor = 0;
      out.rest = -1;
      return true;
    }
    // floor = p >> shift, rest = p mod 2^shift against 2^(shift - 1)
    std::uint64_t q_high, q_low, r_high, r_low, h_high, h_low;
    if (shift >= 64) {
      const int over = shift - 64;  // 0 .. 63
      q_high = 0;
      q_low = p.high >> over;
      r_high = over == 0 ? 0 : p.high & ((1ULL << over) - 1);
      r_low = p.low;
      h_high = over == 0 ? 0 : 1ULL << (over - 1);
      h_low = over == 0 ? 1ULL << 63 : 0;
    } else {
      q_high = p.high >> shift;
      q_low = (p.low >> shift) | (p.high << (64 - shift));
      r_high = 0;
      r_low = p.low & ((1ULL << shift) - 1);
      h_high = 0;
      h_low = 1ULL << (shift - 1);
    }
    if (q_high != 0) return false;
    out.floor = q_low;
    if (r_high != h_high) {
      out.rest = r_high < h_high ? -1 : 1;
    } else {
      out.rest = r_low < h_low ? -1 : (r_low == h_low ? 0 : 1);
    }
    return true;
  }
  // s < 0: m x 2^e / 10^t
  const int t = -s;
  if (t > kMaxPow10) return false;
  const std::uint64_t ten = kPow10[t];
  if (e >= 0) {
    if (e > 10) return false;  // the numerator stays below 2^63
    const std::uint64_t n = m << e;
    out.floor = n / ten;
    const std::uint64_t r = n % ten;
    // r against ten / 2, doubled to stay in integers
    out.rest = 2 * r < ten ? -1 : (2 * r == ten ? 0 : 1);
    return true;
  }
  // divisor 10^t x 2^-e
  const int shift = -e;
  if (shift >= 64) return false;
  const Wide divisor = multiply(ten, 1ULL << shift);
  if (divisor.high != 0) return false;
  out.floor = m / divisor.low;
  const std::uint64_t r = m % divisor.low;
  out.rest = r < divisor.low - r ? -1 : (r == divisor.low - r ? 0 : 1);
  return true;
}

// Rounds the scaled value to the nearest integer, exact ties to even.
std::uint64_t rounded(const Scaled& x) {
  return x.floor + ((x.rest > 0 || (x.rest == 0 && (x.floor & 1) != 0)) ? 1 : 0);
}

// |v| x 10^s as the nearest double: one rounding, for 10^|s| is exact.
double scaled_double(double v, int s) {
  return s >= 0 ? std::fabs(v) * kPow10Double[s + kMaxPow10] : std::fabs(v) / kPow10Double[-s + kMaxPow10];
}

// Below 2^31 the double y = |v| x 10^s lies within 2^-22 of the exact
// product, so wherever y + 1/2 is at least 1e-6 from a whole number it
// decides the nearest integer of the exact product (and no exact tie is
// possible). Near a whole number, or for larger products, false: the exact
// integer arithmetic decides.
constexpr double kFastLimit = 2147483648.0;  // 2^31
constexpr double kFastMargin = 1e-6;
bool fast_rounded(double y, std::uint64_t& n) {
  if (!(y < kFastLimit)) return false;
  const double r = y + 0.5;  // exact: 1/2 is a multiple of the spacing of y
  const double whole = std::floor(r);
  const double fraction = r - whole;
  if (fraction < kFastMargin || fraction > 1.0 - kFastMargin) return false;
  n = static_cast<std::uint64_t>(whole);
  return true;
}

// The two-digit numbers 00 to 99.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n as exactly `count` decimal digits, leading zeros included, ending at
// `end`.
void put_digits(char* end, std::uint64_t n, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (n % 100), 2);
    n /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
}

// The number of decimal digits of n.
int digit_count(std::uint64_t n) {
  int length = 1;
  while (length <= kMaxPow10 && n >= kPow10[length]) ++length;
  return length;
}

// Iw, Iw.m: digits without leading zeros (padded to m), "-" for negatives.
void append_integer_field(Out& out, std::int32_t value, int w, int m) {
  const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(value)));
  const int digits = std::max(digit_count(magnitude), m);
  const std::size_t length = static_cast<std::size_t>(digits) + (value < 0 ? 1 : 0);
  if (length > static_cast<std::size_t>(w)) {
    append_asterisks(out, w);
    return;
  }
  char* p = out.grow(static_cast<std::size_t>(w));
  char* end = p + w;
  blank(p, static_cast<std::size_t>(w) - length);
  put_digits(end, magnitude, digits);
  if (value < 0) *(end - digits - 1) = '-';
}

// Infinity, Inf or NaN in a real field of w columns.
void append_special_field(Out& out, double value, int w) {
  if (std::isnan(value)) {
    append_right_justified(out, w, "NaN");
    return;
  }
  const std::string_view sign = value < 0 ? "-" : "";
  if (static_cast<int>(sign.size()) + 8 <= w) {
    append_right_justified(out, w, sign, "Infinity");
  } else {
    append_right_justified(out, w, sign, "Inf");
  }
}

// The place of |v| x 10^s against d digits, and the integer it rounds to
// within them, where the double product lies clear of 10^(d - 1), of 10^d
// and of a tie; false otherwise.
bool fast_digit_place(double v, int s, int d, int& place, std::uint64_t& n) {
  if (d > 9 || s < -kMaxPow10 || s > kMaxPow10) return false;
  const double y = scaled_double(v, s);
  const double low = kPow10Double[d - 1 + kMaxPow10];
  const double high = kPow10Double[d + kMaxPow10];
  if (!(std::fabs(y - low) > kFastMargin && std::fabs(y - high) > kFastMargin)) return false;
  if (y > high || y < low) {
    place = y > high ? 1 : -1;
    return true;
  }
  place = 0;
  return fast_rounded(y, n);
}

// The d significant digits of |v| > 0 as an integer and its field exponent
// (the power of ten of 0.d1d2...); false when the fast path does not apply.
bool fast_exponent_significand(double v, int d, std::uint64_t& significand, int& exponent) {
  if (d < 1 || d > 17) return false;
  // k: the power of ten of the leading digit, at most one below it, from the
  // binary exponent of the leading bit (2^b <= |v| < 2^(b + 1)):
  // floor(b log10 2) as floor(b x 78913 / 2^18) for |b| < 1100
  std::uint64_t m = 0;
  int e = 0;
  binary_parts(v, m, e);
  const int b = e + 63 - std::countl_zero(m);
  int k = (b * 78913) >> 18;
  // one more where |v| reaches the next power of ten (as near as a double
  // holds it: the checks below settle the rest)
  if (k >= -kMaxPow10 && k < kMaxPow10 && std::fabs(v) >= kPow10Double[k + 1 + kMaxPow10]) ++k;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int s = d - 1 - k;
    // where floor(|v| x 10^s) lies against d digits (-1 short of them, 1
    // beyond, 0 within) and the integer it rounds to: from the double
    // product where that decides, otherwise from the exact arithmetic
    int place = 0;
    std::uint64_t n = 0;
    if (!fast_digit_place(v, s, d, place, n)) {
      Scaled x;
      if (!scale(v, s, x)) return false;
      place = x.floor >= kPow10[d] ? 1 : (x.floor < kPow10[d - 1] ? -1 : 0);
      n = rounded(x);
    }
    if (place != 0) {
      k += place;
      continue;
    }
    if (n == kPow10[d]) {
      // 9.99...5 and up rounds to the next power of ten
      n = kPow10[d - 1];
      ++k;
    }
    significand = n;
    exponent = k + 1;
    return true;
  }
  return false;
}

bool fast_exponent_digits(char* out, double v, int d, int& exponent) {
  std::uint64_t n = 0;
  if (!fast_exponent_significand(v, d, n, exponent)) return false;
  put_digits(out + d, n, d);
  return true;
}

// Fw.d: the magnitude rounded from its exact binary value to d decimals
// (exact ties to the even digit), "0" before the point only when there is
// room, "-" for any negative value, minus zero unsigned.
void append_fixed_field(Out& out, double value, int w, int d) {
  if (!std::isfinite(value)) {
    append_special_field(out, value, w);
    return;
  }
  if (d <= 18) {
    // the common case written in one piece: [sign][whole].fraction
    std::uint64_t n = 0;
    bool found = fast_rounded(scaled_double(value, d), n);
    if (!found) {
      Scaled x;
      if (scale(value, d, x) && x.floor < kPow10[kMaxPow10] / 2) {
        n = rounded(x);
        found = true;
      }
    }
    if (found) {
      // the whole part and the d decimals; the usual d by constants
      std::uint64_t whole;
      std::uint64_t fraction;
      switch (d) {
        case 0:
          whole = n;
          fraction = 0;
          break;
        case 1:
          whole = n / 10;
          fraction = n % 10;
          break;
        case 2:
          whole = n / 100;
          fraction = n % 100;
          break;
        case 3:
          whole = n / 1000;
          fraction = n % 1000;
          break;
        default:
          whole = n / kPow10[d];
          fraction = n % kPow10[d];
          break;
      }
      const bool negative = value < 0;
      // "0" before the point only when there is room
      const bool zero_whole = whole == 0;
      const int whole_digits = zero_whole ? 0 : digit_count(whole);
      const std::size_t needed = (negative ? 1 : 0) + static_cast<std::size_t>(whole_digits) + 1 +
                                 static_cast<std::size_t>(d);
      if (needed > static_cast<std::size_t>(w)) {
        append_asterisks(out, w);
        return;
      }
      const bool zero = zero_whole && needed < static_cast<std::size_t>(w);
      const std::size_t length = needed + (zero ? 1 : 0);
      char* p = out.grow(static_cast<std::size_t>(w));
      char* q = p + (static_cast<std::size_t>(w) - length);
      blank(p, static_cast<std::size_t>(q - p));
      if (negative) *q++ = '-';
      if (zero) *q++ = '0';
      put_digits(q + whole_digits, whole, whole_digits);
      q += whole_digits;
      *q++ = '.';
      put_digits(q + d, fraction, d);
      return;
    }
  }
  // 309 integer digits at most for a double, the point and d decimals.
  char small[400];
  std::string large;
  char* buffer = small;
  std::size_t size = sizeof small;
  if (static_cast<std::size_t>(d) + 320 > size) {
    large.resize(static_cast<std::size_t>(d) + 320);
    buffer = large.data();
    size = large.size();
  }
  // the general conversion, for the fields beyond 64-bit digits
  const std::size_t length = static_cast<std::size_t>(
      std::to_chars(buffer, buffer + size, std::fabs(value), std::chars_format::fixed, d).ptr - buffer);
  std::string_view text(buffer, length);  // "123.45", "0.50", "3"
  const std::string_view point = d == 0 ? "." : "";
  const std::string_view sign = value < 0 ? "-" : "";
  const bool zero_integer = d == 0 ? text == "0" : text.size() >= 2 && text[0] == '0' && text[1] == '.';
  if (zero_integer) text.remove_prefix(1);
  const std::size_t needed = sign.size() + text.size() + point.size();
  if (needed > static_cast<std::size_t>(w)) {
    append_asterisks(out, w);
    return;
  }
  const std::string_view zero = zero_integer && needed < static_cast<std::size_t>(w) ? "0" : "";
  append_right_justified(out, w, sign, zero, text, point);
}

// Ew.d: 0.d1d2...dd followed by E+nn, or +nnn without the letter when the
// exponent has three digits; the leading 0 goes when one column short.
void append_exponent_field(Out& out, double value, int w, int d) {
  if (!std::isfinite(value)) {
    append_special_field(out, value, w);
    return;
  }
  if (value != 0.0 && d <= 17) {
    // the common case written in one piece: [sign]0.digits E+nn
    std::uint64_t significand = 0;
    int exponent = 0;
    if (fast_exponent_significand(value, d, significand, exponent) && exponent >= -99 && exponent <= 99) {
      const bool negative = value < 0;
      const std::size_t length = (negative ? 1 : 0) + 2 + static_cast<std::size_t>(d) + 4;
      if (static_cast<std::size_t>(w) + 1 < length) {
        append_asterisks(out, w);
        return;
      }
      // the leading 0 only when there is room for it
      const bool zero = static_cast<std::size_t>(w) >= length;
      char* p = out.grow(static_cast<std::size_t>(w));
      char* end = p + w;
      char* q = end - (length - (zero ? 0 : 1));
      blank(p, static_cast<std::size_t>(q - p));
      if (negative) *q++ = '-';
      if (zero) *q++ = '0';
      *q++ = '.';
      put_digits(q + d, significand, d);
      q += d;
      *q++ = 'E';
      *q++ = exponent < 0 ? '-' : '+';
      put_digits(q + 2, static_cast<std::uint64_t>(std::abs(exponent)), 2);
      return;
    }
  }
  char small[64];
  std::string large;
  char* digits = small;
  if (static_cast<std::size_t>(d) + 16 > sizeof small) {
    large.resize(static_cast<std::size_t>(d) + 16);
    digits = large.data();
  }
  std::size_t digit_total = 0;
  int exponent = 0;
  if (value == 0.0) {
    for (int i = 0; i < d; ++i) digits[digit_total++] = '0';
  } else if (fast_exponent_digits(digits, value, d, exponent)) {
    digit_total = static_cast<std::size_t>(d);
  } else {
    // d.ddd...e+xx from the exact binary value, rounded to d significant
    // digits; a carry into a new digit already shows in the exponent.
    char text_buffer[64];
    std::string text_large;
    char* text = text_buffer;
    std::size_t size = sizeof text_buffer;
    if (static_cast<std::size_t>(d) + 16 > size) {
      text_large.resize(static_cast<std::size_t>(d) + 16);
      text = text_large.data();
      size = text_large.size();
    }
    const auto result =
        std::to_chars(text, text + size, std::fabs(value), std::chars_format::scientific, d - 1);
    const char* p = text;
    for (; p < result.ptr && *p != 'e'; ++p) {
      if (*p != '.') digits[digit_total++] = *p;
    }
    // the exponent behind the 'e', signed
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int e = 0;
    std::from_chars(p, result.ptr, e);
    exponent = (negative ? -e : e) + 1;
  }
  // E+nn, or +nnn without the letter
  char exponent_buffer[8];
  const int magnitude = std::abs(exponent);
  std::size_t exponent_length = 0;
  if (magnitude <= 99) exponent_buffer[exponent_length++] = 'E';
  exponent_buffer[exponent_length++] = exponent < 0 ? '-' : '+';
  const int exponent_digits = magnitude <= 99 ? 2 : digit_count(static_cast<std::uint64_t>(magnitude));
  put_digits(exponent_buffer + exponent_length + exponent_digits, static_cast<std::uint64_t>(magnitude),
             exponent_digits);
  exponent_length += static_cast<std::size_t>(exponent_digits);
  const std::string_view exponent_text(exponent_buffer, exponent_length);
  const std::string_view digit_text(digits, digit_total);
  const std::string_view sign = value < 0 ? "-" : "";
  // sign, "0.", the digits and the exponent
  const std::size_t length = sign.size() + 2 + digit_total + exponent_length;
  if (static_cast<std::size_t>(w) + 1 == length) {
    append_right_justified(out, w, sign, ".", digit_text, exponent_text);
    return;
  }
  if (static_cast<std::size_t>(w) + 1 < length) {
    append_asterisks(out, w);
    return;
  }
  append_right_justified(out, w, sign, "0.", digit_text, exponent_text);
}

// Aw right-justifies a shorter text and keeps the first w characters of a
// longer one; A writes the text as it is.
void append_text_field(Out& out, std::string_view text, int w) {
  if (w == 0) {
    out.append(text);
  } else if (static_cast<int>(text.size()) >= w) {
    out.append(text.substr(0, static_cast<std::size_t>(w)));
  } else {
    out.fill(static_cast<std::size_t>(w) - text.size(), ' ');
    out.append(text);
  }
}

// ---------------------------------------------------------------------------
// Walking the layout.

// The records of one call, kept from call to call so that their storage is
// reused: records 0 .. count - 1 hold the call's records.
struct RecordList {
  std::vector<std::string> records;
  std::size_t count = 0;
  std::string building;  // storage of the record being built

  void add(std::string_view record) {
    if (count == records.size()) records.emplace_back();
    records[count++].assign(record);
  }
};

class Renderer {
 public:
  // Records go to the list, or, without one, stay in the storage of `out`,
  // each followed by CR LF.
  Renderer(std::string_view layout, std::span<const OutputItem> items, RecordList* list, Out& out)
      : layout_(layout), items_(items), list_(list), record_(out) {}

  void run(const Layout& layout) {
    std::size_t start = 0;
    for (;;) {
      if (!walk(layout.steps, start)) break;  // a data descriptor found no item
      emit();                                 // the final closing parenthesis
      if (next_ >= items_.size()) break;
      if (!layout.reverted_has_data) {
        throw std::logic_error("record layout " + std::string(layout_) +
                               ": items left and no data descriptor to take them");
      }
      start = layout.step_revert;
    }
  }

 private:
  // Goes through steps[from...]; false when the call ended at a data
  // descriptor without an item (the current record already emitted).
  bool walk(const std::vector<Step>& steps, std::size_t from) {
    for (std::size_t i = from; i < steps.size(); ++i) {
      const Step& s = steps[i];
      switch (s.kind) {
        case Step::Kind::literal:
          begin_field(s.lead);
          record_.append(s.literal);
          end_field();
          break;
        case Step::Kind::skip:
          position_ += static_cast<std::size_t>(s.lead);
          break;
        case Step::Kind::slash:
          emit();
          break;
        default:
          if (next_ >= items_.size()) {
            emit();
            return false;
          }
          begin_field(s.lead);
          field(s, items_[next_++]);
          end_field();
          break;
      }
    }
    return true;
  }

  void field(const Step& s, const OutputItem& item) {
    using K = Step::Kind;
    using I = OutputItem::Kind;
    if (s.kind == K::fixed && item.kind == I::real) {
      append_fixed_field(record_, item.real, s.width, s.digits);
    } else if (s.kind == K::exponent && item.kind == I::real) {
      append_exponent_field(record_, item.real, s.width, s.digits);
    } else if (s.kind == K::integer && item.kind == I::integer) {
      append_integer_field(record_, item.integer, s.width, s.digits);
    } else if (s.kind == K::text && item.kind == I::text) {
      append_text_field(record_, item.text, s.width);
    } else {
      throw std::logic_error("record layout " + std::string(layout_) + ": item " +
                             std::to_string(next_) + " does not match its descriptor");
    }
  }

  // Columns passed over by nX become blanks once something follows them.
  void begin_field(int lead) {
    position_ += static_cast<std::size_t>(lead);
    // the position never lies left of the end
    if (position_ > record_.size()) {
      const std::size_t n = position_ - record_.size();
      blank(record_.grow(n), n);
    }
  }
  void end_field() { position_ = record_.size(); }

  void emit() {
    if (list_ != nullptr) {
      list_->add(record_.view());
      record_.clear();
    } else {
      record_.append("\r\n");
      record_.keep();
    }
    position_ = 0;
  }

  std::string_view layout_;
  std::span<const OutputItem> items_;
  RecordList* list_;
  Out& record_;
  std::size_t next_ = 0;
  std::size_t position_ = 0;
};

// Renders into the list, from its first record on.
void render_into(RecordList& list, std::string_view layout, std::span<const OutputItem> items) {
  list.count = 0;
  Out out(list.building);
  Renderer(layout, items, &list, out).run(parsed_layout(layout));
}

}  // namespace

std::vector<std::string> render_formatted(std::string_view layout,
                                          std::span<const OutputItem> items) {
  RecordList list;
  render_into(list, layout, items);
  list.records.resize(list.count);
  return std::move(list.records);
}

void write_formatted(TextFile& file, std::string_view layout, std::span<const OutputItem> items) {
  const Layout& parsed = parsed_layout(layout);
  long non_finite = 0;
  for (const OutputItem& item : items) {
    if (item.kind == OutputItem::Kind::real && !std::isfinite(item.real)) ++non_finite;
  }
  if (non_finite > 0) file.count_non_finite_values(non_finite);
  if (file.is_console()) {
    // the console takes its records one by one; one list for every call,
    // whose records keep their storage
    static RecordList list;
    list.count = 0;
    Out out(list.building);
    Renderer(layout, items, &list, out).run(parsed);
    for (std::size_t i = 0; i < list.count; ++i) file.write_record(list.records[i]);
    return;
  }
  // a file's records are built in place behind its pending ones, and taken
  // over only once the whole call has been rendered
  std::size_t length = 0;
  std::string& storage = file.begin_append(length);
  Out out(storage, length);
  Renderer(layout, items, nullptr, out).run(parsed);
  file.end_append(out.length());
}

void write_formatted(TextFile& file, std::string_view layout,
                     std::initializer_list<OutputItem> items) {
  write_formatted(file, layout, std::span<const OutputItem>(items.begin(), items.size()));
}

}  // namespace doran
