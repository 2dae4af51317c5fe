/*
 * Feeds small scan texts, written out as byte strings, to the text reader and checks the split
 * into header lines and data lines, the numbers read and the fault reported. Most tests are tables
 * of cases run through one loop, with the offending input or a short label printed on failure. The
 * reader first settles where the header ends and how many data lines follow, then reads the
 * points, so a scan can report more data lines than points when a line is refused. Line numbers in
 * the expectations count from 1 over the whole file, header included, and 0 means no such line.
 * Separate tests cover the step check on angles, the choice of the text format and one real file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "readers/RealDataFiles.h"
#include "readers/ScanFormats.h"
#include "readers/ScanSteps.h"
#include "readers/TextScanFormat.h"

namespace orivane {
namespace {

using namespace std::string_literals;

// Each call starts from a new template header, so a value set by a keyword in one case cannot
// carry over into the next.
ScanRead Read(const std::string& bytes) {
    return ReadTextScan(bytes, MakeTemplateHeader());
}

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

TEST(TextScanFormat, ReadsHeaderAndPointsWhateverTheLineEnds) {
    // The same text must read alike with CRLF, CR alone and LF alone. The last data line has no
    // line end at all, and must still count as the third one.
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        // The empty fourth line stays in the header because the data starts only at the first line
        // made of numbers. The data mixes blank and tab separators, and only its first line has a
        // third field.
        const std::string bytes = "SET_0001 Si 111 peak" + end + " 2theta = 28.44" + end +
                                  " I: 0.5" + end + end + " R = 0.2 mm" + end + "28.0 100 7" + end +
                                  "28.1\t500" + end + "28.2 100";
        const ScanRead read = Read(bytes);
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        const XyScan& scan = read.scan;
        EXPECT_EQ(scan.headerLines,
                  (std::vector<std::string>{"SET_0001 Si 111 peak", " 2theta = 28.44", " I: 0.5",
                                            "", " R = 0.2 mm"}));
        // The first word of the first line is left out of the comment, and the rest is padded with
        // blanks to 80 characters: 11 of text and 69 blanks.
        EXPECT_EQ(scan.header.comment, "Si 111 peak" + std::string(69, ' '));
        EXPECT_DOUBLE_EQ(scan.header.values[TwoThetaSlot], 28.44);
        EXPECT_DOUBLE_EQ(scan.header.values[IncidentSlot], 0.5);
        EXPECT_DOUBLE_EQ(scan.header.values[ReceivingSlot], 0.2);
        EXPECT_EQ(scan.dataLineCount, 3);
        EXPECT_EQ(scan.x, (std::vector<double>{28.0, 28.1, 28.2}));
        EXPECT_EQ(scan.y, (std::vector<double>{100, 500, 100}));
        // A third field that is left out reads as 0, which keeps this column as long as x and y.
        EXPECT_EQ(scan.third, (std::vector<double>{7, 0, 0}));
    }
}

TEST(TextScanFormat, CountsAndFailures) {
    struct Case {
        const char* what;
        std::string bytes;
        // Data lines are those counted, points those read; the two differ once a line is refused.
        int headerLines, dataLines, points;
        ScanFault fault;
        int faultLine;
    };
    const Case cases[] = {
        {"empty input", "", 0, 0, 0, ScanFault::None, 0},
        {"header only", "first\r\nsecond\r\n", 2, 0, 0, ScanFault::None, 0},
        {"no header", "1 2\r\n3 4\r\n", 0, 2, 2, ScanFault::None, 0},
        {"a short line ends the data", "1 2\r\n3 4\r\n\r\n5 6\r\n", 0, 2, 2, ScanFault::None, 0},
        {"an exponent makes a header line", "1E+5 2\r\n1 2\r\n", 1, 1, 1, ScanFault::None, 0},
        {"a short number line has no data", "h\r\n12\r\n1 2\r\n", 1, 0, 0, ScanFault::None, 0},
        // Only the first data line must be made of numbers: a word after it is a data line
        // that cannot be read, and the lines after it are still counted.
        {"bad data line", "h\r\n1 2\r\nend\r\n3 4\r\n", 1, 3, 1, ScanFault::NoSeparator, 3},
        {"no separator at all", "12345\r\n67890\r\n", 0, 2, 0, ScanFault::NoSeparator, 1},
        {"too many header lines", Repeat("x\r\n", MaxScanLines + 1) + "1 2\r\n", MaxScanLines + 1,
         0, 0, ScanFault::TooManyHeaderLines, MaxScanLines + 1},
        {"header lines at the limit", Repeat("x\r\n", MaxScanLines) + "1 2\r\n", MaxScanLines, 1, 1,
         ScanFault::None, 0},
        {"too many data lines", "h\r\n" + Repeat("1 2\r\n", MaxScanLines + 1), 1, 0, 0,
         ScanFault::TooManyDataLines, MaxScanLines + 2},
        {"data lines at the limit", Repeat("1 2\r\n", MaxScanLines), 0, MaxScanLines, MaxScanLines,
         ScanFault::None, 0},
    };
    for (const Case& c : cases) {
        const ScanRead read = Read(c.bytes);
        EXPECT_EQ(static_cast<int>(read.scan.headerLines.size()), c.headerLines) << c.what;
        EXPECT_EQ(read.scan.dataLineCount, c.dataLines) << c.what;
        EXPECT_EQ(static_cast<int>(read.scan.x.size()), c.points) << c.what;
        // Holds for refused files too: a point is stored whole or not at all, so x and y never
        // differ in length.
        EXPECT_EQ(read.scan.y.size(), read.scan.x.size()) << c.what;
        EXPECT_EQ(read.failure.fault, c.fault) << c.what;
        EXPECT_EQ(read.failure.line, c.faultLine) << c.what;
        // The failure text must be empty exactly when there is no fault, so callers may test
        // either one.
        EXPECT_EQ(FailureText(read.failure).empty(), c.fault == ScanFault::None) << c.what;
    }
}

TEST(TextScanFormat, NumbersOfADataLine) {
    struct Case {
        std::string line;
        double x, y, third;
    };
    // Each line here is the first of its file, so it must pass the character test of number lines
    // as well as split into fields. Runs of blanks, or a blank followed by a tab, count as one
    // separator.
    const Case cases[] = {
        {"   10   100   7", 10, 100, 7}, {"10\t100\t7", 10, 100, 7},
        {"-10 -100 .5", -10, -100, 0.5}, {"45. 100 3", 45, 100, 3},
        {"10 \t100", 10, 100, 0},
    };
    for (const Case& c : cases) {
        const ScanRead read = Read(c.line + "\r\n");
        ASSERT_EQ(read.scan.x.size(), 1U) << c.line;
        EXPECT_DOUBLE_EQ(read.scan.x[0], c.x) << c.line;
        EXPECT_DOUBLE_EQ(read.scan.y[0], c.y) << c.line;
        EXPECT_DOUBLE_EQ(read.scan.third[0], c.third) << c.line;
    }
    // Only the first data line is tested for its characters, so later ones may hold exponents
    // (E or D); numbers beyond the range of a double stay finite.
    constexpr double kMax = std::numeric_limits<double>::max();
    const Case later[] = {
        {"1.5E3 2D1", 1500, 20, 0}, {"+10 1e-2", 10, 0.01, 0}, {"1e999 -1e999", kMax, -kMax, 0}};
    for (const Case& c : later) {
        // The line "1 1" goes first to take the character test, which leaves the line of the case
        // as the second point, index 1.
        const ScanRead read = Read("1 1\r\n" + c.line + "\r\n");
        ASSERT_EQ(read.scan.x.size(), 2U) << c.line;
        EXPECT_DOUBLE_EQ(read.scan.x[1], c.x) << c.line;
        EXPECT_DOUBLE_EQ(read.scan.y[1], c.y) << c.line;
    }
}

// A field that is not a whole number would read as 0 or as its leading digits; an empty angle or
// intensity field is a missing number; a third field is only marked, and may be left out.
TEST(TextScanFormat, FieldsWithoutANumberAreRefused) {
    struct Case {
        std::string data;  // after one header line
        ScanFault fault;
        // The third-field line is the file line whose third field is not wholly a number, or 0 if
        // there is none; such a line still gives its point.
        int faultLine, points, thirdLine;
        double y;  // of the last point read
    };
    const Case cases[] = {
        {"41 100\r\n41.1 nan\r\n41.2 100\r\n", ScanFault::NotANumber, 3, 1, 0, 100},
        {"41 2\r\n41.1 inf\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 abc\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 -\r\n", ScanFault::NotANumber, 2, 0, 0, 0},
        {"41 2\r\nnan 100\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n--5 100\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1\t\x01\t3\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 \0 3\r\n"s, ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 33\0000.0\r\n"s, ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 23(7.0\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 1.#QNAN\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n0x10 2\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 1.2.3\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 1e\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 5E+\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        {"41 1,5\r\n", ScanFault::NotANumber, 2, 0, 0, 0},
        // A tab inside a field of a blank-separated line is no separator: the field is text.
        {"41 2\r\n41.1\t20 100\r\n", ScanFault::NotANumber, 3, 1, 0, 2},
        // Two tabs hold an empty field: the intensity is missing.
        {"41\t\t100\r\n", ScanFault::MissingNumber, 2, 0, 0, 0},
        {"41 2\r\n41.720 \r\n", ScanFault::MissingNumber, 3, 1, 0, 2},
        {"41 2\r\n41.1 1234567890123456789012345678901\r\n", ScanFault::TooManyDigits, 3, 1, 0, 2},
        {"41 2\r\n41.1 0.000123456789012345678901234567890\r\n", ScanFault::None, 0, 2, 0,
         0.000123456789012345678901234567890},
        {"41 100\r\n41.1 200 abc\r\n", ScanFault::None, 0, 2, 3, 200},
        {"41 1\r\n41.1 100 7cps\r\n", ScanFault::None, 0, 2, 3, 100},
        {"41 1\r\n41.1 100 1.5D2\r\n", ScanFault::None, 0, 2, 0, 100},
    };
    for (const Case& c : cases) {
        const ScanRead read = Read("header\r\n" + c.data);
        EXPECT_EQ(read.failure.fault, c.fault) << c.data;
        EXPECT_EQ(read.failure.line, c.faultLine) << c.data;
        EXPECT_EQ(static_cast<int>(read.scan.x.size()), c.points) << c.data;
        EXPECT_EQ(read.scan.thirdNotNumberLine, c.thirdLine) << c.data;
        // A fault on the first data line leaves no points, and back() on an empty vector is
        // undefined.
        if (!read.scan.y.empty()) {
            EXPECT_DOUBLE_EQ(read.scan.y.back(), c.y) << c.data;
        }
    }
    EXPECT_EQ(FailureText({ScanFault::NotANumber, 3, {}}), "line 3: a field holds no number");
    EXPECT_EQ(FailureText({ScanFault::MissingNumber, 3, {}}), "line 3: a number is missing");
    EXPECT_EQ(FailureText({ScanFault::TooManyDigits, 3, {}}),
              "line 3: a number has more than 30 significant digits");
}

TEST(TextScanFormat, NumberLinesAfterTheEndOfTheDataAreCounted) {
    struct Case {
        const char* what;
        std::string bytes;
        // endLine is the line that stopped the data, or 0 when the data ran to the end of the
        // file; after counts the number lines that follow it.
        int dataLines, endLine, after;
    };
    const Case cases[] = {
        {"to the end", "h\r\n1 2\r\n3 4\r\n", 2, 0, 0},
        {"a blank line inside", "h\r\n1 2\r\n3 4\r\n\r\n5 6\r\n7 8\r\n", 2, 4, 2},
        {"a short line inside", "1 2\r\n12\r\n5 6\r\n", 1, 2, 1},
        {"only blanks, tabs and words after", "1 2\r\n\r\n\t\t\r\n   \r\nend\r\n", 1, 2, 0},
        {"a trailing blank line", "1 2\r\n3 4\r\n\r\n", 2, 3, 0},
    };
    for (const Case& c : cases) {
        const ScanRead read = Read(c.bytes);
        EXPECT_TRUE(read.Ok()) << c.what;
        EXPECT_EQ(read.scan.dataLineCount, c.dataLines) << c.what;
        EXPECT_EQ(read.scan.dataEndLine, c.endLine) << c.what;
        EXPECT_EQ(read.scan.numberLinesAfterEnd, c.after) << c.what;
    }
    // Two header lines put the first data line at 3, counted from 1.
    EXPECT_EQ(Read("h\r\nh\r\n1 2\r\n").scan.firstDataLine, 3);
}

// A keyword's value is the number that follows it; text there reads 0, as a keyword not given,
// and an exponent belongs to the number.
TEST(TextScanFormat, KeywordValues) {
    struct Case {
        std::string header;
        int slot;
        double value;
    };
    const double unset = 0;
    // Later lines win: 40 then 41 gives 41, and 40 then an empty or textual value goes back to 0.
    // A minus needs the equals sign, as "2theta -3" is not taken as a value and leaves the earlier
    // 40 standing. The search stops at the first thing after the sign, so "abc 5" does not yield
    // 5.
    const Case cases[] = {
        {" I = n/a   R = 0.2", IncidentSlot, unset},
        {" I = n/a   R = 0.2", ReceivingSlot, 0.2},
        {" I = 1e308", IncidentSlot, 1e308},
        {" 2theta = 1e400", TwoThetaSlot, std::numeric_limits<double>::max()},
        {" 2theta = 4.5E+1", TwoThetaSlot, 45},
        {" 2theta = 45deg", TwoThetaSlot, 45},
        {" 2theta: 45", TwoThetaSlot, 45},
        {" 2THETA 45", TwoThetaSlot, 45},
        {" 2theta =\t41.5", TwoThetaSlot, 41.5},
        {" theta = -3.2", ThetaSlot, -3.2},
        {" theta -3.2", ThetaSlot, unset},
        {" theta = abc 5", ThetaSlot, unset},
        {" 2theta =", TwoThetaSlot, unset},
        {" 2theta = 40\r\n 2theta =", TwoThetaSlot, unset},
        {" 2theta = 40\r\n 2theta = n/a", TwoThetaSlot, unset},
        {" 2theta = 40\r\n 2theta -3", TwoThetaSlot, 40},
        {" 2theta = 40\r\n 2theta = 41", TwoThetaSlot, 41},
        {" I = .5", IncidentSlot, 0.5},
        {" I = +0.5", IncidentSlot, 0.5},
    };
    for (const Case& c : cases) {
        const ScanRead read = Read(c.header + "\r\n1 2\r\n");
        EXPECT_DOUBLE_EQ(read.scan.header.values[static_cast<std::size_t>(c.slot)], c.value)
            << c.header;
    }
}

TEST(ScanSteps, AnglesMustRunOneWayAtAFixedStep) {
    struct Case {
        const char* what;
        std::vector<double> x;
        int first;
    };
    // The result is the index, from 0, of the point reached by the first step that does not fit,
    // or -1. In 1, 2, 3, 5 it is 3, the point after the gap. Angles rounded to two decimals
    // alternate between steps of 0.03 and 0.02 and must still pass as 0.025.
    const Case cases[] = {
        {"rising", {1, 2, 3, 4}, -1},
        {"falling", {10, 9.5, 9, 8.5}, -1},
        {"through zero, falling", {0.5, 0.25, 0, -0.25, -0.5}, -1},
        {"a 0.025 step written with two decimals", {1.00, 1.03, 1.05, 1.08, 1.10, 1.13}, -1},
        {"one point", {1}, -1},
        {"no points", {}, -1},
        {"a repeated angle", {1, 2, 2, 3, 4}, 2},
        {"every angle the same", {5, 5, 5}, 1},
        {"two points the same", {5, 5}, 1},
        {"two angles swapped", {1, 2, 4, 3, 5, 6}, 2},
        {"up then down", {1, 2, 3, 2, 1}, 3},
        {"a skipped point", {1, 2, 3, 5, 6, 7}, 3},
        {"a slip of the pen", {1.0, 1.1, 1.2, 1.13, 1.4, 1.5}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstIrregularStep(c.x), c.first) << c.what;
}

TEST(TextScanFormat, ControlAndLatin1BytesInTheHeader) {
    // A "°" written by an instrument in Latin-1 is one character of the comment; control
    // characters are not kept.
    const ScanRead read = Read("SET_0001 Fe 110 at 45\xB0\x1b\r\n 2theta 45\xB0\r\n1 2\r\n");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.scan.header.comment, "Fe 110 at 45\xB0 " + std::string(66, ' '));
    EXPECT_DOUBLE_EQ(read.scan.header.values[TwoThetaSlot], 45);
    EXPECT_EQ(read.scan.dataLineCount, 1);
    // The kept header line holds the bytes as they came: 21 plain characters, the degree sign and
    // the control character. Only the comment made from it shows a blank in place of the control
    // character.
    EXPECT_EQ(read.scan.headerLines[0].size(), 23U);
}

TEST(TextScanFormat, Latin1BytesCountAsCharactersInDataLines) {
    // Three Latin-1 characters make a line long enough to be data (which then cannot be read);
    // two end the data.
    const ScanRead three = Read("1 2\r\n\xB0\xB0\xB0\r\n");
    EXPECT_EQ(three.scan.dataLineCount, 2);
    EXPECT_EQ(three.failure.fault, ScanFault::NoSeparator);
    const ScanRead two = Read("1 2\r\n\xB0\xB0\r\n3 4\r\n");
    EXPECT_EQ(two.scan.dataLineCount, 1);
    EXPECT_TRUE(two.Ok());
}

TEST(TextScanFormat, LongHeaderLinesAreKeptShortButSearchedWhole) {
    // The keyword stands after 10000 characters, beyond the part that is kept, so it is found only
    // if the search runs over the full line.
    const ScanRead read = Read(std::string(10000, 'x') + " 2theta = 45\r\n1 2\r\n");
    ASSERT_EQ(read.scan.headerLines.size(), 1U);
    EXPECT_EQ(read.scan.headerLines[0], std::string(XyScan::KeptHeaderCharacters, 'x'));
    EXPECT_DOUBLE_EQ(read.scan.header.values[TwoThetaSlot], 45);
}

TEST(ScanFormats, TheTextFormatTakesAnyFile) {
    ASSERT_FALSE(ScanFormats().empty());
    // Even no bytes at all must give a format, so callers need not handle a missing one.
    EXPECT_EQ(ScanFormatOf("").name, "text");
    EXPECT_EQ(ScanFormatOf("1 2\r\n").name, "text");
}

// A two-column scan written by an instrument's software: tab separated, lines ended by LF.
TEST(TextScanFormat, ReadsARealTwoColumnFile) {
    REQUIRE_REAL_DATA();
    // Binary mode hands the reader the line ends as they stand in the file.
    std::ifstream in(RealDataDir() / "MnPcTheta.txt", std::ios::binary);
    ASSERT_TRUE(in) << "MnPcTheta.txt is missing from " << RealDataDir().string();
    const ScanRead read = ReadScan(in, MakeTemplateHeader());
    ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
    const XyScan& scan = read.scan;
    EXPECT_TRUE(scan.headerLines.empty());
    // From 1 to 45 degrees in steps of 0.02 makes 2200 steps, hence 2201 points.
    ASSERT_EQ(scan.dataLineCount, 2201);
    ASSERT_EQ(scan.x.size(), 2201U);
    EXPECT_DOUBLE_EQ(scan.x.front(), 1.0);
    EXPECT_DOUBLE_EQ(scan.y.front(), 5711.6667);
    EXPECT_DOUBLE_EQ(scan.x.back(), 45.0);
    EXPECT_DOUBLE_EQ(scan.y.back(), 437.5);
    // The angles are decimals rounded to doubles, so their differences are only near 0.02 and need
    // a tolerance.
    for (std::size_t i = 1; i < scan.x.size(); ++i)
        ASSERT_NEAR(scan.x[i] - scan.x[i - 1], 0.02, 1e-9);
    EXPECT_EQ(FirstIrregularStep(scan.x), -1);
}

}  // namespace
}  // namespace orivane
