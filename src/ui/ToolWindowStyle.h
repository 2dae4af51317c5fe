#pragma once

#include <QProxyStyle>

namespace orivane {

// The style of a tool window in the frame: the application's style with a caption bar just high
// enough for its title.
class ToolWindowStyle : public QProxyStyle {
  public:
    explicit ToolWindowStyle(QStyle* base) : QProxyStyle(base) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace orivane
