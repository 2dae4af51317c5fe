/*
 * Turns a run's pair records into a chart that can be drawn as a picture. Each record is first
 * reduced to a small point; the list of points then becomes a drawing surface with one or two
 * stacked panels and a caption of failures below them. Within a panel the value range is fixed
 * first, because the axes, labels and marks all map through it. Points and values run in parallel,
 * so an index means the same pair in both, and a pair without a value still keeps its place.
 */
#include "batch/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "plot/Colors.h"
#include "plot/PlotDrawing.h"

namespace orivane {

namespace {

// Picture units, with y growing downwards. The margins leave each panel a plotting area 790 wide
// (900 - 80 - 30) and 190 high (300 - 40 - 70).
constexpr double Width = 900;
constexpr double PanelHeight = 300;
constexpr double Left = 80, Right = 30, Top = 40, Bottom = 70;
constexpr double Font = 9;
constexpr double CharWidth = 7;  // about, at the font size: enough to keep labels apart
constexpr double LineHeight = 16;
constexpr std::size_t CaptionLines = 12;
constexpr Rgb Grey{160, 160, 160};
constexpr Rgb Blue{0, 0, 200};

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

// Steps of 1, 2 or 5 times a power of ten that give about five ticks over [lo, hi].
double TickStep(double lo, double hi) {
    // Needs hi > lo, since the logarithm of zero or less gives no usable power; SetRange sees to
    // that. The step is rounded up from a fifth of the range: for -0.08 to 1.08, raw is 0.232 and
    // power 0.1, so 0.1 and 0.2 are too small and the step is 0.5.
    const double raw = (hi - lo) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power) return m * power;
    }
    // Reached when raw lies above 5 * power: a raw of 0.7 has power 0.1 and gives a step of 1.
    return 10 * power;
}

// One mark to draw. lo and hi are the absolute ends of its bar, not distances from at.
struct Value {
    std::optional<double> at, lo, hi;
};

// Where a panel draws: its frame in the picture, the range of its values and the pairs' places.
struct Panel {
    double x0 = Left, x1 = Width - Right, y0 = 0, y1 = 0;
    double lo = 0, hi = 1;
    std::size_t n = 0;
    // The centre of pair i's slot, counted from 0: with four pairs the slots are 197.5 wide and
    // the first centre is at 178.75. Called only for i < n, so n is not zero here.
    double X(std::size_t i) const {
        return x0 + (static_cast<double>(i) + 0.5) / static_cast<double>(n) * (x1 - x0);
    }
    // Subtracts from the bottom edge y1 because picture y grows downwards: lo lands on y1 and hi
    // on y0.
    double Y(double v) const { return y1 - (v - lo) / (hi - lo) * (y1 - y0); }
    // The width each pair has along the x axis.
    double Slot() const { return (x1 - x0) / static_cast<double>(std::max<std::size_t>(n, 1)); }
};

// The finite values and their bars, widened where they are all one and padded on both sides.
void SetRange(Panel& p, const std::vector<Value>& values) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const Value& v : values) {
        for (const auto& e : {v.at, v.lo, v.hi}) {
            if (e && std::isfinite(*e)) lo = std::min(lo, *e), hi = std::max(hi, *e);
        }
    }
    // With no finite value at all, lo is still +infinity and hi -infinity, so an empty panel gets
    // the range 0 to 1.
    if (!(lo <= hi)) lo = 0, hi = 1;
    // Equal values would make the range zero, which Y divides by. A lone 0.5 becomes -0.5 to 1.5,
    // and the padding then makes it -0.66 to 1.66.
    if (hi - lo < 1e-12 * std::max(1.0, std::abs(hi))) lo -= 1, hi += 1;
    const double pad = (hi - lo) * 0.08;
    p.lo = lo - pad;
    p.hi = hi + pad;
}

