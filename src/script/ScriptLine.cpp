/*
 * Turns one line of a scenario into a ScriptCommand, or into nothing for a blank or comment line.
 * The verb is looked up in a table that says how many words follow and whether a literal text ends
 * the line; the rest is split accordingly, and Convert then turns the words into numbers, buttons,
 * keys, times and sizes. Whatever does not fit throws ScriptError with the expected form or the
 * offending word. No state is kept between lines, and whether a target exists is not checked here.
 */
#include "script/ScriptLine.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <vector>

#include "script/ScriptError.h"

namespace orivane {

namespace {

// One command's form. The word counts include the target but not the verb, and `usage` is quoted
// in the error when the form is not met.
struct Syntax {
    std::string_view name;
    ScriptVerb verb;
    int minWords;  // words before the text, or all words of a command without text
    int maxWords;  // a command with an optional point takes exactly min or max words
    bool text;     // the rest of the line is a literal text
    std::string_view usage;
};

// Rows with a text use only minWords. `export` counts one word, since its optional size is cut
// from the text afterwards by ConvertExport.
constexpr Syntax kSyntax[] = {
    {"start", ScriptVerb::Start, 0, 0, false, "start"},
    {"type", ScriptVerb::Type, 1, 1, true, "type CONTROL TEXT"},
    {"focus", ScriptVerb::Focus, 1, 1, false, "focus CONTROL"},
    {"leave", ScriptVerb::Leave, 1, 1, false, "leave CONTROL"},
    {"click", ScriptVerb::Click, 1, 1, false, "click CONTROL"},
    {"key", ScriptVerb::Key, 2, 2, false, "key CONTROL CODE"},
    {"dblclick", ScriptVerb::DblClick, 1, 3, false, "dblclick TARGET [X VALUE]"},
    {"dblpress", ScriptVerb::DblPress, 1, 1, false, "dblpress TARGET"},
    {"mousedown", ScriptVerb::MouseDown, 3, 5, false, "mousedown TARGET BUTTON SHIFT [X VALUE]"},
    {"mouseup", ScriptVerb::MouseUp, 3, 5, false, "mouseup TARGET BUTTON SHIFT [X VALUE]"},
    {"mousemove", ScriptVerb::MouseMove, 3, 3, false, "mousemove WINDOW X VALUE"},
    {"scroll", ScriptVerb::Scroll, 2, 2, false, "scroll CONTROL VALUE"},
    {"answer", ScriptVerb::Answer, 0, 0, true, "answer TEXT"},
    {"press", ScriptVerb::Press, 1, 1, false, "press OK|Cancel|Yes|No"},
    {"choose", ScriptVerb::Choose, 0, 0, true, "choose PATH"},
    {"print", ScriptVerb::Print, 1, 1, false, "print CONTROL.PROPERTY"},
    {"output", ScriptVerb::Output, 0, 0, false, "output"},
    {"state", ScriptVerb::State, 1, 1, false, "state FIELD"},
    {"plot", ScriptVerb::Plot, 1, 1, false, "plot WINDOW"},
    {"echo", ScriptVerb::Echo, 0, 0, true, "echo TEXT"},
    {"clock", ScriptVerb::Clock, 2, 2, false, "clock YYYY-MM-DD hh:mm:ss"},
    {"export", ScriptVerb::Export, 1, 1, true, "export WINDOW [WIDTHxHEIGHT] FILE"},
    {"open", ScriptVerb::Open, 0, 0, true, "open PATH"},
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The match is exact, so "Click" is unknown. The reference leads into the constant table and stays
// valid.
const Syntax& FindSyntax(std::string_view name) {
    for (const Syntax& s : kSyntax) {
        if (s.name == name) return s;
    }
    throw ScriptError("unknown command \"" + std::string(name) + "\"");
}

[[noreturn]] void Usage(const Syntax& s) {
    throw ScriptError("expected \"" + std::string(s.usage) + "\"");
}

// Words of a command without text: any run of blanks separates them.
std::vector<std::string> SplitWords(std::string_view rest) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && IsBlank(rest[i])) ++i;
        const std::size_t begin = i;
        while (i < rest.size() && !IsBlank(rest[i])) ++i;
        // Trailing blanks lead to a last round that finds no word; the test keeps an empty one out
        // of the list.
        if (i > begin) words.emplace_back(rest.substr(begin, i - begin));
    }
    return words;
}

// Words of a command with text: each word and the text follow one separating blank, so that the
// text keeps any further blanks.
std::vector<std::string> SplitWordsAndText(const Syntax& s, std::string_view rest,
                                           std::string& text) {
    std::vector<std::string> words;
    for (int n = 0; n < s.minWords; ++n) {
        if (rest.empty()) Usage(s);
        // Drops exactly one separating blank. In "type Box  hi" the word is "Box", and of the two
        // blanks after it the second stays, so the text is " hi".
        rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < rest.size() && !IsBlank(rest[end])) ++end;
        // A second blank before a word leaves that word empty, so "type  Box hi" is refused,
        // whereas commands without text accept any run of blanks.
        if (end == 0) Usage(s);
        words.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    // "answer" alone and "answer " with one blank both give an empty text.
    text = rest.empty() ? std::string() : std::string(rest.substr(1));
    return words;
}

