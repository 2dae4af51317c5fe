#include "readers/ScanHeader.h"

namespace orivane {

namespace {
// Pads or cuts a text to a number of characters (UTF-8 aware, as columns are counted).
std::string FixedWidth(const std::string& text, int width) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < width;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > text.size()) len = text.size() - i;
        out.append(text, i, len);
        i += len;
        ++count;
    }
    out.append(static_cast<std::size_t>(width - count), ' ');
    return out;
}
}  // namespace

void ScanHeader::SetKeyword(int slot, const std::string& keyword) {
    keywords.at(static_cast<std::size_t>(slot)) = FixedWidth(keyword, KeywordWidth);
}

void ScanHeader::SetComment(const std::string& text) { comment = FixedWidth(text, CommentWidth); }

ScanHeader MakeTemplateHeader() {
    ScanHeader h;
    h.keywordCount = 5;
    for (auto& k : h.keywords) k = std::string(ScanHeader::KeywordWidth, ' ');
    h.SetKeyword(ThetaSlot, " theta");
    h.SetKeyword(DThetaSlot, " dtheta");
    h.SetKeyword(TwoThetaSlot, " 2theta");
    h.SetKeyword(IncidentSlot, " I");
    h.SetKeyword(ReceivingSlot, " R");
    return h;
}

}  // namespace orivane
