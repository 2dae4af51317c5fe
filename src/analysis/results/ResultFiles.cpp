/*
 * Builds the texts of the result files as strings and leaves the writing to the caller. The curve
 * files are a fixed heading followed by one row per point, and the row range is settled before the
 * loop so that the columns can be read there without further checks. The information file is put
 * together from its head and the separate closing lines. A width of 0 stands for no width found
 * throughout.
 */
#include "analysis/results/ResultFiles.h"

#include <algorithm>
#include <cstdio>

#include "numerics/Angles.h"
#include "numerics/ArrayCopy.h"
#include "numerics/HalfMaximum.h"
#include "text/NewLine.h"
#include "text/NumberPattern.h"
#include "text/NumberText.h"
#include "text/PrintedLine.h"

namespace orivane {

namespace {
std::string FN(double v, std::string_view pattern) {
    return FormatNumber(v, pattern);
}

std::string Line(const std::string& text) {
    return text + NewLine;
}

std::string TwoDigits(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

// Testing the two ends is enough because an array holds an unbroken run of indices. A range with
// first above last asks for nothing and counts as covered.
bool Covers(const CurveArray& a, int first, int last) {
    return first > last || (a.Contains(first) && a.Contains(last));
}
}  // namespace

std::string StoreTimeText(const std::tm& t) {
    return TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec);
}

// std::tm counts months from 0 and years from 1900, so tm_mon 11, tm_mday 31 and tm_year 99 give
// 12-31-1999.
std::string StoreDateText(const std::tm& t) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.tm_year + 1900);
    return TwoDigits(t.tm_mon + 1) + "-" + TwoDigits(t.tm_mday) + "-" + year;
}

CurveWidth UncorrectedCurveWidth(const CurveArray& x, const CurveArray& y, int count) {
    CurveWidth w;
    // The copy and the search below read indices 1 to count of both arrays, so a curve that does
    // not reach them returns the all-zero width.
    if (count < 1 || !x.Contains(1) || !y.Contains(1) || !x.Contains(count) || !y.Contains(count)) {
        return w;
    }
    // The maximum is sought in a copy of 1..count, so that values y holds outside that range
    // cannot be taken for the peak.
    CurveArray part(1, count);
    CopyPartArray(y, part, 1, count);
    const ArrayMaximum highest = MaxIndex(part);
    if (highest.Index < 1) return w;
    const HalfMaxWidth found = CalcWidth(x, part, 1, highest.Index, count, highest.Max / 2);
    // The half level is half of the maximum itself, with no background taken off first. A width of
    // 0 leaves all four fields at 0 together, so no centre or flank appears without a width.
    if (found.Width() == 0) return w;
    w.Fwhm = found.Width();
    w.Left = found.OmegaLeft;
    w.Right = found.OmegaRight;
    w.Centre = found.MidX;
    return w;
}

// Columns that are not given point here, so the code can dereference each pointer without a null
// test and sees an empty array instead.
const CurveArray RockingCurveColumns::NoColumn;

CurveLines CurveLineRange(const RockingCurveColumns& c) {
    // Integer division gives the half window: 100 points smoothed over 5 give h = 2 and the rows 3
    // to 98. The max keeps a negative SmoothNum from widening the range beyond the points.
    const int h = c.simulated ? 0 : std::max(0, c.SmoothNum / 2);
    CurveLines r{h + 1, c.PointCount - h};
    // Only indices every written column holds.
    auto cut = [&r](const CurveArray& a) {
        if (a.Empty()) {
            // One empty column means no rows at all. Later cuts can only raise first or lower
            // last, so the range stays empty whatever columns follow.
            r.last = r.first - 1;
            return;
        }
        r.first = std::max(r.first, a.Lower());
        r.last = std::min(r.last, a.Upper());
    };
    cut(*c.Theta);
    cut(*c.Raw);
    // A simulation fills only Theta and Raw; cutting by the three unset columns would empty its
    // range.
    if (!c.simulated) {
        cut(*c.Omega);
        cut(*c.Corrected);
        cut(*c.Smoothed);
    }
    return r;
}

