#include "batch/FiledNames.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "batch/PairList.h"

namespace orivane {

namespace {

// Bits of the filter a name, and probes of it: a name not filed is taken for one filed about
// once in 10,000 names, and each such guess costs one reading of the earlier pairs.
constexpr std::size_t kBitsPerName = 20;
constexpr int kProbes = 14;

std::uint64_t Mixed(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t HashOf(const std::string& name) {
    return Mixed(std::hash<std::string_view>{}(name));
}

}  // namespace

std::string ResultName(const std::string& rock) {
    return std::filesystem::path(rock).stem().string();
}

FiledNames::FiledNames(std::size_t count, const PairSource* source)
    : source_(source), whole_(source == nullptr) {
    if (whole_) return;
    bits_.assign((count * kBitsPerName + 63) / 64 + 1, 0);
    filed_.assign(count, false);
}

bool FiledNames::MaybeSeen(std::uint64_t hash) const {
    const std::uint64_t step = Mixed(hash) | 1;
    const std::uint64_t size = bits_.size() * 64;
    for (int k = 0; k < kProbes; ++k) {
        const std::uint64_t bit = (hash + static_cast<std::uint64_t>(k) * step) % size;
        if ((bits_[bit / 64] & (std::uint64_t{1} << (bit % 64))) == 0) return false;
    }
    return true;
}

void FiledNames::Add(std::uint64_t hash) {
    const std::uint64_t step = Mixed(hash) | 1;
    const std::uint64_t size = bits_.size() * 64;
    for (int k = 0; k < kProbes; ++k) {
        const std::uint64_t bit = (hash + static_cast<std::uint64_t>(k) * step) % size;
        bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
}

std::optional<std::string> FiledNames::Earlier(std::size_t ordinal, const std::string& stem) const {
    const std::unique_ptr<PairSource> again = source_->Reopen();
    PairInput pair;
    std::size_t k = 0;
    for (; k < ordinal && again && again->Next(pair); ++k) {
        if (filed_[k] && ResultName(pair.rock) == stem) return pair.rock;
    }
    // Pairs not read again may hold the name: taking the pair for a guess could replace them.
    if (k < ordinal) return std::string();
    return std::nullopt;
}

void FiledNames::KeepWhole(std::size_t ordinal) {
    const std::unique_ptr<PairSource> again = source_->Reopen();
    std::unordered_map<std::string, std::string> names;
    PairInput pair;
    std::size_t k = 0;
    for (; k < ordinal && again && again->Next(pair); ++k) {
        if (filed_[k]) names.emplace(ResultName(pair.rock), pair.rock);
    }
    // Names read in part would lose the rest for the remainder of the run: the filter stays.
    if (k < ordinal) return;
    names_ = std::move(names);
    whole_ = true;
    bits_ = {};
    filed_ = {};
}

std::optional<std::string> FiledNames::Take(std::size_t ordinal, const std::string& rock) {
    const std::string stem = ResultName(rock);
    if (!whole_) {
        const std::uint64_t hash = HashOf(stem);
        if (ordinal >= filed_.size()) filed_.resize(ordinal + 1, false);
        std::optional<std::string> earlier;
        if (MaybeSeen(hash)) earlier = Earlier(ordinal, stem);
        if (!earlier) {
            Add(hash);
            filed_[ordinal] = true;
            return std::nullopt;
        }
        if (earlier->empty()) return earlier;
        KeepWhole(ordinal);
        if (!whole_) return earlier;
    }
    const auto [at, added] = names_.emplace(stem, rock);
    if (added) return std::nullopt;
    return at->second;
}

}  // namespace orivane
