#include "platform/text/Utf8.h"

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
        // Continuation bytes that follow the lead; a broken sequence ends before the first
        // byte that does not belong, which then starts the next character.
        int continued = 1;
        while (length > 0 && continued < length && i + continued < text.size() &&
               (static_cast<unsigned char>(text[i + continued]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + continued]) & 0x3Fu);
            ++continued;
        }
        bool complete = length > 0 && continued == length;
        out.push_back(complete && validCodePoint(cp, length) ? cp : kReplacement);
        i += static_cast<size_t>(continued);
    }
    return out;
}

std::vector<std::string> splitUtf8(std::string_view text) {
    std::vector<std::string> out;
    for (unsigned char c : text) {
        bool continuation = (c & 0xC0) == 0x80;
        if (continuation && !out.empty())
            out.back() += static_cast<char>(c);
        else
            out.emplace_back(1, static_cast<char>(c));
    }
    return out;
}

}  // namespace velkrin
