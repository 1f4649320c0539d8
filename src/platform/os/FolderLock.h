#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace velkrin {

/// An advisory lock on a folder, held for as long as the object lives: one running game owns
/// its data folder, so two copies never save over each other's progress.
class FolderLock {
public:
    /// Locks `folder`; null with `error` set when another process (or another lock in this
    /// one) holds it, or when the folder cannot be opened.
    static std::unique_ptr<FolderLock> acquire(const std::filesystem::path& folder,
                                               std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace velkrin
