/*
 * Cuts an inclusive index range into blocks of one size, keeps the first for the calling thread,
 * gives the others to helper threads, and rethrows a stored exception once all have been joined.
 */
#include "numerics/ParallelRange.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace orivane {
namespace {

// Below this many indices a thread costs more than it saves.
constexpr int MinPerThread = 2048;
constexpr unsigned MaxThreads = 8;

}  // namespace

void ParallelRange(int first, int last, const std::function<void(int, int)>& work) {
    if (first > last) return;
    const long count = static_cast<long>(last) - first + 1;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, MaxThreads);
    const long parts = std::min<long>(cores, std::max<long>(1, count / MinPerThread));
    if (parts <= 1) {
        work(first, last);
        return;
    }
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(parts - 1));
    // A failure in a part reaches the caller as if the work had run on its thread.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    const auto guarded = [&work, &failures](long part, int lo, int hi) {
        try {
            work(lo, hi);
        } catch (...) {
            failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
    };
    // Rounded up, so the last part takes what is left: 20001 indices in 8 parts give a size of
    // 2501 and a last part of 2494.
    const long size = (count + parts - 1) / parts;
    for (long p = 1; p < parts; ++p) {
        const int lo = static_cast<int>(first + p * size);
        const int hi = static_cast<int>(std::min<long>(last, first + (p + 1) * size - 1));
        if (lo <= hi) helpers.emplace_back(guarded, p, lo, hi);
    }
    guarded(0, first, static_cast<int>(std::min<long>(last, first + size - 1)));
    for (std::thread& t : helpers) t.join();
    // Read only after the joins, when no thread still writes a slot. If several parts failed, the
    // lowest-numbered one's exception is rethrown and the others are dropped.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace orivane
