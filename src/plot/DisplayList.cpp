/*
 * Appends drawn primitives to runs over one shared point array and rebuilds single items from them
 * on demand. Lookup and erasing rely on the runs standing in ascending order of first point, with
 * later drawings at higher point indices. Erasing finds a place through the hash index, takes the
 * primitive out of its run and leaves orphaned points as gaps, which are trimmed at once at the
 * tail and elsewhere by a later compaction. Compaction renumbers the points, so it drops the
 * index, and the next lookup builds it again.
 */
#include "plot/DisplayList.h"

#include <algorithm>
#include <bit>

namespace orivane {
namespace {

using Kind = DrawItem::Kind;

// Packs the point index and the kind into one index entry, the low bit set for a line: a line
// starting at point 5 becomes 11, a dot there 10.
std::uint64_t Ref(std::uint32_t p, Kind kind) {
    return (std::uint64_t{p} << 1) | (kind == Kind::Line ? 1U : 0U);
}

// Compares bits rather than values, so 0.0 and -0.0 differ and a line joins a run only if the
// stored point reproduces its start exactly.
bool SameBits(const PlotPoint& a, double x, double y) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(y);
}

bool Hash(Kind kind, const PlotPoint& a, const PlotPoint& b, std::uint64_t& hash) {
    return kind == Kind::Point ? HashPoint(a.x, a.y, hash) : HashLine(a.x, a.y, b.x, b.y, hash);
}

}  // namespace

DisplayList::Iterator::Iterator(const DisplayList* list, std::size_t run, std::uint32_t offset)
    : list_(list), run_(run), offset_(offset) {
    Load();
}

// At the end position there is no run to read, so the item keeps its earlier contents and must not
// be used.
void DisplayList::Iterator::Load() {
    if (run_ < list_->runs_.size()) item_ = list_->ItemAt(list_->runs_[run_], offset_);
}

DisplayList::Iterator& DisplayList::Iterator::operator++() {
    // The offset counts primitives, not points: a polyline of 5 points ends after offset 3.
    if (++offset_ >= list_->runs_[run_].Primitives()) {
        ++run_;
        offset_ = 0;
    }
    Load();
    return *this;
}

DrawItem DisplayList::ItemAt(const Run& run, std::uint32_t offset) const {
    DrawItem item;
    item.kind = run.kind;
    item.color = run.color;
    item.width = run.width;
    const PlotPoint& a = points_[run.first + offset];
    item.x1 = a.x;
    item.y1 = a.y;
    if (run.kind == Kind::Line) {
        const PlotPoint& b = points_[run.first + offset + 1];
        item.x2 = b.x;
        item.y2 = b.y;
    } else if (run.kind == Kind::Text) {
        item.text = texts_[run.text];
        item.fontSize = run.fontSize;
    }
    return item;
}

DrawItem DisplayList::front() const {
    return ItemAt(runs_.front(), 0);
}

DrawItem DisplayList::back() const {
    const Run& run = runs_.back();
    return ItemAt(run, static_cast<std::uint32_t>(run.Primitives() - 1));
}

// An index past the end gives a default item.
DrawItem DisplayList::operator[](std::size_t i) const {
    for (const Run& run : runs_) {
        if (i < run.Primitives()) return ItemAt(run, static_cast<std::uint32_t>(i));
        i -= run.Primitives();
    }
    return {};
}

std::vector<DrawItem> DisplayList::Items() const {
    return {begin(), end()};
}

void DisplayList::clear() {
    runs_.clear();
    points_.clear();
    texts_.clear();
    primitives_ = 0;
    loosePoints_ = 0;
    index_.clear();
    indexed_ = false;
}

void DisplayList::push_back(const DrawItem& item) {
    switch (item.kind) {
        case Kind::Point:
            AddPoint(item.x1, item.y1, item.color, item.width);
            break;
        case Kind::Line:
            AddLine(item.x1, item.y1, item.x2, item.y2, item.color, item.width);
            break;
        case Kind::Text:
            AddText(item.x1, item.y1, item.color, item.width, item.text, item.fontSize);
            break;
    }
}

