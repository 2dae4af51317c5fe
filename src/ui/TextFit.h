#pragma once

#include <QFont>
#include <QStringList>

namespace orivane {

// A text of a plot (a legend, a caption) made to fit a width, rather than be cut at the window's
// edge: the long runs of blanks that push a legend's second part to the right are shortened
// first, then the font is made smaller down to a legible size, and only then are the lines
// wrapped between words.
struct FittedText {
    QStringList lines;
    QFont font;
};
FittedText FitText(const QStringList& lines, const QFont& font, int width);

}  // namespace orivane