// The frame, the y ticks with their numbers and light grid lines.
void DrawYAxis(PlotSurface& s, const Panel& p) {
    s.items.AddLine(p.x0, p.y0, p.x0, p.y1, colors::Black, 1);
    s.items.AddLine(p.x0, p.y1, p.x1, p.y1, colors::Black, 1);
    const double step = TickStep(p.lo, p.hi);
    // Starts at the first multiple of step inside the range, so ticks fall on round numbers and
    // not on the padded limits.
    for (double t = std::ceil(p.lo / step) * step; t <= p.hi; t += step) {
        const double y = p.Y(t);
        s.items.AddLine(p.x0 - 4, y, p.x0, y, colors::Black, 1);
        s.items.AddLine(p.x0 + 1, y, p.x1, y, Grey, 1);
        // Repeated adding can leave a tiny remainder where zero is meant, and ceil can give a
        // negative zero; both are labelled as a plain 0.
        const std::string label = Number(std::abs(t) < step * 1e-9 ? 0 : t);
        s.items.AddText(p.x0 - 8 - CharWidth * static_cast<double>(label.size()), y - 7,
                        colors::Black, 1, label, Font);
    }
}

// The x labels, as many as fit side by side.
void DrawXLabels(PlotSurface& s, const Panel& p, const std::vector<SummaryPoint>& points,
                 bool labelled) {
    std::size_t longest = 1;
    for (std::size_t i = 0; i < p.n; ++i) {
        const std::size_t size = labelled ? points[i].comment.size() : std::to_string(i + 1).size();
        longest = std::max(longest, std::min<std::size_t>(size, 24));
    }
    // The stride comes from the longest label, cut at 24 characters, plus a gap of 8. For 200
    // numbered pairs a slot is 3.95 wide and a label needs 3 * 7 + 8 = 29, so every eighth pair is
    // labelled: 1, 9, 17 and so on.
    const std::size_t every = static_cast<std::size_t>(
        std::ceil((CharWidth * static_cast<double>(longest) + 8) / std::max(p.Slot(), 1e-9)));
    for (std::size_t i = 0; i < p.n; i += std::max<std::size_t>(every, 1)) {
        std::string label = labelled ? points[i].comment.substr(0, 24) : std::to_string(i + 1);
        s.items.AddLine(p.X(i), p.y1, p.X(i), p.y1 + 4, colors::Black, 1);
        s.items.AddText(p.X(i) - CharWidth * static_cast<double>(label.size()) / 2, p.y1 + 8,
                        colors::Black, 1, label, Font);
    }
    s.items.AddText((p.x0 + p.x1) / 2 - 60, p.y1 + 30, colors::Black, 1,
                    labelled ? "pair (its comment)" : "pair, in input order", Font);
}

// The pairs: a value with its bar, or a cross at a failed pair.
void DrawPairs(PlotSurface& s, const Panel& p, const std::vector<SummaryPoint>& points,
               const std::vector<Value>& values) {
    // A third of the slot, held between 2 and 5: crowded pairs get small marks that can still be
    // seen, sparse ones do not grow large.
    const double arm = std::clamp(p.Slot() / 3, 2.0, 5.0);
    for (std::size_t i = 0; i < p.n; ++i) {
        const double x = p.X(i);
        if (!points[i].ok) {
            // A failed pair has no height of its own to show, so its cross sits midway up the
            // panel.
            const double y = (p.y0 + p.y1) / 2;
            s.items.AddLine(x - arm, y - arm, x + arm, y + arm, colors::Red, 2);
            s.items.AddLine(x - arm, y + arm, x + arm, y - arm, colors::Red, 2);
            continue;
        }
        const Value& v = values[i];
        if (!v.at || !std::isfinite(*v.at)) continue;
        // The bar needs both ends finite; otherwise the value is drawn as a bare point.
        if (v.lo && v.hi && std::isfinite(*v.lo) && std::isfinite(*v.hi)) {
            s.items.AddLine(x, p.Y(*v.lo), x, p.Y(*v.hi), Blue, 1);
            s.items.AddLine(x - arm, p.Y(*v.lo), x + arm, p.Y(*v.lo), Blue, 1);
            s.items.AddLine(x - arm, p.Y(*v.hi), x + arm, p.Y(*v.hi), Blue, 1);
        }
        s.items.AddPoint(x, p.Y(*v.at), colors::Black, 5);
    }
}

// One panel: values (with their bars) against the pairs' places, crosses at the failed ones.
void DrawPanel(PlotSurface& s, double top, const std::string& title,
               const std::vector<SummaryPoint>& points, const std::vector<Value>& values,
               bool labelled) {
    // The frame and n must be set before anything is drawn, as X, Y and Slot read them.
    Panel p;
    p.y0 = top + Top;
    p.y1 = top + PanelHeight - Bottom;
    p.n = points.size();
    SetRange(p, values);
    s.items.AddText(p.x0, top + 12, colors::Black, 1, title, Font + 1);
    DrawYAxis(s, p);
    DrawXLabels(s, p, points, labelled);
    DrawPairs(s, p, points, values);
}

}  // namespace

