#pragma once

#include <Qt>

namespace orivane {

// The window system's numbers that the program's handlers test: key codes (up arrow 38, down
// arrow 40, letters by their upper-case code), the shift state (1 Shift, 2 Ctrl, 4 Alt, added
// up) and the mouse buttons (1 left, 2 right, 4 middle).
int KeyCodeOf(int qtKey);
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButton button);
// The buttons held during a pointer movement, added up.
int ButtonsOf(Qt::MouseButtons buttons);

}  // namespace orivane
