#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orivane {

// The header record of one data file: the keywords searched for, the values found and the
// file's comment. Copied whole, as a value.
struct ScanHeader {
    static constexpr int Slots = 11;         // slots 0 to 10; slot 0 is never used
    static constexpr int KeywordWidth = 8;   // keywords are padded with blanks to 8 characters
    static constexpr int CommentWidth = 80;  // the comment is cut and padded to 80 characters

    std::int16_t keywordCount = 0;
    std::array<std::string, Slots> keywords{};
    std::array<double, Slots> values{};
    std::string comment = std::string(CommentWidth, ' ');

    // Sets a keyword slot, padding or cutting it to its fixed width.
    void SetKeyword(int slot, const std::string& keyword);
    // Sets the comment, cut at 80 characters and padded with blanks.
    void SetComment(const std::string& text);

    friend bool operator==(const ScanHeader&, const ScanHeader&) = default;
};

// Slots of the five keywords every header the program builds holds.
enum HeaderSlot : int {
    ThetaSlot = 1,
    DThetaSlot = 2,
    TwoThetaSlot = 3,
    IncidentSlot = 4,
    ReceivingSlot = 5
};

// The template: " theta", " dtheta", " 2theta", " I", " R" in slots 1 to 5, values 0, comment
// blank.
ScanHeader MakeTemplateHeader();

}  // namespace orivane
