#pragma once

#include <filesystem>
#include <string>

namespace orivane {

// The folder a file's path names it in ("." for a bare name).
std::filesystem::path FolderOf(const std::string& path);

// Makes the names in `folder` durable (a created, renamed or removed file); a failure leaves the
// files themselves whole all the same, so it is not reported.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace orivane
