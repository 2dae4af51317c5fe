// Every gesture the recorder writes reads back as the very same gesture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "script/ScriptInterpreter.h"
#include "script/SessionRecorder.h"
#include "script/TranscriptServices.h"
#include "support/ScratchDir.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

// The session runs on the recorder, which itself wraps the transcript services, and the
// interpreter is handed the same recorder, so one run of the script both performs the gestures and
// writes them to lines.scn. The lines use values that careless formatting would lose: blanks at
// either end of a text, the sign of -0, an exponent, and 0.30000000000000004, whose last digit
// sets it apart from 0.3.
TEST(GestureLine, EachRecordedGestureReadsBackAsItWasGiven) {
    // Lines as the recorder writes them: a runner that performs them through a recorder must
    // write the same lines again. No events are wired, so nothing but the gestures happens.
    const std::string lines[] = {
        "type PeakNameBox  two  blanks ",
        "type PeakNameBox ",
        "focus RockNameBox",
        "leave RockNameBox",
        "click ReadPeakFile",
        "key PeakNameBox 40",
        "dblclick PeakNameBox",
        "dblpress PeakNameBox",
        "mousedown PeakPlot.PrintToLog right ctrl 120 45",
        "mouseup PeakNameBox left shift+ctrl+alt 0.5 -7",
        "scroll PeakArrows 2",
        "mousedown PeakPlot left shift 41.25 -3e-05",
        "mousemove PeakPlot 0.1 0.30000000000000004",
        "mouseup PeakPlot left none 1e+300 -0",
        "dblclick SymmPlot 44 1000",
        "dblpress SymmPlot",
    };
    std::string script;
    for (const std::string& line : lines) script += line + "\n";

    testing::ScratchDir dir;
    std::ostringstream out;
    TranscriptServices services(out);
    SessionRecorder recorder(services);
    Session session(recorder);
    // A gesture aimed at a hidden window or control is ignored, not performed, so both plots and
    // the control used on PeakPlot are shown before the run.
    for (Window* w : {static_cast<Window*>(&session.windows.PeakPlot),
                      static_cast<Window*>(&session.windows.SymmPlot)}) {
        w->visible = true;
    }
    session.windows.PeakPlot.PrintToLog.visible = true;
    ScriptInterpreter interpreter(session, services, out);
    interpreter.RecordWith(&recorder);
    ASSERT_TRUE(recorder.Begin(dir.File("lines.scn")));
    std::istringstream in(script);
    ASSERT_EQ(interpreter.Run(in), 0) << out.str();
    recorder.Stop();

    std::ifstream recorded(dir.File("lines.scn"), std::ios::binary);
    std::string line;
    std::vector<std::string> written;
    while (std::getline(recorded, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.starts_with("#")) written.push_back(line);
    }
    // Stops here on a wrong count, because the loop below indexes written by the positions of
    // lines. The one extra line is the output command that closes the recording.
    ASSERT_EQ(written.size(), std::size(lines) + 1) << out.str();
    for (std::size_t n = 0; n < std::size(lines); ++n) EXPECT_EQ(written[n], lines[n]);
    EXPECT_EQ(written.back(), "output");
}

}  // namespace
}  // namespace orivane
