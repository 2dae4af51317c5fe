#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The real instruments' files CI places beside the clone, in ../shared/realdata. Without them a
// test skips on a developer's machine, but fails in CI, where their absence is a broken setup.
inline std::filesystem::path RealDataDir() {
    return std::filesystem::path(ORIVANE_SOURCE_DIR) / ".." / "shared" / "realdata";
}

#define REQUIRE_REAL_DATA()                                                              \
    do {                                                                                 \
        if (!std::filesystem::is_directory(RealDataDir())) {                             \
            const char* ci = std::getenv("CI");                                          \
            if (ci != nullptr && std::string(ci) == "true")                              \
                FAIL() << "the real data files are missing: " << RealDataDir().string(); \
            GTEST_SKIP() << "no real data files in " << RealDataDir().string();          \
        }                                                                                \
    } while (false)

inline std::string RealDataBytes(const std::string& name) {
    std::ifstream in(RealDataDir() / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
