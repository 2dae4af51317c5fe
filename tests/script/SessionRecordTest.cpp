// A session written down by the recorder replays through the runner to the same transcript and
// the same files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "commands/startup/Program.h"
#include "script/ScriptInterpreter.h"
#include "script/ScriptRunner.h"
#include "script/SessionRecorder.h"
#include "script/TranscriptServices.h"
#include "support/TestSession.h"

namespace orivane {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A session as the window runs it: the runner's gestures and answers, but every one of them
// passing the recorder that the window's gestures pass.
class RecordedSession {
  public:
    explicit RecordedSession(std::ostream& out)
        : transcript_(out), interpreter_(session_, transcript_, out) {
        WireEvents(session_);
        interpreter_.RecordWith(&recorder_);
    }
    int Play(const std::string& script) {
        std::istringstream in(script);
        return interpreter_.Run(in);
    }
    SessionRecorder& recorder() { return recorder_; }

  private:
    TranscriptServices transcript_;
    SessionRecorder recorder_{transcript_};
    Session session_{recorder_};
    ScriptInterpreter interpreter_;
};

class SessionRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ORIVANE_INSTALL_DIR", ORIVANE_SOURCE_DIR "/data/", 1);
        fs::create_directories(out);
        // First use is over: the recorded session starts as any later one does.
        std::istringstream firstUse("answer " + settings + "\npress OK\nstart\n");
        std::ostringstream ignored;
        ASSERT_EQ(RunScript(firstUse, ignored), 0) << ignored.str();
        ini = ReadAll(settings + "/Orivane.ini");
        ASSERT_FALSE(ini.empty());
    }

    // Moves what the run wrote aside and puts the settings back as they were before it.
    std::map<std::string, std::string> TakeWrittenFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(out)) {
            files[entry.path().filename().string()] = ReadAll(entry.path().string());
        }
        fs::remove_all(out);
        fs::create_directories(out);
        files["Orivane.Log"] = ReadAll(settings + "/Orivane.Log");
        fs::remove(settings + "/Orivane.Log");
        std::ofstream(settings + "/Orivane.ini", std::ios::binary) << ini;
        return files;
    }

    testing::ScratchHome home;
    const std::string sandbox = home.Dir().Path();
    const std::string settings = sandbox + "/config/orivane";
    const std::string out = sandbox + "/out";
    const std::string recording = sandbox + "/session.scn";
    std::string ini;
};

TEST_F(SessionRecord, TheReplayGivesTheSameTranscriptAndFiles) {
    std::ostringstream transcript;
    {
        RecordedSession window(transcript);
        // Recording begins half-way: the file still starts with the start-up and all since.
        ASSERT_EQ(window.Play("clock 2001-02-03 04:05:06\n"
                              "start\n"
                              "type OutputDirBox " +
                              out +
                              "\n"
                              "click ReadPeakFile\n"
                              "mousemove PeakPlot 41.2 300\n"
                              "mousedown PeakPlot right shift+ctrl 41.5 100\n"
                              "mouseup PeakPlot right none\n"),
                  0)
            << transcript.str();
        ASSERT_TRUE(window.recorder().CanBegin());
        ASSERT_TRUE(window.recorder().Begin(recording));
        ASSERT_EQ(window.Play("click ReadRockFile\n"
                              "type SmoothNumBox 5\n"
                              "answer -0.021\n"
                              "click CorrectRockingCurve\n"
                              "answer 14.5\n"
                              "click IntegrateRockCurve\n"
                              "click IRCPlot.PrintToLog\n"
                              "answer Sample data\n"
                              "click StoreResults\n"
                              "export OvlPlot 320x200 " +
                              out + "/overlap.svg\nexport IRCPlot " + out + "/integral.csv\n"),
                  0)
            << transcript.str();
        window.recorder().Stop();
        EXPECT_FALSE(window.recorder().Recording());
        ASSERT_EQ(window.Play("output\n"), 0);
    }
    const std::map<std::string, std::string> written = TakeWrittenFiles();
    ASSERT_TRUE(written.contains("textured rocking curve.inf")) << transcript.str();
    ASSERT_TRUE(written.contains("overlap.svg"));
    ASSERT_TRUE(written.contains("integral.csv"));
    ASSERT_FALSE(written.at("Orivane.Log").empty());

    const std::string script = ReadAll(recording);
    // Answers stand before the gesture that asks them, after the time it read.
    EXPECT_NE(script.find("start\r\n"), std::string::npos) << script;
    EXPECT_NE(script.find("answer -0.021\r\nclick CorrectRockingCurve\r\n"), std::string::npos)
        << script;
    EXPECT_NE(script.find("mousedown PeakPlot right shift+ctrl 41.5 100\r\n"), std::string::npos)
        << script;
    // The window's clock, which the replay's files must carry too.
    EXPECT_NE(script.find("\r\nclock 2001-02-03 04:05:06\r\n"), std::string::npos) << script;
    EXPECT_TRUE(script.ends_with("output\r\n")) << script;

    std::ostringstream replay;
    EXPECT_EQ(RunScriptFile(recording, replay), 0) << replay.str();
    EXPECT_EQ(replay.str(), transcript.str()) << script;
    const std::map<std::string, std::string> again = TakeWrittenFiles();
    ASSERT_EQ(again.size(), written.size());
    for (const auto& [name, bytes] : written) {
        ASSERT_TRUE(again.contains(name)) << name;
        EXPECT_TRUE(again.at(name) == bytes) << name;
    }
}

