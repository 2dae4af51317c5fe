/*
 * Drives the integration of an overlap curve through simulated clicks and checks what the user
 * would see: the dialogs, the plot window, the output text and the log file. A typical case queues
 * the answer to the limit question, clicks the command on the data window, then recomputes the
 * integral with IntegrateTexture and compares the formatted texts. The summary line in the plot
 * window's tag is also what File Data appends to the log. Answers must be queued before the click,
 * because the dialogs are answered while it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/results/TextureIntegral.h"
#include "commands/report/IntegralText.h"
#include "commands/results/ResultsFixture.h"
#include "session/Gestures.h"
#include "text/NumberText.h"

namespace orivane::testing {
namespace {

using IntegrateTest = ResultsTest;

// Builds the recorded line of the limit question, with top standing both in the question and as
// the offered default. An empty answer, as recorded for Cancel, leaves nothing after the arrow.
std::string LimitPrompt(const std::string& top, const std::string& answer) {
    return "INPUT title=Integrate Rocking curve | prompt=Enter top limit of integration, up to " +
           top + "\u00b0 :  | default=" + top + " -> " + answer;
}

// The fixture's three curves start together at 1000 and part from there: at point 50 the negative
// side is 750, the positive side 650 and the mean 700. Integrating the wrong one therefore gives
// another summary than the one expected.
TEST_F(IntegrateTest, TheChosenCurveIsIntegratedShownReportedAndSummarised) {
    auto& d = s.DataFace();
    PlotWindow& ovl = s.windows.OvlPlot;
    struct Case {
        const char* option;
        // A reference into the session state, so the expected values are computed from the same
        // arrays that the command works on.
        const CurveArray& curve;
        const char* profile;  // the legend of the integrand's column ends so
    };
    const Case cases[] = {
        {"OverlapOption", s.state.Overlap.OvlMean, "the mean intensity profile"},
        {"BelowOption", s.state.Overlap.OvlNeg, "the negative omega intensity profile"},
        {"AboveOption", s.state.Overlap.OvlPos, "the positive omega intensity profile"}};
    for (const Case& c : cases) {
        ovl.Get(c.option).Select();
        services.QueueInput("5");
        ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
        // The arguments 100 and 0.1 repeat the count and step that the fixture gave to SetOverlap,
        // and 5 is the limit queued above.
        const TextureIntegral expected =
            IntegrateTexture(s.state.Overlap.OvlOmega, c.curve, 100, 0.1, 5);
        EXPECT_EQ(Plot().tag, IntegralSummary(expected)) << c.option;
        EXPECT_EQ(Plot().Get("Integral").Text(), IntegralBoxText(expected)) << c.option;
        // The output text grows with each pass, so its end is the part that belongs to this
        // integration.
        EXPECT_TRUE(Output().ends_with(VolumeFractionText(expected))) << c.option;
        // The data table names the integrand, not a "Curve 1".
        ASSERT_EQ(Plot().data.columns.size(), 2u);
        const PlotColumn& integrand = Plot().data.columns[1];
        EXPECT_EQ(integrand.name + " [" + integrand.unit + "]", "sin(omega) x intensity [cps]");
        EXPECT_EQ(integrand.legend, std::string("The integrand: sin(omega) times ") + c.profile);
    }
    // No option set: the negative side.
    for (const char* name : {"OverlapOption", "BelowOption", "AboveOption"}) {
        // With all three cleared no choice is left at all, and the command has to fall back on a
        // curve of its own.
        ovl.Get(name).SetSelectedQuietly(false);
    }
    services.QueueInput("5");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    EXPECT_EQ(Plot().tag, IntegralSummary(IntegrateTexture(s.state.Overlap.OvlOmega,
                                                           s.state.Overlap.OvlNeg, 100, 0.1, 5)));

    EXPECT_EQ(Plot().caption, "Omega Scan Integral: scan7.xyp");
    EXPECT_TRUE(Plot().Get("Integral").visible);
    EXPECT_EQ(d.IntegrateRockCurve.backColor, colors::DarkCyan);
    // The integrand is drawn from offset 0 to the limit: 51 points.
    EXPECT_NEAR(Plot().surface.scaleLeft, -0.03 * 5, 1e-9);
    // The box sits at the top right inside the margins, "File Data" below its right end.
    const Control& box = Plot().Get("Integral");
    const Control& button = Plot().Get("PrintToLog");
    const PlotSurface& sf = Plot().surface;
    EXPECT_GT(box.width, 0);
    // 0.97 is the full width less the horizontal margin of 0.03.
    EXPECT_NEAR(box.left + box.width, sf.scaleLeft + sf.scaleWidth * 0.97, 1e-9);
    // 0.91 is one less the vertical margin of 0.09, and the height of the pointer readout is added
    // below that.
    EXPECT_NEAR(box.top, sf.scaleTop * 0.91 + Plot().Get("PeakXY").height, 1e-9);
    EXPECT_NEAR(button.top, box.top + box.height, 1e-9);
    EXPECT_NEAR(button.left + button.width, box.left + box.width, 1e-9);
    // Manual: nothing filed.
    EXPECT_FALSE(std::filesystem::exists(s.state.LogFilePath));
}

// N is the limit divided by the step of 0.1 and rounded: 4.1 gives 41, 0.25 gives 2.5 and so 2,
// 0.05 gives 0.5 and so 0. Checking N shows that the intended case is in play, and the tag shows
// that the command arrives at the same result.
TEST_F(IntegrateTest, EvenAndOddStepCountsAndLimitsThatGiveFewPoints) {
    auto& d = s.DataFace();
    struct Case {
        const char* answer;
        int n;
    };
    // 0.05 and 0.25 are half steps that round to the even count.
    for (const Case& c : {Case{"4", 40}, Case{"4.1", 41}, Case{"0.25", 2}, Case{"1.5", 15},
                          Case{"0.3", 3}, Case{"0.1", 1}, Case{"0.05", 0}}) {
        services.QueueInput(c.answer);
        ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
        // No curve option is touched here, and the window as it starts out integrates the mean.
        const TextureIntegral expected = IntegrateTexture(
            s.state.Overlap.OvlOmega, s.state.Overlap.OvlMean, 100, 0.1, LeadingNumber(c.answer));
        EXPECT_EQ(expected.N, c.n) << c.answer;
        EXPECT_EQ(Plot().tag, IntegralSummary(expected)) << c.answer;
        EXPECT_EQ(Output().find("NaN"), std::string::npos);
    }
}

// Four answers that give no limit come first and must leave plot, button and output alone. Then
// one click meets three answers in a row: 10.1 and 12 lie above the top of 10 and lead to a new
// question, while 10.0001 is taken, so a limit a hair above the top passes.
TEST_F(IntegrateTest, CancelZeroAndNegativeLimitsChangeNothingAndTooLargeOnesAreAskedAgain) {
    auto& d = s.DataFace();
    const Rgb colour = d.IntegrateRockCurve.backColor;
    for (const char* answer : {"", "0", "abc", "-2"}) {
        services.QueueInput(answer);
        ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    }
    EXPECT_EQ(Plot().tag, "");
    EXPECT_FALSE(Plot().Get("Integral").visible);
    EXPECT_EQ(d.IntegrateRockCurve.backColor, colour);
    EXPECT_EQ(Output(), "");

    services.QueueInput("10.1");
    services.QueueInput("12");
    services.QueueInput("10.0001");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    const auto lines = DialogLines();
    // The count is one question for the empty answer, a question and a message for each of 0, abc
    // and -2, and three questions for the last click: 1 + 6 + 3. It must hold before the fixed
    // positions below are read.
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0], LimitPrompt("10.0", ""));
    // Cancel ends quietly; an answer that is no limit is said to be none.
    for (const auto& [at, answer] : {std::pair{2, "0"}, {4, "abc"}, {6, "-2"}}) {
        // Positions 2, 4 and 6 are the messages; the questions that led to them stand at 1, 3 and
        // 5.
        EXPECT_NE(lines[at].find("MSGBOX"), std::string::npos) << lines[at];
        EXPECT_NE(lines[at].find(std::string(answer) + " is not a limit of integration"),
                  std::string::npos)
            << lines[at];
    }
    EXPECT_EQ(lines[7], LimitPrompt("10.0", "10.1"));
    // A limit above the top is asked again, and the question says why.
    EXPECT_NE(lines[8].find("10.1\u00b0 is above the top of the overlap curves."),
              std::string::npos)
        << lines[8];
    // A repeated question names the answer just refused, so 12 has taken the place of 10.1.
    EXPECT_NE(lines[9].find("12\u00b0 is above the top"), std::string::npos) << lines[9];
    EXPECT_NE(Plot().tag, "");
}

// The top is the last offset, 199 times 0.025, which is 4.975. The default must keep all three
// decimals, because a rounded text would no longer name the top itself.
TEST_F(IntegrateTest, AFineStepOffersADefaultThatIsTakenAtOnce) {
    SetOverlap(
        199, 0.025, [](int) { return 50.0; }, [](int) { return 50.0; });
    auto& d = s.DataFace();
    // No answer queued: the default is taken.
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    // A single dialog means the default was accepted, as a limit found to be above the top would
    // have brought a second question.
    ASSERT_EQ(services.Dialogs().size(), 1U);
    EXPECT_EQ(services.Dialogs()[0].line, LimitPrompt("4.975", "4.975 (unanswered)"));
    EXPECT_NE(Plot().tag, "");
    // Typed as the default shows it.
    services.QueueInput("4.975");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    EXPECT_EQ(services.Dialogs().size(), 2U);
}

// The count alone decides, since the arrays still hold the fixture's points. A negative count
// leaves the plot without a summary just as zero does.
TEST_F(IntegrateTest, WithoutOverlapCurvesTheCommandSaysSo) {
    s.state.Overlap.Count = 0;
    auto& d = s.DataFace();
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    EXPECT_EQ(DialogLines(), std::vector<std::string>{
                                 "MSGBOX title=Integrate Rocking curve | text=There are no overlap "
                                 "curves to integrate | buttons=OK -> OK (unanswered)"});
    s.state.Overlap.Count = -3;
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    EXPECT_EQ(Plot().tag, "");
}

// Follows File Data from a plot with nothing integrated, through the first filed line, to a log
// that something else has written to.
TEST_F(IntegrateTest, FileDataAppendsTheSummaryLineEachTime) {
    auto& d = s.DataFace();
    Control& fileData = Plot().Get("PrintToLog");
    ASSERT_TRUE(gestures::Click(s, Plot(), fileData));
    EXPECT_EQ(DialogLines().back(),
              "MSGBOX title=Error! | text= No data to file | buttons=OK -> OK (unanswered)");
    EXPECT_FALSE(std::filesystem::exists(s.state.LogFilePath));

    // A net integral below zero: a curve that rises to the end gives a level above its mean.
    SetOverlap(
        100, 0.1, [](int i) { return i < 95 ? 0.0 : 1000.0; },
        [](int i) { return i < 95 ? 0.0 : 1000.0; });
    // The curve is 0 up to point 94 and 1000 for the last six points, 95 to 100, so the limit has
    // to be the full 10 to take in the whole rise.
    services.QueueInput("10");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    const TextureIntegral r =
        IntegrateTexture(s.state.Overlap.OvlOmega, s.state.Overlap.OvlMean, 100, 0.1, 10);
    // Without a negative net the sign check below would prove nothing, so the case stops here if
    // the curve does not give one.
    ASSERT_LT(r.Net, 0);
    EXPECT_EQ(Plot().tag.substr(0, 15), "  Integrals:   ");
    EXPECT_NE(Plot().Get("Integral").Text().find("Integral = -"), std::string::npos);

    // The scan name is scan7.xyp without its extension, and the width and centre are the fixture's
    // 0.85 and 0.025.
    const std::string line = "scan7   FWHM: 0.85    MidOmega: 0.025  " + Plot().tag + "   " +
                             s.state.RockHeader.comment + "\r\n";
    ASSERT_TRUE(gestures::Click(s, Plot(), fileData));
    EXPECT_EQ(ReadFile(s.state.LogFilePath), line);
    EXPECT_EQ(fileData.backColor, colors::DarkCyan);
    // A log whose last line was left unfinished is ended before the next line.
    std::ofstream(s.state.LogFilePath, std::ios::app) << "half a line";
    ASSERT_TRUE(gestures::Click(s, Plot(), fileData));
    EXPECT_EQ(ReadFile(s.state.LogFilePath), line + "half a line\r\n" + line);
}

// What File Data files is the integral of the curves as they stand: a refused integration after
// a good one leaves nothing to file, and the log keeps only the good one's line.
TEST_F(IntegrateTest, ARefusedIntegrationLeavesNoIntegralToFile) {
    auto& d = s.DataFace();
    Control& fileData = Plot().Get("PrintToLog");
    services.QueueInput("10");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    ASSERT_TRUE(gestures::Click(s, Plot(), fileData));
    const std::string logged = ReadFile(s.state.LogFilePath);
    // An empty log would let the last comparison pass without a line having been filed.
    ASSERT_NE(logged, "");

    services.QueueInput("0");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    EXPECT_TRUE(s.outcome.Refused());
    // The earlier result is dropped from the state, although its line already stands in the log.
    EXPECT_FALSE(s.state.Integral);
    ASSERT_TRUE(gestures::Click(s, Plot(), fileData));
    EXPECT_EQ(s.outcome.question, QuestionId::NoOmegaResultsToFile);
    EXPECT_EQ(ReadFile(s.state.LogFilePath), logged);
}

// AutoInteg is clicked before the integration, and the log line then appears without File Data
// being pressed.
TEST_F(IntegrateTest, AutoFilesTheLogLineAfterAnIntegration) {
    auto& d = s.DataFace();
    ASSERT_TRUE(gestures::Click(s, d, d.AutoInteg));
    services.QueueInput("3");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    const std::string log = ReadFile(s.state.LogFilePath);
    EXPECT_TRUE(log.starts_with("scan7   FWHM: 0.85")) << log;
    EXPECT_NE(log.find(Plot().tag), std::string::npos);
    // Cancel files nothing.
    services.QueueInput("");
    ASSERT_TRUE(gestures::Click(s, d, d.IntegrateRockCurve));
    EXPECT_EQ(ReadFile(s.state.LogFilePath), log);
}

// The stages build on each other and must keep their order: no log, a log kept by Cancel, the same
// log removed by OK.
TEST_F(IntegrateTest, ARightPressOnFileDataOffersToDeleteTheLog) {
    Control& fileData = Plot().Get("PrintToLog");
    // No log: nothing asked.
    ASSERT_TRUE(gestures::MouseDown(s, Plot(), fileData, RightButton, NoShift, 0, 0));
    EXPECT_TRUE(services.Dialogs().empty());

    std::ofstream(s.state.LogFilePath) << "kept\r\n";
    // The recorded line shows a line break in the message as a backslash and an n, hence the
    // doubled backslash.
    const std::string ask = "MSGBOX title=Delete peak data logfile? | text=Click OK to delete " +
                            s.state.LogFilePath +
                            "\\nClick Cancel to abort delete | buttons=OKCancel -> ";
    services.QueueButton(MsgResult::Cancel);
    ASSERT_TRUE(gestures::MouseDown(s, Plot(), fileData, RightButton, NoShift, 0, 0));
    EXPECT_EQ(DialogLines().back(), ask + "Cancel");
    EXPECT_TRUE(std::filesystem::exists(s.state.LogFilePath));
    // The left and middle buttons do nothing on the press.
    ASSERT_TRUE(gestures::MouseDown(s, Plot(), fileData, MiddleButton, NoShift, 0, 0));
    EXPECT_EQ(services.Dialogs().size(), 1U);
    services.QueueButton(MsgResult::OK);
    ASSERT_TRUE(gestures::MouseDown(s, Plot(), fileData, RightButton, NoShift, 0, 0));
    EXPECT_EQ(DialogLines().back(), ask + "OK");
    EXPECT_FALSE(std::filesystem::exists(s.state.LogFilePath));
}

// The vertical position is the negated intensity, so -1234.5 reads as 1,234.50, with a thousands
// separator and two decimals.
TEST_F(IntegrateTest, TheReadoutShowsOffsetAndValueNearTheTop) {
    services.QueueInput("5");
    ASSERT_TRUE(gestures::Click(s, s.DataFace(), s.DataFace().IntegrateRockCurve));
    ASSERT_TRUE(gestures::WindowMouseMove(s, Plot(), 0, 0, 2.5, -1234.5));
    const Control& xy = Plot().Get("PeakXY");
    EXPECT_EQ(xy.Text(), "2.50\u00b0  1,234.50 cps");
    EXPECT_TRUE(xy.visible);
    const PlotSurface& sf = Plot().surface;
    EXPECT_NEAR(xy.top, sf.scaleTop + 0.08 * sf.scaleHeight, 1e-9);
    // The right edge is the fixed one, at the full width less the 0.03 margin, so a longer text
    // reaches further to the left.
    EXPECT_NEAR(xy.left + xy.width, sf.scaleLeft + 0.97 * sf.scaleWidth, 1e-9);
}

}  // namespace
}  // namespace orivane::testing
