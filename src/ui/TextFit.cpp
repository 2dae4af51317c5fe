/*
 * Measures text with Qt's font metrics for the plot layout and uses that layout to fit a text to a
 * width. FontSizer hands out two callables, one for a line's width and one for its height, and
 * FitText passes them to FitLines, converting the lines to UTF-8 and back.
 */
#include "ui/TextFit.h"

#include <QFontMetrics>
#include <memory>
#include <optional>

namespace orivane {

namespace {
// The metrics of the last size asked for: a text is measured several times at one size.
struct MetricsAt {
    QFont base;
    double points = 0;
    std::optional<QFontMetrics> metrics;

    const QFontMetrics& At(double size) {
        // The empty optional forces the first measurement, so the initial size of 0 is never taken
        // for a cached one.
        if (!metrics || size != points) {
            QFont font = base;
            font.setPointSizeF(size);
            metrics.emplace(font);
            points = size;
        }
        return *metrics;
    }
};
}  // namespace

TextSizer FontSizer(const QFont& base) {
    // Both lambdas outlive this call and share the cache, hence the shared pointer.
    auto cache = std::make_shared<MetricsAt>();
    cache->base = base;
    return {[cache](const std::string& line, double points) {
                return static_cast<double>(
                    cache->At(points).horizontalAdvance(QString::fromStdString(line)));
            },
            [cache](double points) { return static_cast<double>(cache->At(points).height()); }};
}

FittedText FitText(const QStringList& lines, const QFont& font, int width) {
    std::vector<std::string> text;
    text.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) text.push_back(line.toStdString());
    // Qt reports -1 points for a font sized in pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : DefaultTextPoints;
    const FittedLines fitted = FitLines(std::move(text), points, width, FontSizer(font));
    FittedText out{{}, font};
    for (const std::string& line : fitted.lines) out.lines << QString::fromStdString(line);
    if (fitted.points != points) out.font.setPointSizeF(fitted.points);
    return out;
}

}  // namespace orivane
