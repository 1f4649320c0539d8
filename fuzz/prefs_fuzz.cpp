// The saved game opened on arbitrary bytes: it opens (perhaps after moving a damaged file
// aside) or fails with a message, and an opened store reads and writes.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/prefs/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
/// This process's folder for the store file, emptied before each input and removed at exit.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("velkrin-fuzz-prefs-" + std::to_string(getpid()));
    ~Folder() { fs::remove_all(path); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder dir;
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    fs::path file = dir.path / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                static_cast<std::streamsize>(size));
    auto opened = velkrin::PreferenceStore::open(file);
    if (opened.store) {
        velkrin::PreferenceStore& store = *opened.store;
        velkrin::PreferenceStore::Batch batch(store);
        store.setInt("TotalDoller", store.getInt("TotalDoller") + 1);
        store.setString("Primary", store.getString("Primary", "Sniper"));
        store.deleteKey("TotalMedal");
    }
    return 0;
}
