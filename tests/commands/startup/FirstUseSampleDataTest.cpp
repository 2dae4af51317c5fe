/*
 * Reads the two sample files, first as raw bytes and then through the data file reader, and checks
 * that they fit together as a pair. The byte test covers the form of the lines, and the reader
 * tests cover the angles, intensities and header values that come out of them. The peak has to be
 * read before the omega scan, because the scan is checked against the peak held in the session.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "commands/datafile/DataFileReader.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

using testing::TestSession;

const std::string SampleDir = std::string(ORIVANE_SOURCE_DIR) + "/data/";

// The program's default detector correction, as start-up sets it.
struct ReaderWindow : TestSession {
    ReaderWindow() { testing::SetReaderDefaults(s); }
};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FirstUseSampleData, LinesEndInCrLfAndDataLinesHoldTwoNumbers) {
    for (const char* name : {"textured peak.xyp", "textured rocking curve.xyp"}) {
        const std::string bytes = Contents(SampleDir + name);
        ASSERT_FALSE(bytes.empty()) << name;
        std::size_t start = 0;
        int dataLines = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << name << ": a line without CR LF";
            const std::string line = bytes.substr(start, end - start);
            // Only the pair ends a line here, so a lone CR or LF would be left inside it.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name;
            double x = 0;
            double y = 0;
            char rest = 0;
            // The trailing %c catches anything but blanks after the second number, so a result of
            // exactly 2 means two numbers and no more. The character test also rules out forms
            // that sscanf accepts, such as "1e5" or "nan", and tabs.
            if (std::sscanf(line.c_str(), "%lf %lf %c", &x, &y, &rest) == 2 &&
                line.find_first_not_of("0123456789.- ") == std::string::npos) {
                ++dataLines;
            } else {
                EXPECT_EQ(dataLines, 0) << name << ": a header line after the data: " << line;
            }
            start = end + 2;
        }
        EXPECT_GT(dataLines, 100) << name;
    }
}

TEST(FirstUseSampleData, ThePeakReadsAsACorundum006Reflection) {
    ReaderWindow w;
    ASSERT_TRUE(GetPeakData(w.s, SampleDir + "textured peak.xyp"));
    const auto& st = w.s.state;
    EXPECT_EQ(st.PeakPointCount, 201);
    // Points count from 1, so 201 of them from 40.68 to 42.68 make 200 steps of 0.01.
    EXPECT_NEAR(st.PeakTwoTheta(1), 40.68, 1e-9);
    EXPECT_NEAR(st.PeakTwoTheta(201), 42.68, 1e-9);
    int top = 1;
    for (int i = 1; i <= st.PeakPointCount; ++i) {
        if (st.PeakInt(i) > st.PeakInt(top)) top = i;
    }
    // K-alpha-1 of d = 0.2165 nm, within the 0.1 % the omega scan's check allows.
    EXPECT_NEAR(st.PeakTwoTheta(top), 41.68, 0.04);
    // Dividing by 114.591559, twice 180/pi, halves two theta and turns it into radians. At 41.68
    // the sine is about 0.3558, and 0.154059 / 0.7115 gives about 0.2165.
    EXPECT_NEAR(0.154059 / (2 * std::sin(st.PeakTwoTheta(top) / 114.591559)), 0.2165, 0.0003);
    EXPECT_GT(st.PeakInt(top), 100 * st.PeakInt(1));
    EXPECT_EQ(st.PeakHeader.values[IncidentSlot], 0.5);
    EXPECT_EQ(st.PeakHeader.values[ReceivingSlot], 0.2);
    EXPECT_EQ(st.PeakHeader.comment.rfind("Textured alumina (corundum) 006 peak", 0), 0u);
}

TEST(FirstUseSampleData, TheOmegaScanPassesTheChecksAgainstThePeak) {
    ReaderWindow w;
    ASSERT_TRUE(GetPeakData(w.s, SampleDir + "textured peak.xyp"));
    // A copy, so reading the scan cannot change the values it is compared with.
    const ScanHeader peak = w.s.state.PeakHeader;
    const std::optional<ScanData> scan =
        GetScanData(w.s, SampleDir + "textured rocking curve.xyp", true);
    ASSERT_TRUE(scan);
    const int n = scan->N;
    const ScanHeader& rock = scan->header;
    EXPECT_EQ(n, 301);
    // Omega from -15 to +15 degrees: centred on zero, so never questioned.
    EXPECT_EQ(scan->x(1) + scan->x(n), 0);
    EXPECT_NEAR(scan->x(2) - scan->x(1), 0.1, 1e-9);
    EXPECT_EQ(rock.values[TwoThetaSlot], 41.68);
    EXPECT_EQ(rock.values[IncidentSlot], peak.values[IncidentSlot]);
    EXPECT_EQ(rock.values[ReceivingSlot], peak.values[ReceivingSlot]);
    // The texture peak stands at zero tilt, well above the untextured floor at both ends.
    EXPECT_NEAR(scan->x(scan->IndMax), 0, 1.0);
    EXPECT_GT(scan->MaxInt, 20 * scan->y(1));
    EXPECT_GT(scan->MaxInt, 20 * scan->y(n));
    // The checks ask through dialogs, so an empty list means that none of them questioned the
    // scan.
    EXPECT_TRUE(w.services.Dialogs().empty());
}

}  // namespace
}  // namespace orivane
