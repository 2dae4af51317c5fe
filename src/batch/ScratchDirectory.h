#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "session/SafeFile.h"

namespace orivane {

// A directory of its own in the temporary directory for a run's scratch files, removed with
// everything in it at the end; its path is empty when none could be made.
class ScratchDirectory {
  public:
    ScratchDirectory() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "orivane-analyze-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& path() const { return path_; }

    // A folder of its own inside for worker `worker`, whose files are not synced (they go with
    // the run); empty when it cannot be made.
    std::string WorkerFolder(std::size_t worker) const {
        if (path_.empty()) return {};
        const std::string dir = path_ + "/" + std::to_string(worker);
        std::error_code ec;
        std::filesystem::create_directory(dir, ec);
        if (ec) return {};
        WriteWithoutSyncs(dir);
        return dir;
    }

  private:
    std::string path_;
};

}  // namespace orivane
