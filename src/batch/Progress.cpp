/*
 * Formats batch progress and writes it to the given stream, either as a bar redrawn in place or as
 * plain lines spaced in time. Update, Note and Finish return at once when quiet_ is set. Update
 * and Finish measure elapsed time from construction and leave the wording to Text.
 */
#include "batch/Progress.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace orivane {

namespace {
constexpr int BarWidth = 30;
// Plain lines come at most this often.
constexpr double PlainLineSeconds = 5.0;

std::string Seconds(double s) {
    char text[32];
    if (s < 60) {
        std::snprintf(text, sizeof text, "%.1f s", s);
    } else {
        // Rounded before the split so the seconds never show 60: 119.7 becomes 120, "2 min 00 s".
        const long whole = std::lround(s);
        std::snprintf(text, sizeof text, "%ld min %02ld s", whole / 60, whole % 60);
    }
    return text;
}
}  // namespace

// Fewer than two pairs silence the object whatever `quiet` says. As lastLine_ begins at start_,
// the first plain line waits a full interval.
Progress::Progress(std::ostream& out, std::size_t total, bool live, bool quiet)
    : out_(out),
      total_(total),
      live_(live),
      quiet_(quiet || total < 2),
      start_(std::chrono::steady_clock::now()),
      lastLine_(start_) {}

std::string Progress::Text(std::size_t done, std::size_t total, std::size_t failed,
                           double elapsedSeconds) {
    std::string text = std::to_string(done) + "/" + std::to_string(total) + " pairs, " +
                       std::to_string(failed) + " failed, " + Seconds(elapsedSeconds);
    if (done > 0 && done < total) {
        // Mean time per finished pair times the pairs left: 50 of 200 after 10 s gives 10 / 50 *
        // 150 = 30 s.
        const double left =
            elapsedSeconds / static_cast<double>(done) * static_cast<double>(total - done);
        text += ", about " + Seconds(left) + " to go";
    }
    return text;
}

void Progress::Update(std::size_t done, std::size_t failed) {
    if (quiet_) return;
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    if (live_) {
        // Multiplying first keeps the integer division useful: 30 * 50 / 200 = 7 marks. `done`
        // must not exceed total_, or the count of dots below turns negative.
        const int filled = total_ == 0 ? BarWidth : static_cast<int>(BarWidth * done / total_);
        out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(BarWidth - filled), '.') << "] "
             << Text(done, total_, failed, elapsed) << "\x1b[K" << std::flush;
        return;
    }
    if (std::chrono::duration<double>(now - lastLine_).count() < PlainLineSeconds) return;
    lastLine_ = now;
    out_ << "analyze: " << Text(done, total_, failed, elapsed) << '\n' << std::flush;
}

void Progress::Note(const std::string& line) {
    if (quiet_) return;
    // Wipes the bar so the note takes its row; the next Update draws the bar again beneath.
    if (live_) out_ << "\r\x1b[K";
    out_ << line << '\n' << std::flush;
}

void Progress::Finish(std::size_t done, std::size_t failed) {
    if (quiet_) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (live_) {
        Update(done, failed);
        out_ << '\n' << std::flush;
        return;
    }
    // Written without the interval check, so even a short run gets its closing line.
    out_ << "analyze: " << Text(done, total_, failed, elapsed) << '\n' << std::flush;
}

}  // namespace orivane
