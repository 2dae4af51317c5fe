#include "readers/TextLines.h"

namespace orivane {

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

}  // namespace orivane
