#include "session/FileErrorNumber.h"

#include <cerrno>

namespace orivane {

int FileErrorNumber(int err, OpenMode mode) {
    switch (err) {
        case ENOENT:
            // A file that would be created is missing only because its directory is.
            return mode == OpenMode::Read ? 53 : 76;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return 70;
        case ENOTDIR:
        case ELOOP:
            return 76;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return 61;
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
            return 64;
        case EMFILE:
        case ENFILE:
            return 67;
        case EIO:
            return 57;
        default:
            return kPathAccessError;
    }
}

}  // namespace orivane
