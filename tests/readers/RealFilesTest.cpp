#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "readers/RealDataFiles.h"
#include "readers/ScanFormats.h"
#include "readers/VendorScan.h"

using namespace orivane;

namespace {

ScanFileRead ReadReal(const std::string& name) {
    // Binary mode hands the reader the bytes unchanged, which the binary formats need and which
    // keeps the line ends of the text formats as they are.
    std::ifstream in(RealDataDir() / name, std::ios::binary);
    return ReadScanFile(in, MakeTemplateHeader());
}

// Seconds per point, as step over speed: 0.004° / 0.040111°/min is 0.0997 min, or about 5.98 s.
// The first RAS point is therefore expected at 51.4986 / 5.98, about 8.61 per second.
constexpr double kRasTime = 0.004 / 0.040111 * 60;

struct RealCase {
    const char* file;
    const char* format;
    std::size_t scans;
    // With 0 here the case checks only the format and the number of scans, and the values after it
    // are not used.
    std::size_t points;  // of the first scan
    double firstX, firstY, lastX, lastY;
    ScanAxis axis;
};

TEST(RealFiles, EachReaderGivesTheKnownPointsOfItsRealFile) {
    // The macro returns from the function it stands in, so it must be in the test body itself and
    // not in a helper.
    REQUIRE_REAL_DATA();
    const RealCase cases[] = {
        // 8 counts in 0.44 s at 30.05, 6 counts at 41.75
        {"empyrean.xrdml", "XRDML", 1, 196, 30.05, 8 / 0.44, 41.75, 6 / 0.44, ScanAxis::TwoTheta},
        {"BT86.raw", "Bruker RAW", 1, 2374, 3.0, 187 / 0.5, 3.0 + 2373 * 0.015592, 269 / 0.5,
         ScanAxis::Coupled},
        {"BT86_.UXD", "Bruker UXD", 1, 2374, 3.0, 187 / 0.5, 40.0, 269 / 0.5, ScanAxis::Coupled},
        // 1501 points at 0.040111°/min in steps of 0.004°
        {"inas_layer_radial_002_004.ras", "Rigaku RAS", 2, 1501, 26.5, 51.4986 / kRasTime, 32.5,
         34.9946 / kRasTime, ScanAxis::Coupled},
        // 1 °/min in steps of 0.01°: 0.6 s a point
        {"RM20220915Si01.rasx", "Rigaku RASX", 1, 2151, 8.5, 591 / 0.6, 30.0, 524 / 0.6,
         ScanAxis::Coupled},
        {"MnPcTheta.txt", "text", 1, 0, 0, 0, 0, 0, ScanAxis::Unknown},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.file);
        const ScanFileRead read = ReadReal(c.file);
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        EXPECT_EQ(read.format, c.format);
        // An ASSERT ends the test on failure, so front() below is not reached with an empty list.
        ASSERT_EQ(read.scans.size(), c.scans);
        const XyScan& s = read.scans.front();
        if (c.points == 0) continue;
        ASSERT_EQ(s.x.size(), c.points);
        ASSERT_EQ(s.y.size(), c.points);
        EXPECT_NEAR(s.x.front(), c.firstX, 1e-3);
        // The tolerance is relative, one part in a million: for 187 / 0.5 = 374 counts per second
        // it is 0.000374.
        EXPECT_NEAR(s.y.front(), c.firstY, 1e-6 * c.firstY);
        EXPECT_NEAR(s.x.back(), c.lastX, 2e-2);
        EXPECT_NEAR(s.y.back(), c.lastY, 1e-6 * c.lastY);
        EXPECT_EQ(s.info.axis, c.axis);
        EXPECT_EQ(s.dataLineCount, static_cast<int>(c.points));
        EXPECT_TRUE(s.info.countsPerSecond);
    }
}

// Files collected from labs' public repositories after the first ones: each read whole, with
// its scans' axes, points, first and last points and counting time.
struct WildCase {
    const char* file;
    std::size_t scans;
    ScanAxis axis;
    std::size_t points;  // of the first scan
    double firstX, firstY, lastX, lastY;
    double countingTime;
};

