#pragma once

#include <cstddef>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "readers/TextLines.h"
#include "session/FileErrorNumber.h"
#include "session/SafeFile.h"

namespace orivane {

// Open files held on small channel numbers chosen by the caller; opening a channel first closes
// what it holds. Lines read may end in CR LF, CR or LF. A file opened for writing takes its
// target's name when its channel is closed; ending the session (CloseAll, destruction) with it
// still open discards it, so an unfinished file never replaces a whole one.
class FileChannels {
  public:
    static constexpr int MaxChannel = 255;
    // Lines follow the data-file rule, so a long line is cut at the same length as there.
    static constexpr std::size_t MaxLineBytes = orivane::MaxLineBytes;

    FileChannels() = default;
    FileChannels(const FileChannels&) = delete;
    FileChannels& operator=(const FileChannels&) = delete;
    // Held files nobody took are dropped.
    ~FileChannels();

    // Opens path on the channel (closing it first). On failure returns false and sets the error
    // number of the file error protocol (52 bad channel number, 53 file not found, 54 bad mode,
    // 61 disk full, 64 bad file name, 70 permission denied, 76 path not found, or another
    // number for any other cause).
    bool Open(int channel, const std::string& path, OpenMode mode, int& errorNumber);
    // Closes the channel. A file opened for writing then replaces its target, unless a write to it
    // failed or the replacement fails: it is then dropped, the target stays as it was and the
    // error number is given. 0 otherwise (also for a channel that holds nothing).
    int Close(int channel);
    // Closes the channel; a file opened for writing is dropped and its target left as it was.
    void Discard(int channel);
    void CloseAll();
    bool IsOpen(int channel) const;
    // The path the channel's file was opened with (empty when the channel holds nothing).
    std::string Path(int channel) const;

    // While held, a file opened for writing that is closed whole keeps its temporary name and
    // waits in TakeHeldFiles for its host to commit it (CommitHeld) or drop it (DiscardHeld).
    void HoldReplacements(bool hold) { hold_ = hold; }
    bool HoldingReplacements() const { return hold_; }
    std::vector<HeldFile> TakeHeldFiles();
    // Puts files back among the held ones (a host that holds a whole run takes them all).
    void AddHeldFiles(std::vector<HeldFile> files);

    // Reads the next line without its line end; false at the end of the file.
    bool ReadLine(int channel, std::string& line);
    bool AtEnd(int channel);
    // Writes text as it is (the caller adds CR LF); false when the write failed.
    bool Write(int channel, const std::string& text);
    // Length in bytes of the file open on the channel.
    long long Length(int channel);

  private:
    struct OpenFile {
        std::fstream stream;
        SafeFile replacement;  // used instead of the stream for OpenMode::Write
        std::string path;
        OpenMode mode = OpenMode::Read;
    };
    std::map<int, std::unique_ptr<OpenFile>> open_;
    bool hold_ = false;
    std::vector<HeldFile> held_;
};

}  // namespace orivane
