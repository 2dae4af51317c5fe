#include "readers/TextLines.h"

#include <algorithm>
#include <cstring>

namespace orivane {

namespace {

// Room for a whole kept line and its CR besides a block read at once.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kBufferBytes = MaxLineBytes + 1 + kBlockBytes;

const char* FindLineEnd(const char* from, const char* end) {
    for (; from != end; ++from) {
        if (*from == '\n' || *from == '\r') return from;
    }
    return end;
}

}  // namespace

bool ReadTextLine(std::streambuf& in, std::string& line) {
    line.clear();
    using Traits = std::char_traits<char>;
    int c = in.sbumpc();
    if (c == Traits::eof()) return false;
    for (; c != Traits::eof(); c = in.sbumpc()) {
        if (c == '\r') {
            if (in.sgetc() == '\n') in.sbumpc();
            return true;
        }
        if (c == '\n') return true;
        if (line.size() < MaxLineBytes) line.push_back(Traits::to_char_type(c));
    }
    return true;
}

bool TextLines::Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const char* const begin = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    const char* const lineEnd = FindLineEnd(begin, end);
    const auto length = static_cast<std::size_t>(lineEnd - begin);
    line = std::string_view(begin, std::min(length, MaxLineBytes));
    pos_ += length;
    if (lineEnd != end) {
        ++pos_;
        if (*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n') ++pos_;
    }
    return true;
}

StreamLines::StreamLines(std::streambuf& in) : in_(in), buffer_(new char[kBufferBytes]) {}

std::size_t StreamLines::Remaining() const {
    const std::streamsize more = in_.in_avail();
    return end_ - pos_ + (more > 0 ? static_cast<std::size_t>(more) : 0);
}

bool StreamLines::Fill() {
    if (atEnd_) return false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    const std::streamsize got =
        in_.sgetn(buffer_.get() + end_, static_cast<std::streamsize>(kBufferBytes - end_));
    if (got <= 0) {
        atEnd_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

bool StreamLines::Next(std::string_view& line) {
    char* const buffer = buffer_.get();
    std::size_t searched = 0;  // bytes after pos_ known to hold no line end
    for (;;) {
        const char* const lineEnd = FindLineEnd(buffer + pos_ + searched, buffer + end_);
        if (lineEnd != buffer + end_) {
            std::size_t length = static_cast<std::size_t>(lineEnd - (buffer + pos_));
            if (*lineEnd == '\r' && lineEnd + 1 == buffer + end_ && !atEnd_) {
                // A CR last in the buffer may be the first half of CR LF: read on to see. The
                // line is cut to what it keeps first, so that the block always has room.
                if (length > MaxLineBytes) {
                    buffer[pos_ + MaxLineBytes] = '\r';
                    end_ = pos_ + MaxLineBytes + 1;
                    length = MaxLineBytes;
                }
                searched = length;
                Fill();
                continue;
            }
            line = std::string_view(buffer + pos_, std::min(length, MaxLineBytes));
            pos_ += length + 1;
            if (*lineEnd == '\r' && pos_ < end_ && buffer[pos_] == '\n') ++pos_;
            return true;
        }
        // No line end yet: what the line keeps stays, the rest of a long line is dropped.
        searched = end_ - pos_;
        if (searched > MaxLineBytes) {
            end_ = pos_ + MaxLineBytes;
            searched = MaxLineBytes;
        }
        if (!Fill()) {
            if (end_ == pos_) return false;
            line = std::string_view(buffer + pos_, end_ - pos_);
            pos_ = end_;
            return true;
        }
    }
}

}  // namespace orivane
