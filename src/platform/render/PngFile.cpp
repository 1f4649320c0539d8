#include "platform/render/PngFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace velkrin {

bool writePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    // Rows unfiltered and a short match search: rendered frames then pack within a few per
    // cent of stb's best, in about a third of the time (it otherwise tries all five filters
    // on every row, and its deeper search crawls over the black of a fade).
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 5;
    std::vector<unsigned char> png;
    auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<unsigned char>*>(context);
        auto* bytes = static_cast<unsigned char*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, image.channels,
                                image.rgba.data(), image.width * image.channels))
        return false;
    // stb does not check its writes; a full disk shows only when the file is closed.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

bool readPng(const std::string& path, Image& out) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    out = Image{};
    if (!data) return false;
    out = Image(w, h);
    std::copy_n(data, out.rgba.size(), out.rgba.begin());
    stbi_image_free(data);
    ++out.version;
    return true;
}

}  // namespace velkrin
