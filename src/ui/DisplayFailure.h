#pragma once

namespace orivane {

// Qt ends a program it can open no display for with an abort. While a guard lives (around the
// making of the application), such a failure instead ends the program with status 2 and a
// message that says what the window needs and how to work without one; Qt's own account of the
// failure (which display it tried) goes into the message. Qt's warnings meanwhile wait, and are
// passed on when the guard ends.
class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace orivane
