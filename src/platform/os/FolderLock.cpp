/*
 * Takes a non-blocking exclusive `flock` on the folder itself and ties it to the object's lifetime
 * through the open descriptor.
 */
#include "platform/os/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velkrin {

std::unique_ptr<FolderLock> FolderLock::acquire(const std::filesystem::path& folder,
                                                std::string& error) {
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game exits.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK
                    ? "the data folder " + folder.string() +
                          " is in use by another copy of the game; close it first"
                    : "cannot lock the data folder " + folder.string() + ": " +
                          std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing the only descriptor releases the lock, as the system also does when the process dies.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace velkrin