// The whole word must be the number: "12a" leaves characters over, an empty word has no digits and
// a value beyond int reports an error. A minus sign is accepted, a plus sign is not.
int ToInt(const std::string& word, const char* what) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end)
        throw ScriptError(std::string(what) + " must be a whole number, not \"" + word + "\"");
    return value;
}

double ToDouble(const std::string& word, const char* what) {
    double value = 0;
    const char* begin = word.data();
    const char* end = begin + word.size();
    // from_chars knows no leading plus, so it is stepped over; a lone "+" then leaves nothing and
    // is refused below.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars also reads "inf" and "nan", which are no usable positions, hence the test for a
    // finite value.
    if (ec != std::errc() || ptr != end || begin == end || !std::isfinite(value)) {
        throw ScriptError(std::string(what) + " must be a number, not \"" + word + "\"");
    }
    return value;
}

// The values are separate bits, because the interpreter joins the buttons held over a window into
// one number.
int ToButton(const std::string& word) {
    if (word == "left") return 1;
    if (word == "right") return 2;
    if (word == "middle") return 4;
    throw ScriptError("BUTTON must be left, right or middle, not \"" + word + "\"");
}

// Zero stands for "no such key" and makes ToShift refuse the word.
int ShiftBit(std::string_view word) {
    if (word == "shift") return 1;
    if (word == "ctrl") return 2;
    if (word == "alt") return 4;
    return 0;
}

// "none", or keys joined by "+" ("shift+ctrl"), each at most once.
int ToShift(const std::string& word) {
    if (word == "none") return 0;
    int shift = 0;
    std::string_view rest = word;
    for (;;) {
        // "shift+ctrl" gives bit 1, then bit 2 from the remaining "ctrl", and returns 3. Without a
        // further plus, substr takes all that is left.
        const std::size_t plus = rest.find('+');
        const int bit = ShiftBit(rest.substr(0, plus));
        // Catches a repeated key, and also "ctrl+", whose last part is empty, and "none+alt", as
        // "none" is accepted only alone.
        if (bit == 0 || (shift & bit) != 0) {
            throw ScriptError(
                "SHIFT must be none, shift, ctrl or alt, or keys joined by +, not \"" + word +
                "\"");
        }
        shift |= bit;
        if (plus == std::string_view::npos) return shift;
        rest.remove_prefix(plus + 1);
    }
}

// Reads fields of fixed width separated by one character: "2024-03-05" or "09:30:00".
bool ReadFields(const std::string& word, char separator, int& a, int& b, int& c,
                std::size_t firstWidth) {
    // Two separators and two fields of two digits follow the first field: 10 characters for a date
    // (4 + 6), 8 for a time (2 + 6). The length is tested first because the separator positions
    // are indexed directly.
    const std::size_t size = firstWidth + 6;
    if (word.size() != size || word[firstWidth] != separator || word[firstWidth + 3] != separator)
        return false;
    for (std::size_t i = 0; i < size; ++i) {
        // With only digits left in the fields, std::stoi below can neither throw nor accept a sign
        // or blank.
        if (i != firstWidth && i != firstWidth + 3 && (word[i] < '0' || word[i] > '9'))
            return false;
    }
    a = std::stoi(word.substr(0, firstWidth));
    b = std::stoi(word.substr(firstWidth + 1, 2));
    c = std::stoi(word.substr(firstWidth + 4, 2));
    return true;
}

// Tells two errors apart: a wrong form, such as "2024-3-5", and a well-formed time that does not
// exist, such as 2023-02-29 or 24:00:00.
std::tm ToClock(const std::string& date, const std::string& time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadFields(date, '-', year, month, day, 4) ||
        !ReadFields(time, ':', hour, minute, second, 2)) {
        throw ScriptError("expected \"clock YYYY-MM-DD hh:mm:ss\", not \"clock " + date + " " +
                          time + "\"");
    }
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year(year),
                             std::chrono::month(static_cast<unsigned>(month)),
                             std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        throw ScriptError("no such time: " + date + " " + time);
    }
    const sys_days days{ymd};
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2 and 5.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Both encodings count from Sunday as 0, so 2024-03-05, a Tuesday, gives 2.
    tm.tm_wday = static_cast<int>(weekday(days).c_encoding());
    // Days since 1 January, counted from 0: 2024-03-05 gives 31 + 29 + 4 = 64.
    tm.tm_yday = static_cast<int>((days - sys_days{std::chrono::year(year) / January / 1}).count());
    // A negative value leaves it to mktime to find out whether summer time applies.
    tm.tm_isdst = -1;
    return tm;
}

