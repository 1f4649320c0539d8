/*
 * Swaps an engine's saved game for one in a temporary file and back again, and reopens that file
 * for independent reads.
 */
#include "support/SavedGameFile.h"

#include <gtest/gtest.h>

namespace velkrin::test {

SavedGameFile::SavedGameFile(Engine& engine) : engine_(engine), file_(dir_ / "prefs.db") {
    auto opened = PreferenceStore::open(file_);
    EXPECT_TRUE(opened.store) << opened.error;
    // When opening fails, the engine keeps the store it had.
    if (opened.store) engine.setPrefs(std::move(opened.store));
}

SavedGameFile::~SavedGameFile() { engine_.setPrefs(PreferenceStore::inMemory()); }

std::unique_ptr<PreferenceStore> SavedGameFile::onDisk() const {
    auto opened = PreferenceStore::open(file_);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

}  // namespace velkrin::test
