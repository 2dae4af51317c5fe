#pragma once

#include <cstdint>
#include <vector>

namespace orivane {

// A flat hash multimap from a place's hash to references (numbers the owner gives meaning to).
// Several references may share a hash; the owner compares the places itself.
class PlaceIndex {
  public:
    void clear();
    void Insert(std::uint64_t hash, std::uint64_t ref);
    // Removes one entry of `ref` under `hash`, if there is one.
    void Erase(std::uint64_t hash, std::uint64_t ref);
    template <class Visit>
    void ForEach(std::uint64_t hash, Visit visit) const {
        if (slots_.empty()) return;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.ref == Empty) return;
            if (s.ref != Removed && s.hash == hash) visit(s.ref);
        }
    }

  private:
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    static constexpr std::uint64_t Removed = Empty - 1;
    struct Slot {
        std::uint64_t hash = 0;
        std::uint64_t ref = Empty;
    };
    void Grow();
    std::vector<Slot> slots_;
    std::size_t used_ = 0;  // live and removed slots: both lengthen the probes
    std::size_t live_ = 0;
};

// The hash of a point, and of a line whatever its direction. Nothing for a place with a
// coordinate that is not a number, which equals no place.
bool HashPoint(double x, double y, std::uint64_t& hash);
bool HashLine(double x1, double y1, double x2, double y2, std::uint64_t& hash);

}  // namespace orivane
