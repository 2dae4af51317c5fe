/*
 * Gives the tests of the result commands a common starting point and the means to read back what a
 * command did. Building ResultsTest fills the session with small curves whose values follow from
 * their index, so expected numbers can be worked out by hand. A test may then replace parts
 * through SetOverlap or SetRockingCurve before it clicks, and looks at the effects through the
 * dialog, output, plot and file helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "numerics/Angles.h"
#include "support/TestSession.h"

namespace orivane::testing {

// Binary mode keeps the carriage returns, which comparisons with filed text need. A missing file
// gives an empty string, not an error.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory order is unspecified, so the names are sorted for comparison with a fixed list.
// Subdirectories are listed too, and a directory that does not exist raises an exception.
inline std::vector<std::string> ListDir(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A wired session whose state holds a corrected rocking curve with its overlap curves, as a
// completed correction leaves them, a log file and an output directory in a scratch directory.
class ResultsTest : public ::testing::Test, public TestSession {
  protected:
    ResultsTest() {
        std::filesystem::create_directories(OutDir());
        // Just a path: nothing is written here, and tests rely on the file being absent at first.
        s.state.LogFilePath = dir.File("Orivane.Log");
        s.state.PlotMarginX = 0.03;
        s.state.PlotMarginY = 0.09;
        s.state.RockHeader.SetComment("  Textured film  ");
        // Over offsets 0 to 10 the negative side falls from 1000 to 500, the positive side to 300
        // and the mean to 400.
        SetOverlap(
            100, 0.1, [](int i) { return 1000.0 - 5 * i; }, [](int i) { return 1000.0 - 7 * i; });
        SetRockingCurve(21, 5);
        auto& d = s.DataFace();
        d.RockNameBox.SetText("scan7.xyp");
        d.InputDirBox.SetText(dir.Path());
        d.OutputDirBox.SetText(OutDir());
        d.CorrFileBox.SetText("scan7.crc");
        d.OvlFileBox.SetText("scan7.ovl");
        d.InfoFileBox.SetText("scan7.inf");
        d.IntegrateRockCurve.visible = true;
        d.StoreResults.visible = true;
        s.windows.IRCPlot.visible = true;
        std::tm t{};
        // tm_year counts from 1900 and tm_mon from 0, so 11 is December. A fixed clock lets the
        // stamp in the information file be compared literally.
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = 15;
        t.tm_hour = 10;
        t.tm_min = 30;
        services.SetClock(t);
    }

    std::string OutDir() const { return dir.File("out"); }
    std::string OutFile(const std::string& name) const { return OutDir() + "/" + name; }

    // Overlap curves 0..n at offsets i * step; the negative side follows `neg`, the positive side
    // `pos`, the mean lies between them.
    template <typename Neg, typename Pos>
    void SetOverlap(int n, double step, Neg neg, Pos pos) {
        AnalysisState& st = s.state;
        st.Rock.RockStep = step;
        // Count is the last index, not the number of points: 100 stands for the 101 points 0 to
        // 100.
        st.Overlap.Count = static_cast<std::int16_t>(n);
        for (CurveArray* a :
             {&st.Overlap.OvlOmega, &st.Overlap.OvlMean, &st.Overlap.OvlNeg, &st.Overlap.OvlPos})
            a->Redim(0, n);
        for (int i = 0; i <= n; ++i) {
            st.Overlap.OvlOmega(i) = i * step;
            st.Overlap.OvlNeg(i) = neg(i);
            st.Overlap.OvlPos(i) = pos(i);
            // Both callables run twice per point and must give the same value each time.
            st.Overlap.OvlMean(i) = (neg(i) + pos(i)) / 2;
        }
    }

    // A corrected curve of n points with its width and centre.
    void SetRockingCurve(int n, int smoothNum) {
        AnalysisState& st = s.state;
        st.Rock.RockPointCount = static_cast<std::int16_t>(n);
        st.Smooth.SmoothNum = static_cast<std::int16_t>(smoothNum);
        for (CurveArray* a : {&st.Rock.RockOmega, &st.Corr.CorrOmega, &st.Corr.RockNoBgd,
                              &st.Corr.CorrRough, &st.Corr.CorrSmooth}) {
            a->Redim(1, n);
        }
        // These arrays start at 1. With 21 points omega runs from -1 to 1, and the bases 100, 200
        // and 300 tell which array a value came from.
        for (int i = 1; i <= n; ++i) {
            st.Rock.RockOmega(i) = -1 + 0.1 * (i - 1);
            st.Corr.CorrOmega(i) = st.Rock.RockOmega(i);
            st.Corr.RockNoBgd(i) = 100 + i;
            st.Corr.CorrRough(i) = 200 + i;
            st.Corr.CorrSmooth(i) = 300 + i;
        }
        // The width is the distance from -0.4 to 0.45 and the centre its midpoint. The two maxima
        // are 100 + 21 and 300 + 21, so they fit 21 points and do not follow n.
        st.Fwhm = 0.85;
        st.Rock.RockOmegaLeft = -0.4;
        st.Rock.RockOmegaRight = 0.45;
        st.Rock.RockCentre = 0.025;
        st.Rock.RockMaxInt = 121;
        st.Smooth.SmoothMax = 321;
    }

    std::vector<std::string> DialogLines() const {
        std::vector<std::string> lines;
        for (const auto& shown : services.Dialogs()) lines.push_back(shown.line);
        return lines;
    }
    // Holds the text of the whole session so far, so a test that acts more than once compares a
    // tail.
    std::string Output() const { return s.windows.Output.Text.Text(); }
    PlotWindow& Plot() { return s.windows.IRCPlot; }

    ScratchDir dir;
};

}  // namespace orivane::testing
