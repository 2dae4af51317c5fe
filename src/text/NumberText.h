#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orivane {

// The number as text by a pattern: "0" digit always shown, "#" digit shown when significant,
// "." decimal point (only the first one of a section; later ones are literal), "," grouping of
// thousands in the whole part, any other character copied where it stands. Two sections joined
// by ";" format values >= 0 and negative values (without a sign). The value is rounded in its
// 15-significant-digit decimal form, halves away from zero. A negative value's "-" stands before
// the whole text, and a negative value that rounds to zero keeps it. A section without digit
// places is printed as it stands, without a sign. NaN and infinities print "NaN" and "Inf" in
// the place of the digits, with the section's other characters but without the point.
std::string FormatNumber(double value, std::string_view pattern);
// The same for a single-precision value, rounded from its 7-significant-digit decimal form, as
// the program has always shown single-precision values (41.675f gives "41.68" with "##.00").
std::string FormatSingle(float value, std::string_view pattern);
// The same two through the decimal form alone, without the integer route most values take: the
// reference the quick route is checked against.
std::string FormatNumberByDecimalForm(double value, std::string_view pattern);
std::string FormatSingleByDecimalForm(float value, std::string_view pattern);

// Up to 15 significant digits without trailing zeros. The padded form has a blank in front of a
// value that is not negative and no zero before the point of a value below 1 (" .35"); the plain
// form has neither ("0.35"). Outside 1e-4 <= |x| < 1e15 both switch to exponent form (1E+15,
// 1E-05).
std::string PaddedNumberText(double value);
std::string PlainNumberText(double value);

// The leading decimal number of a text: blanks, tabs and line feeds are ignored wherever they
// stand; an optional sign, digits, one decimal point and an exponent (E or D) are taken up to
// the first other character. A text that does not begin with a number gives 0. A number too
// large for a double gives the largest finite double with its sign; one too small gives 0.
double LeadingNumber(std::string_view text);
// The same grammar, telling apart a text without a number (nothing) from one whose number is 0.
std::optional<double> ReadLeadingNumber(std::string_view text);
// The same, with NaN for a text without a number (the grammar never reads a NaN), for the
// readers' loops: a double comes back in a register, while the optional comes back through
// memory in a way the processor cannot forward at once, which cost reading a long scan a third
// of its time.
double LeadingNumberOrNaN(std::string_view text);
// The same read character by character, without the quick route most numbers take: the reference
// the quick route is checked against.
std::optional<double> ReadLeadingNumberDigitByDigit(std::string_view text);

// Nearest whole number, an exact half going to the even one (2.5 -> 2, 3.5 -> 4). Values out of
// the target range are clamped to it.
std::int32_t RoundToInt32(double value);
std::int16_t RoundToInt16(double value);

}  // namespace orivane
