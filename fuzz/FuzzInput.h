#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velkrin::fuzz {

/// The fuzzer's bytes as text.
inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velkrin::fuzz
