#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "session/DataFaceLayout.h"

namespace orivane {
namespace {

struct Box {
    double left, top, right, bottom;
};
Box BoxOf(const Control& c) {
    return {c.left, c.top, c.left + c.width, c.top + c.height};
}
// Strict comparisons let boxes share an edge: one ending at 100 and one starting at 100 give 100 <
// 100, which is false, so they do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// A container name that finds no control, or finds one that is not a Frame, leaves the control in
// form coordinates.
bool InFrame(const DataFaceWindow& w, const Control& c) {
    const Control* holder = w.Find(c.Container());
    return holder != nullptr && holder->Kind() == ControlKind::Frame;
}

TEST(DataFaceLayout, PlacesEveryControlWithoutOverlap) {
    DataFaceWindow w;
    LayoutDataFace(w);
    std::vector<const Control*> placed;
    for (const auto& c : w.Controls()) {
        EXPECT_GT(c->width, 0) << c->Name();
        EXPECT_GT(c->height, 0) << c->Name();
        if (InFrame(w, *c)) {
            // Placed within its frame, in the frame's coordinates.
            const Control& frame = *w.Find(c->Container());
            EXPECT_GE(c->left, 0) << c->Name();
            EXPECT_GE(c->top, 0) << c->Name();
            EXPECT_LE(c->left + c->width, frame.width) << c->Name();
            EXPECT_LE(c->top + c->height, frame.height) << c->Name();
        } else {
            placed.push_back(c.get());
        }
    }
    // Visits each pair once, in the order of Controls(). The exception below therefore holds only
    // while CorrectRockingCurve comes before SmoothNumBox; in the other order the pair would reach
    // the overlap check.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Control& a = *placed[i];
            const Control& b = *placed[j];
            // The smoothing box is laid over the blank end of its button's caption.
            if (a.Name() == "CorrectRockingCurve" && b.Name() == "SmoothNumBox") {
                EXPECT_LE(b.left + b.width, a.left + a.width);
                continue;
            }
            EXPECT_FALSE(Overlap(BoxOf(a), BoxOf(b))) << a.Name() << " and " << b.Name();
        }
    }
    for (const FormHeading& h : DataFaceHeadings()) {
        for (const Control* c : placed) {
            EXPECT_FALSE(Overlap({h.left, h.top, h.left + h.width, h.top + h.height}, BoxOf(*c)))
                << h.text << " and " << c->Name();
        }
    }
}

TEST(DataFaceLayout, SectionsFollowEachOtherTopToBottom) {
    DataFaceWindow w;
    LayoutDataFace(w);
    // Containers listed together stand in one band of the form and share one span, so they may lie
    // side by side; only successive bands must keep their order.
    const std::vector<std::vector<std::string>> order = {{"Input"},
                                                         {"Parameters"},
                                                         {"Specimen", "Slits", "Mode"},
                                                         {"NonLinearity"},
                                                         {"Commands", "IntegFrame"},
                                                         {"Output"},
                                                         {"Bottom"}};
    // Spans start inverted, so the first control found sets both ends. A section that no control
    // falls into stays at 1e9 to -1e9 and fails the first < second check below.
    std::vector<std::pair<double, double>> spans(order.size(), {1e9, -1e9});
    for (const auto& c : w.Controls()) {
        if (InFrame(w, *c)) continue;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (std::find(order[k].begin(), order[k].end(), c->Container()) == order[k].end()) {
                continue;
            }
            spans[k].first = std::min(spans[k].first, c->top);
            spans[k].second = std::max(spans[k].second, c->top + c->height);
        }
    }
    for (std::size_t k = 0; k + 1 < spans.size(); ++k) {
        EXPECT_LT(spans[k].first, spans[k].second) << "section " << k << " is empty";
        EXPECT_LE(spans[k].second, spans[k + 1].first) << "section " << k << " runs into the next";
    }
    // The directory boxes start as wide as the boxes that are their least width.
    EXPECT_EQ(w.InputDirBox.width, w.PeakNameBox.width);
    EXPECT_EQ(w.OutputDirBox.width, w.CorrFileBox.width);
}