// Copies what the chart needs, so the record need not be kept afterwards. A missing comment
// becomes an empty string, which the labelling treats as none.
SummaryPoint SummaryPointOf(const PairRecord& record, const std::optional<std::string>& comment) {
    SummaryPoint p;
    p.ok = record.ok;
    p.volumeFraction = record.volumeFraction;
    // The volume fraction is the raw integral; its uncertainty is that integral's.
    p.sigma = record.rawIntegralSigma;
    p.r = record.mdR;
    p.rLo = record.mdRLo;
    p.rHi = record.mdRHi;
    p.comment = comment.value_or("");
    // Only a failed pair is named, in the caption: a long run keeps little of each pair.
    if (!record.ok) {
        p.name = record.peak + " + " + record.rock;
        p.reason = record.reason;
    }
    return p;
}

PlotSurface RunSummarySurface(const std::vector<SummaryPoint>& points, bool uncertainty, bool fit) {
    std::vector<std::string> caption;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].ok) continue;
        // Counts each failure but lists only the first CaptionLines of them, by their 1-based
        // place as on the x axis.
        if (++failed <= CaptionLines)
            caption.push_back("x  " + std::to_string(i + 1) + ": " + points[i].name + ": " +
                              points[i].reason);
    }
    if (failed > CaptionLines)
        caption.push_back("and " + std::to_string(failed - CaptionLines) + " more failed pairs");
    // Put in front last, because the total is known only after the loop. With 15 failures the
    // caption has 14 lines: this one, 12 pairs and "and 3 more failed pairs".
    if (failed > 0)
        caption.insert(caption.begin(), std::to_string(failed) + " of " +
                                            std::to_string(points.size()) + " pairs failed:");
    const double panels = fit ? 2 : 1;
    // The caption has to be complete by now, since its line count sets the height: one panel and
    // 14 lines give 300 + 20 + 224 = 544.
    const double height =
        panels * PanelHeight + 20 + LineHeight * static_cast<double>(caption.size());

    // A single pair without a comment, failed or not, switches the whole axis to numbers. The
    // empty list is excluded because all_of is true for it.
    const bool labelled =
        !points.empty() && std::all_of(points.begin(), points.end(),
                                       [](const SummaryPoint& p) { return !p.comment.empty(); });
    PlotSurface s;
    SetScale(s, 0, 0, Width, height);
    std::vector<Value> fractions, rs;
    for (const SummaryPoint& p : points) {
        Value v{p.volumeFraction, std::nullopt, std::nullopt};
        // Turns sigma into bar ends: 0.4 with sigma 0.05 gives 0.35 to 0.45. If either is absent
        // the ends stay unset and no bar is drawn.
        if (uncertainty && p.volumeFraction && p.sigma) {
            v.lo = *p.volumeFraction - *p.sigma;
            v.hi = *p.volumeFraction + *p.sigma;
        }
        fractions.push_back(v);
        rs.push_back({p.r, p.rLo, p.rHi});
    }
    DrawPanel(s, 0,
              uncertainty ? "Volume fraction, with its standard uncertainty" : "Volume fraction",
              points, fractions, labelled);
    if (fit) {
        DrawPanel(s, PanelHeight, "March-Dollase r, with its 68 % interval", points, rs, labelled);
    }
    double y = panels * PanelHeight + 10;
    for (const std::string& line : caption) {
        // The "x " prefix given to the failed pairs above selects red; the heading and the closing
        // count stay black.
        s.items.AddText(Left, y, line.starts_with("x ") ? colors::Red : colors::Black, 1,
                        line.substr(0, 140), Font);
        y += LineHeight;
    }
    return s;
}

Picture DrawRunSummary(const std::vector<SummaryPoint>& points, bool uncertainty, bool fit,
                       PictureFormat format) {
    const PlotSurface s = RunSummarySurface(points, uncertainty, fit);
    return RenderPlot(s, format,
                      {static_cast<int>(s.scaleWidth), static_cast<int>(s.scaleHeight), 1});
}

}  // namespace orivane
