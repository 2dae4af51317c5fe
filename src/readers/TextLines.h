#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace orivane {

// A line of a data file ends at CR, at CR LF or at a lone LF. A line longer than MaxLineBytes
// keeps only its first bytes and the rest is read and dropped, so that a file without line ends
// (a binary file, say) cannot take unbounded memory.
inline constexpr std::size_t MaxLineBytes = 65536;

// Reads the next line without its line end; false at the end of the input.
bool ReadTextLine(std::streambuf& in, std::string& line);

// The lines of a text held in memory, by the same rule, as views into the text: no line is
// copied.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : text_(text) {}
    // The next line; false at the end of the text.
    bool Next(std::string_view& line);
    // Bytes after the lines read so far.
    std::size_t Remaining() const { return text_.size() - pos_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The lines of a stream by the same rule, read a large block at a time, so that a file of any
// size takes a bounded buffer and no line is copied on its own. A line is a view into the
// buffer, valid until the next call.
class StreamLines {
  public:
    explicit StreamLines(std::streambuf& in);
    bool Next(std::string_view& line);
    // Bytes after the lines read so far, as far as the stream tells them (a file does).
    std::size_t Remaining() const;

  private:
    // Moves the unread bytes to the front and reads more after them; false at the end.
    bool Fill();

    std::streambuf& in_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;  // the next line starts here
    std::size_t end_ = 0;  // bytes read end here
    bool atEnd_ = false;
};

}  // namespace orivane
