/*
 * Checks the text that the printers make of the analysis state, of a plot window and of program
 * output. The state tests share a fixture filled with known values, ask StateLines for fields by
 * name, and compare the lines or the ScriptError that comes back. A second group counts the
 * members of the state's structs at compile time and holds the printer's table of names against
 * those counts. PlotLines and TextLines are tested on values built in place.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "script/Properties.h"
#include "script/ScriptError.h"
#include "script/StatePrinter.h"
#include "session/AnalysisState.h"
#include "session/Window.h"

namespace orivane {
namespace {

using Lines = std::vector<std::string>;

class StatePrinting : public ::testing::Test {
  protected:
    // Redim takes the lower and the upper bound, so PeakInt runs 1..3 and OvlMean 0..1. Fields not
    // set here keep their defaults, and the tests rely on that: OvlNeg must stay empty and
    // PeakFileNumber zero.
    StatePrinting() {
        s.PeakInt.Redim(1, 3);
        s.PeakInt(1) = 1.5;
        s.PeakInt(2) = -2;
        s.PeakInt(3) = 1e-5;
        s.Overlap.OvlMean.Redim(0, 1);
        s.Overlap.OvlMean(0) = 0.1;
        s.Overlap.OvlMean(1) = 123456789012.345;
        s.BgdPointX(1) = 40.25;
        s.BgdPointX(2) = 44;
        s.RangeStartIndex = -7;
        s.Geometry.PeakStep = 0.02;
        // The line break must print as one escaped \n, because a field has to stay on one
        // transcript line.
        s.Labels.CurveLabel1 = "two\r\nlines";
    }
    AnalysisState s;
};

TEST_F(StatePrinting, FieldsInTheirForms) {
    struct Case {
        const char* request;
        const char* line;
    };
    // A member of a nested record is asked for by its bare name, as with OvlMean for
    // Overlap.OvlMean. A range prints with its actual bounds, a small number in the form 1E-05,
    // and an empty array or text leaves nothing after the equals sign, not even a blank.
    const Case cases[] = {
        {"PeakInt", "PeakInt[1..3] = 1.5 -2 1E-05"},
        {"PeakInt[2]", "PeakInt[2] = -2"},
        {"PeakInt[2..3]", "PeakInt[2..3] = -2 1E-05"},
        {"OvlMean", "OvlMean[0..1] = 0.1 123456789012.345"},
        {"OvlNeg", "OvlNeg[] ="},
        {"BgdPointX", "BgdPointX[1..2] = 40.25 44"},
        {"BgdPointX[2]", "BgdPointX[2] = 44"},
        {"RangeStartIndex", "RangeStartIndex = -7"},
        {"PeakFileNumber", "PeakFileNumber = 0"},
        {"PeakStep", "PeakStep = 0.02"},
        {"OvlPointCount", "OvlPointCount = 0"},
        {"FixedArea", "FixedArea = 0"},
        {"CurveLabel1", "CurveLabel1 = two\\nlines"},
        {"CurveLabel2", "CurveLabel2 ="},
    };
    for (const Case& c : cases) EXPECT_EQ(StateLines(s, c.request), Lines{c.line}) << c.request;
}

TEST_F(StatePrinting, AHeaderShowsItsSlotsAndItsComment) {
    s.RockHeader = MakeTemplateHeader();
    s.RockHeader.values[TwoThetaSlot] = 42.1;
    s.RockHeader.SetComment("Sample 7");
    const Lines lines = StateLines(s, "RockHeader");
    // One line for the keyword count, ten for the slots and one for the comment make 12, so
    // lines[i] is slot i for 1 to 10.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "RockHeader.keywordCount = 5");
    EXPECT_EQ(lines[1], "RockHeader.slot[1] = \" theta  \" 0");
    EXPECT_EQ(lines[3], "RockHeader.slot[3] = \" 2theta \" 42.1");
    EXPECT_EQ(lines[10], "RockHeader.slot[10] = \"        \" 0");
    // The comment prints at its full width of 80: the 8 characters of "Sample 7" and 72 blanks.
    EXPECT_EQ(lines[11], "RockHeader.comment = \"Sample 7" + std::string(72, ' ') + "\"");
}

TEST_F(StatePrinting, BadRequestsAreScriptFaults) {
    struct Case {
        const char* request;
        const char* message;
    };
    // Both bounds are inclusive and checked against the array's own, so index 0 fails on PeakInt,
    // which starts at 1. A reversed range counts as malformed rather than empty, and field names
    // must match in case.
    const Case cases[] = {
        {"PeakInt[0..2]", "PeakInt[0..2] is outside PeakInt[1..3]"},
        {"PeakInt[4]", "PeakInt[4] is outside PeakInt[1..3]"},
        {"OvlNeg[0]", "OvlNeg[0] is outside the empty array"},
        {"PeakStep[1]", "PeakStep is not an array"},
        {"PeakInt[3..2]", "expected FIELD, FIELD[i] or FIELD[lo..hi]"},
        {"PeakInt[2", "expected FIELD, FIELD[i] or FIELD[lo..hi]"},
        {"PeakInt[]", "expected FIELD, FIELD[i] or FIELD[lo..hi]"},
        {"peakint", "unknown state field peakint"},
    };
    for (const Case& c : cases) {
        try {
            StateLines(s, c.request);
            // Reached only if StateLines returned without throwing. ADD_FAILURE does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.request;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The number of members of an aggregate: the most initialisers a braced list of it takes. Each
// initialiser converts to whatever its member is.
struct AnyMember {
    // The conversions are declared without a body because they are named only inside a requires
    // expression, which is never evaluated.
    template <class T>
    operator T&() const&&;
    template <class T>
    operator T&&() const&&;
};
// The indices matter only by their number: each one expands to one AnyMember, so a sequence of
// three asks whether T{a, b, c} compiles.
template <class T, std::size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
    return requires {
        T{(void(I), AnyMember{})...};
    };
}
// Tries one initialiser more at each step and stops at the first number that does not compile. For
// OverlapCurves 1 to 5 are accepted and 6 is refused, which gives 5. T must be an aggregate for
// the count to mean its members.
template <class T, std::size_t N = 0>
constexpr std::size_t MemberCount() {
    if constexpr (TakesInitialisers<T>(std::make_index_sequence<N + 1>{})) {
        return MemberCount<T, N + 1>();
    } else {
        return N;
    }
}

// A member added to the state, or to a record of it, without a line in the printer's table is
// noticed here: the table must name every member of the state, and every member of each record.
TEST(StateFieldTable, CoversEveryMemberOfTheStateAndOfItsRecords) {
    std::map<std::string, std::size_t> printed;
    std::vector<std::string> members;
    AnalysisState state;
    for (const StateFieldName& f : StateFieldNames()) {
        // The old count is zero only at a member's first row, so members lists each one once while
        // printed counts its rows.
        if (printed[f.member]++ == 0) members.push_back(f.member);
        EXPECT_NO_THROW(StateLines(state, f.name)) << f.name;
    }
    EXPECT_EQ(members.size(), MemberCount<AnalysisState>());
    // A member that is a record needs one table row for each of its own members; a member not
    // listed here is expected to have exactly one.
    const std::map<std::string, std::size_t> records{
        {"Peak", MemberCount<PeakSummary>()},      {"Geometry", MemberCount<GeometryParams>()},
        {"Beam", MemberCount<SymmetricBeam>()},    {"Overlap", MemberCount<OverlapCurves>()},
        {"Rock", MemberCount<RockScan>()},         {"Corr", MemberCount<CorrectedCurves>()},
        {"Smooth", MemberCount<SmoothingRange>()}, {"Symm", MemberCount<SymmetryState>()},
        {"Labels", MemberCount<CurveLabels>()},    {"Pointer", MemberCount<PointerMarks>()},
    };
    for (const std::string& member : members) {
        const auto record = records.find(member);
        EXPECT_EQ(printed[member], record == records.end() ? 1 : record->second) << member;
    }
    // The loop above walks only the members found in the table, so a record with no rows at all
    // would slip past it; this catches that.
    for (const auto& [record, count] : records) EXPECT_TRUE(printed.count(record)) << record;
}

// The counting itself, on records whose members are known.
TEST(StateFieldTable, MembersAreCounted) {
    EXPECT_EQ(MemberCount<PointPair>(), 1u);
    EXPECT_EQ(MemberCount<OverlapCurves>(), 5u);
    EXPECT_EQ(MemberCount<StateFieldName>(), 2u);
}

TEST(PlotPrinting, ScaleAndPrimitivesOneALine) {
    Window w("PeakPlot", "Peak Plot");
    w.isPlot = true;
    w.tag = "GetBgd";
    PlotSurface& s = w.surface;
    s.scaleLeft = 38.5;
    s.scaleTop = -1200;
    s.scaleWidth = 7;
    s.scaleHeight = 1300.25;
    // Each kind prints only the values it uses: the line both its ends and its width, the point
    // one position, the text its font size of 10 instead of a width.
    s.items.push_back({DrawItem::Kind::Line, 38.5, -10, 45.5, -10, colors::Red, 2, {}, 8.25});
    s.items.push_back({DrawItem::Kind::Point, 40, -100.125, 0, 0, PaletteColor(4), 1, {}, 8.25});
    s.items.push_back(
        {DrawItem::Kind::Text, 39, -1150, 0, 0, colors::Black, 1, "1. Raw \"data\"", 10});
    // Caption, tag and scale come first, then the items in the order they were added. Quotes
    // inside a text are not escaped.
    const Lines expected{
        "caption = Peak Plot",
        "tag = GetBgd",
        "scale = 38.5 -1200 7 1300.25",
        "LINE 38.5 -10 45.5 -10 255,0,0 2",
        "POINT 40 -100.125 " + ColorText(PaletteColor(4)) + " 1",
        "TEXT 39 -1150 0,0,0 10 \"1. Raw \"data\"\"",
    };
    EXPECT_EQ(PlotLines(w), expected);
}

TEST(OutputPrinting, EveryLineBreakEndsALine) {
    // A break ends a line and does not begin another, so empty text has no lines and "one\r\n" has
    // one. Blank lines in between are kept, and a CR LF pair counts once.
    EXPECT_EQ(TextLines(""), Lines{});
    EXPECT_EQ(TextLines("one"), Lines{"one"});
    EXPECT_EQ(TextLines("one\r\n"), Lines{"one"});
    EXPECT_EQ(TextLines("\r\n   Peak\r\n\r\nend"), (Lines{"", "   Peak", "", "end"}));
    EXPECT_EQ(TextLines("cr\ronly\nlf"), (Lines{"cr", "only", "lf"}));
}

}  // namespace
}  // namespace orivane