void DisplayList::AddPoint(double x, double y, Rgb color, int width) {
    const auto p = static_cast<std::uint32_t>(points_.size());
    points_.push_back({x, y});
    if (!runs_.empty() && runs_.back().kind == Kind::Point && runs_.back().color == color &&
        runs_.back().width == width) {
        ++runs_.back().count;
    } else {
        runs_.push_back({Kind::Point, color, width, p, 1, 0, 8.25});
    }
    ++primitives_;
    Index(p, Kind::Point);
}

void DisplayList::AddLine(double x1, double y1, double x2, double y2, Rgb color, int width) {
    // The last stored point is the last run's end, because Remove trims any unused tail. Lines A-B
    // and B-C therefore become one run of three points.
    const bool continues = !runs_.empty() && runs_.back().kind == Kind::Line &&
                           runs_.back().color == color && runs_.back().width == width &&
                           SameBits(points_.back(), x1, y1);
    if (!continues) {
        runs_.push_back(
            {Kind::Line, color, width, static_cast<std::uint32_t>(points_.size()), 1, 0, 8.25});
        points_.push_back({x1, y1});
    }
    points_.push_back({x2, y2});
    // A new run starts with a count of 1 for its start point, so this makes it 2; a continued run
    // gains just the new end.
    ++runs_.back().count;
    ++primitives_;
    Index(static_cast<std::uint32_t>(points_.size() - 2), Kind::Line);
}

void DisplayList::AddText(double x, double y, Rgb color, int width, const std::string& text,
                          double fontSize) {
    runs_.push_back({Kind::Text, color, width, static_cast<std::uint32_t>(points_.size()), 1,
                     static_cast<std::uint32_t>(texts_.size()), fontSize});
    points_.push_back({x, y});
    texts_.push_back(text);
    ++primitives_;
}

// Finds the first run starting beyond p and steps back one: with runs starting at 0, 4 and 9,
// point 6 lies in the second. p must not lie before the first run, or the subtraction wraps.
std::size_t DisplayList::RunOf(std::uint32_t p) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), p,
                                        [](std::uint32_t v, const Run& r) { return v < r.first; });
    return static_cast<std::size_t>(after - runs_.begin()) - 1;
}

// RunOf also answers for a point in a gap, so the run's end is checked here. A polyline's last
// point starts no line and is refused too.
bool DisplayList::Holds(std::uint32_t p, Kind kind) const {
    if (runs_.empty() || p < runs_.front().first) return false;
    const Run& r = runs_[RunOf(p)];
    const std::uint32_t end = r.first + r.count;
    return r.kind == kind && p < end && (kind != Kind::Line || p + 1 < end);
}

// A line matches in either direction, so redrawing it from its other end still covers it.
bool DisplayList::SamePlace(std::uint32_t p, Kind kind, const PlotPoint& a,
                            const PlotPoint& b) const {
    const PlotPoint& u = points_[p];
    if (kind == Kind::Point) return u.x == a.x && u.y == a.y;
    const PlotPoint& v = points_[p + 1];
    const bool forward = u.x == a.x && u.y == a.y && v.x == b.x && v.y == b.y;
    const bool backward = u.x == b.x && u.y == b.y && v.x == a.x && v.y == a.y;
    return forward || backward;
}

void DisplayList::Index(std::uint32_t p, Kind kind) {
    if (!indexed_) return;
    std::uint64_t hash = 0;
    const PlotPoint& a = points_[p];
    const PlotPoint& b = kind == Kind::Line ? points_[p + 1] : a;
    if (Hash(kind, a, b, hash)) index_.Insert(hash, Ref(p, kind));
}

void DisplayList::BuildIndex() {
    index_.clear();
    // Set before the loop, because Index does nothing while it is false.
    indexed_ = true;
    for (const Run& r : runs_) {
        if (r.kind == Kind::Text) continue;
        const std::uint32_t end = r.first + r.count - (r.kind == Kind::Line ? 1 : 0);
        for (std::uint32_t p = r.first; p < end; ++p) Index(p, r.kind);
    }
}

