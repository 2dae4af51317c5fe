#pragma once

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "ui/ControlView.h"

class QWidget;

namespace orivane {

// The widgets of all controls of one window, made once and synced from the model as a whole.
class ControlSet {
  public:
    using OptionsFor = std::function<ControlOptions(const Control&)>;
    // The widget's rectangle in its parent's pixels, from the control's model.
    using Placer = std::function<QRect(const Control&)>;

    // Makes a widget for every control under `parent`; the controls of a frame go into the frame.
    // With `stackInFrames` a frame lays out its controls itself (a frame on a plot window, whose
    // controls the program never places); the placer sizes it.
    ControlSet(ViewContext& context, Window& window, QWidget* parent, const OptionsFor& optionsFor,
               bool stackInFrames);

    void Sync(const Placer& place);
    ControlView* Find(const std::string& name) const;
    const std::vector<ControlView*>& views() const { return views_; }

  private:
    std::vector<ControlView*> views_;  // owned by their Qt parents
    std::vector<ControlView*> stacked_;
};

// Text boxes that hold several lines of text (their window's table says which).
bool HoldsLines(const Control& control);

}  // namespace orivane
