#include "engine/host/folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/error.h"

namespace vulo {
namespace {

std::string messageOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

int takeLock(int descriptor) {
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, const std::string& appName)
    // A link planted in its place is refused, rather than followed to create a file elsewhere.
    : _descriptor(::open((std::filesystem::path(folder) / FILE_NAME).c_str(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666)) {
    const int error = _descriptor < 0 ? errno : takeLock(_descriptor);
    if (error == 0) return;
    if (_descriptor >= 0) ::close(_descriptor);
    if (error == EWOULDBLOCK) {
        throw tovrick::Error(
            "{} is already running on the folder {}: close that copy first, or give this one "
            "another folder with --documents",
            appName, folder);
    }
    // Playing on without the lock could lose the progress that it guards, so this stops too.
    throw tovrick::Error("{} cannot lock the folder {} against other copies of itself: {}", appName, folder,
                         messageOf(error));
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

}  // namespace vulo
