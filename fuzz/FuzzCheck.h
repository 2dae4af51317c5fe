#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "support/ScratchDir.h"

namespace orivane::fuzz {

// A property every input must keep; a breach stops the run as a crash would, so that the fuzzer
// keeps the input that shows it.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Values alike bit for bit, so that NaN equals itself.
inline bool SameValues(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The scratch folder of the targets whose parser reads a named file: made once a process, removed
// when it ends.
inline const testing::ScratchDir& Scratch() {
    static const testing::ScratchDir directory("orivane-fuzz");
    return directory;
}

}  // namespace orivane::fuzz
