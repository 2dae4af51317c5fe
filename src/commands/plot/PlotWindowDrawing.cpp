/*
 * Converts twips into a window's scale units and prints text with these measures.
 * WindowTextMeasure hands TextWidth and TextHeight to the drawing code, so the scale must be set
 * before text is measured.
 */
#include "commands/plot/PlotWindowDrawing.h"

#include <algorithm>

namespace orivane {
namespace {
constexpr double OnePixelTwips = 15;
}  // namespace

double ClientWidthTwips(const Window& w) {
    // The lower bound matters because TextWidth divides by this value.
    return std::max(w.width - 2 * PlotBorderTwips, OnePixelTwips);
}

double ClientHeightTwips(const Window& w) {
    return std::max(w.height - 2 * PlotBorderTwips - PlotTitleBarTwips, OnePixelTwips);
}

double TextWidth(Session& s, const Window& w, const std::string& text) {
    const double twips = s.services.TextWidthTwips(text, w.surface.fontSize);
    // A text of 888 twips in a client width of 8880, on a scale 50 wide, measures 5 units.
    return twips * w.surface.scaleWidth / ClientWidthTwips(w);
}

double TextHeight(Session& s, const Window& w) {
    const double twips = s.services.TextHeightTwips(w.surface.fontSize);
    return twips * w.surface.scaleHeight / ClientHeightTwips(w);
}

double WindowTextMeasure::Width(const std::string& text) const {
    return TextWidth(session_, window_, text);
}

double WindowTextMeasure::LineHeight() const {
    return TextHeight(session_, window_);
}

void Print(Session& s, Window& w, const std::string& text, bool endLine) {
    Print(w.surface, WindowTextMeasure(s, w), text, endLine);
}

}  // namespace orivane
