#include "platform/text/Utf8.h"

#include <algorithm>

namespace velkrin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Length of the sequence a lead byte starts, and the bits it carries; 0 for a bad lead.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1Fu, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0Fu, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07u, 4;
    return 0;
}

bool validCodePoint(char32_t cp, int length) {
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kShortest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        int length = sequenceLength(static_cast<unsigned char>(text[i]), cp);
        int taken = 1;
        bool ok = length > 0;
        for (; ok && taken < length; ++taken) {
            if (i + taken >= text.size()) ok = false;
            else if ((static_cast<unsigned char>(text[i + taken]) & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
        }
        if (ok && !validCodePoint(cp, length)) ok = false;
        out.push_back(ok ? cp : kReplacement);
        i += ok ? static_cast<size_t>(length) : std::max(1, taken - 1);
    }
    return out;
}

}  // namespace velkrin
