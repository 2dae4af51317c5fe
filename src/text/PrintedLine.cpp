#include "text/PrintedLine.h"

#include <algorithm>

#include "text/NewLine.h"

namespace orivane {
namespace {

// Columns beyond this are taken as this one: the files' columns were 16-bit numbers, and a
// wild column must not fill memory with blanks.
constexpr int kMaxColumn = 32767;

}  // namespace

void PrintedLine::EndLine() {
    done_ += current_;
    done_ += NewLine;
    current_.clear();
    countedBytes_ = 0;
    countedCharacters_ = 0;
}

PrintedLine& PrintedLine::Add(std::string_view item) {
    // A line break inside an item ends the line as a file line, with CR LF whatever the
    // item used, so that the following columns count from the new line.
    std::size_t start = 0;
    for (std::size_t i = item.find_first_of("\r\n"); i != std::string_view::npos;
         i = item.find_first_of("\r\n", start)) {
        current_.append(item.substr(start, i - start));
        EndLine();
        start = item[i] == '\r' && i + 1 < item.size() && item[i + 1] == '\n' ? i + 2 : i + 1;
    }
    current_.append(item.substr(start));
    return *this;
}

PrintedLine& PrintedLine::Add(double value, const NumberPattern& pattern) {
    if (pattern.BreaksLine()) return Add(pattern.Text(value));
    pattern.Append(value, current_);
    return *this;
}

PrintedLine& PrintedLine::Tab(int column) {
    column = std::clamp(column, 1, kMaxColumn);
    // Only what was added since the last count is counted.
    std::size_t checkpoint = countedBytes_;
    int characters = countedCharacters_;
    int atCheckpoint = characters;
    for (std::size_t i = checkpoint; i < current_.size();) {
        if (static_cast<unsigned char>(current_[i]) < 0x80U) {
            ++i;
            ++characters;
            checkpoint = i;
            atCheckpoint = characters;
        } else {
            i += CharacterAt(current_, i).length;
            ++characters;
        }
    }
    countedBytes_ = checkpoint;
    countedCharacters_ = atCheckpoint;
    const int current = characters + 1;
    if (current <= column) {
        if (current == column) return *this;
        current_.append(static_cast<std::size_t>(column - current), ' ');
    } else {
        EndLine();
        current_.assign(static_cast<std::size_t>(column - 1), ' ');
        if (column == 1) return *this;
    }
    countedBytes_ = current_.size();
    countedCharacters_ = column - 1;
    return *this;
}

std::string PrintedLine::Text() const {
    return done_ + current_ + NewLine;
}

void PrintedLine::MoveTo(std::string& out) {
    out += done_;
    out += current_;
    out += NewLine;
    done_.clear();
    current_.clear();
    countedBytes_ = 0;
    countedCharacters_ = 0;
}

}  // namespace orivane
