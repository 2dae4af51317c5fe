#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orivane {

class PairSource;

// The names of the result files a run has filed, for refusing a later pair whose files would
// replace an earlier one's. A run of many pairs keeps only a few bits of each name (a filter
// sized to the run) and which pairs were filed; a name the filter may have seen is looked for
// exactly among the earlier pairs, taken again from the start of `source`. Once a name is met
// twice, the names are kept whole from then on, as such a run is likely to hold more.
class FiledNames {
  public:
    // `source` gives the run's pairs again from the start (none: names are kept whole).
    FiledNames(std::size_t count, const PairSource* source);

    // Files the name of `rock`'s results for the pair at `ordinal` in run order, when no
    // earlier pair took it; otherwise gives the omega scan of the pair that did, or "" when the
    // earlier pairs could not all be read again to tell (the pair must not be filed either way).
    std::optional<std::string> Take(std::size_t ordinal, const std::string& rock);

  private:
    bool MaybeSeen(std::uint64_t hash) const;
    void Add(std::uint64_t hash);
    // The earlier filed pair of the name `stem`: its omega scan, none, or "" when the earlier
    // pairs could not all be read again.
    std::optional<std::string> Earlier(std::size_t ordinal, const std::string& stem) const;
    // Keeps the names of the pairs filed before `ordinal` whole, when all of them can be read
    // again.
    void KeepWhole(std::size_t ordinal);

    const PairSource* source_;
    std::vector<std::uint64_t> bits_;
    std::vector<bool> filed_;
    bool whole_ = false;
    std::unordered_map<std::string, std::string> names_;  // name → omega scan, once whole
};

// The name a pair's result files take from its omega scan `rock`.
std::string ResultName(const std::string& rock);

}  // namespace orivane
