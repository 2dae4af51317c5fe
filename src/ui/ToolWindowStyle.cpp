/*
 * Takes the title bar's height from the widget's own font plus 4 pixels; without a widget the base
 * style answers.
 */
#include "ui/ToolWindowStyle.h"

#include <QWidget>

namespace orivane {

int ToolWindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (metric == PM_TitleBarHeight && widget != nullptr) {
        return widget->fontMetrics().height() + 4;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace orivane
