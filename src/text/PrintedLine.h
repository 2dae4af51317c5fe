#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/NumberPattern.h"
#include "text/Utf8.h"

namespace orivane {

// A line of a result or log file built item by item, as the files were always printed: items
// follow each other directly; Tab(n) pads with blanks so that the next item starts at column n
// (from 1), or at column n of a new line when the line already stands past column n. Columns
// count characters, not bytes (texts are UTF-8). Text() ends every line with CR LF.
class PrintedLine {
  public:
    PrintedLine& Add(std::string_view item);
    // A number by a pattern read once: the same as adding FormatNumber's text.
    PrintedLine& Add(double value, const NumberPattern& pattern);
    PrintedLine& Tab(int column);
    // The finished text, every line (including the last) ended with CR LF.
    std::string Text() const;
    // The same appended to a text, and the line emptied for the next one (keeping its room).
    void MoveTo(std::string& out);

  private:
    void EndLine();

    std::string done_;     // completed lines, each with CR LF
    std::string current_;  // the line being built
    // Characters of current_ already counted, up to byte countedBytes_: always just after an
    // ASCII byte (or the line's start), where no byte added later can join the character
    // before, so counting on from there counts the whole line.
    std::size_t countedBytes_ = 0;
    int countedCharacters_ = 0;
};

}  // namespace orivane
