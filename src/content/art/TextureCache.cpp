/*
 * Hands out one painted picture per recipe and size, looking first in memory, then in the cache
 * folder, and painting only when both fail. A fresh painting is written to the folder for later
 * runs. One mutex guards the folder and the table of pictures, and the table holds weak pointers,
 * so it keeps no picture alive by itself. Pictures asked for before keepIn names a folder touch no
 * file.
 */
#include "content/art/TextureCache.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/data/CacheFile.h"

namespace velkrin::art {
namespace {

constexpr uint32_t kCacheFormat = 1;

struct Shared {
    std::mutex lock;
    std::filesystem::path folder;
    std::map<std::pair<std::string, int>, std::weak_ptr<const Image>> made;
};

Shared& shared() {
    static Shared s;
    return s;
}

void keep(const CacheFile& file, const Image& image) {
    std::unique_ptr<CacheWriter> out = file.create();
    out->write(static_cast<int32_t>(image.width));
    out->write(static_cast<int32_t>(image.height));
    out->put(image.rgba.data(), image.rgba.size());
    out->commit();
}

}  // namespace

// The payload: width, height, then the RGBA rows.
std::shared_ptr<Image> TextureCache::readBack(CacheReader& in, int size) {
    int32_t width = 0, height = 0;
    if (!in.read(width) || !in.read(height) || width != size || height != size) {
        in.finish();
        return nullptr;
    }
    auto image = std::make_shared<Image>(width, height);
    bool taken = in.take(image->rgba.data(), image->rgba.size());
    // finish comes first in the test so that it runs even when take has failed.
    if (!in.finish() || !taken) return nullptr;
    image->version = 1;
    return image;
}

void TextureCache::keepIn(std::filesystem::path folder) {
    std::lock_guard guard(shared().lock);
    shared().folder = std::move(folder);
}

std::shared_ptr<const Image> TextureCache::get(
    const std::string& recipe, int size, const std::function<std::shared_ptr<Image>()>& paint) {
    Shared& s = shared();
    // Held while painting too, so a second caller of the same recipe waits and shares the result.
    // The mutex is not recursive: paint must not call get or keepIn.
    std::lock_guard guard(s.lock);
    std::weak_ptr<const Image>& slot = s.made[{recipe, size}];
    if (auto alive = slot.lock()) return alive;
    // Without a folder, or with a program key of 0, file stays empty and the picture is neither
    // read nor written.
    const uint64_t program = s.folder.empty() ? 0 : programKey();
    std::optional<CacheFile> file;
    if (program) {
        Hash64 key;
        key.add(program);
        key.add(recipe.data(), recipe.size());
        key.add(size);
        file.emplace(s.folder, "texture", kCacheFormat, key.value(),
                     recipe + "-" + std::to_string(size));
    }
    std::shared_ptr<Image> image;
    if (std::unique_ptr<CacheReader> kept = file ? file->open() : nullptr)
        image = readBack(*kept, size);
    if (!image) {
        image = paint();
        if (file) keep(*file, *image);
    }
    slot = image;
    return image;
}

}  // namespace velkrin::art
