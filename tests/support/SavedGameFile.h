#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TempDir.h"

namespace velkrin::test {

/// Gives an engine a saved game in a file of its own, so a test can read what has landed on
/// the disk, as a game started after a crash would.
class SavedGameFile {
public:
    explicit SavedGameFile(Engine& engine);
    /// Closes the file (the engine goes back to a store in memory) before it is removed.
    ~SavedGameFile();
    /// The saved game as a fresh open of the file reads it now.
    std::unique_ptr<PreferenceStore> onDisk() const;
    const std::filesystem::path& path() const { return file_; }

private:
    Engine& engine_;
    TempDir dir_;
    std::filesystem::path file_;
};

}  // namespace velkrin::test