TEST(RealFiles, FilesFromTheWildAreReadWhole) {
    REQUIRE_REAL_DATA();
    const WildCase cases[] = {
        // 22 ranges of 501 points counted 19.2 s each; 7 counts at 61.5°, 2 at 66.499998°
        {"DxTools_Temperature.uxd", 22, ScanAxis::Coupled, 501, 61.5, 7 / 19.2, 66.499998, 2 / 19.2,
         19.2},
        // 69 phi scans of 361 points, 1 s a point
        {"DxTools_PoleFigure.uxd", 69, ScanAxis::Phi, 361, -30, 65, 330, 80, 1},
        // 557 counts in 77.9 s at 10°
        {"datalab_TiO2.raw", 1, ScanAxis::Coupled, 1647, 10, 557 / 77.9, 70.041142, 328 / 77.9,
         77.9},
        {"m54313_om2th_10.xrdml", 1, ScanAxis::Coupled, 1800, 26.025, 0, 79.995, 0, 0.5},
        // The same 22 scans as the UXD file, at the positions the rows record
        {"DxTools_Temperature.brml", 22, ScanAxis::Coupled, 501, 61.5, 7 / 19.2, 66.5, 2 / 19.2,
         19.2},
        // 501 frames of a 1-D detector: 192 channels over 2theta
        {"DxTools_RSMap.brml", 501, ScanAxis::TwoTheta, 192, 39.9, 1, 39.9 + 191 * 0.01071428184, 0,
         1},
        // Stopped after 1473 of 4133 points, each counted 19.2 s (not the planned 0.1 s)
        {"YBCO-B1-BM-600C-950C.brml", 1, ScanAxis::Coupled, 1473, 4.9979, 5360 / 19.2, 35.277,
         167 / 19.2, 19.2},
        {"rsm_3.xrdml", 401, ScanAxis::TwoTheta, 255, 64.07550446, 2, 65.98109554, 0, 2},
    };
    for (const WildCase& c : cases) {
        SCOPED_TRACE(c.file);
        const ScanFileRead read = ReadReal(c.file);
        ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
        ASSERT_EQ(read.scans.size(), c.scans);
        const XyScan& s = read.scans.front();
        EXPECT_EQ(s.info.axis, c.axis);
        ASSERT_EQ(s.x.size(), c.points);
        EXPECT_DOUBLE_EQ(s.x.front(), c.firstX);
        EXPECT_DOUBLE_EQ(s.x.back(), c.lastX);
        EXPECT_NEAR(s.y.front(), c.firstY, 1e-6 * c.firstY);
        EXPECT_NEAR(s.y.back(), c.lastY, 1e-6 * c.lastY);
        EXPECT_DOUBLE_EQ(s.info.countingTime, c.countingTime);
        for (const XyScan& scan : read.scans) EXPECT_EQ(scan.x.size(), c.points);
    }
}

TEST(RealFiles, APoleFiguresScansStandAtTheirChi) {
    REQUIRE_REAL_DATA();
    const ScanFileRead read = ReadReal("DxTools_PoleFigure.uxd");
    ASSERT_TRUE(read.Ok()) << FailureText(read.failure);
    ASSERT_EQ(read.scans.size(), 69U);
    for (std::size_t i = 0; i < read.scans.size(); ++i) {
        const ScanInfo& info = read.scans[i].info;
        ASSERT_NE(info.Fixed("Chi"), nullptr);
        EXPECT_DOUBLE_EQ(info.Fixed("Chi")->value, static_cast<double>(i));
        ASSERT_NE(info.Fixed("2Theta"), nullptr);
        EXPECT_DOUBLE_EQ(info.Fixed("2Theta")->value, 28.44);
        ASSERT_NE(info.Fixed("Omega"), nullptr);
        EXPECT_DOUBLE_EQ(info.Fixed("Omega")->value, 14.22);
        EXPECT_EQ(info.Fixed("Phi"), nullptr);
    }
}

