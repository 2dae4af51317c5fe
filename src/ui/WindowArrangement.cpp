#include "ui/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace orivane {

void CascadeWindows(QMdiArea& area) {
    // Qt's own cascade sizes each window from its content's size hint, which a plot and the
    // scrolled data window do not give: every window shrank to a stub.
    const QSize room = area.viewport()->size();
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    windows.removeIf([](const QMdiSubWindow* w) { return w->isHidden() || w->isMinimized(); });
    QPoint at(0, 0);
    for (QMdiSubWindow* w : windows) {
        if (w->isMaximized()) w->showNormal();
        QStyleOptionTitleBar option;
        option.initFrom(w);
        const int step = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, w) +
                         w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &option, w);
        const QSize size = w->size().boundedTo(room);
        if (at.x() + size.width() > room.width() || at.y() + size.height() > room.height()) {
            at = QPoint(0, 0);
        }
        w->setGeometry(QRect(at, size));
        at += QPoint(step, step);
    }
}

}  // namespace orivane
