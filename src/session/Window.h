#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "plot/DisplayList.h"
#include "session/Control.h"
#include "session/ControlRow.h"

namespace orivane {

enum class WindowState { Normal, Minimized, Maximized };

// A window of the program as plain data: its own properties, its controls (findable by name) and
// its event handlers. Plot windows also carry a drawing surface.
class Window {
  public:
    explicit Window(std::string name, std::string caption = {});
    // A window made with the controls of a table, in its order.
    Window(std::string name, std::string title, std::span<const ControlRow> controls);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& Name() const { return name_; }

    // Adds a control owned by the window; option buttons of one container form a group.
    Control& Add(const std::string& name, ControlKind kind, const std::string& container = {});
    // Adds a control as its row describes it; it is placed by the window's layout, not here.
    Control& Add(const ControlRow& row);
    Control* Find(const std::string& name);
    const Control* Find(const std::string& name) const;
    Control& Get(const std::string& name);  // throws std::out_of_range for an unknown name
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    std::string caption;
    std::string tag;
    bool visible = true;
    WindowState windowState = WindowState::Normal;
    // Position and size in twips within the frame window.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool busy = false;  // the hourglass pointer over the window
    int zOrder = 0;     // larger is nearer the front
    std::string focus;  // the control that holds the focus, empty for none
    // The status line under the window: why an entry is refused, empty when none is.
    std::string statusText;

    // Plot windows only.
    bool isPlot = false;
    PlotSurface surface;

    // Window events, with the pointer position in the window's user scale.
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void()> onDblClick;

  private:
    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace orivane
