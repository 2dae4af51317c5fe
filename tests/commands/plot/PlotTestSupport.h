/*
 * Builds inputs for the plot tests and searches what was drawn. Curves come from plain lists, a
 * session runs on scripted services, and the two searches read a surface's display list, by kind
 * and colour or by exact text.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "numerics/CurveArray.h"
#include "plot/Colors.h"
#include "plot/DisplayList.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"

namespace orivane::testing {

// The upper bound follows from the count: three values from lower 1 fill 1 to 3, and an empty list
// gives bounds 1 to 0.
inline CurveArray Values(const std::vector<double>& values, int lower = 1) {
    CurveArray a(lower, lower + static_cast<int>(values.size()) - 1);
    for (std::size_t k = 0; k < values.size(); ++k) a(lower + static_cast<int>(k)) = values[k];
    return a;
}

// A session with the plot margins start-up gives.
struct PlotSession {
    // Declared before the session, which is constructed from it and so must be built later and
    // destroyed first.
    ScriptedServices services;
    Session s{services};
    PlotSession() {
        s.state.PlotMarginX = 0.03;
        s.state.PlotMarginY = 0.09;
    }
};

inline std::vector<DrawItem> ItemsOf(const PlotSurface& p, DrawItem::Kind kind, Rgb color) {
    std::vector<DrawItem> out;
    std::copy_if(p.items.begin(), p.items.end(), std::back_inserter(out),
                 [&](const DrawItem& i) { return i.kind == kind && i.color == color; });
    return out;
}

// The result points into p.items, so drawing more may leave it dangling. Null means no such text.
inline const DrawItem* FindText(const PlotSurface& p, const std::string& text) {
    auto it = std::find_if(p.items.begin(), p.items.end(), [&](const DrawItem& i) {
        return i.kind == DrawItem::Kind::Text && i.text == text;
    });
    return it == p.items.end() ? nullptr : &*it;
}

}  // namespace orivane::testing
