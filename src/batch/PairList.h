#pragma once

#include <string>
#include <vector>

#include "batch/AnalyzeOptions.h"

namespace orivane {

// The pairs a list or a series names, or why they cannot be taken.
struct PairsRead {
    std::vector<PairInput> pairs;
    std::string error;  // empty when the pairs were taken
    bool Ok() const { return error.empty(); }
};

// Reads a list of pairs: CSV (RFC 4180) with the columns peak,rock and an optional comment. A
// first row that reads "peak,rock..." is a header. Relative paths are taken from the list's own
// directory. A list that cannot be taken gives the reason (file, row and what is wrong).
PairsRead ReadPairList(const std::string& path);

// The pairs of a series, from its first peak on, as the window steps through it: a numbered
// peak name is stepped by its arrows and its omega scan named by a double click on the peak
// name; a time-stamped name (with "_") is stepped by the down arrow key and its omega scan found
// by a double click on the omega-scan name. The series ends at the first peak that does not
// exist.
PairsRead SeriesPairs(const std::string& firstPeak);

// Every `count`-th pair from the `index`-th (counted from 0): one shard of a run split across
// machines.
std::vector<PairInput> ShardOf(std::vector<PairInput> pairs, int index, int count);

}  // namespace orivane
