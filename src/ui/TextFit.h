#pragma once

#include <QFont>
#include <QStringList>

#include "plot/TextLayout.h"

namespace orivane {

// The plot texts' layout (plot/TextLayout) measured with the toolkit's font metrics: `base` gives
// the family and style, the layout the size.
TextSizer FontSizer(const QFont& base);

// A text of a plot (a legend, a caption) fitted to a width by the plot texts' rules.
struct FittedText {
    QStringList lines;
    QFont font;
};
FittedText FitText(const QStringList& lines, const QFont& font, int width);

}  // namespace orivane
