/*
 * Compares the quick ways of writing a number with the slower route through the decimal form,
 * which serves as the reference. Values supplies repeatable random numbers, weighted towards those
 * where rounding goes wrong. The first test checks the bare digits FixedDigits gives, on either
 * side of the decimal point. The second checks the finished text for a list of patterns, in double
 * and single precision, both with the pattern passed as text and with one read beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "text/DecimalForm.h"
#include "text/FixedDigits.h"
#include "text/NumberPattern.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

// Values of every kind the files hold and the ones that trip rounding: log-uniform magnitudes
// from 1e-16 to 1e17, exact halves at a decimal place (0.125, 2.5), values a hair either side of
// a half, whole numbers, nines that carry (9.9995), powers of ten and their neighbours, zero.
class Values {
  public:
    // The seed is fixed, so a failing value comes up again on the next run.
    explicit Values(unsigned seed) : random_(seed) {}
    // Kind, sign, place and whole are drawn on each call, whether the kind uses them or not; the
    // cases then draw what else they need. Adding, removing or reordering a draw changes every
    // value that follows.
    double Next() {
        const int kind = static_cast<int>(random_() % 8);
        const double sign = random_() % 2 == 0 ? 1.0 : -1.0;
        const int place = static_cast<int>(random_() % 10);
        const double unit = std::pow(10.0, -place);
        const double whole = static_cast<double>(random_() % 100000);
        switch (kind) {
            case 0:
            case 1:
                // The exponent is what is drawn evenly, so tiny and huge magnitudes are as
                // frequent as middling ones. An even draw up to 1e17 would almost never give a
                // small value.
                return sign * std::pow(10.0, Uniform(-16, 17));
            case 2:
                // With whole 12 and place 2 this is 12.5 * 0.01 = 0.125, a half at the second
                // decimal place.
                return sign * (whole + 0.5) * unit;
            case 3:
                // The nearest double below or above the half, which has to round down or up
                // although it prints like the half itself at 15 digits.
                return sign * std::nextafter((whole + 0.5) * unit, random_() % 2 == 0 ? 0 : 1e300);
            case 4:
                return sign * whole;
            case 5:
                // Just under a power of ten, or on it: for place 1 the values are 10, 9.95 and
                // 9.9. Rounding 9.95 up to one place carries through every digit and makes the
                // whole part longer.
                return sign *
                       (std::pow(10.0, place) - 0.5 * unit * static_cast<double>(random_() % 3));
            case 6: {
                // Exponents from -16 to 16. The remainder is cast before 16 is taken off, because
                // the generator's unsigned type would wrap round instead of going negative. One
                // value in three is the power itself, the others are its direct neighbours, where
                // the count of digits changes.
                const double p = std::pow(10.0, static_cast<int>(random_() % 33) - 16);
                return sign *
                       (random_() % 3 == 0 ? p : std::nextafter(p, random_() % 2 ? 0 : 1e300));
            }
            default:
                // Zero comes once in about 50 values of this kind, so roughly once in 400 overall.
                return random_() % 50 == 0 ? 0.0 : sign * Uniform(0, 20000);
        }
    }

  private:
    // The range includes lo but not hi. The distribution is built anew for each call, so the
    // generator holds all the state.
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random_);
    }
    std::mt19937_64 random_;
};

// The integer route gives the digits of the decimal form, whenever it takes a value.
TEST(FixedDigits, GivesTheDigitsOfTheDecimalFormRoundedToPlaces) {
    Values values(1);
    long taken = 0;
    const long count =
        200'000;  // the full study of millions of values ran once; this keeps CI quick
    for (long n = 0; n < count; ++n) {
        // FixedDigits is given magnitudes only, so the sign is dropped.
        const double magnitude = std::fabs(values.Next());
        // 7 and 15 are the significant digits kept for single and double precision.
        const int digits = n % 4 == 0 ? 7 : 15;
        const long places = static_cast<long>(n % 10);
        std::string whole, frac;
        // A false return means the integer route declines the value. That is allowed, so it is
        // skipped here and only counted against the share required at the end.
        if (!FixedDigits(magnitude, digits, places, whole, frac)) continue;
        ++taken;
        DecimalForm form = ToDecimalForm(magnitude, digits);
        RoundToPlaces(form, places);
        std::string wantWhole, wantFrac;
        // Kept signed, because index below can be negative and would turn into a huge number if
        // compared with an unsigned size.
        const long size = static_cast<long>(form.digits.size());
        if (size > 0 && form.exponent >= 0) {
            // The exponent is the power of ten of the first digit. Digits "125" with exponent 1
            // give the whole part "12"; digits "12" with exponent 3 give "12", which the resize
            // fills up to "1200". Below 1 the whole part stays empty, and FixedDigits must leave
            // it empty too.
            wantWhole = form.digits.substr(0, static_cast<std::size_t>(form.exponent) + 1);
            wantWhole.resize(static_cast<std::size_t>(form.exponent) + 1, '0');
        }
        // Places before the first digit or after the last one are zeros. "125" with exponent 1 and
        // two places gives "50"; "5" with exponent -3 and three places gives "005".
        for (long place = 1; place <= places; ++place) {
            const long index = form.exponent + place;
            wantFrac += size > 0 && index >= 0 && index < size
                            ? form.digits[static_cast<std::size_t>(index)]
                            : '0';
        }
        // The point between the parts keeps a digit on the wrong side from going unnoticed: "1"
        // and "23" would otherwise equal "12" and "3".
        ASSERT_EQ(whole + "." + frac, wantWhole + "." + wantFrac)
            << "magnitude " << magnitude << " (" << std::hexfloat << magnitude << std::defaultfloat
            << "), " << digits << " digits, " << places << " places";
    }
    // Without this the test would also pass if FixedDigits declined everything. At least 150,001
    // of the 200,000 values must be taken.
    EXPECT_GT(taken, count * 3 / 4);  // most values do take the quick route
}

// Every pattern the program formats with, on the same values, gives the text of the decimal
// form's route, for double and single precision.
TEST(FormatNumber, EveryPatternOfTheProgramGivesTheTextOfTheDecimalForm) {
    // The routes must also agree on the odd shapes: a second section after the semicolon, even an
    // empty one as in "-0.0;", literal text with points of its own as in "#####.0. ", and a
    // pattern with nothing before its point as in ".00".
    const std::vector<std::string> patterns{"   ###",
                                            "  ####0.0# ;  ",
                                            " ##.0##°",
                                            " ##.0#°",
                                            " ##.00000 nm",
                                            " ##.000°",
                                            " #0.0#",
                                            " #00.000",
                                            "###",
                                            "#####",
                                            "#######.0",
                                            "######.0",
                                            "######0.0",
                                            "#####.0 cps",
                                            "#####.0",
                                            "#####.0. ",
                                            "#####0.0#",
                                            "#####0.0##",
                                            "#####0.000°",
                                            "####.0#",
                                            "####0.0 cps°",
                                            "####0.0",
                                            "####0.0# cps°",
                                            "####0.0#",
                                            "####0.000# cps.radians",
                                            "####0.000#",
                                            "###,##0.00",
                                            "###.0",
                                            "###.0#",
                                            "###.0##",
                                            "###.0###",
                                            "###.000",
                                            "###0.0#",
                                            "##.#°",
                                            "##.0#",
                                            "##.0##",
                                            "##.0##°",
                                            "##.000",
                                            "##0.###",
                                            "##0.0",
                                            "##0.0# cps",
                                            "##0.0#",
                                            "##0.0## \u00b0",
                                            "##0.0##",
                                            "##0.0###",
                                            "##0.0##\u00b0",
                                            "##0.0##\u00b0)",
                                            "##0.000",
                                            "#.##### nm",
                                            "#.0##",
                                            "#.0###",
                                            "#0.0",
                                            "#0.0##  ",
                                            "#0.0## \u00b0",
                                            "#0.0##",
                                            "#0.0#####",
                                            "#0.0###°",
                                            "#0.0##°",
                                            "#0.00#  ",
                                            "#0.00##",
                                            "#0.00#°",
                                            "#0.000",
                                            "#0.000#",
                                            "0#.###",
                                            "0.0#",
                                            "0.0### nm^-1",
                                            "0.0###",
                                            "0.0###°",
                                            "0.00",
                                            "0.00#",
                                            "0.000",
                                            "0.0000",
                                            "0.00000",
                                            "0000",
                                            "##0.0;(##0.0)",
                                            "#,##0",
                                            ".00",
                                            "#0.#0",
                                            "0.000000000",
                                            "0.0000000000",
                                            "-0.0;"};
    // One generator runs through all patterns, so each gets different numbers, and a pattern
    // inserted in the list changes the values of those after it.
    Values values(2);
    for (const std::string& pattern : patterns) {
        // The same pattern read once, as the result files use it.
        const NumberPattern read(pattern), readSingle(pattern, 7);
        for (int n = 0; n < 2000; ++n) {
            // Four of the 2000 rounds per pattern use NaN, which Values never gives.
            const double v = n % 500 == 0 ? std::nan("") : values.Next();
            const std::string want = FormatNumberByDecimalForm(v, pattern);
            ASSERT_EQ(FormatNumber(v, pattern), want)
                << "value " << std::hexfloat << v << " pattern " << pattern;
            // The "x" shows that Append adds to the string and keeps what it already holds.
            std::string appended = "x";
            read.Append(v, appended);
            ASSERT_EQ(appended, "x" + want)
                << "read pattern, value " << std::hexfloat << v << " pattern " << pattern;
            // Written as a negation so that NaN, for which every comparison is false, is skipped
            // too. The bound keeps the cast to float within its range.
            if (!(std::fabs(v) < 1e30)) continue;
            const auto f = static_cast<float>(v);
            const std::string wantSingle = FormatSingleByDecimalForm(f, pattern);
            ASSERT_EQ(FormatSingle(f, pattern), wantSingle)
                << "single " << std::hexfloat << f << " pattern " << pattern;
            // Widening is exact, so the float nearest 0.1 arrives as 0.10000000149. Nine places at
            // 15 digits would show 0.100000001; the 7 digits given to readSingle make it
            // 0.100000000.
            ASSERT_EQ(readSingle.Text(static_cast<double>(f)), wantSingle)
                << "read pattern, single " << std::hexfloat << f << " pattern " << pattern;
        }
    }
}

}  // namespace
}  // namespace orivane