TEST(RealFiles, WhatAFileHoldsBeyondItsPointsIsRead) {
    REQUIRE_REAL_DATA();
    // Each frame of the map stands at its omega, stepped 0.01° from 18°.
    const ScanFileRead map = ReadReal("DxTools_RSMap.brml");
    ASSERT_TRUE(map.Ok()) << FailureText(map.failure);
    ASSERT_EQ(map.scans.size(), 501U);
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{500}}) {
        ASSERT_NE(map.scans[i].info.Fixed("Omega"), nullptr);
        EXPECT_NEAR(map.scans[i].info.Fixed("Omega")->value, 18 + 0.01 * static_cast<double>(i),
                    1e-9);
    }
    // An aborted scan says how far it got.
    const ScanFileRead aborted = ReadReal("YBCO-B1-BM-600C-950C.brml");
    ASSERT_TRUE(aborted.Ok());
    EXPECT_EQ(aborted.scans[0].info.plannedPoints, 4133U);
    EXPECT_NE(DescribeScan(aborted.scans[0]).find("1473 of 4133 planned points measured"),
              std::string::npos);
    // The theta offset of coupled scans that record both drives; a fixed-omega 2theta scan keeps 0.
    const struct {
        const char* file;
        double dtheta;
    } offsets[] = {{"m54313_om2th_10.xrdml", -0.1565},
                   {"DxTools_Temperature.brml", 0},
                   {"YBCO-B1-BM-600C-950C.brml", 0},
                   {"empyrean.xrdml", 0},
                   {"BT86.raw", 0}};
    for (const auto& o : offsets) {
        SCOPED_TRACE(o.file);
        const ScanFileRead read = ReadReal(o.file);
        ASSERT_TRUE(read.Ok());
        EXPECT_DOUBLE_EQ(read.scans[0].header.values[DThetaSlot], o.dtheta);
    }
}

TEST(RealFiles, BrmlAndUxdOfOneMeasurementGiveTheSameIntensities) {
    REQUIRE_REAL_DATA();
    const ScanFileRead brml = ReadReal("DxTools_Temperature.brml");
    const ScanFileRead uxd = ReadReal("DxTools_Temperature.uxd");
    ASSERT_TRUE(brml.Ok() && uxd.Ok());
    ASSERT_EQ(brml.scans.size(), uxd.scans.size());
    for (std::size_t k = 0; k < brml.scans.size(); ++k) {
        const XyScan& a = brml.scans[k];
        const XyScan& b = uxd.scans[k];
        ASSERT_EQ(a.y.size(), b.y.size()) << "scan " << k + 1;
        for (std::size_t i = 0; i < a.y.size(); ++i) {
            ASSERT_DOUBLE_EQ(a.y[i], b.y[i]) << "scan " << k + 1 << " point " << i + 1;
            // The text file prints its angles to 1e-6°.
            ASSERT_NEAR(a.x[i], b.x[i], 5e-6) << "scan " << k + 1 << " point " << i + 1;
        }
    }
}

TEST(RealFiles, RawAndUxdOfOneMeasurementGiveTheSamePoints) {
    REQUIRE_REAL_DATA();
    const ScanFileRead raw = ReadReal("BT86.raw");
    const ScanFileRead uxd = ReadReal("BT86_.UXD");
    ASSERT_TRUE(raw.Ok() && uxd.Ok());
    const XyScan& a = raw.scans.front();
    const XyScan& b = uxd.scans.front();
    ASSERT_EQ(a.x.size(), b.x.size());
    for (std::size_t i = 0; i < a.x.size(); ++i) {
        // The text file prints its angles to 0.001° below 10° and to 0.01° above.
        ASSERT_NEAR(a.x[i], b.x[i], 0.005) << "point " << i + 1;
        // Only the angles suffer from the printing. The rates must agree to within a few units in
        // the last place, so both readers have to divide the same counts by the same time.
        ASSERT_DOUBLE_EQ(a.y[i], b.y[i]) << "point " << i + 1;
    }
    EXPECT_EQ(a.info.sample, "BT86");
    EXPECT_EQ(b.info.sample, "BT86");
    EXPECT_NEAR(a.info.receivingSlit, b.info.receivingSlit, 1e-5);
    EXPECT_NEAR(a.header.values[ReceivingSlot], 25.22, 1e-5);
    EXPECT_EQ(a.header.comment.substr(0, 5), "BT86 ");
}

