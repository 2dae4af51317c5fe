/*
 * Builds header records whose keywords and comment have fixed widths counted in characters, not
 * bytes, with both setters going through FixedWidth.
 */
#include "readers/ScanHeader.h"

#include "text/Utf8.h"

namespace orivane {

namespace {
// Pads or cuts a text to a number of characters, as columns are counted.
std::string FixedWidth(const std::string& text, int width) {
    std::string out = text.substr(0, CharacterOffset(text, width));
    const int count = CharacterCount(out);
    // The cut comes first, so the count cannot exceed the width and the difference cannot wrap to
    // a huge size.
    out.append(static_cast<std::size_t>(width - count), ' ');
    return out;
}
}  // namespace

void ScanHeader::SetKeyword(int slot, const std::string& keyword) {
    // `at` throws for a slot above 10, and for a negative one too, which the cast makes huge.
    keywords.at(static_cast<std::size_t>(slot)) = FixedWidth(keyword, KeywordWidth);
}

void ScanHeader::SetComment(const std::string& text) {
    comment = FixedWidth(text, CommentWidth);
}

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
