/*
 * Hands a run its pairs one at a time, from a vector, a CSV list or a shard of another source.
 * Fill pushes the file through libcsv in pieces, the callbacks collect finished rows in parsed_,
 * and Take draws them from the front and checks them. Sources only move forward; Reopen gives a
 * separate one that starts over. When Next gives false, Error() tells a failure from the end.
 */
#include "batch/PairList.h"

#include <csv.h>

#include <filesystem>
#include <string_view>

namespace orivane {

namespace {

namespace fs = std::filesystem;

void OnField(void* data, std::size_t size, void* rows) {
    static_cast<ParsedRows*>(rows)->row.emplace_back(static_cast<const char*>(data), size);
}

void OnRowEnd(int, void* rows) {
    ParsedRows& r = *static_cast<ParsedRows*>(rows);
    r.rows.push_back(std::move(r.row));
    // A moved-from vector has no promised content, so it is emptied before the next row's fields
    // arrive.
    r.row.clear();
    ++r.count;
}

// With the list in /data/lists, "../scans/a" becomes "/data/scans/a"; an absolute path is returned
// untouched.
std::string Resolved(const fs::path& base, const std::string& path) {
    const fs::path p(path);
    return p.is_absolute() ? path : (base / p).lexically_normal().string();
}

}  // namespace

bool PairsOf::Next(PairInput& pair) {
    if (next_ >= pairs_->size()) return false;
    pair = (*pairs_)[next_++];
    return true;
}

std::unique_ptr<PairSource> PairsOf::Reopen() const {
    auto again = std::make_unique<PairsOf>(std::vector<PairInput>{});
    // Both sources share one constant vector, so reopening copies no pairs; only the position
    // starts again at 0.
    again->pairs_ = pairs_;
    return again;
}

std::unique_ptr<PairSource> PairListReader::Reopen() const {
    return std::make_unique<PairListReader>(path_);
}

std::unique_ptr<PairSource> ShardOf::Reopen() const {
    std::unique_ptr<PairSource> from = from_.Reopen();
    if (!from) return nullptr;
    // The new shard owns its source, whereas one built with the public constructor borrows a
    // source that must outlive it.
    return std::unique_ptr<PairSource>(new ShardOf(std::move(from), index_, count_));
}

PairListReader::PairListReader(std::string path)
    : path_(std::move(path)), in_(path_, std::ios::binary) {
    if (!in_) {
        error_ = "cannot read the list of pairs " + path_;
        return;
    }
    parser_ = std::make_unique<csv_parser>();
    if (csv_init(parser_.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) {
        // A null parser_ marks a reader that never started: Take then answers BadFile and the
        // destructor has nothing to free.
        parser_.reset();
        error_ = "cannot start reading " + path_;
        return;
    }
    // Made absolute here, so a later change of working directory does not move the pairs' paths.
    base_ = fs::absolute(fs::path(path_)).parent_path().string();
}

PairListReader::~PairListReader() {
    if (parser_) csv_free(parser_.get());
}

// Parses the next piece of the file; false when the file is at its end or cannot be read on.
bool PairListReader::Fill() {
    if (ended_ || !parser_) return false;
    char buffer[65536];
    in_.read(buffer, sizeof buffer);
    std::size_t n = static_cast<std::size_t>(in_.gcount());
    const char* from = buffer;
    // A list saved by a spreadsheet may begin with UTF-8's byte order mark, which is no part of
    // its first cell: the header would otherwise be taken for a pair.
    const std::string_view mark = "\xEF\xBB\xBF";
    if (!started_ && std::string_view(buffer, n).starts_with(mark)) {
        from += mark.size();
        n -= mark.size();
    }
    started_ = true;
    bool failed = csv_parse(parser_.get(), from, n, OnField, OnRowEnd, &parsed_) != n;
    // A short read sets the stream's fail state, so this is the last piece. csv_fini then
    // completes a last row without a line end, and reports a quote left open.
    if (!failed && !in_) {
        ended_ = true;
        failed = csv_fini(parser_.get(), OnField, OnRowEnd, &parsed_) != 0;
    }
    if (failed) {
        ended_ = true;
        broken_ = true;
        error_ = path_ + ", row " + std::to_string(parsed_.count + 1) + ": " +
                 csv_strerror(csv_error(parser_.get()));
        // Rows completed in the failing piece are dropped too; those of earlier pieces were
        // already taken, as Take fills only when none wait.
        parsed_.rows.clear();
        return false;
    }
    return true;
}

PairListReader::Taken PairListReader::Take(PairInput& pair) {
    if (!parser_) return Taken::BadFile;
    for (;;) {
        while (parsed_.rows.empty()) {
            // A piece may end inside a row and complete none, so success here means try again, not
            // that a row waits.
            if (Fill()) continue;
            return broken_ ? Taken::BadFile : Taken::End;
        }
        const std::vector<std::string> row = std::move(parsed_.rows.front());
        parsed_.rows.pop_front();
        // The header is counted too, so the first pair below it is reported as row 2.
        ++rowsTaken_;
        if (rowsTaken_ == 1 && row.size() >= 2 && row[0] == "peak" && row[1] == "rock") continue;
        const std::string where = path_ + ", row " + std::to_string(rowsTaken_) + ": ";
        if (row.size() < 2 || row.size() > 3) {
            error_ = where + "expected peak,rock[,comment], found " + std::to_string(row.size()) +
                     (row.size() == 1 ? " column" : " columns");
            return Taken::BadRow;
        }
        // Checked before the paths are resolved: an empty cell would otherwise turn into the
        // list's own directory.
        if (row[0].empty() || row[1].empty()) {
            error_ = where + "a peak and an omega scan must both be named";
            return Taken::BadRow;
        }
        pair = PairInput{Resolved(base_, row[0]), Resolved(base_, row[1]), std::nullopt};
        if (row.size() == 3 && !row[2].empty()) pair.comment = row[2];
        return Taken::Pair;
    }
}

namespace {

// Reads a list through to its end, giving each pair to `take`: the reason it cannot be taken, as
// reading it whole would give it (a file that breaks further on is reported before a row that
// named no pair), or "".
template <typename Take>
std::string ReadThrough(const std::string& path, Take take) {
    PairListReader reader(path);
    std::string firstBadRow;
    PairInput pair;
    for (;;) {
        switch (reader.Take(pair)) {
            case PairListReader::Taken::Pair:
                // Pairs are passed on even after a bad row, so the caller must discard what it
                // gathered when a reason comes back.
                take(std::move(pair));
                continue;
            case PairListReader::Taken::BadRow:
                if (firstBadRow.empty()) firstBadRow = reader.Error();
                continue;
            case PairListReader::Taken::BadFile:
                return reader.Error();
            case PairListReader::Taken::End:
                return firstBadRow;
        }
    }
}

}  // namespace

std::string CheckPairList(const std::string& path, std::size_t& count) {
    count = 0;
    return ReadThrough(path, [&](PairInput&&) { ++count; });
}

PairsRead ReadPairList(const std::string& path) {
    PairsRead read;
    read.error =
        ReadThrough(path, [&](PairInput&& pair) { read.pairs.push_back(std::move(pair)); });
    if (!read.Ok()) read.pairs.clear();
    return read;
}

bool ShardOf::Next(PairInput& pair) {
    // The last pair pulled is the one kept. For index 1 of 3 the first call pulls two pairs and
    // later calls three, giving pairs 1, 4, 7.
    const int skip = first_ ? index_ : count_ - 1;
    first_ = false;
    for (int k = 0; k <= skip; ++k) {
        if (!from_.Next(pair)) {
            error_ = from_.Error();
            return false;
        }
    }
    return true;
}

std::size_t ShardSize(std::size_t total, int index, int count) {
    const std::size_t i = static_cast<std::size_t>(index), c = static_cast<std::size_t>(count);
    // Rounds up: 10 pairs, index 1 of 3 give (10 - 1 + 2) / 3 = 3. The test keeps the unsigned
    // subtraction from wrapping; count must be at least 1.
    return total > i ? (total - i + c - 1) / c : 0;
}

}  // namespace orivane
