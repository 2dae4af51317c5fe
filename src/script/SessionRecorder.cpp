/*
 * Passes each request on to the host's services and, while a scope is open, notes the answers and
 * the time that came back. Gestures, file openings, exports and the start-up each open a scope;
 * when the outermost one ends, its clock, its answers and its own line go out in that order. They
 * go to memory and, while recording, to the file as well. Beginning a recording writes the memory
 * out first, and later scopes are appended. Each scope begun must be ended or abandoned, or what
 * follows counts as nested and writes no line of its own.
 */
#include "script/SessionRecorder.h"

#include <filesystem>
#include <system_error>

#include "commands/plot/PlotExport.h"
#include "script/GestureLine.h"
#include "script/ScriptedServices.h"
#include "session/FileAccess.h"
#include "session/FileChannels.h"
#include "session/SafeFile.h"
#include "text/NewLine.h"

namespace orivane {

namespace {

constexpr const char* RecordTitle = "Record Session";
constexpr int RecordChannel = 1;

// Every line gets its line end, the last one too, so the next batch appended starts on a fresh
// line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += NewLine;
    }
    return text;
}

}  // namespace

void SessionRecorder::BeginScope() {
    // Only the outermost scope starts afresh; a nested one adds its answers to those already
    // noted.
    if (depth_++ > 0) return;
    answers_.clear();
    clock_.reset();
}

void SessionRecorder::AbandonScope() {
    // Closes all levels at once, however deep the nesting, and writes nothing.
    depth_ = 0;
    answers_.clear();
    clock_.reset();
}

void SessionRecorder::EndScope(const std::string& last) {
    // A nested scope ends here and its `last` is dropped: its answers and clock stay with the
    // outer scope, whose line covers them.
    if (--depth_ > 0) return;
    std::vector<std::string> lines;
    if (clock_) {
        std::string line = ClockLine(*clock_);
        // The time is written only when its line differs from the last one written, because a
        // replay's clock stands still until the next clock line.
        if (line != lastClock_) {
            lastClock_ = line;
            lines.push_back(std::move(line));
        }
    }
    clock_.reset();
    for (std::string& answer : answers_) lines.push_back(std::move(answer));
    answers_.clear();
    if (!last.empty()) lines.push_back(last);
    Emit(std::move(lines));
}

void SessionRecorder::BeginStartup() {
    BeginScope();
}

void SessionRecorder::EndStartup() {
    // The start-up's questions belong to the machine that runs it, not to the session.
    answers_.clear();
    // Only the answers were dropped: a time read during the start-up still goes out ahead of this
    // line.
    EndScope("start");
}

bool SessionRecorder::Perform(Session& s, const UserGesture& g) {
    // A gesture performed inside another scope gets no line, since replaying the outer one
    // performs it again.
    if (depth_ > 0) return orivane::Perform(s, g);
    BeginScope();
    bool running = false;
    try {
        running = orivane::Perform(s, g);
    } catch (...) {
        // Without this the depth would stay above 0, and every later gesture would pass as nested
        // and go unrecorded.
        AbandonScope();
        throw;
    }
    // Comes before recording is switched off below, so the gesture that ended the program is still
    // written to the file.
    EndScope(GestureLine(g));
    // The replay ends where the program did.
    if (!running) recording_ = false;
    return running;
}

void SessionRecorder::BeginOpen() {
    BeginScope();
}

void SessionRecorder::EndOpen(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        AbandonScope();
        return;
    }
    EndScope("open " + paths[0]);
    if (paths.size() > 1) Emit({"# " + paths[1] + " was named as the omega scan too"});
}

void SessionRecorder::BeginExport() {
    BeginScope();
}

void SessionRecorder::EndExport(const std::string& window, int width, int height,
                                const std::string& path) {
    if (path.empty()) {
        // Cancelled or refused: nothing was written, and the replay need not do anything.
        AbandonScope();
        return;
    }
    // The runner's export asks no file dialog and no question: the file goes into its line.
    answers_.clear();
    // For a window Plot at 800 by 600 saved as a.png the line reads: export Plot 800x600 a.png
    EndScope("export " + window + ' ' + std::to_string(width) + 'x' + std::to_string(height) + ' ' +
             path);
}

void SessionRecorder::EndDataExport(const std::string& window, const std::string& path) {
    // The runner writes a data table to a .csv name only (any other is a picture's): a table
    // saved under another name stays out of the recording, as a cancelled one does.
    if (path.empty() || !IsDataTableName(path)) {
        AbandonScope();
        return;
    }
    answers_.clear();
    EndScope("export " + window + ' ' + path);
}

