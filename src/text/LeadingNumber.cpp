#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace

double LeadingNumber(std::string_view text) {
    return ReadLeadingNumber(text).value_or(0.0);
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    Reader reader(text);
    bool negative = false;
    if (reader.Peek() == '+' || reader.Peek() == '-') {
        negative = reader.Peek() == '-';
        reader.Next();
    }

    // Significant digits without leading zeros, and the power of ten of the first of them.
    std::string digits;
    std::int64_t wholeDigits = 0;  // digits before the point, leading zeros left out
    std::int64_t leadingFracZeros = 0;
    bool anyDigit = false;
    for (; IsDecimalDigit(reader.Peek()); reader.Next()) {
        anyDigit = true;
        if (digits.empty() && reader.Peek() == '0') continue;
        digits += reader.Peek();
        ++wholeDigits;
    }
    if (reader.Peek() == '.') {
        reader.Next();
        for (; IsDecimalDigit(reader.Peek()); reader.Next()) {
            anyDigit = true;
            if (digits.empty() && reader.Peek() == '0') {
                ++leadingFracZeros;
                continue;
            }
            digits += reader.Peek();
        }
    }
    if (!anyDigit) return std::nullopt;

    std::int64_t exponent = 0;
    const char mark = reader.Peek();
    if (mark == 'E' || mark == 'e' || mark == 'D' || mark == 'd') {
        reader.Next();
        bool negativeExponent = false;
        if (reader.Peek() == '+' || reader.Peek() == '-') {
            negativeExponent = reader.Peek() == '-';
            reader.Next();
        }
        for (; IsDecimalDigit(reader.Peek()); reader.Next()) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (reader.Peek() - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }

    const double sign = negative ? -1.0 : 1.0;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return 0.0;

    // The power of ten of the first significant digit decides overflow before converting, so
    // that a text like "1e999" gives the largest finite number instead of an infinity.
    const std::int64_t power =
        exponent + (wholeDigits > 0 ? wholeDigits - 1 : -(leadingFracZeros + 1));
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

}  // namespace orivane
