#include "commands/studies/OffsetPeakCommands.h"

#include <algorithm>
#include <string>

#include "analysis/results/ResultNumbers.h"
#include "analysis/studies/OffsetPeak.h"
#include "analysis/texture/GeometryModel.h"
#include "commands/datafile/DataFileReader.h"
#include "commands/modes/Modes.h"
#include "commands/peak/BackgroundSelection.h"
#include "commands/peak/ResultsBox.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/report/OffsetFileLines.h"
#include "commands/report/UnusableNumberMessage.h"
#include "commands/studies/StudyFaultMessage.h"
#include "commands/texture/GeometryModelSession.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "session/FileAccess.h"
#include "session/Session.h"
#include "session/Tags.h"
#include "text/JoinPath.h"
#include "text/NewLine.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace orivane {

namespace {

// The offset file shares channel 1 with the peak and comparison files.
constexpr int OffsetFileChannel = 1;

// The comparison curve covers every index of the predicted one, keeping its values where they
// stand.
void CoverCompInt(AnalysisState& st, int upper) {
    CurveArray covered(0, std::max(upper, st.CompInt.Upper()));
    for (int i = std::max(0, st.CompInt.Lower()); i <= st.CompInt.Upper(); ++i) {
        covered(i) = st.CompInt(i);
    }
    st.CompInt = covered;
}

// The name of the offset file: the peak file's name with the offset as its extension, in the
// padded number form without its leading blank (2.5, .5, -1).
std::string OffsetFileName(const std::string& peakName, double offset) {
    std::string number = PaddedNumberText(offset);
    if (!number.empty() && number.front() == ' ') number.erase(0, 1);
    return StripExtension(peakName) + "." + number;
}

}  // namespace

void OffsetPeakCommand(Session& s) {
    if (RefuseEntries(s)) return;
    BusyPointer busy(s);
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    d.BgdMessageBox.visible = false;
    st.OffsetInt.Redim(0, st.PeakPointCount);
    CoverCompInt(st, st.PeakPointCount);

    st.Geometry.SpecimenLength = BoxNumber(d.SpecimenLengthBox);
    st.Geometry.DivergenceRad = Rad(BoxNumber(d.DivergenceLengthBox));
    st.Geometry.DiffRadius = BoxNumber(d.DiffRadBox);
    const double k = BoxNumber(d.TextureFactorBox);
    if (d.ThinFilmOption.Selected()) {
        st.Geometry.AbsCoeff = BoxNumber(d.AbsCoeffBox);
        st.Geometry.FilmThickness = BoxNumber(d.ThicknessBox) / 1000;
        if (st.Geometry.AbsCoeff == 0 || st.Geometry.FilmThickness == 0) return;
    }
    st.Beam.BraggTheta = BoxNumber(d.PeakTwoThetaBox) / 2;
    if (const auto fault =
            CheckOffset(d.ThetaOffsetBox.Text(), st.Beam.BraggTheta, st.Geometry.DivergenceRad)) {
        const StudyFaultMessage m = MessageOf(*fault, d.ThetaOffsetBox.Text());
        s.Refuse(QuestionId::OffsetEntryRefused, m.text, m.title);
        return;
    }
    const double offset = *OffsetNumber(d.ThetaOffsetBox.Text());

    // The model takes the whole range as the peak; the analysis keeps its own limits, so they
    // are the same after the command however it ends. A comparison peak selected over a
    // different range leaves angles and intensities of different lengths: the model's peak
    // ends where either does.
    const int n = st.RangeTwoTheta.Upper();
    GeometryParams model = GeometryFromSession(s);
    model.PeakLoIndex = 1;
    model.PeakHiIndex = static_cast<std::int16_t>(std::min(n, st.Geometry.RangeInt.Upper()));
    CurveArray predicted =
        CalcOffsetPeak(st.RangeTwoTheta, st.PeakPointCount, k, st.Geometry.DivergenceRad, offset,
                       [&model](int i, double thetaR, double omegaR) {
                           model.PeakTwoThetaIndex = static_cast<std::int16_t>(i);
                           return TwoCircleDefocus(model, thetaR, omegaR);
                       });
    // A peak that cannot be printed is neither plotted nor offered for the offset file.
    if (const auto u = FirstUnusable("predicted intensity", predicted, predicted.Lower(),
                                     predicted.Upper(), LargestReportedNumber, &st.RangeTwoTheta)) {
        s.Refuse(QuestionId::OffsetUnusableNumber,
                 UnusableNumberText(*u, "Check the texture factor and the entries."),
                 UnusableNumberTitle);
        d.StoreOffsetPeak.visible = false;
        return;
    }
    st.OffsetInt = std::move(predicted);
    if (n >= 1) st.Geometry.PeakTwoThetaIndex = static_cast<std::int16_t>(n);
    CoverCompInt(st, st.OffsetInt.Upper());

    const std::string label3 =
        d.ReadCompFile.tag == TrueTag
            ? "3.  Experimental peak " + d.RockNameBox.Text() + " for comparison"
            : "";
    PlotWindow& plot = s.windows.OffsetPlot;
    PlotGraph(s, plot, st.RangeTwoTheta, st.Geometry.RangeInt, st.OffsetInt, st.CompInt,
              "Two Theta (\u00b0)", "1.  Experimental peak with 0 deg offset",
              "2.  Peak calculated from 1 with " + d.ThetaOffsetBox.Text() + " degrees offset",
              label3, 0);
    plot.caption = "Offset Plot";
    CascadeWindow(s, plot, 350);

    d.OffsetPeakFileBox.SetText(OffsetFileName(d.PeakNameBox.Text(), offset));
    d.StoreOffsetPeak.visible = true;
    d.OffsetPeak.backColor = colors::DarkCyan;
    st.UnstoredResults = d.PeakNameBox.Text() + " (the offset peak)";
}

void StoreOffsetPeakCommand(Session& s) {
    if (RefuseEntries(s)) return;
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    // A file that cannot be opened has been reported: nothing is written to it.
    if (!OpenFileWithCheck(s, d.OutputDirBox.Text(), d.OffsetPeakFileBox.Text(), OffsetFileChannel,
                           OpenMode::Write, true)) {
        return;
    }
    bool written = true;
    for (const std::string& line : OffsetFileLines(st.RangeTwoTheta, st.OffsetInt, st.CompInt)) {
        written = s.files.Write(OffsetFileChannel, line + NewLine) && written;
    }
    // The file replaces its name only when complete; a failure keeps the button for another go.
    if (!CloseFileWithCheck(s, OffsetFileChannel, true) || !written) return;
    d.StoreOffsetPeak.visible = false;
    st.UnstoredResults.clear();
}

void ReadCompFileCommand(Session& s) {
    BusyPointer busy(s);
    AnalysisState& st = s.state;
    auto& d = s.DataFace();
    const std::string path = JoinPath(d.RockInputDir, d.RockNameBox.Text());
    if (!FileExist(s, path, true)) return;
    s.AppendOutput("Opening Comparison File " + path + NewLine);

    const int count = OpenDataFile(s, path);
    if (count < 1 || count != st.PeakPointCount) {
        s.Refuse(QuestionId::InvalidComparisonFile,
                 "File could not be opened, or wrong number of data points",
                 "Invalid Comparison File");
        return;
    }
    if (!GetPeakData(s, path, ReadChecks::Scan)) return;
    s.windows.PeakPlot.tag = GetBgdTag;
    d.ReadPeakFile.tag = CompTag;
    HideResultsBox(s);
    PrepareBgdSub(s, 0);
}

}  // namespace orivane
