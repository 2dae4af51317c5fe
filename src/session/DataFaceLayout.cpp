/*
 * Places the data window's controls from the design table, in its full or its short form, and
 * builds the window's caption. FormLengthFor picks the form from the window height, and
 * LayoutDataFace applies it and records it in the window. FitToForm reads that record later, so it
 * follows the layout last applied.
 */
#include "session/DataFaceLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace orivane {

void LayoutDataFace(DataFaceWindow& w, FormLength length) {
    w.length = length;
    for (const ControlRow& row : DataFaceControls()) {
        Control& c = w.Get(std::string(row.name));
        std::optional<ControlRect> place;
        if (length == FormLength::Short) place = ShortFormPlace(row.name);
        // A control without a short place, such as an option inside the integration's frame, keeps
        // its row's rectangle in both forms.
        const ControlRect& rect = place ? *place : row.rect;
        c.left = rect.left;
        c.top = rect.top;
        c.width = rect.width;
        c.height = rect.height;
    }
}

void FitToForm(const DataFaceWindow& w, Control& c) {
    if (w.length != FormLength::Short) return;
    const std::optional<ControlRect> place = ShortFormPlace(c.Name());
    if (!place) return;
    c.left = place->left;
    c.top = place->top;
    // The position is replaced but the size only shrinks: a message box of 3000 x 2000 becomes
    // 2550 x 1515, while a smaller one keeps its size.
    c.width = std::min(c.width, place->width);
    c.height = std::min(c.height, place->height);
}

FormLength FormLengthFor(double windowHeight) {
    // A title bar, the window's borders and the form's margin below its lowest control.
    constexpr double Frame = 600;
    double bottom = 0;
    for (const ControlRow& row : DataFaceControls()) {
        // Quit ends lowest, at 12060 + 375 = 12435, so the full form needs a height of 13035
        // twips. Options placed in frame coordinates have small tops and cannot raise this
        // maximum.
        bottom = std::max(bottom, row.rect.top + row.rect.height);
    }
    return bottom + Frame <= windowHeight ? FormLength::Full : FormLength::Short;
}

std::string DataFaceCaption() {
    return DataFaceCaptionFor(ORIVANE_BUILD_DATE);
}

// Turns "Mar  5" and its year into "5 March" and the year; a date of another shape gives the plain
// title.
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
    // The cast matters because isdigit is undefined for negative char values.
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
