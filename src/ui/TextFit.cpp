/*
 * Measures the widest line after each step and returns as soon as it fits, so that the harsher
 * steps run only when the milder ones were not enough. A width of zero or less gives the lines and
 * the font back unchanged.
 */
#include "ui/TextFit.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

namespace orivane {

namespace {
constexpr double SmallestPoints = 6.5;

int Widest(const QStringList& lines, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Fills each line greedily, word by word. A single word wider than the width gets a line of its
// own and still reaches over; runs of blanks become one, and an empty line stays an empty line.
QStringList Wrapped(const QStringList& lines, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList out;
    for (const QString& line : lines) {
        QString current;
        for (const QString& word : line.split(QChar(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QChar(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                out << current;
                current = word;
            } else {
                current = longer;
            }
        }
        out << current;
    }
    return out;
}
}  // namespace

FittedText FitText(const QStringList& lines, const QFont& font, int width) {
    FittedText fitted{lines, font};
    if (width <= 0 || Widest(lines, font) <= width) return fitted;

    // Three or more blanks between two words become exactly three; blanks at a line's start or end
    // do not match and stay.
    static const QRegularExpression longGap(QStringLiteral("(\\S)   +(?=\\S)"));
    for (QString& line : fitted.lines) line.replace(longGap, QStringLiteral("\\1   "));
    if (Widest(fitted.lines, font) <= width) return fitted;

    // A font sized in pixels has no point size, so 8.25 stands in. From 10 points, 400 pixels of
    // text in a width of 300 need 7.5.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    const double needed = points * width / Widest(fitted.lines, font);
    fitted.font.setPointSizeF(std::max(SmallestPoints, std::min(points, needed)));
    // Rounding of the glyphs' widths may leave a pixel or two over.
    while (Widest(fitted.lines, fitted.font) > width &&
           fitted.font.pointSizeF() - 0.25 >= SmallestPoints) {
        fitted.font.setPointSizeF(fitted.font.pointSizeF() - 0.25);
    }
    if (Widest(fitted.lines, fitted.font) <= width) return fitted;
    fitted.lines = Wrapped(fitted.lines, fitted.font, width);
    return fitted;
}

}  // namespace orivane