// A file given to the window (its command line, a drop) is recorded as the runner's `open`, after
// the answer its reading took, and replays to the same report.
TEST_F(SessionRecord, AGivenFileIsRecordedAsItsOpen) {
    const std::string file =
        std::string(ORIVANE_SOURCE_DIR) + "/tests/scenarios/formats-data/two omega scans.xrdml";
    std::ostringstream transcript;
    {
        RecordedSession window(transcript);
        ASSERT_TRUE(window.recorder().Begin(recording));
        // Omega angles are no peak's: the scan chosen is read, then refused (OK).
        ASSERT_EQ(
            window.Play("start\nanswer 2\npress OK\nopen " + file + "\nstate PeakPointCount\n"), 0)
            << transcript.str();
        window.recorder().Stop();
    }
    const std::string script = ReadAll(recording);
    EXPECT_NE(script.find("start\r\nanswer 2\r\npress OK\r\nopen " + file + "\r\n"),
              std::string::npos)
        << script;
    std::ostringstream replay;
    EXPECT_EQ(RunScriptFile(recording, replay), 0) << replay.str();
    // The same question, answered the same way, and the same report.
    const std::string asked = transcript.str().substr(0, transcript.str().find("PeakPointCount"));
    EXPECT_TRUE(replay.str().starts_with(asked)) << replay.str();
    EXPECT_NE(replay.str().find("21 INTENSITIES READ IN FROM FILE:  " + file), std::string::npos)
        << replay.str();
}

TEST_F(SessionRecord, AFileThatCannotBeWrittenIsToldAndStopsTheRecording) {
    std::ostringstream transcript;
    RecordedSession window(transcript);
    ASSERT_EQ(window.Play("start\n"), 0);

    EXPECT_FALSE(window.recorder().Begin(sandbox + "/no such folder/session.scn"));
    EXPECT_FALSE(window.recorder().Recording());
    const std::string told = "The session could not be recorded to ";
    EXPECT_NE(transcript.str().find("MSGBOX title=Record Session | text=" + told + sandbox +
                                    "/no such folder/session.scn"),
              std::string::npos)
        << transcript.str();

    ASSERT_TRUE(window.recorder().Begin(recording));
    // The file goes away under the recording, and a folder takes its name.
    fs::remove(recording);
    fs::create_directory(recording);
    ASSERT_EQ(window.Play("type DiffRadBox 200\n"), 0);
    EXPECT_FALSE(window.recorder().Recording());
    EXPECT_NE(transcript.str().find("text=The recording could not be written to " + recording),
              std::string::npos)
        << transcript.str();
    // Recording can begin again, from the start-up.
    EXPECT_TRUE(window.recorder().CanBegin());
}

TEST_F(SessionRecord, ASessionPastTheMemoryCanNoLongerBeRecordedWhole) {
    std::ostringstream transcript;
    RecordedSession window(transcript);
    std::string script = "start\n";
    // With the start, one line short of the memory.
    for (std::size_t n = 0; n + 1 < SessionRecorder::MemoryLines / 2; ++n) {
        script += "type DiffRadBox 200\ntype DiffRadBox 201\n";
    }
    ASSERT_EQ(window.Play(script), 0);
    EXPECT_TRUE(window.recorder().CanBegin());
    ASSERT_EQ(window.Play("type DiffRadBox 202\ntype DiffRadBox 203\n"), 0);
    EXPECT_FALSE(window.recorder().CanBegin());
    EXPECT_FALSE(window.recorder().Begin(recording));
    EXPECT_FALSE(fs::exists(recording));
}

}  // namespace
}  // namespace orivane
