#pragma once

#include <cstddef>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"

struct csv_parser;

namespace orivane {

// The pairs a list or a series names, or why they cannot be taken.
struct PairsRead {
    std::vector<PairInput> pairs;
    std::string error;  // empty when the pairs were taken
    bool Ok() const { return error.empty(); }
};

// The rows the CSV parser has completed and not yet taken, and the row it is in.
struct ParsedRows {
    std::deque<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::size_t count = 0;  // rows completed so far
};

// Pairs handed out one at a time, as a run needs them, so that a long list is never held whole.
class PairSource {
  public:
    virtual ~PairSource() = default;
    // The next pair; false at the end, or when the rest cannot be taken (Error() says why).
    virtual bool Next(PairInput& pair) = 0;
    // The same pairs again from the first, while this source goes on (none when they cannot be).
    virtual std::unique_ptr<PairSource> Reopen() const = 0;
    const std::string& Error() const { return error_; }

  protected:
    std::string error_;
};

// The pairs of a vector, in order.
class PairsOf : public PairSource {
  public:
    explicit PairsOf(std::vector<PairInput> pairs)
        : pairs_(std::make_shared<const std::vector<PairInput>>(std::move(pairs))) {}
    bool Next(PairInput& pair) override;
    std::unique_ptr<PairSource> Reopen() const override;

  private:
    std::shared_ptr<const std::vector<PairInput>> pairs_;
    std::size_t next_ = 0;
};

// Reads a list of pairs as a stream: CSV (RFC 4180) with the columns peak,rock and an optional
// comment. A first row that reads "peak,rock..." is a header. Relative paths are taken from the
// list's own directory. A list that cannot be taken gives the reason (file, row and what is
// wrong).
class PairListReader : public PairSource {
  public:
    explicit PairListReader(std::string path);
    ~PairListReader() override;
    PairListReader(const PairListReader&) = delete;
    PairListReader& operator=(const PairListReader&) = delete;

    enum class Taken { Pair, End, BadRow, BadFile };
    // The next row: a pair, the end, a row that names no pair (the reader goes on after it) or
    // a file that cannot be read further; Error() holds the reason of the last two.
    Taken Take(PairInput& pair);
    bool Next(PairInput& pair) override { return Take(pair) == Taken::Pair; }
    std::unique_ptr<PairSource> Reopen() const override;

  private:
    bool Fill();

    std::string path_;
    std::string base_;
    std::ifstream in_;
    std::unique_ptr<csv_parser> parser_;
    bool started_ = false, ended_ = false, broken_ = false;
    std::size_t rowsTaken_ = 0;
    ParsedRows parsed_;
};

// Reads a list through to its end without keeping its pairs: the number of pairs, or the
// reason it cannot be taken, as reading it whole would give it (a file that breaks further on
// is reported before a row that named no pair).
std::string CheckPairList(const std::string& path, std::size_t& count);

// Reads a list of pairs whole (see PairListReader).
PairsRead ReadPairList(const std::string& path);

class HeadlessHost;
class Session;

// The pairs of a series, from its first peak on, as the window steps through it: a numbered
// peak name is stepped by its arrows and its omega scan named by a double click on the peak
// name; a time-stamped name (with "_") is stepped by the down arrow key and its omega scan found
// by a double click on the omega-scan name. The series ends at the first peak that does not
// exist. A step the window refuses ends the pairs with its reason (Error()).
class SeriesSource : public PairSource {
  public:
    explicit SeriesSource(std::string firstPeak);
    ~SeriesSource() override;
    SeriesSource(const SeriesSource&) = delete;
    SeriesSource& operator=(const SeriesSource&) = delete;
    bool Next(PairInput& pair) override;
    std::unique_ptr<PairSource> Reopen() const override;

  private:
    void Start();
    bool Settled(bool running);

    std::string firstPeak_, dir_;
    AnalysisOptions noOptions_;  // the stepping session answers no question
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Session> session_;
    bool running_ = true, timeStamped_ = false;
};

// Steps a series through to its end without keeping its pairs: the number of pairs, or why it
// cannot be stepped.
std::string CheckSeries(const std::string& firstPeak, std::size_t& count);

// Every `count`-th pair of `from` from the `index`-th (counted from 0): one shard of a run split
// across machines.
class ShardOf : public PairSource {
  public:
    ShardOf(PairSource& from, int index, int count) : from_(from), index_(index), count_(count) {}
    bool Next(PairInput& pair) override;
    std::unique_ptr<PairSource> Reopen() const override;

  private:
    ShardOf(std::unique_ptr<PairSource> owned, int index, int count)
        : owned_(std::move(owned)), from_(*owned_), index_(index), count_(count) {}

    std::unique_ptr<PairSource> owned_;  // the source a reopened shard takes its pairs from
    PairSource& from_;
    int index_, count_;
    bool first_ = true;
};

// How many of `total` pairs the shard `index` of `count` runs.
std::size_t ShardSize(std::size_t total, int index, int count);

}  // namespace orivane
