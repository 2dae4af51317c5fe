#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/modes/Modes.h"
#include "commands/results/IntegrateTexture.h"
#include "commands/results/StoreResults.h"
#include "commands/studies/MarchDollaseFitCommand.h"
#include "commands/studies/OffsetPeakCommands.h"
#include "commands/studies/SimulateRockingCurve.h"
#include "commands/texture/CorrectTextureScan.h"
#include "support/TestSession.h"

namespace orivane::testing {
namespace {

// However a refused entry came into its box (typed before a read, which offers the commands
// again, or from the settings file), each command that computes with the entries refuses it when
// it runs, naming it, and computes nothing.
TEST(EntryRefusal, EveryComputingCommandChecksTheEntriesWhenItRuns) {
    struct Entry {
        const char* box;
        const char* text;
        const char* named;
    };
    const Entry entries[] = {
        {"DiffRadBox", "-1", "The radius must be greater than 0 mm"},
        {"ThicknessBox", "1,5", "The film thickness is not a number"},
        {"DivergenceLengthBox", "95", "The divergence must lie between"},
        {"DisplacementBox", "300000", "The displacement must lie between"},
    };
    const std::pair<const char*, std::function<void(Session&)>> commands[] = {
        {"Correct", CorrectTextureScanCommand}, {"Integrate", IntegrateRockCurveClick},
        {"Store", StoreResultsClick},           {"Simulate", SimulateCommand},
        {"Offset", OffsetPeakCommand},          {"StoreOffset", StoreOffsetPeakCommand},
        {"Fit", FitMarchDollaseClick},
    };
    for (const Entry& e : entries) {
        for (const auto& [name, command] : commands) {
            SCOPED_TRACE(std::string(e.box) + " " + e.text + " " + name);
            TestSession t;
            auto& d = t.s.DataFace();
            SetReaderDefaults(t.s);
            d.DiffRadBox.SetText("200");
            d.SpecimenLengthBox.SetText("20");
            d.DivergenceLengthBox.SetText("1");
            d.ThinFilmOption.SetSelectedQuietly(true);
            d.ThicknessBox.SetText("2000");
            d.AbsCoeffBox.SetText("0.01");
            t.s.windows.DataFace.Find(e.box)->SetText(e.text);
            t.s.state.Rock.RockPointCount = 50;
            ASSERT_TRUE(RunEvent(t.s, [&] { command(t.s); }));
            const auto& shown = t.services.Dialogs();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].line.find("title=Invalid entry"), std::string::npos);
            EXPECT_NE(shown[0].line.find("Correct the entry and run the command again"),
                      std::string::npos);
            EXPECT_NE(shown[0].line.find(e.named), std::string::npos) << shown[0].line;
            EXPECT_FALSE(d.StoreResults.visible);
        }
    }
}

// The displacement is typed in micrometres and the radius in millimetres: a shift of a few hundred
// micrometres on a 200 mm circle is an ordinary one.
TEST(EntryRefusal, TheDisplacementIsBoundedByTheRadiusInMicrometres) {
    for (const auto& [text, accepted] : {std::pair{"300", true}, std::pair{"-199999", true},
                                         std::pair{"200000", false}, std::pair{"-250000", false}}) {
        TestSession t;
        auto& d = t.s.DataFace();
        d.DiffRadBox.SetText("200");
        d.SpecimenLengthBox.SetText("20");
        d.DivergenceLengthBox.SetText("1");
        d.DisplacementBox.SetText(text);
        EXPECT_EQ(EntriesInRange(t.s), accepted) << text << ": " << t.s.windows.DataFace.statusText;
    }
}

}  // namespace
}  // namespace orivane::testing
