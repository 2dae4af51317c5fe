#pragma once

#include <QPointF>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/TextLayout.h"
#include "ui/ControlSet.h"
#include "ui/PlotOverlays.h"
#include "ui/ViewContext.h"

namespace orivane {

// The drawing area of a plot window: it paints the window's display list scaled to its size and
// holds the window's controls (read-out boxes, results, buttons, option frames), which the
// program places in the window's user scale. Pointer gestures reach the window's handlers with
// the position in that scale.
class PlotWidget : public QWidget {
  public:
    PlotWidget(ViewContext& context, Window& window, QWidget* parent = nullptr);

    Window& window() const { return window_; }
    ControlSet& controls() { return *controls_; }
    void Sync();

    // The user-scale point under a pixel of the widget, and the pixel of a user-scale point.
    QPointF ToUser(QPointF pixel) const;
    QPointF ToPixel(double x, double y) const;

    // The plot's texts laid out at the widget's size, in the order drawn; kept while the drawing
    // and the size stay.
    const std::vector<LaidText>& LaidTexts() { return Laid().texts; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The plot's texts laid out for the widget's size (kept while neither changes).
    const LaidOutTexts& Laid();
    // What the last paint showed, to repaint only when the model's drawing changed.
    struct Drawn {
        unsigned long long revision = 0;
        std::size_t count = 0;
        double scale[4] = {0, 0, 0, 0};
        double last[4] = {0, 0, 0, 0};
        bool operator==(const Drawn&) const = default;
    };
    Drawn Current() const;
    void PlaceControls();
    // A box of lines too large for the plot is set in a smaller font, by its pictures' rule.
    void FitBoxFont(const Control& c, QWidget& widget);
    // A pointer gesture on the window at the event's place in the user scale.
    UserGesture PointerGesture(GestureKind kind, const QMouseEvent& event, int buttons) const;
    // The pixels of the plotted curves, kept while the drawing and the widget's size stay.
    const std::vector<PlotPoint>& CurvePixels();

    ViewContext& context_;
    Window& window_;
    std::unique_ptr<ControlSet> controls_;
    PlotOverlays overlays_;
    Drawn drawn_;
    std::vector<PlotPoint> curvePixels_;
    LaidOutTexts laidTexts_;
    std::optional<std::pair<Drawn, QSize>> laidTextsOf_;
    // What each box's font was last fitted to: its text, the plot's size and the program's font.
    struct BoxFit {
        std::string text;
        QSize area;
        double points = 0;
        double fitted = 0;
    };
    std::map<const Control*, BoxFit> boxFits_;
    std::optional<std::pair<Drawn, QSize>> curvePixelsOf_;
    bool swallowRelease_ = false;
};

}  // namespace orivane
