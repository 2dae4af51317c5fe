/*
 * Builds one view for each control of a window and later brings them all up to the model. The
 * constructor settles parentage in two passes, frames before the controls they hold, and so fixes
 * the order of the list that syncing and lookup walk. Syncing updates a view from its control
 * first and then sets its rectangle from the caller's placer, except for views that a frame's
 * layout arranges.
 */
#include "ui/ControlSet.h"

#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "ui/ButtonViews.h"
#include "ui/PlainViews.h"
#include "ui/TextBoxViews.h"

namespace orivane {

bool HoldsLines(const Control& control) {
    return control.multiLine;
}

namespace {
ControlView* MakeView(ViewContext& context, Window& window, Control& control,
                      const ControlOptions& options, QWidget* parent) {
    switch (control.Kind()) {
        case ControlKind::TextBox:
            if (options.multiLine)
                return new TextAreaView(context, window, control, options, parent);
            return new LineEditView(context, window, control, options, parent);
        case ControlKind::Label:
            return new LabelView(context, window, control, parent);
        case ControlKind::CommandButton:
            return new ButtonView(context, window, control, parent);
        case ControlKind::OptionButton:
            return new OptionView(context, window, control, parent);
        case ControlKind::CheckBox:
            return new CheckView(context, window, control, parent);
        case ControlKind::ScrollBar:
            return new ScrollBarView(context, window, control, parent);
        case ControlKind::Frame:
            return new FrameView(context, window, control, parent);
    }
    // Reached only by a kind that no case names, which is then shown as a label.
    return new LabelView(context, window, control, parent);
}
}  // namespace

ControlSet::ControlSet(ViewContext& context, Window& window, QWidget* parent,
                       const OptionsFor& optionsFor, bool stackInFrames) {
    // Frames first, so that the controls they hold have their parent ready.
    std::map<std::string, QWidget*> frames;
    for (const auto& c : window.Controls()) {
        if (c->Kind() != ControlKind::Frame) continue;
        ControlView* view = MakeView(context, window, *c, optionsFor(*c), parent);
        // The second pass adds to this layout without a null check, so it has to exist before any
        // control of the frame is made.
        if (stackInFrames) view->widget()->setLayout(new QVBoxLayout);
        frames[c->Name()] = view->widget();
        views_.push_back(view);
    }
    for (const auto& c : window.Controls()) {
        if (c->Kind() == ControlKind::Frame) continue;
        // A container that names no frame of this window leaves the control directly under the
        // parent.
        const auto frame = frames.find(c->Container());
        QWidget* holder = frame == frames.end() ? parent : frame->second;
        ControlView* view = MakeView(context, window, *c, optionsFor(*c), holder);
        if (frame != frames.end() && stackInFrames) {
            holder->layout()->addWidget(view->widget());
            stacked_.push_back(view);
        }
        views_.push_back(view);
    }
}

void ControlSet::Sync(const Placer& place) {
    for (ControlView* view : views_) {
        view->Sync();
        // The frame's layout owns this geometry; a rectangle set here would last only until the
        // layout's next pass, and the widget would jump.
        if (std::find(stacked_.begin(), stacked_.end(), view) != stacked_.end()) continue;
        const Control& c = view->control();
        const QRect rect = place(c);
        if (view->widget()->geometry() != rect) view->widget()->setGeometry(rect);
    }
}

ControlView* ControlSet::Find(const std::string& name) const {
    for (ControlView* view : views_) {
        // Frames come first in the list, so a frame is found before another control of the same
        // name.
        if (view->control().Name() == name) return view;
    }
    return nullptr;
}

}  // namespace orivane