bool DisplayList::EraseCovered(Kind kind, const PlotPoint& a, const PlotPoint& b, Rgb back) {
    std::uint64_t hash = 0;
    if (!Hash(kind, a, b, hash)) return false;
    if (!indexed_) BuildIndex();
    bool found = false;
    std::uint32_t latest = 0;
    index_.ForEach(hash, [&](std::uint64_t ref) {
        const auto p = static_cast<std::uint32_t>(ref >> 1);
        if ((ref & 1U) != (kind == Kind::Line ? 1U : 0U) || !Holds(p, kind)) return;
        if (runs_[RunOf(p)].color == back || !SamePlace(p, kind, a, b)) return;
        // Points are appended in drawing order and compaction keeps that order, so the highest
        // point index is the primitive drawn last.
        if (!found || p > latest) latest = p;
        found = true;
    });
    if (!found) return false;
    // Done before Remove, which may compact and so make this point number obsolete.
    index_.Erase(hash, Ref(latest, kind));
    Remove(latest, kind);
    return true;
}

bool DisplayList::Painted(Kind kind, const PlotPoint& a, const PlotPoint& b, Rgb back) {
    std::uint64_t hash = 0;
    if (!Hash(kind, a, b, hash)) return false;
    if (!indexed_) BuildIndex();
    bool painted = false;
    index_.ForEach(hash, [&](std::uint64_t ref) {
        const auto p = static_cast<std::uint32_t>(ref >> 1);
        if ((ref & 1U) != (kind == Kind::Line ? 1U : 0U) || !Holds(p, kind)) return;
        if (runs_[RunOf(p)].color == back && SamePlace(p, kind, a, b)) painted = true;
    });
    return painted;
}

// Takes one primitive out of its run, which splits into what stands before and after it.
void DisplayList::Remove(std::uint32_t p, Kind kind) {
    const std::size_t at = RunOf(p);
    // A copy, since the erase and inserts below move the runs.
    const Run run = runs_[at];
    const std::uint32_t end = run.first + run.count;
    Run before = run;
    Run after = run;
    std::size_t loose = 0;
    if (kind == Kind::Point) {
        before.count = p - run.first;
        after.first = p + 1;
        after.count = end - p - 1;
        loose = 1;
    } else {
        // A polyline of one point draws nothing: that point is left to no one.
        before.count = p + 1 - run.first;
        after.first = p + 1;
        after.count = end - p - 1;
        if (before.count < 2) {
            before.count = 0;
            ++loose;
        }
        if (after.count < 2) {
            after.count = 0;
            ++loose;
        }
    }
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(at));
    auto place = runs_.begin() + static_cast<std::ptrdiff_t>(at);
    // The later piece goes in first, so that the earlier one, inserted at the same place, ends up
    // ahead of it and the runs stay sorted. The iterator is renewed because an insert may
    // reallocate.
    if (after.count > 0) place = runs_.insert(place, after);
    if (before.count > 0) runs_.insert(place, before);
    --primitives_;
    loosePoints_ += loose;

    // Points after the last run belong to nothing: the usual case, a line erased right after it
    // was drawn, gives them back at once.
    const std::size_t used = runs_.empty() ? 0 : runs_.back().first + runs_.back().count;
    if (used < points_.size()) {
        // The trimmed points were counted as loose, so they leave the count. A lone line erased
        // right after drawing adds two and takes both off again.
        loosePoints_ -= std::min(loosePoints_, points_.size() - used);
        points_.resize(used);
    }
    // Past half, fewer points are copied than are freed, and the floor of 1024 spares short lists
    // frequent compactions.
    if (loosePoints_ > 1024 && 2 * loosePoints_ > points_.size()) Compact();
}

// Copies the runs' points in order, closing the gaps and keeping the runs sorted. Index entries
// hold old point numbers, so the index is discarded; text indices refer to the pool and stay
// valid.
void DisplayList::Compact() {
    std::vector<PlotPoint> points;
    points.reserve(points_.size() - loosePoints_);
    for (Run& r : runs_) {
        const auto first = static_cast<std::uint32_t>(points.size());
        points.insert(points.end(), points_.begin() + r.first, points_.begin() + r.first + r.count);
        r.first = first;
    }
    points_.swap(points);
    loosePoints_ = 0;
    index_.clear();
    indexed_ = false;
}

}  // namespace orivane
