#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "readers/ScanHeader.h"
#include "session/Gestures.h"
#include "support/TestSession.h"
#include "text/NewLine.h"

namespace orivane::testing {

// A made-up Bragg peak: a Gaussian of the given height and FWHM on a sloping background,
// sampled from `from` to `to` in steps of `step` two theta.
struct PeakShape {
    double from = 40.0;
    double to = 42.0;
    double step = 0.02;
    double centre = 41.0;
    double fwhm = 0.2;
    double height = 1000;
    double bgd = 50;       // background at `from`
    double bgdSlope = 10;  // cps per degree
};

inline std::vector<std::pair<double, double>> Sample(const PeakShape& p) {
    std::vector<std::pair<double, double>> points;
    const int n = static_cast<int>(std::lround((p.to - p.from) / p.step));
    for (int i = 0; i <= n; ++i) {
        const double x = p.from + i * p.step;
        const double g = std::exp(-4 * std::log(2.0) * std::pow((x - p.centre) / p.fwhm, 2));
        points.emplace_back(x, p.bgd + p.bgdSlope * (x - p.from) + p.height * g);
    }
    return points;
}

inline std::string PeakFileText(const std::vector<std::pair<double, double>>& points,
                                const std::string& comment = "Made-up peak") {
    std::ostringstream out;
    out.precision(10);
    out << comment << "\r\n";
    for (const auto& [x, y] : points) out << x << ' ' << y << "\r\n";
    return out.str();
}

// A wired session set up as start-up leaves it (detector correction, header template,
// diffractometer radius, Bragg peak mode) with its log and peak files in a scratch directory.
class PeakTest : public ::testing::Test {
  protected:
    PeakTest() {
        auto& d = s.DataFace();
        SetReaderDefaults(s);
        s.state.LastHeader = s.state.TemplateHeader;
        s.state.PlotMarginX = 0.03;
        s.state.PlotMarginY = 0.09;
        d.DiffRadBox.SetText("200");
        d.PeakInputDir = dir.Path();
        s.state.LogFilePath = dir.File("Orivane.Log");
    }

    // Writes the peak file and names it in the peak name box.
    void Name(const std::string& name, const std::string& text) {
        dir.Write(name, text);
        s.DataFace().PeakNameBox.SetText(name);
    }
    // Writes, names and reads the peak.
    void Read(const std::string& name, const std::string& text) {
        Name(name, text);
        ASSERT_TRUE(gestures::Click(s, s.DataFace(), s.DataFace().ReadPeakFile));
    }
    void Read(const PeakShape& shape = {}, const std::string& name = "p1.xyp") {
        Read(name, PeakFileText(Sample(shape)));
    }

    // Mouse gestures on PeakPlot at two theta x and intensity value (window y = -value).
    void Down(int button, int shift, double x, double value) {
        gestures::WindowMouseDown(s, s.windows.PeakPlot, button, shift, x, -value);
    }
    void Move(double x, double value) {
        gestures::WindowMouseMove(s, s.windows.PeakPlot, 0, 0, x, -value);
    }
    void DblClick(double x, double value) {
        gestures::WindowDblClick(s, s.windows.PeakPlot, x, -value);
    }
    void AcceptRedLine() { Down(RightButton, NoShift, 41, 100); }

    const std::string& Output() { return s.windows.Output.Text.Text(); }
    // The output lines from the last occurrence of `first` on.
    std::vector<std::string> LinesFrom(const std::string& first) {
        std::vector<std::string> lines;
        std::istringstream in(Output());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == first) lines.clear();
            lines.push_back(line);
        }
        if (lines.empty() || lines.front() != first) return {};
        return lines;
    }
    // Dialogs shown since the last call, in the transcript form without the answer.
    std::vector<std::string> NewDialogs() {
        std::vector<std::string> lines;
        for (const auto& shown : ts.services.TakeNewDialogs()) {
            lines.push_back(shown.line.substr(0, shown.line.rfind(" -> ")));
        }
        return lines;
    }

    ScratchDir dir;
    TestSession ts;
    Session& s = ts.s;
};

}  // namespace orivane::testing