std::string CorrectedCurveFileText(const RockingCurveColumns& c) {
    const CurveWidth& w = c.width;
    std::string text = Line(" Theta   Omega        Raw      Corrected     Smoothed");
    text += Line("   FWHM = " + FN(w.Fwhm, "0.00#") + " from " + FN(w.Left, "0.00#") + " to " +
                 FN(w.Right, "0.00#"));
    text += Line("   Central omega = " + FN(w.Centre, "0.00#"));
    text += Line("");
    const auto [first, last] = CurveLineRange(c);
    // The test also keeps a negative row count from turning into a huge std::size_t. The 64
    // characters a row are an estimate to save reallocations, not a limit.
    if (last >= first) text.reserve(text.size() + 64 * static_cast<std::size_t>(last - first + 1));
    const NumberPattern theta("0.0#"), omega("###.0##"), intensity("######0.0");
    PrintedLine line;
    for (int i = first; i <= last; ++i) {
        line.Add("   ").Add((*c.Theta)(i), theta);
        if (c.simulated) {
            // The simulated curve goes to the same tab as the raw column of a corrected one, so it
            // stands under the Raw heading.
            line.Tab(23).Add((*c.Raw)(i), intensity);
        } else {
            line.Tab(11).Add((*c.Omega)(i), omega);
            line.Tab(23).Add((*c.Raw)(i), intensity);
            line.Tab(33).Add((*c.Corrected)(i), intensity);
            line.Tab(47).Add((*c.Smoothed)(i), intensity);
        }
        // The loop adds no line end and reuses the same line object, so it counts on MoveTo to
        // finish the row and leave the line empty for the next.
        line.MoveTo(text);
    }
    return text;
}

std::string OverlapFileText(const OverlapCurves& o, const CurveWidth& w) {
    std::string text = Line(" Omega    Mean      Negative  Positive");
    text += Line("   FWHM = " + FN(w.Fwhm, "0.00") + " from " + FN(w.Left, "0.00") + " to " +
                 FN(w.Right, "0.00"));
    text += Line("   Central omega = " + FN(w.Centre, "0.00"));
    text += Line("");
    // Without a range the overlap construction built no curves in this run: whatever the arrays
    // hold is not this run's.
    const int last = o.Count;
    // All four curves must hold 0..last, because the loop reads them together by index. Otherwise
    // the file consists of its heading alone.
    if (last < 1 || !Covers(o.OvlOmega, 0, last) || !Covers(o.OvlMean, 0, last) ||
        !Covers(o.OvlNeg, 0, last) || !Covers(o.OvlPos, 0, last)) {
        return text;
    }
    // Overlap rows start at index 0, hence last + 1 of them.
    text.reserve(text.size() + 48 * static_cast<std::size_t>(last + 1));
    const NumberPattern omega("0.00"), mean("######.0"), negative("#######.0");
    PrintedLine line;
    for (int i = 0; i <= last; ++i) {
        line.Add(o.OvlOmega(i), omega);
        line.Tab(12).Add(o.OvlMean(i), mean);
        line.Tab(22).Add(o.OvlNeg(i), negative);
        line.Tab(32).Add(o.OvlPos(i), mean);
        line.MoveTo(text);
    }
    return text;
}

