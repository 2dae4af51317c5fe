/*
 * Shows the computed peak figures as text on PeakPlot, with the log button beneath. ShowResultsBox
 * fills in the text and the caption before PlaceResultsBox measures them, because both sizes
 * depend on their contents. Positions are in the plot's own scale, so the placement has to be
 * repeated whenever that scale changes.
 */
#include "commands/peak/ResultsBox.h"

#include <algorithm>
#include <vector>

#include "analysis/peak/DSpacing.h"
#include "commands/plot/PlotWindowDrawing.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// A line end that closes the text adds no empty last line, so the count equals the lines seen and
// can set the box height. Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(NewLine, start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // Skips the two characters of the line end, CR and LF.
        start = end + 2;
    }
    return lines;
}

}  // namespace

std::string ResultsBoxText(const AnalysisState& st) {
    const double d = DSpac(st.Peak.Centre);
    // The breadth in degrees is converted at the peak centre, because the same angular width means
    // a different reciprocal width at another two theta.
    const double reciprocal = ReciprocalBreadth(st.Peak.Centre, st.Peak.IntegralBreadth);
    std::string text;
    for (const std::string& line : {
             "Peak center = " + FormatNumber(st.Peak.Centre, " ##.000°"),
             "d spacing  = " + FormatNumber(d, " ##.00000 nm"),
             "MaxInt w/o bgd = " + FormatNumber(st.Peak.MaxInt, "#####.0 cps"),
             "Background (user) = " + FormatNumber(st.Peak.BgdAtPeak, "##0.0# cps"),
             "Noise in bgd = " + FormatNumber(st.Peak.BgdNoise, "##0.0# cps"),
             "Peak integral = " + FormatNumber(st.Peak.Integral, "####0.0 cps°"),
             "Integral breadth = " + FormatNumber(st.Peak.IntegralBreadth, "0.0###°"),
             "          = " + FormatNumber(reciprocal, "0.0### nm^-1"),
             "FWHM = " + FormatNumber(st.Peak.Fwhm, "#0.00#°"),
         }) {
        text += line + NewLine;
    }
    return text;
}

void PlaceResultsBox(Session& s) {
    PlotWindow& plot = s.windows.PeakPlot;
    const PlotSurface& surface = plot.surface;
    Control& box = plot.Get("PeakData");
    Control& button = plot.Get("PrintToLog");

    const std::vector<std::string> lines = Lines(box.Text());
    double textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, TextWidth(s, plot, line));
    const double lineHeight = TextHeight(s, plot);
    // The extra 5 % is a margin beside the longest line.
    box.width = 1.05 * textWidth;
    box.height = lineHeight * static_cast<double>(lines.size());
    box.top = surface.scaleTop + 0.11 * surface.scaleHeight;
    // Placed back from the right side by the text width, so the margin extends to the right. With
    // scaleLeft 0, scaleWidth 10 and a text width of 2, the box starts at 7.57, is 2.1 wide and
    // ends at 9.67.
    box.left = surface.scaleLeft + 0.957 * surface.scaleWidth - textWidth;

    // The button is sized from its caption in the plot's units, as everything placed on the plot.
    button.width = 1.4 * TextWidth(s, plot, button.caption);
    button.height = 1.6 * lineHeight;
    button.top = box.top + box.height;
    // Lines up the right edges: a button 1 wide under a box ending at 9.67 starts at 8.67. The box
    // must therefore be placed first.
    button.left = box.left + box.width - button.width;
}

void ShowResultsBox(Session& s) {
    PlotWindow& plot = s.windows.PeakPlot;
    Control& box = plot.Get("PeakData");
    box.SetText(ResultsBoxText(s.state));
    box.visible = true;
    Control& button = plot.Get("PrintToLog");
    button.caption = "File Data";
    PlaceResultsBox(s);
    // Shown only after placing, so it does not appear at its old position.
    button.visible = true;
}

// Only the visibility changes; the text stays until the next results replace it.
void HideResultsBox(Session& s) {
    PlotWindow& plot = s.windows.PeakPlot;
    plot.Get("PeakData").visible = false;
    plot.Get("PrintToLog").visible = false;
}

}  // namespace orivane
