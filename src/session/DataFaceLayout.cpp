#include "session/DataFaceLayout.h"

#include <array>
#include <cctype>

namespace orivane {

namespace {

constexpr double Margin = 120;
constexpr double BoxHeight = 300;
constexpr double LabelHeight = 255;
constexpr double ButtonHeight = 375;
constexpr double OptionHeight = 285;
constexpr double RowPitch = 390;
// A label stands a little lower than its box so that their texts share a base line.
constexpr double LabelDrop = 30;

void Place(Control& c, double left, double top, double width, double height) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
}

// A label and its box on one row.
void LabelBeside(Control& label, Control& box, double labelLeft, double labelWidth, double boxLeft,
                 double boxWidth, double top) {
    Place(label, labelLeft, top + LabelDrop, labelWidth, LabelHeight);
    Place(box, boxLeft, top, boxWidth, BoxHeight);
}

// Sections, top to bottom.
constexpr double InputTop = 60;
constexpr double ParametersTop = 2220;
constexpr double ModesTop = 4260;
constexpr double NonLinTop = 5040;
constexpr double CommandsTop = 5520;
constexpr double OutputTop = 8760;
constexpr double BottomTop = 11640;

void LayoutInput(DataFaceWindow& w) {
    constexpr double nameWidth = 3300;
    Place(w.InputDirBox, Margin, InputTop + 270, nameWidth, BoxHeight);
    struct Row {
        Control& label;
        Control& box;
        Control& arrows;
        Control& read;
        Control& browse;
        double top;
    };
    for (const Row& r : {Row{w.PeakNameLabel, w.PeakNameBox, w.PeakArrows, w.ReadPeakFile,
                             w.PeakBrowse, InputTop + 660},
                         Row{w.RockLabel, w.RockNameBox, w.RockArrows, w.ReadRockFile, w.RockBrowse,
                             InputTop + 1350}}) {
        Place(r.label, Margin, r.top, nameWidth, LabelHeight);
        const double boxTop = r.top + LabelHeight;
        Place(r.box, Margin, boxTop, nameWidth, BoxHeight);
        // The series arrows stand beside the name, a little taller than it.
        Place(r.arrows, Margin + nameWidth + 30, boxTop - 60, 255, 420);
        Place(r.read, 3840, boxTop - 30, 1900, ButtonHeight);
        Place(r.browse, 5880, boxTop - 30, 1400, ButtonHeight);
    }
}

void LayoutParameters(DataFaceWindow& w) {
    // Two columns of label and box, in the order the parameters are named.
    constexpr double labelLeft1 = Margin, labelWidth1 = 2450, boxLeft1 = 2640;
    constexpr double labelLeft2 = 4330, labelWidth2 = 2450, boxLeft2 = 6840;
    constexpr double boxWidth = 1450;
    auto row = [](int i) { return ParametersTop + i * RowPitch; };

    LabelBeside(w.DiffRadLabel, w.DiffRadBox, labelLeft1, labelWidth1, boxLeft1, boxWidth, row(0));
    Place(w.SpecimenGeometryLabel, labelLeft1, row(1) + LabelDrop, 1740, LabelHeight);
    LabelBeside(w.SpecimenLengthLabel, w.SpecimenLengthBox, 1860, 720, boxLeft1, boxWidth, row(1));
    LabelBeside(w.DisplacementLabel, w.DisplacementBox, labelLeft1, labelWidth1, boxLeft1, boxWidth,
                row(2));
    LabelBeside(w.TwoThetaLabel, w.PeakTwoThetaBox, labelLeft1, labelWidth1, boxLeft1, boxWidth,
                row(3));
    LabelBeside(w.BeamDivLabel, w.DivergenceLengthBox, labelLeft1, labelWidth1, boxLeft1, boxWidth,
                row(4));

    LabelBeside(w.ThicknessLabel, w.ThicknessBox, labelLeft2, labelWidth2, boxLeft2, boxWidth,
                row(0));
    LabelBeside(w.AbsCoeffLabel, w.AbsCoeffBox, labelLeft2, labelWidth2, boxLeft2, boxWidth,
                row(1));
    LabelBeside(w.ThetaOffsetLabel, w.ThetaOffsetBox, labelLeft2, labelWidth2, boxLeft2, boxWidth,
                row(2));
    LabelBeside(w.TextureFactorLabel, w.TextureFactorBox, labelLeft2, labelWidth2, boxLeft2,
                boxWidth, row(3));
    LabelBeside(w.CountingTimeLabel, w.CountingTimeBox, labelLeft2, labelWidth2, boxLeft2, boxWidth,
                row(4));
}

void LayoutModes(DataFaceWindow& w) {
    const double first = ModesTop;
    const double second = ModesTop + 330;
    Place(w.BulkOption, Margin, first, 1050, OptionHeight);
    Place(w.ThinFilmOption, 1230, first, 1250, OptionHeight);
    Place(w.FixedSlitsOption, 2700, first, 1350, OptionHeight);
    Place(w.FixedAreaOption, 4110, first, 1350, OptionHeight);
    Place(w.CorrectOption, Margin, second, 1050, OptionHeight);
    Place(w.SimulateOption, 1230, second, 1250, OptionHeight);
    Place(w.OffsetPeakOption, 2540, second, 1400, OptionHeight);
    Place(w.PointsOption, 4110, second, 1500, OptionHeight);
}

void LayoutNonLinearity(DataFaceWindow& w) {
    const double top = NonLinTop;
    Place(w.NonLinLabel, Margin, top + LabelDrop, 1860, LabelHeight);
    LabelBeside(w.NonLinParALabel, w.NonLinParA, 2040, 420, 2490, 700, top);
    LabelBeside(w.AExpLabel, w.AExp, 3250, 540, 3820, 600, top);
    LabelBeside(w.NonLinParBLabel, w.NonLinParB, 4560, 420, 5010, 700, top);
    LabelBeside(w.BExpLabel, w.BExp, 5770, 540, 6340, 600, top);
}

void LayoutCommands(DataFaceWindow& w) {
    constexpr double buttonWidth = 3100;
    // The smoothing box sits on the right end of its button, whose caption ends in blanks to
    // leave it room.
    Place(w.CorrectRockingCurve, Margin, CommandsTop, 4080, 405);
    Place(w.SmoothNumBox, 3540, CommandsTop + 52, 600, BoxHeight);
    Place(w.Simulate, Margin, 6060, buttonWidth, ButtonHeight);
    Place(w.ReadCompFile, Margin, 6480, buttonWidth, ButtonHeight);
    Place(w.OffsetPeak, Margin, 6900, buttonWidth, ButtonHeight);
    Place(w.IntegrateRockCurve, Margin, 7320, 2050, ButtonHeight);
    Place(w.IntegFrame, 2250, 7290, 1000, 600);
    Place(w.AutoInteg, 90, 75, 880, 240);
    Place(w.ManualInteg, 90, 330, 880, 240);
    // Under the integration's button, which it belongs to, and left of where the background
    // message box can reach.
    Place(w.UncertaintyCheck, Margin, 7710, 2050, 285);
    Place(w.PeakSymmetry, Margin, 8010, buttonWidth, ButtonHeight);
    Place(w.StoringResultsLabel, Margin, 8460, buttonWidth, LabelHeight);
    // Where the program first shows it; it moves the box itself later.
    Place(w.BgdMessageBox, 3370, 6070, 3000, 2000);
}

void LayoutOutput(DataFaceWindow& w) {
    constexpr double labelWidth = 1500, boxLeft = 1680, boxWidth = 3300;
    Place(w.OutputDirBox, Margin, OutputTop + 270, boxWidth, BoxHeight);
    auto row = [](int i) { return OutputTop + 660 + i * RowPitch; };
    LabelBeside(w.CorrFileLabel, w.CorrFileBox, Margin, labelWidth, boxLeft, boxWidth, row(0));
    Place(w.OutNameBrowse, 5100, row(0) - 30, 1400, ButtonHeight);
    LabelBeside(w.OvlFileLabel, w.OvlFileBox, Margin, labelWidth, boxLeft, boxWidth, row(1));
    LabelBeside(w.InfoFileLabel, w.InfoFileBox, Margin, labelWidth, boxLeft, boxWidth, row(2));
    LabelBeside(w.OffsetPeakLabel, w.OffsetPeakFileBox, Margin, labelWidth, boxLeft, boxWidth,
                row(3));
    Place(w.StoreResults, Margin, row(4) + 60, 3100, ButtonHeight);
    Place(w.StoreOffsetPeak, 3370, row(4) + 60, 2400, ButtonHeight);
}

void LayoutBottom(DataFaceWindow& w) {
    LabelBeside(w.IniFileLabel, w.IniFileBox, Margin, 1500, 1680, 6610, BottomTop);
    Place(w.SaveIniFile, Margin, BottomTop + 420, 1700, ButtonHeight);
    Place(w.Quit, 7090, BottomTop + 420, 1200, ButtonHeight);
}

}  // namespace

