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

SeriesSource::SeriesSource(std::string firstPeak) : firstPeak_(std::move(firstPeak)) {}

SeriesSource::~SeriesSource() = default;

std::unique_ptr<PairSource> SeriesSource::Reopen() const {
    return std::make_unique<SeriesSource>(firstPeak_);
}

// A gesture whose command refused stops the stepping with its message.
bool SeriesSource::Settled(bool running) {
    std::string notice = host_->TakeNotice();
    if (!session_->outcome.Done())
        notice = DialogReason(session_->outcome.title, session_->outcome.text);
    if (!notice.empty()) throw PairFailed{notice};
    return running;
}

// The names are stepped by the window's own handlers, in a session of their own.
void SeriesSource::Start() {
    const fs::path full = fs::absolute(fs::path(firstPeak_)).lexically_normal();
    dir_ = full.parent_path().string();
    const std::string first = full.filename().string();
    if (!Exists(dir_, first)) {
        error_ = "the first peak of the series " + firstPeak_ + " does not exist";
        running_ = false;
        return;
    }
    host_ = std::make_unique<HeadlessHost>(noOptions_, std::nullopt);
    session_ = std::make_unique<Session>(*host_);
    Session& s = *session_;
    WireEvents(s);
    auto& d = s.DataFace();
    StartupWithoutPrompts(s);
    running_ = Settled(gestures::Type(s, d, d.InputDirBox, dir_)) &&
               Settled(gestures::Leave(s, d, d.InputDirBox)) &&
               Settled(gestures::Type(s, d, d.PeakNameBox, first)) &&
               Settled(gestures::Leave(s, d, d.PeakNameBox));
    timeStamped_ = first.find('_') != std::string::npos;
}

bool SeriesSource::Next(PairInput& pair) {
    try {
        if (!session_ && running_) Start();
        if (!running_) return false;
        Session& s = *session_;
        auto& d = s.DataFace();
        const std::string peak = d.PeakNameBox.Text();
        if (!Exists(dir_, peak)) {
            running_ = false;
            return false;
        }
        running_ = Settled(timeStamped_ ? gestures::DblClick(s, d, d.RockNameBox)
                                        : gestures::DblClick(s, d, d.PeakNameBox));
        // A time-stamped peak without an omega scan within the hour after it has no pair; its
        // record says so.
        const std::string rock = d.RockNameBox.Text();
        const bool found = !timeStamped_ || rock.find(".oms") != std::string::npos;
        pair = {JoinPath(dir_, peak), found ? JoinPath(dir_, rock) : std::string(), std::nullopt};
        if (timeStamped_) {
            running_ = running_ && Settled(gestures::KeyDown(s, d, d.PeakNameBox, DownArrowKey, 0));
        } else {
            const int next = d.PeakArrows.Value() + 1;
            running_ = running_ && next <= LastArrowValue &&
                       Settled(gestures::Scroll(s, d, d.PeakArrows, next));
        }
        // A name without a number, or the last file of the day, does not step.
        if (d.PeakNameBox.Text() == peak) running_ = false;
        return true;
    } catch (const PairFailed& f) {
        error_ = "stepping the series of " + firstPeak_ + ": " + f.reason;
        running_ = false;
        return false;
    }
}

std::string CheckSeries(const std::string& firstPeak, std::size_t& count) {
    SeriesSource series(firstPeak);
    PairInput pair;
    for (count = 0; series.Next(pair);) ++count;
    return series.Error();
}

}  // namespace orivane
