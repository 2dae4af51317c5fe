#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orivane::test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The bundled sample data in the build tree.
inline fs::path SampleDir() {
    return fs::path(ORIVANE_BUILD_DIR) / "share" / "orivane";
}

// Copies a scan with its intensities scaled by `factor` (rounded to whole counts), so that each
// generated pair has numbers of its own. `dropHeader` removes the header line that starts so.
inline void WriteScaledScan(const fs::path& from, const fs::path& to, double factor,
                            const std::string& dropHeader = "") {
    std::istringstream in(ReadFile(from));
    std::string out, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        double x = 0, y = 0;
        char rest = 0;
        if (std::sscanf(line.c_str(), "%lf %lf %c", &x, &y, &rest) == 2) {
            const std::size_t blank = line.find(' ');
            out += line.substr(0, blank) + " " +
                   std::to_string(static_cast<long>(std::lround(y * factor))) + "\r\n";
        } else if (dropHeader.empty() || line.rfind(dropHeader, 0) != 0) {
            out += line + "\r\n";
        }
    }
    WriteFile(to, out);
}

// A fresh directory that is also HOME and holds the XDG directories, so that no user's settings
// reach a test. Set up before any thread runs.
class Sandbox : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(ORIVANE_BUILD_DIR) / "batch-sandbox" /
              (std::string(info->test_suite_name()) + "." + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("HOME", dir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    }

    // A pair made from the sample data scaled by `factor`, named as given, in `where`.
    void MakePair(const fs::path& where, const std::string& peak, const std::string& rock,
                  double factor) {
        fs::create_directories(where);
        WriteScaledScan(SampleDir() / "textured peak.xyp", where / peak, factor);
        WriteScaledScan(SampleDir() / "textured rocking curve.xyp", where / rock, factor);
    }

    fs::path dir;
};

// The files of a directory with their bytes, for comparing two runs.
inline std::vector<std::pair<std::string, std::string>> Contents(const fs::path& d) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::directory_iterator(d)) {
        if (e.is_regular_file())
            files.emplace_back(e.path().filename().string(), ReadFile(e.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace orivane::test
