/*
 * Formats a pair of numbers and shows it in a box whose right edge stays put while its width
 * follows the text. ShowAngleReadout builds the text with ReadoutText and leaves size and place to
 * ShowReadout.
 */
#include "commands/plot/PlotReadout.h"

#include "commands/plot/PlotWindowDrawing.h"
#include "text/NumberText.h"

namespace orivane {

std::string ReadoutText(double x, double value, std::string_view xPattern,
                        std::string_view valuePattern) {
    return FormatNumber(x, xPattern) + "  " + FormatNumber(value, valuePattern);
}

void ShowReadout(Session& s, PlotWindow& w, Control& box, const std::string& text,
                 double widthFactor, double top) {
    const PlotSurface& surface = w.surface;
    const double width = widthFactor * TextWidth(s, w, text);
    // With scaleLeft 10, scaleWidth 100 and width 20 the box starts at 87 and ends at 107.
    box.left = surface.scaleLeft + 0.97 * surface.scaleWidth - width;
    box.top = top;
    box.height = 0.02 * surface.scaleHeight;
    box.width = width;
    box.visible = true;
    box.SetText(text);
}

void ShowAngleReadout(Session& s, PlotWindow& w, Control& box, double x, double y, double top) {
    ShowReadout(s, w, box, ReadoutText(x, -y, ReadoutAnglePattern, ReadoutCpsPattern),
                ReadoutWidthFactor, top);
}

}  // namespace orivane