void SessionRecorder::Emit(std::vector<std::string> lines) {
    if (lines.empty()) return;
    // A failed write ends the recording but not the session; the lines still go to memory below.
    if (recording_ && !Append(lines)) recording_ = false;
    if (!kept_) return;
    memory_.insert(memory_.end(), lines.begin(), lines.end());
    // The batch that passes the limit drops the whole memory, because a tail without its start-up
    // could not be replayed. `kept_` never becomes true again, while a recording already running
    // goes on appending to its file.
    if (memory_.size() > MemoryLines) {
        memory_.clear();
        memory_.shrink_to_fit();
        kept_ = false;
    }
}

bool SessionRecorder::AskAndBegin(const std::string& initialDir) {
    OpenFileRequest request{RecordTitle, "Scenarios (*.scn)|*.scn|All files (*.*)|*.*", initialDir,
                            "session.scn"};
    request.mustExist = false;
    // Asked of the host directly, as is the question below, so that neither answer enters the
    // recording.
    const std::string path = inner_.OpenFile(request);
    if (path.empty()) return false;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const MsgResult replace = inner_.MessageBox(
            {path + " already exists." + NewLine + "Replace it with the recording?", RecordTitle,
             MsgButtons::YesNo, MsgIcon::Question});
        if (replace != MsgResult::Yes) return false;
    }
    return Begin(path);
}

bool SessionRecorder::Begin(const std::string& path) {
    if (!CanBegin()) return false;
    // Cuts off the first six characters, the length of "clock" and its space, and leaves the time
    // itself.
    const std::string when = ClockLine(inner_.Now()).substr(6);
    std::vector<std::string> lines = {
        "# Orivane session recorded " + when + "; replay it with: orivane --script FILE",
        "# The start-up reads the settings of the machine that replays it and asks its own "
        "questions.",
    };
    lines.insert(lines.end(), memory_.begin(), memory_.end());
    const int error = ReplaceFileContents(path, Joined(lines));
    if (error != 0) {
        Fail("The session could not be recorded to " + path + ":" + NewLine + FileErrorText(error));
        return false;
    }
    // Set only after the file is written, so a failed attempt leaves the recorder as it was and
    // another path can be tried.
    path_ = path;
    recording_ = true;
    return true;
}

void SessionRecorder::Stop() {
    if (!recording_) return;
    // Goes straight to the file and not through Emit, so the memory gets no `output` and a later
    // recording does not repeat it.
    Append({"output"});
    recording_ = false;
}

// Opens and closes the file for each batch. On failure it cuts the file back to the size it had
// before, tells the user and returns false; clearing `recording_` is left to the caller.
bool SessionRecorder::Append(const std::vector<std::string>& lines) {
    std::error_code ec;
    const auto before = std::filesystem::file_size(path_, ec);
    FileChannels files;
    int error = 0;
    bool written = files.Open(RecordChannel, path_, OpenMode::Append, error) &&
                   files.Write(RecordChannel, Joined(lines));
    // A failed close counts as a failed write, even when Write itself succeeded.
    if (files.IsOpen(RecordChannel) && files.Close(RecordChannel) != 0) written = false;
    if (written) return true;
    // A fragment of a line would be read back as a gesture: the file keeps whole lines only.
    if (!ec) std::filesystem::resize_file(path_, before, ec);
    Fail("The recording could not be written to " + path_ + (error != 0 ? ":" : ".") +
         (error != 0 ? NewLine + FileErrorText(error) : std::string()) + NewLine +
         "Recording has stopped; the file holds the session up to the gesture before.");
    return false;
}

void SessionRecorder::Fail(const std::string& text) {
    // Shown through the host directly, so that this message leaves no `press` line.
    inner_.MessageBox({text, RecordTitle, MsgButtons::OK, MsgIcon::Exclamation});
}

MsgResult SessionRecorder::MessageBox(const MessageRequest& request) {
    const MsgResult result = inner_.MessageBox(request);
    // The host is asked first, since the line holds the answer it gave: Yes becomes "press Yes".
    // Outside a scope the answer is passed back and not noted.
    if (depth_ > 0) answers_.push_back(std::string("press ") + ResultName(result));
    return result;
}

std::string SessionRecorder::InputBox(const InputRequest& request) {
    std::string result = inner_.InputBox(request);
    if (depth_ > 0) answers_.push_back("answer " + result);
    return result;
}

std::string SessionRecorder::OpenFile(const OpenFileRequest& request) {
    std::string result = inner_.OpenFile(request);
    if (depth_ > 0) answers_.push_back("choose " + result);
    return result;
}

SaveFileChoice SessionRecorder::SaveFile(const SaveFileRequest& request) {
    SaveFileChoice result = inner_.SaveFile(request);
    if (depth_ > 0) answers_.push_back("choose " + result.path);
    return result;
}

std::tm SessionRecorder::Now() {
    if (depth_ == 0) return inner_.Now();
    // The first reading in a scope fixes the time for the rest of it, nested scopes included;
    // ending or abandoning the scope releases it.
    if (!clock_) clock_ = inner_.Now();
    return *clock_;
}

}  // namespace orivane