// A name given twice in a window's table would leave the second control unreachable by name.
TEST(WindowTables, NameEachControlOnceAndStartOneOptionOfAGroup) {
    Windows windows;
    for (Window* w : windows.All()) {
        std::map<std::string, int> seen;
        for (const auto& c : w->Controls()) {
            EXPECT_EQ(++seen[c->Name()], 1) << w->Name() << "." << c->Name();
            EXPECT_TRUE(!c->multiLine || c->Kind() == ControlKind::TextBox) << c->Name();
        }
        // One selected option in every group that starts with one.
        std::map<std::string, int> selected;
        for (const auto& c : w->Controls()) {
            if (c->Kind() == ControlKind::OptionButton && c->Selected()) ++selected[c->Container()];
        }
        for (const auto& [group, count] : selected)
            EXPECT_EQ(count, 1) << w->Name() << " " << group;
    }
}

// The short form, for a screen of 800 x 600: every control within the window the frame's height
// gives (no scroll bar), none over another but the two commands of modes that never show
// together, the sections in their order; the box the program places itself stays in its place.
TEST(DataFaceLayout, TheShortFormFitsALowScreen) {
    // An 800 x 600 screen below a window manager's title bar and the menu bar.
    constexpr double FrameHeight = 560 * 15.0;
    constexpr double WindowChrome = 24 * 15.0;  // the title bar and borders
    constexpr double FormMargin = 8 * 15.0;
    EXPECT_EQ(FormLengthFor(0.95 * FrameHeight), FormLength::Short);
    EXPECT_EQ(FormLengthFor(0.95 * 980 * 15.0), FormLength::Full);  // 1600 x 1000
    DataFaceWindow w;
    LayoutDataFace(w, FormLength::Short);
    EXPECT_EQ(w.length, FormLength::Short);
    std::vector<const Control*> placed;
    for (const auto& c : w.Controls()) {
        if (InFrame(w, *c)) continue;
        placed.push_back(c.get());
        EXPECT_LE(c->top + c->height + FormMargin, FrameHeight - WindowChrome) << c->Name();
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Control& a = *placed[i];
            const Control& b = *placed[j];
            if ((a.Name() == "CorrectRockingCurve" && b.Name() == "SmoothNumBox") ||
                (a.Name() == "Simulate" && b.Name() == "ReadCompFile")) {
                continue;
            }
            EXPECT_FALSE(Overlap(BoxOf(a), BoxOf(b))) << a.Name() << " and " << b.Name();
        }
    }
    for (const FormHeading& h : DataFaceHeadings(FormLength::Short)) {
        for (const Control* c : placed) {
            EXPECT_FALSE(Overlap({h.left, h.top, h.left + h.width, h.top + h.height}, BoxOf(*c)))
                << h.text << " and " << c->Name();
        }
    }
    // The background message box, sized by the full form's numbers, keeps the short one's place.
    const Box before = BoxOf(w.BgdMessageBox);
    w.BgdMessageBox.left = 3370;
    w.BgdMessageBox.top = 6070;
    w.BgdMessageBox.width = 3000;
    w.BgdMessageBox.height = 2000;
    FitToForm(w, w.BgdMessageBox);
    const Box after = BoxOf(w.BgdMessageBox);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
}

TEST(DataFaceCaption, CarriesTheBuildDate) {
    const std::string blanks(11, ' ');
    struct Case {
        const char* date;
        std::string caption;
    };
    // Dates have the form of __DATE__, which pads a one-digit day with a blank: "Jan  2 2024"
    // becomes "2 January 2024". An unknown month, a day that is not a number or an empty string
    // gives the bare title.
    const Case cases[] = {
        {"Jun 10 2003", "Data Interface" + blanks + "(compiled 10 June 2003)"},
        {"Jan  2 2024", "Data Interface" + blanks + "(compiled 2 January 2024)"},
        {"Sep 30 1999", "Data Interface" + blanks + "(compiled 30 September 1999)"},
        {"??? ?? ????", "Data Interface"},
        {"Jux 10 2003", "Data Interface"},
        {"Jun 1x 2003", "Data Interface"},
        {"", "Data Interface"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFaceCaptionFor(c.date), c.caption) << c.date;
    // The real build date changes, so only the fixed beginning is compared; rfind from position 0
    // can match nowhere but at the start.
    EXPECT_EQ(DataFaceCaption().rfind("Data Interface" + blanks + "(compiled ", 0), 0u);
}

}  // namespace
}  // namespace orivane
