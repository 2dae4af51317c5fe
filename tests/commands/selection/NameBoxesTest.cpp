/*
 * Checks the name boxes of the selection window, where one file name drives several others.
 * Entering a name completes its extension and passes its number to the scroll bar; moving the
 * scroll bar writes a new number back into the name. A rocking-curve name also sets the three
 * output names. Double clicks, arrow keys and modified clicks move on to a related file, either by
 * counting up or, for names that carry a time, by searching the files in the directory.
 */
#include <gtest/gtest.h>

#include "commands/selection/SelectionFixture.h"

namespace orivane {
namespace {

using testing::SelectionWindow;

constexpr int UpKey = 38;
constexpr int DownKey = 40;

TEST(NameBoxes, LeavingANameCompletesItAndTakesItsNumber) {
    SelectionWindow w;
    w.Enter(w.d.PeakNameBox, "  abc ");
    // The blanks go and the default extension is added; without a number in the name the scroll
    // bar stands at 0.
    EXPECT_EQ(w.d.PeakNameBox.Text(), "abc.xyp");
    EXPECT_EQ(w.d.PeakArrows.Value(), 0);
    w.Enter(w.d.PeakNameBox, "peak12b.dat");
    EXPECT_EQ(w.d.PeakNameBox.Text(), "peak12b.dat");
    // The number is read from the name without its extension, and the letter after it is ignored.
    EXPECT_EQ(w.d.PeakArrows.Value(), 12);
    EXPECT_EQ(w.s.state.PeakFileNumber, 12);
    EXPECT_EQ(w.d.PeakNameBox.foreColor, colors::LightRed);
    EXPECT_EQ(w.d.ReadPeakFile.backColor, colors::Cyan);
    EXPECT_EQ(w.d.ReadRockFile.backColor, colors::Cyan);
    // A negative number stays off the scroll bar.
    w.Enter(w.d.PeakNameBox, "Fe-3");
    EXPECT_EQ(w.d.PeakNameBox.Text(), "Fe-3.xyp");
    EXPECT_EQ(w.s.state.PeakFileNumber, -3);
    // The bar still shows 12 from the name before, while the state holds -3, so the two can
    // differ.
    EXPECT_EQ(w.d.PeakArrows.Value(), 12);
}

TEST(NameBoxes, TheOutputNamesFollowTheRockingCurveName) {
    SelectionWindow w;
    w.Enter(w.d.RockNameBox, "scan7");
    EXPECT_EQ(w.d.RockNameBox.Text(), "scan7.xyp");
    EXPECT_EQ(w.d.RockArrows.Value(), 7);
    EXPECT_EQ(w.d.CorrFileBox.Text() + " " + w.d.OvlFileBox.Text() + " " + w.d.InfoFileBox.Text(),
              "scan7.crc scan7.ovl scan7.inf");
    EXPECT_EQ(w.d.CorrFileBox.foreColor, colors::Black);
    // An omega scan keeps its own extension when the scroll bar takes over its number.
    w.Enter(w.d.RockNameBox, "scan9.oms");
    EXPECT_EQ(w.d.RockNameBox.Text(), "scan9.oms");
    EXPECT_EQ(w.d.RockArrows.Value(), 9);
    // The output names use the stem alone; ".oms" does not carry over.
    EXPECT_EQ(w.d.CorrFileBox.Text(), "scan9.crc");
    // Clearing the name leaves the output names as they were.
    w.Enter(w.d.RockNameBox, "  ");
    EXPECT_EQ(w.d.RockNameBox.Text(), "");
    EXPECT_EQ(w.d.CorrFileBox.Text(), "scan9.crc");
}

TEST(NameBoxes, ACorrectedCurveNameGetsItsOwnExtension) {
    SelectionWindow w;
    w.Enter(w.d.CorrFileBox, " result ");
    EXPECT_EQ(w.d.CorrFileBox.Text(), "result.crc");
    EXPECT_EQ(w.d.OvlFileBox.Text(), "result.ovl");
    EXPECT_EQ(w.d.InfoFileBox.Text(), "result.inf");
    w.Enter(w.d.CorrFileBox, "other.dat");
    // An extension typed for the corrected curve does not spread: the overlap name is built from
    // "other".
    EXPECT_EQ(w.d.OvlFileBox.Text(), "other.ovl");
}

TEST(NameBoxes, TheScrollBarsStepTheNumberInTheName) {
    struct Case {
        const char* box;
        std::string name;
        int value;
        std::string expected;
        int settles;  // where the scroll bar ends: the number the new name holds
    };
    // The number is replaced without padding: "peak09" is "peak0" and 9, so 10 gives "peak010". A
    // peak name without a number stays as it is and sends the bar back to 0, but a rocking-curve
    // name gains one. Stepping "rock3b" to 0 drops both number and letter. The ".oms" name turns
    // into ".xyp", while the peak's ".tts" stays.
    const Case cases[] = {
        {"PeakNameBox", "peak05a.xyp", 6, "peak06a.xyp", 6},
        {"PeakNameBox", "peak09.xyp", 10, "peak010.xyp", 10},
        {"PeakNameBox", "s12b.tts", 11, "s11b.tts", 11},
        {"PeakNameBox", "abc.xyp", 3, "abc.xyp", 0},
        {"RockNameBox", "rock.xyp", 3, "rock3.xyp", 3},
        {"RockNameBox", "rock3.oms", 4, "rock4.xyp", 4},
        {"RockNameBox", "rock3b.xyp", 0, "rock.xyp", 0},
        // An instrument's scan steps to the next file of that instrument.
        {"RockNameBox", "rock3.xrdml", 4, "rock4.xrdml", 4},
        {"RockNameBox", "rock3.RAS", 4, "rock4.RAS", 4},
    };
    for (const Case& c : cases) {
        // A new window for each case, so that no number or name is carried over.
        SelectionWindow w;
        Control& box = w.d.Get(c.box);
        Control& bar = box.Name() == "PeakNameBox" ? w.d.PeakArrows : w.d.RockArrows;
        // Entering the name first sets the bar to the number in it; the scroll then moves it to
        // the new value.
        w.Enter(box, c.name);
        w.Scroll(bar, c.value);
        EXPECT_EQ(box.Text(), c.expected) << c.name << " to " << c.value;
        EXPECT_EQ(bar.Value(), c.settles) << c.name;
        if (box.Name() == "RockNameBox") {
            const std::string base = c.expected.substr(0, c.expected.find('.'));
            // Scrolling renames the output files too, just as typing a rocking-curve name does.
            EXPECT_EQ(w.d.InfoFileBox.Text(), base + ".inf");
        } else {
            EXPECT_EQ(w.s.state.PeakFileNumber, c.settles);
        }
    }
}

TEST(NameBoxes, ADoubleClickOnThePeakNameDerivesTheRockingCurve) {
    struct Case {
        std::string peak, rock;
        int rockArrows;
        std::string extension = ".xyp";
    };
    // The rocking curve follows its peak: 12 gives 13, and a letter counts as its place in the
    // alphabet, so "12b" gives 12 + 2 = 14 and "007a" gives 7 + 1 = 8. Leading zeros stay. Without
    // a number the name is taken over unchanged.
    const Case cases[] = {
        {"s12.xyp", "s13", 13},
        {"s12b.xyp", "s14", 14},
        {"s007a.xyp", "s008", 8},
        {"peak", "peak", 0},
        // The omega scan of an instrument's peak comes from the same instrument.
        {"s12.xrdml", "s13", 13, ".xrdml"},
        {"s12.BRML", "s13", 13, ".BRML"},
    };
    for (const Case& c : cases) {
        SelectionWindow w;
        w.d.PeakNameBox.SetText(c.peak);
        w.DblClick(w.d.PeakNameBox);
        EXPECT_EQ(w.d.RockNameBox.Text(), c.rock + c.extension) << c.peak;
        EXPECT_EQ(
            w.d.CorrFileBox.Text() + " " + w.d.OvlFileBox.Text() + " " + w.d.InfoFileBox.Text(),
            c.rock + ".crc " + c.rock + ".ovl " + c.rock + ".inf")
            << c.peak;
        EXPECT_EQ(w.d.RockArrows.Value(), c.rockArrows) << c.peak;
    }
}

TEST(NameBoxes, ADoubleClickInATimeStampedSeriesFindsTheNextPeakAndItsOutputNames) {
    SelectionWindow w;
    // The search looks at files that exist, so the series must be created first. The peak it
    // starts from, x_1159.tts, is not among them.
    w.Touch({"x_1201.tts", "x_1230.oms", "x_1231.oms"});
    w.d.PeakNameBox.SetText("x_1159.tts");
    w.DblClick(w.d.PeakNameBox);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1201.tts");
    // The output names follow the peak that was found, even though the rocking curve is not chosen
    // yet.
    EXPECT_EQ(w.d.CorrFileBox.Text() + " " + w.d.InfoFileBox.Text(), "x_1201.crc x_1201.inf");
    // The rocking curve: the first omega scan within the hour after the peak.
    w.DblClick(w.d.RockNameBox);
    // The peak is now at 12:01. Both omega scans lie within the hour, and 12:30 comes before
    // 12:31.
    EXPECT_EQ(w.d.RockNameBox.Text(), "x_1230.oms");
    // None within the hour: the rocking-curve name stays.
    w.d.PeakNameBox.SetText("x_1000.tts");
    w.DblClick(w.d.RockNameBox);
    EXPECT_EQ(w.d.RockNameBox.Text(), "x_1230.oms");
}

TEST(NameBoxes, ArrowKeysAndModifiedClicksSearchTheSeries) {
    SelectionWindow w;
    // The start at 12:00 lies between the two peaks, so both directions have something to find.
    w.Touch({"x_1159.tts", "x_1230.tts", "x_1201.oms"});
    w.d.PeakNameBox.SetText("x_1200.tts");
    w.Key(w.d.PeakNameBox, UpKey);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1159.tts");
    w.Key(w.d.PeakNameBox, DownKey);
    // From 11:59 the next file in time is x_1201.oms, but a peak search passes over omega scans
    // and goes on to 12:30.
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1230.tts");
    // Nothing further within the hour: the name stays and turns light blue.
    w.Key(w.d.PeakNameBox, DownKey);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1230.tts");
    EXPECT_EQ(w.d.PeakNameBox.foreColor, colors::LightBlue);
    // Any other key would show itself by changing the colour; this one starts no search.
    w.Key(w.d.PeakNameBox, 65);
    EXPECT_EQ(w.d.PeakNameBox.foreColor, colors::LightBlue);

    w.d.RockNameBox.SetText("x_1200.oms");
    w.Key(w.d.RockNameBox, DownKey);
    // The rocking-curve box searches omega scans: 12:01 is found and the peak at 12:30 is not
    // considered.
    EXPECT_EQ(w.d.RockNameBox.Text(), "x_1201.oms");

    // Ctrl + click searches forward, Alt + click backward; a plain click does nothing.
    w.d.PeakNameBox.SetText("x_1200.tts");
    gestures::MouseUp(w.s, w.d, w.d.PeakNameBox, LeftButton, NoShift, 0, 0);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1200.tts");
    gestures::MouseUp(w.s, w.d, w.d.PeakNameBox, LeftButton, CtrlKey, 0, 0);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1230.tts");
    gestures::MouseUp(w.s, w.d, w.d.PeakNameBox, LeftButton, AltKey, 0, 0);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1159.tts");
    // The right button is ignored even with Ctrl; a search forward from 11:59 would have gone to
    // 12:30.
    gestures::MouseUp(w.s, w.d, w.d.PeakNameBox, RightButton, CtrlKey, 0, 0);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "x_1159.tts");

    // A search that leaves the day empties the box.
    w.d.PeakNameBox.SetText("x_0001.tts");
    w.Key(w.d.PeakNameBox, UpKey);
    EXPECT_EQ(w.d.PeakNameBox.Text(), "");
}

}  // namespace
}  // namespace orivane
