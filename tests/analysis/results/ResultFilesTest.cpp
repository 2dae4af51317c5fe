/*
 * Pins down the exact text of the result files: the corrected curve, the overlap curves and the
 * information file, together with the width measured on an uncorrected curve. Each text is built
 * from values set by hand, and the file texts are split by Lines into single lines for comparison.
 * Most expectations are literal, so a changed blank, decimal or line order fails here.
 * CorrectedRun owns the arrays that its columns point to and must outlive their use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/results/ResultFiles.h"

namespace orivane {
namespace {

// Splits at CR LF and keeps blank lines as empty strings, so that line counts include them. An
// ending that is missing is reported without stopping the test, and the unfinished tail is
// dropped.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // Adding 2 to npos would wrap round to 1 and scan the text again from near its start, so
        // the loop has to end here.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Indices run from 1 to n inclusive, and a(1) is exactly first: point i lies i - 1 steps further
// on.
CurveArray Ramp(int n, double first, double step) {
    CurveArray a(1, n);
    for (int i = 1; i <= n; ++i) a(i) = first + (i - 1) * step;
    return a;
}

// The arrays of a corrected run and the columns that show them.
struct CorrectedRun {
    CurveArray theta, omega, raw, corrected, smoothed;
    RockingCurveColumns c;

    CorrectedRun(int n, int smoothNum)
        : theta(Ramp(n, 10, 0.05)),
          omega(Ramp(n, -2.5, 0.05)),
          raw(Ramp(n, 0.5, 1)),
          corrected(Ramp(n, 1200.25, 10)),
          smoothed(Ramp(n, 1000, 10)) {
        // The columns hold addresses of this object's own arrays. A test can therefore assign a
        // new array to a member and the column shows it without being set again.
        c.Theta = &theta;
        c.Omega = &omega;
        c.Raw = &raw;
        c.Corrected = &corrected;
        c.Smoothed = &smoothed;
        c.PointCount = n;
        c.SmoothNum = smoothNum;
        c.width = {3.25, -1.625, 1.625, 0.0625};
    }
    // A copied c would still point into the arrays of the source object, so copying is ruled out.
    CorrectedRun(const CorrectedRun&) = delete;
    CorrectedRun& operator=(const CorrectedRun&) = delete;
};

TEST(ResultFiles, TimeAndDateAsTheInformationFileShowsThem) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March and the date text,
    // month first, begins with 03.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    EXPECT_EQ(StoreTimeText(t), "09:05:03");
    EXPECT_EQ(StoreDateText(t), "03-07-2026");
}

TEST(ResultFiles, CorrectedCurveFileLeavesOutThePointsTheSmoothingDoesNotReach) {
    // The temporary run lives until the end of the full expression, so the pointers in c stay
    // valid during the call. Smoothing over 5 points leaves out 2 at each end, and lines[4 + k]
    // shows point 3 + k: k = 47 is point 50, with omega -2.5 + 49 * 0.05 = -0.05.
    const auto lines = Lines(CorrectedCurveFileText(CorrectedRun(100, 5).c));
    ASSERT_EQ(lines.size(), 4U + 96U);  // points 3 to 98
    EXPECT_EQ(lines[0], " Theta   Omega        Raw      Corrected     Smoothed");
    EXPECT_EQ(lines[1], "   FWHM = 3.25 from -1.625 to 1.625");
    EXPECT_EQ(lines[2], "   Central omega = 0.063");
    EXPECT_EQ(lines[3], "");
    // Point 3: theta 10.1, omega -2.4, raw 2.5, corrected 1220.25, smoothed 1020; the columns
    // start at 11, 23, 33 and 47.
    EXPECT_EQ(lines[4], "   10.1   -2.4        2.5       1220.3        1020.0");
    // A value below 1 has no zero before the point under "###.0##".
    EXPECT_EQ(lines[4 + 47].substr(10, 4), "-.05");
    // Smoothing over 1 point or 0 has no half window to lose, so all 100 points follow the four
    // head lines.
    EXPECT_EQ(Lines(CorrectedCurveFileText(CorrectedRun(100, 1).c)).size(), 4U + 100U);
    EXPECT_EQ(Lines(CorrectedCurveFileText(CorrectedRun(100, 0).c)).size(), 4U + 100U);
}

TEST(ResultFiles, ASimulatedCurveFillsOnlyItsOwnColumns) {
    // Smoothing over 7 would leave none of 3 points, so the full count below shows that a
    // simulated curve ignores SmoothNum.
    CorrectedRun run(3, 7);
    RockingCurveColumns& c = run.c;
    c.simulated = true;
    // Arrays of an earlier correction, shorter or longer, must not show.
    run.omega = Ramp(1, 99, 1);
    // The value 99 marks the stale arrays: finding it in a curve line would mean that one of them
    // was shown.
    run.corrected = Ramp(9, 99, 1);
    const auto lines = Lines(CorrectedCurveFileText(c));
    ASSERT_EQ(lines.size(), 7U);  // every point: no smoothing
    EXPECT_EQ(lines[4], "   10.0               0.5");
    EXPECT_EQ(lines[6], "   10.1               2.5");
    EXPECT_EQ(lines[6].find("99"), std::string::npos);

    // Without the correction's arrays a corrected run writes no curve lines rather than fail.
    CorrectedRun empty(5, 1);
    empty.smoothed.Clear();
    EXPECT_EQ(Lines(CorrectedCurveFileText(empty.c)).size(), 4U);
    // A column not given at all is empty too.
    empty.c.Smoothed = &RockingCurveColumns::NoColumn;
    EXPECT_EQ(Lines(CorrectedCurveFileText(empty.c)).size(), 4U);
}

TEST(ResultFiles, OverlapFileColumnsAndAnEmptyRange) {
    OverlapCurves o;
    // Count is the last index, not the number of points: the arrays run from 0 to 2, which gives
    // three curve lines after the four head lines.
    o.Count = 2;
    o.OvlOmega = CurveArray(0, 2);
    o.OvlMean = CurveArray(0, 2);
    o.OvlNeg = CurveArray(0, 2);
    o.OvlPos = CurveArray(0, 2);
    for (int i = 0; i <= 2; ++i) {
        o.OvlOmega(i) = 0.05 * i;
        o.OvlMean(i) = 1000.04 - 100 * i;
        o.OvlNeg(i) = 0.5 * i;
        o.OvlPos(i) = 12345.67;
    }
    const CurveWidth width{3.256, -1.6, 1.656, 0.0};
    const auto lines = Lines(OverlapFileText(o, width));
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[0], " Omega    Mean      Negative  Positive");
    EXPECT_EQ(lines[1], "   FWHM = 3.26 from -1.60 to 1.66");
    EXPECT_EQ(lines[2], "   Central omega = 0.00");
    EXPECT_EQ(lines[4], "0.00       1000.0    .0        12345.7");
    EXPECT_EQ(lines[5], "0.05       900.0     .5        12345.7");

    // No range this run: the arrays hold an earlier run's curves, which are not written.
    o.Count = 0;
    EXPECT_EQ(Lines(OverlapFileText(o, width)).size(), 4U);
    // Index 5 lies past the upper bound 2. The whole curve is left out, not cut to the points
    // there are.
    o.Count = 5;  // beyond the arrays
    EXPECT_EQ(Lines(OverlapFileText(o, width)).size(), 4U);
}

TEST(ResultFiles, InformationFileHeadAndClosingLines) {
    InfoHeadValues v;
    v.time.tm_year = 126;
    v.time.tm_mon = 11;
    v.time.tm_mday = 15;
    v.time.tm_hour = 14;
    v.DiffRadText = "185";
    v.SpecimenLengthText = "20";
    v.DivergenceLengthText = "0.5";
    v.Comment = "Textured film";
    v.PeakPath = "/in/peak.xyp";
    v.RangeStartAngle = 36.5;
    v.RangeEndAngle = 40.25;
    // MaxInt is net of background. The file shows the sum, 1500 + 20.5 = 1520.5, and the
    // comparison with the rocking curve rounds it to 1521.
    v.Peak.MaxInt = 1500;
    v.Peak.BgdAtPeak = 20.5;
    v.Peak.MaxTwoTheta = 38.45;
    v.Peak.Fwhm = 0.25;
    v.Peak.HalfLeft = 38.3;
    v.Peak.HalfRight = 38.55;
    v.Peak.Centre = 38.42;
    v.PeakTwoTheta = 38.4;
    v.Beam.BraggTheta = 19.2;
    v.Beam.IllumLength = 7.5;
    v.Beam.FlatSpecCorr = 0.01234;
    // These limits are in radians and are shown in degrees: 0.05 * 180 / pi = 2.865.
    v.Beam.HalfWidthOmegaLo = -0.05;
    v.Beam.HalfWidthOmegaHi = 0.05;
    v.RockPath = "/in/rock.xyp";
    v.RockMaxInt = 812.4;
    v.SmoothNum = 5;
    const auto lines = Lines(InfoFileHead(v));
    const std::vector<std::string> expected = {
        "Initial Information:   This info file stored: 14:00:00  on 12-15-2026",
        "   Diffractometer radius = 185 mm   Actual specimen length = 20 mm",
        "   Fixed slits: incident divergence angle = 0.5 degrees",
        "   Comment: Textured film",
        "",
        "Peak file is: /in/peak.xyp",
        "   RAW PEAK DATA:    START ANGLE = 36.5    END ANGLE = 40.25",
        "                     HIGHEST INTENSITY = 1520.5  AT 38.450 DEGREES",
        "   Background intensity of peak = 20.5",
        "   FWHM  = 0.250 degrees,  from 38.300  to 38.550",
        "   Peak middle is:                              38.420",
        "   Peak center used in correction calculation:  38.400",
        "   Length illuminated at Bragg Angle (19.2 \u00b0 ): 7.5 mm",
        "   At Bragg angle, flat specimen correction at end = 0.0123 degrees",
        "   Defocus at end of illuminated area = half-peakwidth",
        "   when omega = -2.865 and 2.865",
        "",
        "Rocking curve file is: /in/rock.xyp",
        "   Bulk Specimen",
        "   Maximum Rocking curve Intensity = 812  cf. 1521 for Peak",
        "   Corrected curve has been smoothed over 5 points",
    };
    EXPECT_EQ(lines, expected);

    // Fixed area, thin film, the points line of a simulated curve and no smoothing line.
    v.FixedArea = true;
    v.FixedIllumLength = 12;
    v.DivergenceLengthText = "12";
    v.ThinFilm = true;
    v.ThicknessText = "500";
    v.AbsCoeff = 0.0456;
    v.PointsLine = true;
    v.PointCount = 291;
    v.FirstOmega = 2.5;
    v.LastOmega = 31.5;
    v.SmoothLine = false;
    v.SmoothNum = 0;
    const auto other = Lines(InfoFileHead(v));
    // The count stays at 21 because the points line comes in as the smoothing line goes out.
    ASSERT_EQ(other.size(), 21U);
    EXPECT_EQ(other[2], "   Fixed illuminated length: 12 mm");
    EXPECT_EQ(other[12], "   Length illuminated fixed at 12.0 mm");
    EXPECT_EQ(other[18], "   291 INTENSITIES READ IN -  omega = 2.5 to 31.5");
    EXPECT_EQ(other[19],
              "   Thin Film Specimen - 500 nm thick - absorption coeff. = 0.0456 (1/microns)");

    EXPECT_EQ(InfoCorrectedFileLine("/out/a.crc"),
              "   Corrected rocking curve file:  /out/a.crc stored\r\n");
    EXPECT_EQ(InfoOverlapFileLine("/out/a.ovl"), "   Overlap file:  /out/a.ovl   stored\r\n");
    EXPECT_EQ(InfoWidthLines({3.25, -1.625, 1.6251, 0.0625}),
              "   FWHM = 3.250 \u00b0, from -1.625 to  1.625\r\n   Central omega = .063\r\n");
    // A width of 0 means that none was found, so no lines are written whatever the other three
    // values are.
    EXPECT_EQ(InfoWidthLines({0, 1, 2, 3}), "");
}

TEST(ResultFiles, AnUncorrectedCurveIsMeasuredFromItsOwnPoints) {
    // A triangle from 0 to 10 to 0 over x = 1..21: half height at x = 6 and 16.
    CurveArray x = Ramp(21, 1, 1);
    CurveArray y(1, 21);
    // The peak is 10 at i = 11, so half height is 5, reached where i is 5 away from it.
    for (int i = 1; i <= 21; ++i) y(i) = 10 - std::abs(i - 11);
    const CurveWidth w = UncorrectedCurveWidth(x, y, 21);
    EXPECT_NEAR(w.Fwhm, 10, 1e-9);
    EXPECT_NEAR(w.Centre, 11, 1e-9);
    EXPECT_NEAR(w.Left, 6, 1e-9);
    EXPECT_NEAR(w.Right, 16, 1e-9);
    // No points, or a curve that never rises, give a width of 0, the value for which
    // InfoWidthLines writes nothing.
    EXPECT_EQ(UncorrectedCurveWidth(x, y, 0).Fwhm, 0);
    EXPECT_EQ(UncorrectedCurveWidth(x, CurveArray(1, 21), 21).Fwhm, 0);
}

}  // namespace
}  // namespace orivane