TEST(RealFiles, HeaderValuesComeFromTheVendorFields) {
    REQUIRE_REAL_DATA();
    const ScanFileRead xrdml = ReadReal("empyrean.xrdml");
    ASSERT_TRUE(xrdml.Ok());
    const XyScan& s = xrdml.scans.front();
    EXPECT_EQ(s.info.format, "XRDML 1.5");
    EXPECT_DOUBLE_EQ(s.info.countingTime, 0.44);
    // "Fixed slit 1/32°" and a receiving slit 0.10 mm high.
    EXPECT_DOUBLE_EQ(s.header.values[IncidentSlot], 1.0 / 32);
    EXPECT_DOUBLE_EQ(s.header.values[ReceivingSlot], 0.1);
    // A 2theta scan: the fixed omega is kept as theta; no 2theta for an omega scan's check.
    EXPECT_DOUBLE_EQ(s.header.values[ThetaSlot], 4.0);
    EXPECT_EQ(s.header.values[TwoThetaSlot], 0.0);
    // Fixed returns a pointer that is null when the scan has no such axis, so it is asserted
    // before the value is read through it.
    ASSERT_NE(s.info.Fixed("Z"), nullptr);
    EXPECT_DOUBLE_EQ(s.info.Fixed("Z")->value, 9.391);

    const ScanFileRead ras = ReadReal("inas_layer_radial_002_004.ras");
    ASSERT_TRUE(ras.Ok());
    ASSERT_EQ(ras.scans.size(), 2U);
    EXPECT_EQ(ras.scans[1].x.size(), 2501U);
    EXPECT_DOUBLE_EQ(ras.scans[1].x.front(), 56.0);
    EXPECT_DOUBLE_EQ(ras.scans[0].header.values[ReceivingSlot], 0.5);
    ASSERT_NE(ras.scans[0].info.Fixed("Chi"), nullptr);
    EXPECT_DOUBLE_EQ(ras.scans[0].info.Fixed("Chi")->value, 0.268);

    const ScanFileRead rasx = ReadReal("RM20220915Si01.rasx");
    ASSERT_TRUE(rasx.Ok());
    EXPECT_EQ(rasx.scans[0].info.sample, "RM20220915Si01");
    EXPECT_DOUBLE_EQ(rasx.scans[0].header.values[ReceivingSlot], 1.0);
}

}  // namespace

