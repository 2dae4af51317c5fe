#pragma once

#include <string>
#include <vector>

namespace orivane {

struct PairOutcome;

// The shared log, as a group of pairs is filed: it takes the group's lines in one write and gives
// them back when the pairs' files cannot stand. The file is opened only once there are lines for
// it, so that a group without lines needs no log.
class SharedLog {
  public:
    explicit SharedLog(std::string path) : path_(std::move(path)) {}
    ~SharedLog();
    SharedLog(const SharedLog&) = delete;
    SharedLog& operator=(const SharedLog&) = delete;

    // Appends the lines of `pairs`, each as the window's own append would add it; a failed write
    // is taken back. Gives why the log could not take them ("" when it did).
    std::string Append(const std::vector<const PairOutcome*>& pairs);
    // Takes back what Append added, only when the log holds nothing after it: lines another
    // writer appended meanwhile stay. Gives why it could not ("" when it did).
    std::string CutBack();

  private:
    int Open();

    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    long long length_ = 0;    // the log's size when opened
    long long written_ = 0;   // what Append added since, not taken back
    bool ended_ = true;       // whether the log ended with a line end when opened
    bool addedEnded_ = true;  // the same of what Append added
};

}  // namespace orivane
