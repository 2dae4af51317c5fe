/*
 * Makes a run's folders and names the log kept in one.
 */
#include "batch/OutputFolder.h"

#include <filesystem>

namespace orivane {

namespace fs = std::filesystem;

std::string MakeRunFolder(const std::string& path, std::string_view kind) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // What counts is whether a directory stands now, so one that already existed passes.
    if (fs::is_directory(path, ec)) return {};
    return "the " + std::string(kind) + " directory " + path + " cannot be made";
}

std::string LogPathIn(const std::string& folder) {
    return (fs::path(folder) / "Orivane.Log").string();
}

}  // namespace orivane