namespace {

// A file cut anywhere, or with a byte changed, is read or refused, never read past its end: run
// under the sanitizers this finds a reader that trusts a length or a count.
TEST(RealFiles, DamagedCopiesAreReadOrRefusedSafely) {
    REQUIRE_REAL_DATA();
    for (const char* name :
         {"empyrean.xrdml", "BT86.raw", "BT86_.UXD", "inas_layer_radial_002_004.ras",
          "RM20220915Si01.rasx", "DxTools_Temperature.uxd", "YBCO-B1-BM-600C-950C.brml",
          "m54313_om2th_10.xrdml", "datalab_TiO2.raw"}) {
        SCOPED_TRACE(name);
        const std::string bytes = RealDataBytes(name);
        ASSERT_FALSE(bytes.empty());
        const std::size_t stride = bytes.size() / 97 + 1;
        for (std::size_t cut = 0; cut < bytes.size(); cut += stride) {
            std::istringstream in(bytes.substr(0, cut));
            const ScanFileRead read = ReadScanFile(in, MakeTemplateHeader());
            for (const XyScan& s : read.scans) ASSERT_EQ(s.x.size(), s.y.size());
            std::string changed = bytes;
            changed[cut] = static_cast<char>(changed[cut] ^ 0x5A);
            std::istringstream in2(changed);
            const ScanFileRead read2 = ReadScanFile(in2, MakeTemplateHeader());
            for (const XyScan& s : read2.scans) ASSERT_EQ(s.x.size(), s.y.size());
        }
    }
    // A RAW file cut inside its points is refused, not read short.
    const std::string raw = RealDataBytes("BT86.raw");
    std::istringstream in(raw.substr(0, raw.size() - 100));
    EXPECT_FALSE(ReadScanFile(in, MakeTemplateHeader()).Ok());
}

// Copies of real files cut where what the file states of itself shows the cut, or written as
// UTF-16: each is refused naming where and why, or read to the same points as the file itself.
TEST(RealFiles, CopiesCutShortAreRefusedAndRecodedCopiesReadWhole) {
    REQUIRE_REAL_DATA();
    const auto read = [](const std::string& bytes) {
        std::istringstream in(bytes);
        return ReadScanFile(in, MakeTemplateHeader());
    };
    const std::string uxd = RealDataBytes("BT86_.UXD");
    const std::string pole = RealDataBytes("DxTools_PoleFigure.uxd");
    const std::string ras = RealDataBytes("inas_layer_radial_002_004.ras");
    const auto before = [](const std::string& bytes, const std::string& text) {
        return bytes.substr(0, bytes.rfind(text));
    };
    struct Cut {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Cut cuts[] = {
        // "39.98\t231" cut after its first digit: no count shows the range short.
        {"BT86_.UXD cut inside a number", before(uxd, "31\n40.00"), "it may be cut short"},
        // The file ends without a line end; its last "60.000000" cut to "60.0".
        {"DxTools_PoleFigure.uxd cut inside its last number", pole.substr(0, pole.size() - 5),
         "not written as the line before it"},
        {"DxTools_PoleFigure.uxd cut before its last range", before(pole, "; ( Data for Range"),
         "_RANGE_CNT says 69 ranges but 68 follow"},
        {"inas_layer_radial_002_004.ras cut in its second block's header",
         before(ras, "*MEAS_SCAN_START \"56"), "ends after the header of block 2"},
        {"inas_layer_radial_002_004.ras cut inside its second profile", before(ras, "60.0000 "),
         "ends inside a profile"},
        {"inas_layer_radial_002_004.ras cut after its first block",
         before(ras, "*RAS_HEADER_START\r\n*DISP"), "ends without *RAS_DATA_END"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        const ScanFileRead cut = read(c.bytes);
        ASSERT_FALSE(cut.Ok()) << cut.scans.size() << " scans";
        EXPECT_NE(FailureText(cut.failure).find(c.reason), std::string::npos)
            << FailureText(cut.failure);
    }
    for (const char* name : {"empyrean.xrdml", "BT86_.UXD", "inas_layer_radial_002_004.ras"}) {
        SCOPED_TRACE(name);
        const std::string bytes = RealDataBytes(name);
        // As UTF-16, little-endian with its byte order mark (ASCII and Latin-1 bytes alike
        // stand for their own code points).
        std::string utf16 = "\xFF\xFE";
        for (char b : bytes) {
            utf16 += b;
            utf16 += '\0';
        }
        const ScanFileRead plain = read(bytes), recoded = read(utf16);
        ASSERT_TRUE(recoded.Ok()) << FailureText(recoded.failure);
        ASSERT_EQ(recoded.scans.size(), plain.scans.size());
        EXPECT_EQ(recoded.format, plain.format);
        for (std::size_t i = 0; i < plain.scans.size(); ++i) {
            EXPECT_EQ(recoded.scans[i].x, plain.scans[i].x);
            EXPECT_EQ(recoded.scans[i].y, plain.scans[i].y);
        }
    }
}

}  // namespace