// "export WINDOW [WIDTHxHEIGHT] FILE": a first word of two whole numbers joined by "x" is the
// size, the rest the file (which may hold blanks).
void ConvertExport(ScriptCommand& c) {
    const std::size_t blank = c.text.find_first_of(" \t");
    // A size is looked for only when something follows it, so in "export W 800x600" the word is
    // the file's name.
    if (blank != std::string::npos) {
        const std::string word = c.text.substr(0, blank);
        const std::size_t x = word.find('x');
        int width = 0, height = 0;
        const char* end = word.data() + word.size();
        // "800x600 my plot.png" gives 800, 600 and "my plot.png". Both numbers must fill their
        // side of the "x", so "2x4plots a.png" stays a file name as a whole. The last test is
        // needed for "800x": reading an empty range also returns its end.
        if (x != std::string::npos && x > 0 &&
            std::from_chars(word.data(), word.data() + x, width).ptr == word.data() + x &&
            std::from_chars(word.data() + x + 1, end, height).ptr == end && x + 1 < word.size()) {
            if (width < 1 || height < 1) throw ScriptError("WIDTHxHEIGHT must be at least 1x1");
            c.width = width;
            c.height = height;
            std::size_t rest = blank;
            while (rest < c.text.size() && IsBlank(c.text[rest])) ++rest;
            c.text = c.text.substr(rest);
        }
    }
    // Reached with an empty text when no file was named or when only blanks follow the size.
    if (c.text.empty()) throw ScriptError("expected \"export WINDOW [WIDTHxHEIGHT] FILE\"");
}

// Relies on the word counts already checked against the table, so its indexes are in range. Except
// for `press` and `clock`, w[0] is the target and the values start at w[1].
void Convert(ScriptCommand& c, const std::vector<std::string>& w) {
    switch (c.verb) {
        case ScriptVerb::Key:
            c.number = ToInt(w[1], "CODE");
            break;
        case ScriptVerb::Scroll:
            c.number = ToInt(w[1], "VALUE");
            break;
        case ScriptVerb::DblClick:
            // The table admits only 1 or 3 words here, so 3 means that both coordinates were
            // given.
            if (w.size() == 3) {
                c.hasPoint = true;
                c.x = ToDouble(w[1], "X");
                c.value = ToDouble(w[2], "VALUE");
            }
            break;
        case ScriptVerb::MouseDown:
        case ScriptVerb::MouseUp:
            c.button = ToButton(w[1]);
            c.shift = ToShift(w[2]);
            if (w.size() == 5) {
                c.hasPoint = true;
                c.x = ToDouble(w[3], "X");
                c.value = ToDouble(w[4], "VALUE");
            }
            break;
        case ScriptVerb::MouseMove:
            c.hasPoint = true;
            c.x = ToDouble(w[1], "X");
            c.value = ToDouble(w[2], "VALUE");
            break;
        case ScriptVerb::Press:
            // The interpreter's ToResult treats any other word as OK, so a misspelt button has to
            // be stopped here.
            if (w[0] != "OK" && w[0] != "Cancel" && w[0] != "Yes" && w[0] != "No") {
                throw ScriptError("BUTTON must be OK, Cancel, Yes or No, not \"" + w[0] + "\"");
            }
            c.answer = w[0];
            break;
        case ScriptVerb::Clock:
            c.clock = ToClock(w[0], w[1]);
            break;
        case ScriptVerb::Export:
            ConvertExport(c);
            break;
        default:
            break;
    }
}

}  // namespace

// Line ends are removed first, as a script with CR LF lines still carries the CR after
// std::getline and it would become part of the last word or text.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    // "#" opens a comment only as the first character after blanks; further on it belongs to the
    // words or the text.
    if (first == line.size() || line[first] == '#') return std::nullopt;
    line.remove_prefix(first);

    std::size_t verbEnd = 0;
    while (verbEnd < line.size() && !IsBlank(line[verbEnd])) ++verbEnd;
    const Syntax& syntax = FindSyntax(line.substr(0, verbEnd));
    // Keeps the blank after the verb, which SplitWordsAndText expects to remove; it is empty when
    // the verb ends the line.
    const std::string_view rest = line.substr(verbEnd);

    ScriptCommand c;
    c.verb = syntax.verb;
    std::vector<std::string> words;
    if (syntax.text) {
        words = SplitWordsAndText(syntax, rest, c.text);
    } else {
        words = SplitWords(rest);
        const int n = static_cast<int>(words.size());
        // Only the two exact counts pass: `dblclick` takes 1 or 3 words, and 2, an X without its
        // VALUE, is refused.
        if (n != syntax.minWords && n != syntax.maxWords) Usage(syntax);
    }
    // The words of `press` and `clock` are values and not names, so the target is left unset for
    // them.
    if (syntax.verb != ScriptVerb::Press && syntax.verb != ScriptVerb::Clock && !words.empty()) {
        c.target = words[0];
    }
    Convert(c, words);
    return c;
}

}  // namespace orivane
