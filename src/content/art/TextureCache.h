#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/image/Image.h"

namespace velkrin {
class CacheReader;
}

namespace velkrin::art {

/// Procedural textures made once: one picture per recipe shared by every kit while any
/// material holds it (so the renderer keeps one copy of it too), and, with a cache folder,
/// kept on disk by this build of the game so that a later start reads it back instead of
/// painting it. A damaged or stale file is ignored and painted anew.
class TextureCache {
public:
    /// Where the pictures are kept between runs; empty (the default): not kept.
    static void keepIn(std::filesystem::path folder);

    /// The picture of `recipe` at `size` pixels square, painted by `paint` when neither
    /// memory nor the folder holds it.
    static std::shared_ptr<const Image> get(const std::string& recipe, int size,
                                            const std::function<std::shared_ptr<Image>()>& paint);
    /// A kept picture of `size` pixels square, or null when the payload is not one whole.
    static std::shared_ptr<Image> readBack(CacheReader& in, int size);
};

}  // namespace velkrin::art
