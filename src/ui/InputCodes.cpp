/*
 * Translates Qt's keys, modifiers and mouse buttons into the numbers the program's handlers
 * compare against. The functions keep no state and don't call each other, so the order of calls
 * doesn't matter. Input without a number here gives 0, which a caller can read as nothing to
 * report.
 */
#include "ui/InputCodes.h"

namespace orivane {

// Letters, digits and function keys run without gaps in both numberings, so an offset is enough:
// Qt::Key_C gives 65 + 2 = 67 and Qt::Key_F5 gives 112 + 4 = 116.
int KeyCodeOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        // Punctuation doesn't use its character codes: a minus sent as 45 would be taken for
        // Insert, and a period sent as 46 for Delete.
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Slash:
            return 191;
        case Qt::Key_Backslash:
            return 220;
        default:
            return 0;
    }
}

// Each modifier has its own bit, so Shift with Ctrl gives 1 | 2 = 3.
int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

int ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// Uses the same values as ButtonOf, combined: left and middle held together give 1 | 4 = 5.
int ButtonsOf(Qt::MouseButtons buttons) {
    int held = 0;
    if (buttons & Qt::LeftButton) held |= 1;
    if (buttons & Qt::RightButton) held |= 2;
    if (buttons & Qt::MiddleButton) held |= 4;
    return held;
}

}  // namespace orivane
