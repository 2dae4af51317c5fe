/*
 * Feeds single script lines to ParseScriptLine and checks its three outcomes: no value for a line
 * with nothing to do, a parsed line with its verb and arguments, or a ScriptError naming the
 * fault. The tests run tables of lines or a few direct calls. No session is involved, so whether a
 * named control exists is not decided here.
 */
#include <gtest/gtest.h>

#include "script/ScriptError.h"
#include "script/ScriptLine.h"

namespace orivane {
namespace {

TEST(ScriptLine, BlankAndCommentLinesAreSkipped) {
    // A lone carriage return counts as blank, which is what an empty line of a CRLF file leaves
    // once the newline is gone.
    for (const char* line : {"", "   ", "\t", "\r", "# a comment", "   # indented comment"}) {
        EXPECT_FALSE(ParseScriptLine(line).has_value()) << '"' << line << '"';
    }
}

TEST(ScriptLine, TextIsTheLiteralRestAfterOneBlank) {
    struct Case {
        const char* line;
        ScriptVerb verb;
        const char* target;
        const char* text;
    };
    // One blank ends the target and the rest is kept as it stands, so two blanks leave one at the
    // head of the text. Only a carriage return at the end is dropped; blanks before it stay. A #
    // starts a comment only as the first thing on a line, not within a text.
    const Case cases[] = {
        {"type PeakNameBox peak 1.xyp", ScriptVerb::Type, "PeakNameBox", "peak 1.xyp"},
        {"type PeakNameBox  two leading", ScriptVerb::Type, "PeakNameBox", " two leading"},
        {"type PeakNameBox", ScriptVerb::Type, "PeakNameBox", ""},
        {"type PeakNameBox ", ScriptVerb::Type, "PeakNameBox", ""},
        {"type PeakNameBox trailing  \r", ScriptVerb::Type, "PeakNameBox", "trailing  "},
        {"answer", ScriptVerb::Answer, "", ""},
        {"answer c:\\windows", ScriptVerb::Answer, "", "c:\\windows"},
        {"choose /data/a b.xyp", ScriptVerb::Choose, "", "/data/a b.xyp"},
        {"echo # not a comment", ScriptVerb::Echo, "", "# not a comment"},
        {"  echo indented", ScriptVerb::Echo, "", "indented"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScriptLine(c.line);
        ASSERT_TRUE(parsed.has_value()) << c.line;
        EXPECT_EQ(parsed->verb, c.verb) << c.line;
        EXPECT_EQ(parsed->target, c.target) << c.line;
        EXPECT_EQ(parsed->text, c.text) << c.line;
    }
}

TEST(ScriptLine, PointerArguments) {
    struct Case {
        const char* line;
        int button;
        int shift;
        bool hasPoint;
        double x;
        double value;
    };
    // Buttons are 1 for left, 2 for right and 4 for middle. Shift keys add up as bits, shift 1,
    // ctrl 2 and alt 4, so shift+ctrl+alt gives 7. Without a point, hasPoint is false and both
    // numbers stay 0. Unlike in type lines, repeated blanks between the words are skipped.
    const Case cases[] = {
        {"mousedown PeakPlot left none 41.5 -200", 1, 0, true, 41.5, -200},
        {"mousedown PeakPlot right shift", 2, 1, false, 0, 0},
        {"mouseup PeakPlot middle ctrl", 4, 2, false, 0, 0},
        {"mouseup  PeakPlot  left   alt  1e2 +3", 1, 4, true, 100, 3},
        {"mousedown PeakPlot left ctrl+shift 1 2", 1, 3, true, 1, 2},
        {"mouseup PeakPlot right shift+ctrl+alt", 2, 7, false, 0, 0},
        {"mousemove RockPlot 12 0.5", 0, 0, true, 12, 0.5},
        {"dblclick SymmPlot 44 1000", 0, 0, true, 44, 1000},
        {"dblclick PeakNameBox", 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScriptLine(c.line);
        ASSERT_TRUE(parsed.has_value()) << c.line;
        EXPECT_EQ(parsed->button, c.button) << c.line;
        EXPECT_EQ(parsed->shift, c.shift) << c.line;
        EXPECT_EQ(parsed->hasPoint, c.hasPoint) << c.line;
        EXPECT_DOUBLE_EQ(parsed->x, c.x) << c.line;
        EXPECT_DOUBLE_EQ(parsed->value, c.value) << c.line;
    }
}

TEST(ScriptLine, NumbersAnswersAndClock) {
    EXPECT_EQ(ParseScriptLine("key SmoothNumBox 13")->number, 13);
    EXPECT_EQ(ParseScriptLine("scroll PeakArrows 29999")->number, 29999);
    EXPECT_EQ(ParseScriptLine("press Cancel")->answer, "Cancel");
    EXPECT_EQ(ParseScriptLine("print PeakPlot.PrintToLog.visible")->target,
              "PeakPlot.PrintToLog.visible");

    // The tm fields count from their own origins: 2024 is 124 years after 1900, February is month
    // 1, and day 59 is 31 + 29 - 1. The weekday is not in the line, so the parser has to derive
    // it.
    const std::tm t = ParseScriptLine("clock 2024-02-29 23:59:58")->clock;
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 1);
    EXPECT_EQ(t.tm_mday, 29);
    EXPECT_EQ(t.tm_hour, 23);
    EXPECT_EQ(t.tm_min, 59);
    EXPECT_EQ(t.tm_sec, 58);
    EXPECT_EQ(t.tm_wday, 4);  // a Thursday
    EXPECT_EQ(t.tm_yday, 59);
}

TEST(ScriptLine, MalformedLinesNameTheirFault) {
    struct Case {
        const char* line;
        const char* message;  // a part of the reason
    };
    // Words are matched by exact case. The second blank in the type line leaves its target empty,
    // none cannot be joined with another shift key, a key may not be named twice, and a date must
    // exist: 2023 has no 29 February.
    const Case cases[] = {
        {"Type PeakNameBox x", "unknown command \"Type\""},
        {"klick Quit", "unknown command \"klick\""},
        {"start now", "expected \"start\""},
        {"click", "expected \"click CONTROL\""},
        {"click Quit ReadPeakFile", "expected \"click CONTROL\""},
        {"type", "expected \"type CONTROL TEXT\""},
        {"type  PeakNameBox x", "expected \"type CONTROL TEXT\""},
        {"key SmoothNumBox enter", "CODE must be a whole number"},
        {"scroll PeakArrows 1.5", "VALUE must be a whole number"},
        {"mousedown PeakPlot left none 3", "expected \"mousedown TARGET BUTTON SHIFT [X VALUE]\""},
        {"mousedown PeakPlot Left none", "BUTTON must be left, right or middle"},
        {"mouseup PeakPlot left control", "SHIFT must be none, shift, ctrl or alt"},
        {"mouseup PeakPlot left shift+shift", "SHIFT must be none"},
        {"mouseup PeakPlot left shift+", "SHIFT must be none"},
        {"mouseup PeakPlot left none+ctrl", "SHIFT must be none"},
        {"dblpress", "expected \"dblpress TARGET\""},
        {"mousemove RockPlot 1 nan", "VALUE must be a number"},
        {"mousemove RockPlot x 1", "X must be a number"},
        {"dblclick SymmPlot 1", "expected \"dblclick TARGET [X VALUE]\""},
        {"press Ok", "BUTTON must be OK, Cancel, Yes or No"},
        {"clock 2023-02-29 10:00:00", "no such time"},
        {"clock 2024-1-5 10:00:00", "expected \"clock YYYY-MM-DD hh:mm:ss\""},
        {"clock 2024-01-05 24:00:00", "no such time"},
        {"state", "expected \"state FIELD\""},
    };
    for (const Case& c : cases) {
        try {
            ParseScriptLine(c.line);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.line << " -> " << e.what();
        }
    }
}

}  // namespace
}  // namespace orivane