std::string InfoFileHead(const InfoHeadValues& v) {
    // MaxInt is the height above the background, so the background is added back to give the
    // intensity as measured: 950 over a background of 50 prints as 1000. The comparison with the
    // rocking curve further down uses the same sum.
    const double peakTop = v.Peak.MaxInt + v.Peak.BgdAtPeak;
    std::string t;
    t += Line("Initial Information:   This info file stored: " + StoreTimeText(v.time) + "  on " +
              StoreDateText(v.time));
    t += Line("   Diffractometer radius = " + v.DiffRadText + " mm" +
              "   Actual specimen length = " + v.SpecimenLengthText + " mm");
    // DivergenceLengthText holds a length in mm or an angle in degrees, and FixedArea decides
    // which, so the two must be set together.
    t +=
        Line(v.FixedArea ? "   Fixed illuminated length: " + v.DivergenceLengthText + " mm"
                         : "   Fixed slits: incident divergence angle = " + v.DivergenceLengthText +
                               " degrees");
    t += Line("   Comment: " + v.Comment);
    t += Line("");
    t += Line("Peak file is: " + v.PeakPath);
    t += Line("   RAW PEAK DATA:    START ANGLE = " + FN(v.RangeStartAngle, "###.0##") +
              "    END ANGLE = " + FN(v.RangeEndAngle, "###.0##"));
    t += Line("                     HIGHEST INTENSITY = " + FN(peakTop, "######.0") + "  AT " +
              FN(v.Peak.MaxTwoTheta, "###.000") + " DEGREES");
    t += Line("   Background intensity of peak = " + FN(v.Peak.BgdAtPeak, "###.0##"));
    t += Line("   FWHM  = " + FN(v.Peak.Fwhm, "#0.000") + " degrees,  from " +
              FN(v.Peak.HalfLeft, "###.000") + "  to " + FN(v.Peak.HalfRight, "###.000"));
    t += Line("   Peak middle is:                              " + FN(v.Peak.Centre, "##.000"));
    t += Line("   Peak center used in correction calculation:  " + FN(v.PeakTwoTheta, "##.000"));
    t += Line(v.FixedArea
                  ? "   Length illuminated fixed at " + FN(v.FixedIllumLength, "##.0#") + " mm"
                  : "   Length illuminated at Bragg Angle (" + FN(v.Beam.BraggTheta, "##.0#") +
                        " \u00b0 ): " + FN(v.Beam.IllumLength, "#0.0#") + " mm");
    t += Line("   At Bragg angle, flat specimen correction at end = " +
              FN(v.Beam.FlatSpecCorr, "0.0###") + " degrees");
    t += Line("   Defocus at end of illuminated area = half-peakwidth");
    // These two omegas are held in radians and are converted here, unlike the Bragg angle above,
    // which is printed as it stands.
    t += Line("   when omega = " + FN(Deg(v.Beam.HalfWidthOmegaLo), "##0.0##") + " and " +
              FN(Deg(v.Beam.HalfWidthOmegaHi), "#0.0##"));
    t += Line("");
    t += Line("Rocking curve file is: " + v.RockPath);
    if (v.PointsLine) {
        t += Line("   " + FN(v.PointCount, "###") + " INTENSITIES READ IN -  omega = " +
                  FN(v.FirstOmega, "###.0#") + " to " + FN(v.LastOmega, "###.0#"));
    }
    t += Line(v.ThinFilm ? "   Thin Film Specimen - " + v.ThicknessText +
                               " nm thick - absorption coeff. = " + FN(v.AbsCoeff, "0.0###") +
                               " (1/microns)"
                         : std::string("   Bulk Specimen"));
    t += Line("   Maximum Rocking curve Intensity = " + FN(v.RockMaxInt, "#####") + "  cf. " +
              FN(peakTop, "#####") + " for Peak");
    if (v.SmoothLine) {
        t += Line("   Corrected curve has been smoothed over " + FN(v.SmoothNum, "##") + " points");
    }
    return t;
}

std::string InfoCorrectedFileLine(const std::string& crcPath) {
    return Line("   Corrected rocking curve file:  " + crcPath + " stored");
}

std::string InfoOverlapFileLine(const std::string& ovlPath) {
    return Line("   Overlap file:  " + ovlPath + "   stored");
}

std::string InfoWidthLines(const CurveWidth& w) {
    // An empty string lets the caller append the result without testing for a width first.
    if (w.Fwhm == 0) return {};
    return Line("   FWHM = " + FN(w.Fwhm, "#0.000") + " \u00b0, from " + FN(w.Left, "##0.000") +
                " to  " + FN(w.Right, "##0.000")) +
           Line("   Central omega = " + FN(w.Centre, "##.000"));
}

}  // namespace orivane
