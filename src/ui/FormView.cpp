/*
 * Shows a window's controls through a ControlSet in two ways: at the rectangles the model gives,
 * with the widget sized round them, or stretched over the whole widget. The form syncs its
 * controls before it measures itself, since its size follows from the geometry they end up with.
 */
#include "ui/FormView.h"

#include <QLabel>

#include "session/DataFaceLayout.h"
#include "ui/ControlLook.h"
#include "ui/Twips.h"

namespace orivane {

namespace {
constexpr int FormMargin = 8;  // pixels beyond the farthest control

QRect TwipsRect(const Control& c) {
    // A width or height that comes to nothing still gives one pixel, so the rectangle is never
    // empty.
    return {PixelsOf(c.left), PixelsOf(c.top), std::max(1, PixelsOf(c.width)),
            std::max(1, PixelsOf(c.height))};
}
}  // namespace

FormView::FormView(ViewContext& context, Window& window, QWidget* parent)
    : QWidget(parent), window_(window) {
    // Without this a child widget does not fill its own background, and the palette colour set
    // below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colors::ButtonFace));
    setPalette(p);
    if (window.Name() == "DataFace") {
        for (const FormHeading& h : DataFaceHeadings()) {
            auto* label = new QLabel(QString::fromStdString(h.text), this);
            QFont bold = ProgramFont(8.25);
            bold.setBold(true);
            label->setFont(bold);
            headings_.push_back(label);
        }
    }
    controls_ = std::make_unique<ControlSet>(
        context, window, this,
        [](const Control& c) {
            ControlOptions options;
            options.multiLine = HoldsLines(c);
            return options;
        },
        false);
}

void FormView::Sync() {
    controls_->Sync(TwipsRect);
    // The headings stand where the form's length puts them.
    if (!headings_.empty()) {
        // Headings are made only for the window named DataFace, and the cast relies on that.
        const auto& face = static_cast<const DataFaceWindow&>(window_);
        const std::vector<FormHeading> headings = DataFaceHeadings(face.length);
        // Labels and headings are paired by index, so both lists must keep the same order; the
        // shorter one ends the loop.
        for (std::size_t i = 0; i < headings.size() && i < headings_.size(); ++i) {
            const FormHeading& h = headings[i];
            headings_[i]->setGeometry(PixelsOf(h.left), PixelsOf(h.top), PixelsOf(h.width),
                                      PixelsOf(h.height));
        }
    }
    QRect extent;
    for (ControlView* view : controls_->views()) {
        // A control inside a frame has its geometry relative to that frame, which would distort
        // the union; the frame counts in its place.
        if (view->widget()->parentWidget() == this) extent |= view->widget()->geometry();
    }
    // QRect's right() is the last pixel inside: a control at left 10 and 100 wide ends at 109,
    // which makes the form 117 wide.
    const QSize size(extent.right() + FormMargin, extent.bottom() + FormMargin);
    if (this->size() != size) resize(size);
}

OutputView::OutputView(ViewContext& context, Window& window, QWidget* parent) : QWidget(parent) {
    controls_ = std::make_unique<ControlSet>(
        context, window, this,
        [](const Control&) {
            ControlOptions options;
            options.multiLine = true;
            options.readOnly = true;
            options.fixedPitch = true;
            options.followEnd = true;
            return options;
        },
        false);
}

void OutputView::Sync() {
    controls_->Sync([this](const Control&) { return rect(); });
}

void OutputView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The box follows a resize at once instead of waiting for the next Sync.
    for (ControlView* view : controls_->views()) view->widget()->setGeometry(rect());
}

}  // namespace orivane
