#pragma once

#include <string>

#include "plot/DisplayList.h"
#include "plot/PlotDrawing.h"
#include "session/Session.h"
#include "session/Window.h"

namespace orivane {

// The drawing operations (plot/PlotDrawing.h) on a plot window of the session, whose services
// measure its texts.

// The client area of a plot window: its size in twips less a border of 4 pixels (60 twips) on
// every side and a title bar of 20 pixels (300 twips). Texts are measured against it, so the
// window layer should give the drawing area the same size. At least one pixel.
inline constexpr double PlotBorderTwips = 60;
inline constexpr double PlotTitleBarTwips = 300;
double ClientWidthTwips(const Window& w);
double ClientHeightTwips(const Window& w);

// Width of a text and height of a line in the window's font, in scale units (twips measured by
// the host, converted with the client area). They follow the sign of the scale.
double TextWidth(Session& s, const Window& w, const std::string& text);
double TextHeight(Session& s, const Window& w);

// The texts of a window measured by the session's services, in the window's scale at the time
// of each measurement.
class WindowTextMeasure : public TextMeasure {
  public:
    WindowTextMeasure(Session& s, const Window& w) : session_(s), window_(w) {}
    double Width(const std::string& text) const override;
    double LineHeight() const override;

  private:
    Session& session_;
    const Window& window_;
};

// Prints a text with its top left at the current position. Without ending the line the current
// x moves to the text's end; ending the line moves to scale left on the next text line.
void Print(Session& s, Window& w, const std::string& text, bool endLine);

}  // namespace orivane
