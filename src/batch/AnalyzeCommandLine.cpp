/*
 * Registers the `analyze` options with a CLI11 parser and turns the struct they fill into settings
 * for the analysis and the run. AddAnalyzeOptions binds each option to a field of the caller's
 * AnalyzeCommandLine by reference, so that struct must outlive the parse. During the parse the
 * validators judge one value at a time; afterwards SettleAnalysis and SettleRun check what spans
 * several options or has a compound format, and throw CLI::ValidationError. The analysis values
 * are checked as numbers but travel on as the typed text, and an empty text stands for an option
 * not given.
 */
#include "batch/AnalyzeCommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "export/PlotPicture.h"

namespace orivane {

namespace {

// A number as the user typed it: the whole text is one finite decimal number.
bool ParseNumber(const std::string& text, double& v) {
    // std::from_chars ignores the locale and skips neither leading blanks nor a plus sign, so " 5"
    // and "+5" fail.
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // The end pointer test refuses trailing text such as "5mm", and isfinite refuses "inf" and
    // "nan", which from_chars itself accepts. On a failed parse v keeps the caller's value.
    return !text.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

// A validator for a number in a range: `low`/`high` bound it, open or closed.
CLI::Validator Number(double low, double high, bool lowOpen, bool highOpen, std::string what) {
    // The lambda copies the bounds and the description because the validator lives on in the
    // option after this call returns. CLI11 takes an empty returned string as acceptance and any
    // other as the reason for refusal.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double v = 0;
            if (!ParseNumber(text, v)) return "'" + text + "' is no number";
            // An open bound refuses the bound itself: with 0 and 90 both open, "0" and "90" fail
            // and "89.9" passes; with the high end closed "90" passes too.
            if ((lowOpen ? v <= low : v < low) || (highOpen ? v >= high : v > high))
                return "'" + text + "' is out of range: " + what;
            return {};
        },
        what);
}

// The bounds are closed and finite, so a text such as "1e301" is refused as out of range although
// it parses as a double.
CLI::Validator AnyNumber() {
    return Number(-1e300, 1e300, false, false, "a number");
}

CLI::Validator NumberOrAuto(CLI::Validator number) {
    return CLI::Validator(
        [number](std::string& text) -> std::string {
            // Only the exact lower-case word skips the number check; SettleAnalysis compares with
            // the same spelling.
            if (text == "auto") return {};
            // The number check gets a copy, so the option keeps its text as typed whatever that
            // check does to its argument.
            std::string copy = text;
            return number(copy);
        },
        "VALUE or auto");
}

// Splits at the first slash: "2/8" gives index 2 of count 8. In "1/2/3" the second part is "2/3",
// whose parse stops at the slash, so the text is refused.
std::optional<Shard> ParseShard(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string k = text.substr(0, slash), n = text.substr(slash + 1);
    Shard s;
    const auto a = std::from_chars(k.data(), k.data() + k.size(), s.index);
    const auto b = std::from_chars(n.data(), n.data() + n.size(), s.count);
    const bool whole = !k.empty() && !n.empty() && a.ec == std::errc() &&
                       a.ptr == k.data() + k.size() && b.ec == std::errc() &&
                       b.ptr == n.data() + n.size();
    // The index counts from 0 and must stay below the count: "0/3" to "2/3" pass, "3/3" does not.
    // The count is at least 1 in every shard returned.
    if (!whole || s.count < 1 || s.index < 0 || s.index >= s.count) return std::nullopt;
    return s;
}

std::optional<std::tm> ParseClock(const std::string& text) {
    std::tm t{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The final %c catches trailing text: a complete time yields exactly 6 conversions, while one
    // more character, even a blank, makes 7 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &second, &tail) != 6)
        return std::nullopt;
    // The lower bounds are needed because %2d also reads a sign, so "-5" arrives as a negative
    // number. The year starts at 1900 to keep tm_year from going negative.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
        year < 1900 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0: 2026-03-15 is stored as 126, 2 and 15. The
    // weekday, day of the year and daylight-saving flag keep the zeros of the initialisation.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// An option given an empty text becomes the same as one left out, so the default applies to both.
std::optional<std::string> Given(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

AnalysisOptions SettleAnalysis(const AnalyzeCommandLine& c) {
    AnalysisOptions o;
    // Counts the ways the input is named, not the files: two paths in `files` count once. No input
    // gives 0 and a pair together with --pairs gives 2, and both are refused. A caller that
    // registered the Library surface has to fill one of these fields itself.
    const int forms =
        (c.files.empty() ? 0 : 1) + (c.pairsFile.empty() ? 0 : 1) + (c.seriesFirst.empty() ? 0 : 1);
    if (forms != 1)
        throw CLI::ValidationError(
            "analyze", "name one pair (PEAK ROCK), --pairs LIST or --series FIRST_PEAK");
    // The positional option sets no number of values, so one path or three get through the parser
    // and are stopped here.
    if (!c.files.empty() && c.files.size() != 2)
        throw CLI::ValidationError("PEAK ROCK", "a pair is a peak file and an omega-scan file");
    // The divergence and the illuminated length are typed into the same box, whose meaning depends
    // on the slit mode, so these two checks let only one mode's value through.
    if (c.fixedSlits && !c.illuminated.empty())
        throw CLI::ValidationError("--fixed-slits", "excludes --illuminated-length");
    if (!c.illuminated.empty() && !c.divergence.empty())
        throw CLI::ValidationError(
            "--divergence",
            "is for fixed slits; with a fixed area give --illuminated-length alone");

    o.radius = Given(c.radius);
    o.length = Given(c.length);
    o.divergence = Given(c.divergence);
    o.illuminated = Given(c.illuminated);
    // A divergence alone does not select fixed slits: without --fixed-slits the mode stays as the
    // window has it.
    o.slits = !c.illuminated.empty() ? AnalysisOptions::Slits::FixedArea
              : c.fixedSlits         ? AnalysisOptions::Slits::Fixed
                                     : AnalysisOptions::Slits::AsWindow;
    // The parser takes --film with exactly two values, so the list is either empty or holds
    // thickness first, then absorption.
    if (c.film.size() == 2) {
        o.thickness = c.film[0];
        o.absorption = c.film[1];
    }
    o.smooth = Given(c.smooth);
    // "auto" leaves the answer unset, which means the proposed value is taken; a typed "0" is a
    // real centre and is passed on.
    if (c.centre != "auto") o.centre = c.centre;
    if (c.top != "auto") o.top = c.top;
    // Without --curve the text is empty, none of the three matches and the curve stays AsWindow.
    if (c.curve == "mean") o.curve = AnalysisOptions::Curve::Mean;
    if (c.curve == "negative") o.curve = AnalysisOptions::Curve::Negative;
    if (c.curve == "positive") o.curve = AnalysisOptions::Curve::Positive;
    o.twoTheta = Given(c.twoTheta);
    o.displacement = Given(c.displacement);
    if (c.nonlinear.size() == 4)
        o.nonlinear = std::array<std::string, 4>{c.nonlinear[0], c.nonlinear[1], c.nonlinear[2],
                                                 c.nonlinear[3]};
    o.yes = c.yes;
    o.uncertainty = c.uncertainty;
    o.countingTime = Given(c.countingTime);
    o.comment = Given(c.comment);
    o.fit = c.fit;
    // The clock's format is checked here because the option has no validator of its own.
    if (!c.clock.empty()) {
        o.clock = ParseClock(c.clock);
        if (!o.clock)
            throw CLI::ValidationError("--clock", "'" + c.clock + "' is not YYYY-MM-DD hh:mm:ss");
    }
    // The output directory, the plot directory and format, and the settings file are not set from
    // the command line struct here; they leave with their defaults.
    return o;
}

RunSettings SettleRun(const AnalyzeCommandLine& c) {
    RunSettings run;
    // Without --shard the default of index 0 and count 1 covers the whole run. With "1/3" the
    // shard holds pairs 1, 4, 7 and so on, counted from 0.
    if (!c.shard.empty()) {
        const std::optional<Shard> shard = ParseShard(c.shard);
        if (!shard)
            throw CLI::ValidationError("--shard", "'" + c.shard + "' is not K/N with 0 <= K < N");
        run.shard = *shard;
    }
    BatchSettings& b = run.batch;

    b.format = c.format == "jsonl" ? BatchSettings::Format::Jsonl : BatchSettings::Format::Csv;
    const unsigned cores = std::thread::hardware_concurrency();
    // A job count of 0 means the option was not given, since the parser accepts only 1 to 1024.
    // hardware_concurrency may return 0 when the number of cores is unknown, and then one job is
    // used.
    b.jobs = c.jobs > 0 ? c.jobs : static_cast<int>(cores == 0 ? 1 : cores);
    b.quiet = c.quiet;
    // Checked before the path is stored, so a name without a usable picture format is refused
    // while the run is being set up.
    if (!c.summary.empty() && !PictureFormatOf(c.summary))
        throw CLI::ValidationError("--summary",
                                   "'" + c.summary + "' is not a .png, .svg or .pdf file");
    b.summaryPath = c.summary;
    return run;
}

void AddAnalyzeOptions(CLI::App& sub, AnalyzeCommandLine& c, AnalyzeSurface surface) {
    // The command-only options sit in separate blocks, not one, so that registration keeps the
    // order of the help.
    const bool command = surface == AnalyzeSurface::Command;
    if (command) {
        sub.add_option("files", c.files, "A peak file and the omega scan taken at it")
            ->option_text("PEAK ROCK");
        sub.add_option("--pairs", c.pairsFile,
                       "CSV list of pairs: columns peak,rock[,comment]; relative paths from the "
                       "list's directory")
            ->option_text("LIST.csv");
        sub.add_option("--series", c.seriesFirst,
                       "A series from this peak on, stepped as the window's arrows step it; each "
                       "omega scan named by the window's rule")
            ->option_text("FIRST_PEAK");
    }

    sub.add_option("--radius", c.radius, "Diffractometer radius, mm")
        ->option_text("MM")
        ->check(Number(0, 1e6, true, false, "above 0 mm"));
    sub.add_option("--length", c.length, "Specimen length, mm")
        ->option_text("MM")
        ->check(Number(0, 1e6, true, false, "above 0 mm"));
    sub.add_option("--divergence", c.divergence, "Incident beam divergence, degrees (fixed slits)")
        ->option_text("DEG")
        ->check(Number(0, 90, true, true, "above 0 and below 90 degrees"));
    sub.add_flag("--fixed-slits", c.fixedSlits, "Fixed divergence slits");
    sub.add_option("--illuminated-length", c.illuminated,
                   "Fixed illuminated length, mm (fixed area)")
        ->option_text("MM")
        ->check(Number(0, 1e6, true, false, "above 0 mm"));
    // The validator runs on each of the two values separately, so both thickness and absorption
    // must be above 0.
    sub.add_option("--film", c.film,
                   "Thin film: thickness in nm and absorption coefficient in 1/um (bulk without)")
        ->option_text("THICKNESS_NM ABS_COEFF")
        ->expected(2)
        ->check(Number(0, 1e9, true, false, "above 0"));
    sub.add_option("--smooth", c.smooth, "Smoothing number of the corrected curve, points")
        ->option_text("N")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                int v = 0;
                // Parsing to an int stops at a decimal point, so "3.0" is refused as no whole
                // number; so is a number too large for an int, before the range test is reached.
                const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
                    return "'" + text + "' is no whole number";
                if (v < 1 || v > 32767) return "'" + text + "' is out of range: 1 to 32767";
                return {};
            },
            "1 to 32767"));
    sub.add_option("--centre", c.centre,
                   "Omega at which the overlap curves are folded, degrees; auto: the centre the "
                   "correction finds")
        ->option_text("VALUE|auto")
        ->check(NumberOrAuto(Number(-90, 90, false, false, "-90 to 90 degrees")));
    sub.add_option("--top", c.top,
                   "Top limit of the integration, degrees; auto: the largest overlap offset")
        ->option_text("VALUE|auto")
        ->check(NumberOrAuto(Number(0, 90, true, false, "above 0, up to 90 degrees")));
    sub.add_option("--curve", c.curve, "Overlap curve integrated (default: the window's)")
        ->option_text("mean|negative|positive")
        ->check(CLI::IsMember({"mean", "negative", "positive"}));
    sub.add_option("--two-theta", c.twoTheta,
                   "Two theta of the omega scans that do not give it, degrees")
        ->option_text("DEG")
        ->check(Number(0, 180, true, true, "above 0 and below 180 degrees"));
    sub.add_option("--displacement", c.displacement, "Specimen displacement, um")
        ->option_text("UM")
        ->check(AnyNumber());
    sub.add_option("--nonlinear", c.nonlinear,
                   "Detector non-linearity: A, its exponent a, B, its exponent b")
        ->option_text("A a B b")
        ->expected(4)
        ->check(AnyNumber());
    // The option pointer is kept so that --counting-time can require this flag: the parser refuses
    // a counting time given without --uncertainty.
    CLI::Option* uncertainty = sub.add_flag(
        "--uncertainty", c.uncertainty,
        "Also give the standard uncertainties of the integrals (Monte Carlo over the counting "
        "statistics, as the window's Uncertainty box) and write NAME.unc");
    sub.add_option("--counting-time", c.countingTime,
                   "Counting time per step of the omega scans, s, typed into the window's entry: "
                   "it stands before the time an instrument's file gives (default: the file's, "
                   "else the settings' entry, else unknown)")
        ->option_text("S")
        ->needs(uncertainty)
        ->check(Number(0, 1e9, true, false, "above 0 s"));
    sub.add_option("--comment", c.comment,
                   "Comment of the information files, for a pair, a series and the rows of a list "
                   "that give none (default: the omega scan's own, else its file name without "
                   "extension); Q stores no information file")
        ->option_text("TEXT");
    sub.add_flag("--fit", c.fit,
                 "Also fit the March-Dollase texture to the integrated overlap curve (r, f, A with "
                 "their uncertainties and the reduced chi-squared); a curve that cannot be "
                 "fitted leaves the pair standing, with the reason in md_refusal");
    sub.add_option("--out", c.out,
                   "Directory of the result files, made when missing; the log goes there too "
                   "(default: the settings' output directory, else the current one)")
        ->option_text("DIR");
    if (command) {
        sub.add_option("--plots", c.plots,
                       "Directory where every plot of each pair is saved as a picture, named "
                       "after the pair's result files and the plot window (made when missing)")
            ->option_text("DIR");
        sub.add_option("--plot-format", c.plotFormat, "Format of the --plots pictures")
            ->option_text("png|svg|pdf")
            ->check(CLI::IsMember({"png", "svg", "pdf"}));
        // A log that is a folder or a device (/dev/full) could take no pair's lines, and each
        // pair would fail only after its result files stood: it is refused before any pair runs.
        sub.add_option("--log", c.log, "Log file the pairs' lines are appended to")
            ->option_text("FILE")
            ->check(CLI::Validator(
                [](std::string& path) -> std::string {
                    // The error_code overload reports a failed lookup without throwing. A path
                    // that does not exist yet, or whose status cannot be read, passes here; only
                    // something that exists and is not a regular file is refused. Links are
                    // followed, so a link to a regular file passes.
                    std::error_code ec;
                    const auto status = std::filesystem::status(path, ec);
                    if (ec || !std::filesystem::exists(status) ||
                        std::filesystem::is_regular_file(status))
                        return {};
                    return "'" + path + "' is not a file the log can be appended to";
                },
                "a file"));
        sub.add_option("--summary", c.summary,
                       "Picture of the run: each pair's volume fraction (with its uncertainty, "
                       "and with --fit r and its 68 % interval) against its place in the input, "
                       "failed pairs marked and listed")
            ->option_text("FILE.png|svg|pdf");
    }
    sub.add_flag("--yes", c.yes, "Take the proposed answer of every question");
    if (command) {
        sub.add_option("--format", c.format, "Records as CSV or JSON Lines")
            ->option_text("csv|jsonl")
            ->check(CLI::IsMember({"csv", "jsonl"}));
        sub.add_option("-j,--jobs", c.jobs, "Pairs run at once (default: the number of cores)")
            ->option_text("N")
            ->check(CLI::Range(1, 1024));
        // The text is taken unchecked here; SettleRun parses K/N and refuses a bad one.
        sub.add_option("--shard", c.shard,
                       "Run every N-th pair from the K-th (from 0): one shard of a run split "
                       "across machines")
            ->option_text("K/N");
        sub.add_flag("--quiet", c.quiet, "No progress line and no failure lines on standard error");
    }
    sub.add_option("--clock", c.clock,
                   "Time the information files give instead of the time of storing")
        ->option_text("\"YYYY-MM-DD hh:mm:ss\"");
}

}  // namespace orivane
