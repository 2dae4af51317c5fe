#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/NumberText.h"

namespace orivane {
namespace {

bool IsIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the text character by character, skipping the characters that do not count.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) { Skip(); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Next() {
        ++pos_;
        Skip();
    }

  private:
    void Skip() {
        while (pos_ < text_.size() && IsIgnored(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Far beyond any double's range, small enough to add digit counts to without overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

// True for "-", after reading an optional sign.
bool ReadNegative(Reader& reader) {
    if (reader.Peek() != '+' && reader.Peek() != '-') return false;
    const bool negative = reader.Peek() == '-';
    reader.Next();
    return negative;
}

// Significant digits without leading zeros, and where the point stands among them.
struct Mantissa {
    std::string digits;
    std::int64_t wholeDigits = 0;  // digits before the point, leading zeros left out
    std::int64_t leadingFracZeros = 0;
};

// The digits before and after an optional point; nothing when there is no digit at all.
std::optional<Mantissa> ReadMantissa(Reader& reader) {
    Mantissa m;
    bool anyDigit = false;
    for (; IsDecimalDigit(reader.Peek()); reader.Next()) {
        anyDigit = true;
        if (m.digits.empty() && reader.Peek() == '0') continue;
        m.digits += reader.Peek();
        ++m.wholeDigits;
    }
    if (reader.Peek() == '.') {
        reader.Next();
        for (; IsDecimalDigit(reader.Peek()); reader.Next()) {
            anyDigit = true;
            if (m.digits.empty() && reader.Peek() == '0') {
                ++m.leadingFracZeros;
                continue;
            }
            m.digits += reader.Peek();
        }
    }
    if (!anyDigit) return std::nullopt;
    return m;
}

// The exponent after E, e, D or d (0 without one), held within kExponentLimit.
std::int64_t ReadExponent(Reader& reader) {
    const char mark = reader.Peek();
    if (mark != 'E' && mark != 'e' && mark != 'D' && mark != 'd') return 0;
    reader.Next();
    const bool negative = ReadNegative(reader);
    std::int64_t exponent = 0;
    for (; IsDecimalDigit(reader.Peek()); reader.Next()) {
        if (exponent < kExponentLimit) exponent = exponent * 10 + (reader.Peek() - '0');
    }
    return negative ? -exponent : exponent;
}

double ValueOf(bool negative, Mantissa m, std::int64_t exponent) {
    const double sign = negative ? -1.0 : 1.0;
    std::string& digits = m.digits;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return 0.0;

    // The power of ten of the first significant digit decides overflow before converting, so
    // that a text like "1e999" gives the largest finite number instead of an infinity.
    const std::int64_t power =
        exponent + (m.wholeDigits > 0 ? m.wholeDigits - 1 : -(m.leadingFracZeros + 1));
    if (power > std::numeric_limits<double>::max_exponent10) {
        return sign * std::numeric_limits<double>::max();
    }
    if (power < std::numeric_limits<double>::min_exponent10 - 20) return 0.0;

    std::string normal = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(power);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        return power > 0 ? sign * std::numeric_limits<double>::max() : 0.0;
    }
    return sign * value;
}

// The most common case of all, a short decimal without an exponent ("-14.999", "1000"): its
// digits make an integer below 2^53 and its places a power of ten below 1e23, both exact, so one
// division rounds the decimal value correctly (Clinger's fast path).
bool ShortDecimal(std::string_view text, double& value) {
    constexpr int kMostDigits = 15;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) ++i;
    std::uint64_t digits = 0;
    int count = 0;
    int places = -1;  // digits after the point; -1 before a point
    bool leading = true;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (places >= 0) return false;
            places = 0;
            continue;
        }
        if (!IsDecimalDigit(c)) return false;
        anyDigit = true;
        if (places >= 0) ++places;
        if (leading && c == '0') {
            if (places >= 0 && places > kMostDigits) return false;
            continue;
        }
        leading = false;
        if (++count > kMostDigits) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!anyDigit || places > kMostDigits) return false;
    if (digits == 0) {
        value = 0.0;  // the grammar reads a zero without its sign
        return true;
    }
    const double magnitude = static_cast<double>(digits) / kPowers[places > 0 ? places : 0];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The common case: a plain decimal number that fills the text ("-14.999", "1000", "2.5E-3").
// std::from_chars rounds all its digits correctly, as the digit-by-digit route does, so the two
// agree wherever from_chars gives a normal number. Every other text (a "+", a D exponent, blanks,
// characters after the number, a zero with an exponent, overflow, underflow, "inf" or "nan")
// takes the digit-by-digit route.
bool QuickNumber(std::string_view text, double& value) {
    constexpr std::size_t kLongestQuick = 64;
    if (text.empty() || text.size() > kLongestQuick) return false;
    if (ShortDecimal(text, value)) return true;
    const char* const end = text.data() + text.size();
    double read = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    if (ec != std::errc() || ptr != end) return false;
    if (std::isnormal(read)) {
        value = read;
        return true;
    }
    // Without an exponent a text this short cannot underflow: a zero is all zeros, and the
    // grammar reads it without its sign.
    if (read == 0.0 && text.find_first_of("eE") == std::string_view::npos) {
        value = 0.0;
        return true;
    }
    return false;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    return ReadLeadingNumber(text).value_or(0.0);
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    const double value = LeadingNumberOrNaN(text);
    if (std::isnan(value)) return std::nullopt;
    return value;
}

double LeadingNumberOrNaN(std::string_view text) {
    if (text.empty()) return std::numeric_limits<double>::quiet_NaN();
    double value = 0.0;
    if (QuickNumber(text, value)) return value;
    return ReadLeadingNumberDigitByDigit(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::optional<double> ReadLeadingNumberDigitByDigit(std::string_view text) {
    Reader reader(text);
    const bool negative = ReadNegative(reader);
    std::optional<Mantissa> mantissa = ReadMantissa(reader);
    if (!mantissa) return std::nullopt;
    const std::int64_t exponent = ReadExponent(reader);
    return ValueOf(negative, std::move(*mantissa), exponent);
}

}  // namespace orivane
