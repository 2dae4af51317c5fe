/*
 * Drives the data file reader end to end: a test writes bytes to a file, reads it through
 * GetPeakData, GetScanData or OpenDataFile, then compares the numbers, the printed report and the
 * dialogs. GetPeakData leaves its points in the session state, GetScanData returns them as an
 * optional, and OpenDataFile returns the number of data lines. Reads within a test share the
 * session s, so loops over cases reset what the next check depends on. Points count from 1, and
 * expected intensities are those after correction, not as written in the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "commands/datafile/DataFileReader.h"
#include "plot/Colors.h"
#include "support/DataFileFixture.h"

namespace orivane {
namespace {

using DataFileReaderTest = testing::DataFileTest;

// Intensities after the start-up correction I + 4e-7 I^2 + 2.3e-12 I^3, worked by hand.
constexpr double k50 = 50.0010002875;
// 80 + 4e-7 * 6400 + 2.3e-12 * 512000 = 80 + 0.00256 + 0.0000011776. Both terms are far above the
// 1e-9 tolerance of the checks, so a read that skipped the correction would fail them.
constexpr double k80 = 80.0025611776;
constexpr double k100 = 100.0040023;
constexpr double k300 = 300.0360621;
constexpr double k500 = 500.1002875;

// Turns each \n into the given line end. With "\r" the result holds no \n at all, which a reader
// splitting on \n would take for a single line.
std::string WithLineEnds(std::string text, const std::string& end) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

// Five header lines, the fourth blank, then three data lines. The blank line must not end the
// header: R = 0.2 comes after it and is still expected among the header values.
const std::string kPeak =
    "SET_0001 Si 111 peak\n 2theta = 28.44\n I: 0.5\n\n R = 0.2 mm\n28.0 100\n28.1 500\n28.2 100\n";

TEST_F(DataFileReaderTest, ReadsAPeakWhateverItsLineEnds) {
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        s.ClearOutput();
        const std::string path = Write("peak.xyp", WithLineEnds(kPeak, end));

        ASSERT_TRUE(GetPeakData(s, path));
        const AnalysisState& st = s.state;
        ASSERT_EQ(st.PeakPointCount, 3);
        EXPECT_DOUBLE_EQ(st.PeakTwoTheta(1), 28.0);
        EXPECT_DOUBLE_EQ(st.PeakTwoTheta(3), 28.2);
        EXPECT_NEAR(st.PeakInt(1), k100, 1e-9);
        EXPECT_NEAR(st.PeakInt(2), k500, 1e-9);
        // The leading SET word is dropped and the rest padded with blanks to 80 characters: 11 +
        // 69.
        EXPECT_EQ(st.PeakHeader.comment, "Si 111 peak" + std::string(69, ' '));
        EXPECT_DOUBLE_EQ(st.PeakHeader.values[TwoThetaSlot], 28.44);
        EXPECT_DOUBLE_EQ(st.PeakHeader.values[IncidentSlot], 0.5);
        EXPECT_DOUBLE_EQ(st.PeakHeader.values[ReceivingSlot], 0.2);
        EXPECT_EQ(Output(),
                  "  Comment lines are:\r\n   SET_0001 Si 111 peak\r\n    2theta = 28.44\r\n    I: "
                  "0.5\r\n"
                  "    R = 0.2 mm\r\n   3 INTENSITIES READ IN FROM FILE:  " +
                      path + "\r\n");
    }
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(DataFileReaderTest, DataLinesAndNumberSeparators) {
    struct Case {
        std::string bytes;
        int count;
        double x1, y1;  // first point, raw intensity
    };
    const Case cases[] = {
        // A blank line ends the data, and so does any line shorter than 3 characters.
        {"10 100\r\n11 100\r\n\r\n12 100\r\n", 2, 10, 100},
        {"10 100\r\n11 100\r\n12\r\n13 100\r\n", 2, 10, 100},
        {"10\t100\r\n11\t100\r\n", 2, 10, 100},
        {"   10   100   7\r\n11 100\r\n", 2, 10, 100},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(GetPeakData(s, Write("d.xyp", c.bytes))) << c.bytes;
        EXPECT_EQ(s.state.PeakPointCount, c.count) << c.bytes;
        EXPECT_DOUBLE_EQ(s.state.PeakTwoTheta(1), c.x1) << c.bytes;
        EXPECT_NEAR(s.state.PeakInt(1), c.y1 == 100 ? k100 : c.y1, 1e-9) << c.bytes;
    }
    EXPECT_TRUE(Dialogs().empty());
    // A field that holds no number at all is refused, not read as 0.
    EXPECT_FALSE(GetPeakData(s, Write("d.xyp", "10 100\r\n--5 100\r\n")));
    const std::vector<std::string> dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_NE(dialogs[0].find("Line 2 of"), std::string::npos) << dialogs[0];
    // Nor is a field read as its leading digits (a tab inside a field of a blank-separated line is
    // no separator); two tabs hold an empty field, so the line lacks its intensity.
    EXPECT_FALSE(GetPeakData(s, Write("t.xyp", "10 100\r\n11\t20 100\r\n")));
    EXPECT_FALSE(GetPeakData(s, Write("m.xyp", "10\t\t100\r\n11\t\t100\r\n")));
    EXPECT_EQ(Dialogs().back(),
              Box("Problem with data file", "File format incorrect\\nLine 1 of " + PathOf("m.xyp") +
                                                " lacks a number: each data line needs an "
                                                "angle and an intensity"));
}

// Files with fewer than two data lines are reported as empty or missing, be it no file, no bytes,
// a header alone or a single point. A file with enough data lines but no separator in one of them
// gets a different box.
TEST_F(DataFileReaderTest, RefusedPeakFiles) {
    const std::string empty = "File '%' is empty or does not exist";
    const std::string separators = "File format incorrect\\nNumber separators must be space or tab";
    std::string binary;
    // Holds each byte value twice, NUL and control characters included; the refusal must not pass
    // a NUL on to the output.
    for (int i = 0; i < 512; ++i) binary += static_cast<char>(i % 256);
    struct Case {
        std::string name;
        std::string bytes;  // "-" for no file
        std::string title, text;
    };
    const Case cases[] = {
        {"missing.xyp", "-", "Invalid Peak File", "   " + empty},
        {"empty.xyp", "", "Invalid Peak File", "   " + empty},
        {"header.xyp", "comment\r\n 2theta 45\r\n", "Invalid Peak File", "   " + empty},
        {"one.xyp", "comment\r\n10 100\r\n", "Invalid Peak File", "   " + empty},
        {"binary.raw", binary, "Invalid Peak File", "   " + empty},
        // A trailing word counts as a data line, then has no separator.
        {"letters.xyp", "10 100\r\n11 100\r\nend\r\n", "Problem with data file", separators},
        {"nosep.xyp", "12345\r\n67890\r\n", "Problem with data file", separators},
    };
    for (const auto& c : cases) {
        s.ClearOutput();
        // Reset before the read, so that the LightRed expected below comes from this case and not
        // from an earlier one.
        s.DataFace().PeakNameBox.foreColor = colors::Black;
        s.state.PeakHeader.SetComment("kept");
        const std::string path = c.bytes == "-" ? PathOf(c.name) : Write(c.name, c.bytes);
        EXPECT_FALSE(GetPeakData(s, path)) << c.name;
        std::string text = c.text;
        if (const auto p = text.find('%'); p != std::string::npos) text.replace(p, 1, path);
        // The whole list is compared, so a second dialog for the same file would fail. NewDialogs
        // gives what was shown since its last call, which keeps the cases apart.
        EXPECT_EQ(NewDialogs(), std::vector<std::string>{Box(c.title, text)}) << c.name;
        if (c.title == "Invalid Peak File") {
            EXPECT_EQ(s.DataFace().PeakNameBox.foreColor, colors::LightRed) << c.name;
            // A file refused this way leaves the earlier header in place; the blank after "kept"
            // is the comment's padding.
            EXPECT_EQ(s.state.PeakHeader.comment.substr(0, 5), "kept ") << c.name;
        }
        EXPECT_EQ(Output().find('\0'), std::string::npos) << c.name;
    }
}

TEST_F(DataFileReaderTest, AScanOfAnotherDriveIsRefusedNamingIt) {
    // A pole figure's phi scan is neither a peak nor a rocking curve.
    const std::string path = Write("pole.uxd",
                                   "_RANGE_CNT = 1\r\n_STEPPING_DRIVE = PHI\r\n_TWOTHETA = 41\r\n"
                                   "0 10\r\n1 20\r\n2 30\r\n");
    EXPECT_FALSE(GetPeakData(s, path));
    const std::vector<std::string> dialogs = NewDialogs();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(dialogs.front().find("cannot be read: its scan is a PHI scan"), std::string::npos)
        << dialogs.front();
}

// Each of the three data lines has one value after its intensity (7, 8 and 9), which makes the 3
// in the note.
TEST_F(DataFileReaderTest, WhatTheReaderLeftOutHasALineOfItsOwn) {
    const std::string path = Write("three.uxd",
                                   "_FILEVERSION=2\r\n_DRIVE=COUPLED\r\n_2THETACOUNTS\r\n"
                                   "20 100 7\r\n21 500 8\r\n22 100 9\r\n");
    ASSERT_TRUE(GetPeakData(s, path));
    const std::string out = Output();
    const std::string count = "   3 INTENSITIES READ IN FROM FILE:  " + path;
    const std::size_t at = out.find(count);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_NE(out.find("   Note: 3 values after the intensities of the data lines not read", at),
              std::string::npos)
        << out;
}

// With no data the count is left blank instead of printed as 0. The line x is too short to be
// echoed.
TEST_F(DataFileReaderTest, CountReportShowsNothingForNoData) {
    const std::string path = Write("h.xyp", "first\r\nx\r\nthird\r\n");
    EXPECT_EQ(OpenDataFile(s, path), 0);
    EXPECT_EQ(
        Output(),
        "  Comment lines are:\r\n   first\r\n   third\r\n    INTENSITIES READ IN FROM FILE:  " +
            path + "\r\n");
}

// The third column is a background taken off the intensity; a line without one loses nothing. The
// four points are 100 - 20 = 80, 320 - 20 = 300, 300 and 50, with blanks or tabs as separators.
TEST_F(DataFileReaderTest, ReadsAnOmegaScan) {
    const std::string path =
        Write("scan.oms",
              "omega scan\r\n 2theta=50\r\n10.0 100 20\r\n10.5\t320\t20\r\n11.0 300\r\n"
              "11.5 50\r\n");
    const std::optional<ScanData> scan = GetScanData(s, path, true);
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->N, 4);
    EXPECT_DOUBLE_EQ(scan->x(2), 10.5);
    // The background goes off before the correction: correcting 100 and 20 separately and then
    // subtracting would give about 80.0038, not k80.
    EXPECT_NEAR(scan->y(1), k80, 1e-9);
    EXPECT_NEAR(scan->y(2), k300, 1e-9);
    EXPECT_NEAR(scan->y(3), k300, 1e-9);
    EXPECT_NEAR(scan->y(4), k50, 1e-9);
    // The first of equal maxima wins.
    EXPECT_EQ(scan->IndMax, 2);
    EXPECT_DOUBLE_EQ(scan->MaxInt, scan->y(2));
    EXPECT_DOUBLE_EQ(scan->header.values[TwoThetaSlot], 50);
}

// A correction far beyond a detector's non-linearity (counts the instrument corrected already,
// tens of millions a second) is said once a read: OK reads on, Cancel stops the read. Small
// corrections and a correction of 0 ask nothing.
TEST_F(DataFileReaderTest, AHugeCorrectionIsSaidAndMayStopTheRead) {
    const std::string big = Write("big.xyp", "10 1000\r\n10.1 42700000\r\n10.2 2000\r\n");
    const std::string small = Write("small.xyp", "10 100\r\n10.1 12000\r\n10.2 200\r\n");
    // The factor is 1 + 4e-7 I + 2.3e-12 I^2. At 42700000 that is 1 + 17.08 + 4193.6, about 4212,
    // reported as 4200; at 12000 it is about 1.005 and no question is asked.
    const std::string text =
        "text=The detector correction multiplies the largest intensity by 4200: check the "
        "detector boxes; the instrument may correct its counts already | buttons=OKCancel";
    struct Case {
        std::string path;
        bool zeroTerms;
        std::optional<MsgResult> answer;  // none: no question
        bool read;
    } cases[] = {
        {big, false, MsgResult::OK, true},
        {big, false, MsgResult::Cancel, false},
        {big, true, std::nullopt, true},
        {small, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.zeroTerms ? " without correction" : ""));
        // The arguments are pairs of a number and its power of ten: 4 and -7 make 4e-7. They are
        // set anew for each case because the session outlives it.
        SetCorrection("4", "-7", c.zeroTerms ? "0" : "2.3", "-12");
        if (c.zeroTerms) SetCorrection("0", "0", "0", "0");
        if (c.answer) services.QueueButton(*c.answer);
        // A cancelled outcome left from the case before would make the next Cancelled() check
        // fail.
        s.outcome = {};
        EXPECT_EQ(GetPeakData(s, c.path, ReadChecks::Scan), c.read);
        EXPECT_EQ(s.outcome.Cancelled(), !c.read);
        // The scan's read asks again, and takes the unanswered OK.
        EXPECT_TRUE(GetScanData(s, c.path, true, ReadChecks::Scan).has_value());
        const std::vector<std::string> shown = NewDialogs();
        if (c.answer) {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_NE(shown[0].find(text), std::string::npos) << shown[0];
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// A single point is enough here, unlike for GetPeakData, and the third argument decides whether
// missing data raises a dialog. An empty path gives no scan and no dialog even when that argument
// is true.
TEST_F(DataFileReaderTest, OmegaScanEdges) {
    // One data line is enough for a scan; no intensity above 0 gives no maximum.
    const std::optional<ScanData> one = GetScanData(s, Write("one.oms", "10 -5\r\n"), true);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->N, 1);
    EXPECT_EQ(one->MaxInt, 0);
    // Points count from 1, so 0 stands for no point; code that uses IndMax as an index has to test
    // for it first.
    EXPECT_EQ(one->IndMax, 0);

    EXPECT_FALSE(GetScanData(s, "", true));
    EXPECT_FALSE(GetScanData(s, PathOf("none.oms"), false));
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(GetScanData(s, Write("h.oms", "only words\r\n"), true));
    EXPECT_FALSE(GetScanData(s, PathOf("none.oms"), true));
    EXPECT_EQ(Dialogs(),
              (std::vector<std::string>{
                  Box("Invalid Rocking Curve File", "  No data in file: " + PathOf("h.oms")),
                  Box("Invalid Rocking Curve File", "  No data in file: " + PathOf("none.oms"))}));
}

// 1e999 is beyond the largest double, about 1.8e308. The points before it must keep their values,
// and its own intensity must not become infinity.
TEST_F(DataFileReaderTest, AbsurdNumbersStayFinite) {
    ASSERT_TRUE(GetPeakData(s, Write("p.xyp", "10 100\r\n11 100\r\n12 1e999\r\n")));
    EXPECT_DOUBLE_EQ(s.state.PeakTwoTheta(2), 11);
    EXPECT_NEAR(s.state.PeakInt(2), k100, 1e-9);
    EXPECT_TRUE(std::isfinite(s.state.PeakInt(3)));

    // Subtracting a background of -1e999 adds two huge numbers. Even with each held at the largest
    // double the difference would overflow, so bounding the parsed values alone is not enough.
    const std::optional<ScanData> scan =
        GetScanData(s, Write("s.oms", "10 1\r\n11 1e999 -1e999\r\n"), true);
    ASSERT_TRUE(scan);
    EXPECT_TRUE(std::isfinite(scan->y(2)));
    EXPECT_EQ(scan->IndMax, 2);
}

// Without their line ends the data lines are 9995 characters long (2 + 9990 + 3), with the
// intensity at the very end, so a shorter fixed line buffer would lose it.
TEST_F(DataFileReaderTest, LongLinesAreRead) {
    const std::string line = "10" + std::string(9990, ' ') + "100\r\n";
    ASSERT_TRUE(GetPeakData(s, Write("wide.xyp", std::string(10000, 'h') + "\r\n" + line + line)));
    EXPECT_EQ(s.state.PeakPointCount, 2);
    EXPECT_NEAR(s.state.PeakInt(2), k100, 1e-9);
}

// A file that exists but cannot be opened gets the same text as a missing one.
TEST_F(DataFileReaderTest, UnreadableFileHasNoData) {
    const std::string path = Write("locked.xyp", "10 100\r\n11 100\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    if (std::ifstream(path).is_open()) GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(GetPeakData(s, path));
    EXPECT_EQ(Dialogs(),
              (std::vector<std::string>{
                  Box("Invalid Peak File", "   File '" + path + "' is empty or does not exist")}));
}

// Reading is the one permission left, so an open that also asked for writing would be denied to an
// ordinary user.
TEST_F(DataFileReaderTest, ReadOnlyFileIsRead) {
    const std::string path = Write("ro.xyp", "10 100\r\n11 100\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_TRUE(GetPeakData(s, path));
}

std::string Repeat(const std::string& line, int times) {
    std::string out;
    out.reserve(line.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

TEST_F(DataFileReaderTest, SixteenBitLineLimit) {
    ASSERT_TRUE(GetPeakData(s, Write("max.xyp", Repeat("1 2\r\n", MaxDataFileLines))));
    EXPECT_EQ(s.state.PeakPointCount, MaxDataFileLines);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(OpenDataFile(s, Write("maxh.xyp", Repeat("x\r\n", MaxDataFileLines) + "1 2\r\n")), 1);

    const std::string data = Write("data.xyp", Repeat("1 2\r\n", MaxDataFileLines + 1));
    const std::string header = Write("head.xyp", Repeat("x\r\n", MaxDataFileLines + 1) + "1 2\r\n");
    const std::string dataText = "File " + data + " has more than 32767 data lines";
    const std::string headerText = "File " + header + " has more than 32767 header lines";
    EXPECT_FALSE(GetPeakData(s, data));
    // The count of the full read above must not survive the refusal, or the old points would pass
    // for this file's.
    EXPECT_EQ(s.state.PeakPointCount, 0);
    // Said even when the caller does not ask about missing data: the file is there.
    EXPECT_FALSE(GetScanData(s, header, false));
    EXPECT_EQ(OpenDataFile(s, data), 0);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{Box("Invalid Peak File", dataText),
                                                   Box("Invalid Rocking Curve File", headerText),
                                                   Box("Problem with data file", dataText)}));
}

}  // namespace
}  // namespace orivane

namespace orivane::testing {
namespace {

// Scans no diffractometer takes are refused at the read, naming what is wrong, before any number
// of theirs reaches a result: angles outside the circle, steps above 10°, no intensity above 0.
TEST_F(DataFileReaderTest, ImpossibleScansAreRefusedAtTheRead) {
    struct Case {
        std::string data;
        bool peak;
        const char* why;  // empty: read
    };
    // The limits themselves are allowed: -90 and 90 are faulted for their step, not as angles
    // outside, and 180 passes where 181 is named. A step of 11 is already too large.
    const Case cases[] = {
        {"-1 10\r\n0 20\r\n1 10\r\n", false, ""},
        {"-90 10\r\n0 20\r\n90 10\r\n", false, "steps by 90\u00b0"},
        {"89 10\r\n90 20\r\n91 10\r\n", false, "Line 4 of "},
        {"-1000000 10\r\n0 20\r\n1000000 10\r\n", false, "omega -1000000\u00b0 is outside"},
        {"-2 10\r\n9 20\r\n20 10\r\n", false, "steps by 11\u00b0"},
        {"-1 0\r\n0 0\r\n1 0\r\n", false, "holds no intensity above 0"},
        {"-1 -10\r\n0 -20\r\n1 -10\r\n", false, "holds no intensity above 0"},
        // The intensity the analysis takes is less the background column.
        {"-1 10 10\r\n0 20 30\r\n1 10 10\r\n", false, "holds no intensity above 0"},
        {"40 10\r\n41 20\r\n42 10\r\n", true, ""},
        {"179 10\r\n180 20\r\n181 10\r\n", true,
         "two theta 181\u00b0 is outside 0\u00b0 to 180\u00b0"},
        {"40 10\r\n1040 20\r\n2040 10\r\n", true, "is outside"},
        {"40 -10\r\n41 -20\r\n42 -10\r\n", true, "holds no intensity above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const std::string path = Write("scan.xyp", "header\r\n" + c.data);
        // ReadChecks::Scan asks for these checks. Without it GetScanData takes a scan with no
        // intensity above 0, as the single point "10 -5" in OmegaScanEdges shows.
        const bool read = c.peak ? GetPeakData(s, path, ReadChecks::Scan)
                                 : GetScanData(s, path, true, ReadChecks::Scan).has_value();
        const std::vector<std::string> shown = NewDialogs();
        if (*c.why == '\0') {
            EXPECT_TRUE(read);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("No diffractometer takes this scan"), std::string::npos);
        EXPECT_NE(shown[0].find(c.why), std::string::npos) << shown[0];
        EXPECT_EQ(s.outcome.question, QuestionId::ImpossibleScan);
        // Otherwise the question left by this case would satisfy the check of the next.
        s.outcome = {};
    }
}

}  // namespace
}  // namespace orivane::testing