void LayoutDataFace(DataFaceWindow& w) {
    LayoutInput(w);
    LayoutParameters(w);
    LayoutModes(w);
    LayoutNonLinearity(w);
    LayoutCommands(w);
    LayoutOutput(w);
    LayoutBottom(w);
}

std::vector<FormHeading> DataFaceHeadings() {
    return {{"INPUT", Margin, InputTop, 1500, LabelHeight},
            {"OUTPUT", Margin, OutputTop, 1500, LabelHeight}};
}

std::string DataFaceCaption() {
    return DataFaceCaptionFor(ORIVANE_BUILD_DATE);
}

std::string DataFaceCaptionFor(std::string_view compilerDate) {
    static constexpr std::array<std::string_view, 12> abbreviations = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<std::string_view, 12> months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const std::string plain = "Data Interface";

    // "Mmm dd yyyy": the day is padded with a blank below 10.
    if (compilerDate.size() != 11 || compilerDate[3] != ' ' || compilerDate[6] != ' ') return plain;
    std::size_t month = 0;
    while (month < abbreviations.size() && abbreviations[month] != compilerDate.substr(0, 3)) {
        ++month;
    }
    if (month == abbreviations.size()) return plain;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string day;
    for (char c : compilerDate.substr(4, 2)) {
        if (c == ' ' && day.empty()) continue;
        if (!digit(c)) return plain;
        day += c;
    }
    const std::string_view year = compilerDate.substr(7, 4);
    for (char c : year) {
        if (!digit(c)) return plain;
    }
    if (day.empty() || day == "0" || day == "00") return plain;
    if (day.size() == 2 && day[0] == '0') day.erase(0, 1);
    return plain + std::string(11, ' ') + "(compiled " + day + " " + std::string(months[month]) +
           " " + std::string(year) + ")";
}

}  // namespace orivane
