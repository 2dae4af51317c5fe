#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace orivane::testing {

// A fresh directory under the system's temporary folder, removed with everything in it (made
// writable first, in case a test locked part of it) when the test ends. The one scratch folder of
// the tests, the kill and full-disk tests and the fuzz targets alike.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& prefix = "orivane-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& relative) const { return path_ + "/" + relative; }
    // Writes the bytes as given, making the folders on the way, and returns the file's path.
    std::string Write(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path path(File(relative));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

  private:
    std::string path_;
};

}  // namespace orivane::testing
