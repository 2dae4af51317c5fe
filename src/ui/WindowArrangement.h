#pragma once

class QMdiArea;

namespace orivane {

// Window > Cascade: the shown windows stepped down and right from the area's top left, each one
// title bar further, in their stacking order, each keeping its size (no larger than the area).
// A maximised window is made normal first. Windows that would reach past the area start a new
// cascade at the top left.
void CascadeWindows(QMdiArea& area);

}  // namespace orivane
