#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "session/Services.h"
#include "session/UserGesture.h"

namespace orivane {

// Writes a session down as a scenario that the runner replays to the same transcript and the
// same files: every gesture, preceded by the answers its dialogs took (the runner queues answers
// ahead of the gesture that asks them) and by the time it read.
//
// The recorder stands between the session and the host's services, so it sees every dialog and
// every reading of the clock. Inside a gesture the clock is read once and then stands still, so
// that the one `clock` line before the gesture gives the replay the very same times.
//
// A recording always begins with the start-up: what happened before the user asked to record is
// part of the state the rest depends on. The gestures since the start-up are therefore kept in
// memory until the recording begins, up to MemoryLines lines; a session that has grown past that
// can no longer be recorded whole (CanBegin is false) and keeps nothing, so a session open all day
// stays the same size. The start-up's own questions (first use) are not recorded: the replay
// starts the program on its own machine, whose settings decide whether it asks them.
class SessionRecorder : public Services {
  public:
    static constexpr std::size_t MemoryLines = 20000;

    explicit SessionRecorder(Services& inner) : inner_(inner) {}

    // The start-up, bracketed: it becomes the recording's `start`.
    void BeginStartup();
    void EndStartup();

    // Performs the gesture and writes it down. False when the program has ended.
    bool Perform(Session& s, const UserGesture& g);

    // "Save Plot As...", bracketed: the file it wrote becomes the runner's `export` of the
    // window at the given size in pixels; an empty path (nothing written) records nothing.
    void BeginExport();
    void EndExport(const std::string& window, int width, int height, const std::string& path);
    // "Save Data As...", bracketed by BeginExport: the runner's `export` of the window's data
    // table to the file, which must be a .csv for the runner to write a table to it.
    void EndDataExport(const std::string& window, const std::string& path);

    // Files given to the window (its command line, a drop), bracketed: the first becomes the
    // runner's `open` of it, after the answers its reading took. A second file, named as the
    // omega scan, is written as a comment: `open` gives one file.
    void BeginOpen();
    void EndOpen(const std::vector<std::string>& paths);

    // Recording can begin while the session since the start-up is still held in memory.
    bool CanBegin() const { return !recording_ && kept_; }
    bool Recording() const { return recording_; }
    const std::string& Path() const { return path_; }

    // "Record Session...": asks for the file (proposing `initialDir`), confirms replacing one
    // that is there, and begins. False when cancelled or when the file could not be written (the
    // failure is shown).
    bool AskAndBegin(const std::string& initialDir);
    // Writes the session so far to `path` (replacing it whole) and goes on appending to it.
    bool Begin(const std::string& path);
    // "Stop Recording": ends the recording with an `output`, so that the replay's transcript
    // shows the report the window showed. The session stays in memory (up to MemoryLines), so a
    // later recording again begins with the start-up.
    void Stop();

    MsgResult MessageBox(const MessageRequest& request) override;
    std::string InputBox(const InputRequest& request) override;
    std::string OpenFile(const OpenFileRequest& request) override;
    SaveFileChoice SaveFile(const SaveFileRequest& request) override;
    double TextWidthTwips(const std::string& text, double fontSize) override {
        return inner_.TextWidthTwips(text, fontSize);
    }
    double TextHeightTwips(double fontSize) override { return inner_.TextHeightTwips(fontSize); }
    std::tm Now() override;
    void EndProgram() override { inner_.EndProgram(); }
    void SetBusy(bool busy) override { inner_.SetBusy(busy); }

  private:
    void BeginScope();
    // The lines of the scope that ends: its clock (when it read one that the script does not
    // already hold), its answers, then `last`.
    void EndScope(const std::string& last);
    void Emit(std::vector<std::string> lines);
    bool Append(const std::vector<std::string>& lines);
    void AbandonScope();
    void Fail(const std::string& text);

    Services& inner_;
    int depth_ = 0;
    std::vector<std::string> answers_;
    std::optional<std::tm> clock_;
    std::string lastClock_;
    std::vector<std::string> memory_;  // the session since the start-up, while kept
    bool kept_ = true;
    bool recording_ = false;
    std::string path_;
};

}  // namespace orivane
