#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/ControlSet.h"

namespace orivane {

// The controls of a window placed as the model places them, in twips at 15 twips a pixel: the
// main data window's form. It grows to hold every control, wherever the program moves them.
class FormView : public QWidget {
  public:
    FormView(ViewContext& context, Window& window, QWidget* parent = nullptr);

    ControlSet& controls() { return *controls_; }
    void Sync();

  private:
    Window& window_;
    std::unique_ptr<ControlSet> controls_;
    std::vector<QLabel*> headings_;  // the data window's section names
};

// The text output window: its one box fills the window, the report's columns line up, and it
// follows the end of the report as lines are added. The user reads and copies but does not edit
// it, so every line in it is one the program wrote.
class OutputView : public QWidget {
  public:
    OutputView(ViewContext& context, Window& window, QWidget* parent = nullptr);

    ControlSet& controls() { return *controls_; }
    void Sync();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::unique_ptr<ControlSet> controls_;
};

}  // namespace orivane
