#include <filesystem>

#include "batch/HeadlessHost.h"
#include "batch/PairList.h"
#include "commands/startup/Program.h"
#include "session/Gestures.h"
#include "text/JoinPath.h"

namespace orivane {

namespace {

namespace fs = std::filesystem;

// A scroll bar cannot go past this, so neither can a numbered series.
constexpr int LastArrowValue = 32767;
constexpr int DownArrowKey = 40;

bool Exists(const std::string& dir, const std::string& name) {
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(fs::path(JoinPath(dir, name)), ec);
}

}  // namespace

PairsRead SeriesPairs(const std::string& firstPeak) {
    PairsRead read;
    const fs::path full = fs::absolute(fs::path(firstPeak)).lexically_normal();
    const std::string dir = full.parent_path().string();
    const std::string first = full.filename().string();
    if (!Exists(dir, first)) {
        read.error = "the first peak of the series " + firstPeak + " does not exist";
        return read;
    }

    // The names are stepped by the window's own handlers, in a session of their own.
    AnalysisOptions none;
    HeadlessHost host(none, std::nullopt);
    Session s(host);
    WireEvents(s);
    auto& d = s.DataFace();
    // A gesture whose command refused stops the stepping with its message.
    auto settled = [&](bool running) {
        std::string notice = host.TakeNotice();
        if (!s.outcome.Done()) notice = DialogReason(s.outcome.title, s.outcome.text);
        if (!notice.empty()) throw PairFailed{notice};
        return running;
    };
    try {
        StartupWithoutPrompts(s);
        bool running = settled(gestures::Type(s, d, d.InputDirBox, dir)) &&
                       settled(gestures::Leave(s, d, d.InputDirBox)) &&
                       settled(gestures::Type(s, d, d.PeakNameBox, first)) &&
                       settled(gestures::Leave(s, d, d.PeakNameBox));
        const bool timeStamped = first.find('_') != std::string::npos;
        while (running && Exists(dir, d.PeakNameBox.Text())) {
            const std::string peak = d.PeakNameBox.Text();
            if (timeStamped) {
                running = settled(gestures::DblClick(s, d, d.RockNameBox));
            } else {
                running = settled(gestures::DblClick(s, d, d.PeakNameBox));
            }
            // A time-stamped peak without an omega scan within the hour after it has no pair; its
            // record says so.
            const std::string rock = d.RockNameBox.Text();
            const bool found = !timeStamped || rock.find(".oms") != std::string::npos;
            read.pairs.push_back(
                {JoinPath(dir, peak), found ? JoinPath(dir, rock) : std::string(), std::nullopt});
            if (timeStamped) {
                running =
                    running && settled(gestures::KeyDown(s, d, d.PeakNameBox, DownArrowKey, 0));
            } else {
                const int next = d.PeakArrows.Value() + 1;
                if (next > LastArrowValue) break;
                running = running && settled(gestures::Scroll(s, d, d.PeakArrows, next));
            }
            // A name without a number, or the last file of the day, does not step.
            if (d.PeakNameBox.Text() == peak) break;
        }
    } catch (const PairFailed& f) {
        read.error = "stepping the series of " + firstPeak + ": " + f.reason;
        return read;
    }
    return read;
}

}  // namespace orivane
