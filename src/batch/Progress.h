#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace orivane {

// The progress line of a batch on standard error: pairs done of all, failures, time spent and
// the time still to go at the pace so far. On a terminal one line is redrawn in place with a
// bar; otherwise a plain line is written now and then, so a log of the run stays short.
class Progress {
  public:
    Progress(std::ostream& out, std::size_t total, bool live, bool quiet);
    void Update(std::size_t done, std::size_t failed);
    // A line of its own (a failed pair), above the live line.
    void Note(const std::string& line);
    void Finish(std::size_t done, std::size_t failed);

    // The text of the line, without bar: "12/200 pairs, 1 failed, 3.2 s, about 50 s to go".
    static std::string Text(std::size_t done, std::size_t total, std::size_t failed,
                            double elapsedSeconds);

  private:
    std::ostream& out_;
    std::size_t total_;
    bool live_, quiet_;
    std::chrono::steady_clock::time_point start_, lastLine_;
};

}  // namespace orivane
