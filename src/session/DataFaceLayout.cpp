#include "session/DataFaceLayout.h"

#include <array>
#include <cctype>
#include <string>

namespace orivane {

void LayoutDataFace(DataFaceWindow& w) {
    for (const ControlRow& row : DataFaceControls()) {
        Control& c = w.Get(std::string(row.name));
        c.left = row.rect.left;
        c.top = row.rect.top;
        c.width = row.rect.width;
        c.height = row.rect.height;
    }
}

std::string DataFaceCaption() {
    return DataFaceCaptionFor(ORIVANE_BUILD_DATE);
}

std::string DataFaceCaptionFor(std::string_view compilerDate) {
    static constexpr std::array<std::string_view, 12> abbreviations = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<std::string_view, 12> months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const std::string plain = "Data Interface";

    // "Mmm dd yyyy": the day is padded with a blank below 10.
    if (compilerDate.size() != 11 || compilerDate[3] != ' ' || compilerDate[6] != ' ') return plain;
    std::size_t month = 0;
    while (month < abbreviations.size() && abbreviations[month] != compilerDate.substr(0, 3)) {
        ++month;
    }
    if (month == abbreviations.size()) return plain;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string day;
    for (char c : compilerDate.substr(4, 2)) {
        if (c == ' ' && day.empty()) continue;
        if (!digit(c)) return plain;
        day += c;
    }
    const std::string_view year = compilerDate.substr(7, 4);
    for (char c : year) {
        if (!digit(c)) return plain;
    }
    if (day.empty() || day == "0" || day == "00") return plain;
    if (day.size() == 2 && day[0] == '0') day.erase(0, 1);
    return plain + std::string(11, ' ') + "(compiled " + day + " " + std::string(months[month]) +
           " " + std::string(year) + ")";
}

}  // namespace orivane
