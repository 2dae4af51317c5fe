#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace orivane {

// The program's curves are arrays of doubles with a lower index bound of their own: 1 for most
// fields, 0 for a few (overlap curves, the offset peak, the side background). Keeping the bound
// in the array lets every routine walk the indices the analysis talks about, with no +1/-1
// translations scattered through the code. An index outside the bounds throws
// std::out_of_range; the event dispatcher turns that into a message instead of a crash.
class CurveArray {
  public:
    CurveArray() = default;
    explicit CurveArray(int lower) : lower_(lower) {}
    CurveArray(int lower, int upper) { Redim(lower, upper); }

    // New bounds, every element 0 (an upper bound below the lower bound gives an empty array).
    void Redim(int lower, int upper) {
        lower_ = lower;
        values_.assign(upper >= lower ? static_cast<std::size_t>(upper - lower + 1) : 0, 0.0);
    }
    // New upper bound, keeping the elements that stay within it.
    void RedimPreserve(int upper) {
        values_.resize(upper >= lower_ ? static_cast<std::size_t>(upper - lower_ + 1) : 0, 0.0);
    }
    void Clear() { values_.clear(); }

    int Lower() const { return lower_; }
    int Upper() const { return lower_ + static_cast<int>(values_.size()) - 1; }
    int Count() const { return static_cast<int>(values_.size()); }
    bool Empty() const { return values_.empty(); }
    bool Contains(int i) const { return i >= lower_ && i <= Upper(); }

    double& operator()(int i) { return values_[Offset(i)]; }
    double operator()(int i) const { return values_[Offset(i)]; }

    const std::vector<double>& Values() const { return values_; }

    friend bool operator==(const CurveArray&, const CurveArray&) = default;

  private:
    // The check stays on every access; the message is built out of line, so that the access
    // itself is small enough to be inlined into the loops over a curve.
    std::size_t Offset(int i) const {
        if (!Contains(i)) [[unlikely]]
            OutOfRange(i);
        return static_cast<std::size_t>(i - lower_);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void OutOfRange(int i) const {
        throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                std::to_string(lower_) + ".." + std::to_string(Upper()));
    }

    int lower_ = 1;
    std::vector<double> values_;
};

// A pair of parallel arrays: x an angle in degrees, y an intensity in counts per second.
struct Curve {
    CurveArray x;
    CurveArray y;
};

// Indices and point counts are 16-bit in the data files' world: no curve holds more points.
inline constexpr int MaxCurvePoints = 32767;

}  // namespace orivane
