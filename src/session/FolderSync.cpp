/*
 * Finds a file's folder and syncs the folder itself, since syncing a file need not save its name.
 */
#include "session/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace orivane {

std::filesystem::path FolderOf(const std::string& path) {
    const std::filesystem::path p(path);
    // "." can be opened, an empty path cannot.
    return p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        (void)::close(fd);
    }
}

}  // namespace orivane
