#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace orivane {

// How a file is opened on a channel.
enum class OpenMode : int { Read = -1, Write = 0, Append = 1 };

// Open files held on small channel numbers chosen by the caller; opening a channel first closes
// what it holds. Lines read may end in CR LF, CR or LF.
class FileChannels {
public:
    // Opens path on the channel (closing it first). On failure returns false and sets the error
    // number of the file error protocol (53 file not found, 70 permission denied, 76 path not
    // found, 61 disk full, 64 bad file name, or another number).
    bool Open(int channel, const std::string& path, OpenMode mode, int& errorNumber);
    void Close(int channel);
    void CloseAll();
    bool IsOpen(int channel) const;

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
        std::string path;
        OpenMode mode = OpenMode::Read;
    };
    std::map<int, std::unique_ptr<OpenFile>> open_;
};

}  // namespace orivane
