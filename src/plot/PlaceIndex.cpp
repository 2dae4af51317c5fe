#include "plot/PlaceIndex.h"

#include <bit>
#include <cmath>

namespace orivane {
namespace {

std::uint64_t Mix(std::uint64_t v) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ULL;
    v ^= v >> 33;
    return v;
}

// Equal coordinates hash alike: -0 is 0.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v);
}

std::uint64_t PointHash(double x, double y) {
    return Mix(Bits(x) ^ Mix(Bits(y) + 0x9e3779b97f4a7c15ULL));
}

}  // namespace

void PlaceIndex::clear() {
    slots_.clear();
    used_ = 0;
    live_ = 0;
}

void PlaceIndex::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    std::size_t size = 64;
    while (size < 4 * (live_ + 1)) size *= 2;
    slots_.assign(size, Slot{});
    used_ = 0;
    live_ = 0;
    for (const Slot& s : old) {
        if (s.ref != Empty && s.ref != Removed) Insert(s.hash, s.ref);
    }
}

void PlaceIndex::Insert(std::uint64_t hash, std::uint64_t ref) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].ref != Empty && slots_[i].ref != Removed) i = (i + 1) & mask;
    if (slots_[i].ref == Empty) ++used_;
    slots_[i] = {hash, ref};
    ++live_;
}

void PlaceIndex::Erase(std::uint64_t hash, std::uint64_t ref) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.ref == Empty) return;
        if (s.ref == ref && s.hash == hash) {
            --live_;
            // A slot before an empty one ends no probe: it and the removed ones before it become
            // empty again, so that a line drawn and erased over and over leaves nothing behind.
            if (slots_[(i + 1) & mask].ref != Empty) {
                s.ref = Removed;
                return;
            }
            for (std::size_t j = i; slots_[j].ref == Removed || j == i; j = (j - 1) & mask) {
                slots_[j].ref = Empty;
                --used_;
            }
            return;
        }
    }
}

bool HashPoint(double x, double y, std::uint64_t& hash) {
    if (std::isnan(x) || std::isnan(y)) return false;
    hash = PointHash(x, y);
    return true;
}

bool HashLine(double x1, double y1, double x2, double y2, std::uint64_t& hash) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    // A sum, so that both directions of a line hash alike.
    hash = Mix(PointHash(x1, y1) + PointHash(x2, y2));
    return true;
}

}  // namespace orivane
