/*
 * Walks the structure of a TrueType file and reports the first place where an offset or a count
 * reaches past its bytes. The steps build on each other: the directory gives the table ranges,
 * then the required tables must be present, and only then are glyph and character map offsets read
 * from them. An empty string means that step found no problem.
 */
#include "platform/text/FontTables.h"

#include <map>

namespace velkrin {
namespace {

struct Table {
    size_t offset = 0, length = 0;
};

/// Big-endian reads that are only made after the range was checked.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool fits(size_t offset, size_t length) const {
        // Written as a subtraction so that a huge length cannot wrap the sum round. With 100
        // bytes, offset 90 and length 20, the test is 20 <= 10 and fails.
        return offset <= size_ && length <= size_ - offset;
    }
    uint32_t u16(size_t at) const { return uint32_t(data_[at]) << 8 | data_[at + 1]; }
    uint32_t u32(size_t at) const { return u16(at) << 16 | u16(at + 2); }

private:
    const uint8_t* data_;
    size_t size_;
};

std::string readDirectory(const Bytes& b, std::map<std::string, Table>& tables) {
    if (!b.fits(0, 12)) return "the file is too short for a font";
    size_t count = b.u16(4);
    // The header takes 12 bytes and each table record 16, so the whole directory is checked before
    // any record is read.
    if (!b.fits(12, count * 16)) return "the table directory runs past the end of the file";
    for (size_t i = 0; i < count; ++i) {
        size_t at = 12 + i * 16;
        std::string tag;
        // Takes the four tag characters from the highest byte down, which is their order in the
        // file.
        for (size_t c = 0; c < 4; ++c) tag += static_cast<char>(b.u32(at) >> (24 - 8 * c) & 0xff);
        Table t{b.u32(at + 8), b.u32(at + 12)};
        if (!b.fits(t.offset, t.length))
            return "the table " + tag + " runs past the end of the file";
        tables[tag] = t;
    }
    return {};
}

std::string checkGlyphs(const Bytes& b, const std::map<std::string, Table>& tables) {
    const Table &head = tables.at("head"), &maxp = tables.at("maxp"), &hhea = tables.at("hhea"),
                &hmtx = tables.at("hmtx"), &loca = tables.at("loca"), &glyf = tables.at("glyf");
    // These lengths cover the fields read below: the last ones end at byte 52 of head, 6 of maxp
    // and 36 of hhea.
    if (head.length < 54 || maxp.length < 6 || hhea.length < 36)
        return "the table head, maxp or hhea is too short";
    size_t glyphs = b.u16(maxp.offset + 4);
    size_t metrics = b.u16(hhea.offset + 34);
    // The first test must come first, or `glyphs - metrics` would wrap below zero. Full entries
    // take 4 bytes and the remaining glyphs 2: 100 glyphs with 60 metrics need 240 + 80 = 320
    // bytes.
    if (metrics > glyphs || hmtx.length < metrics * 4 + (glyphs - metrics) * 2)
        return "the table hmtx is too short for its glyphs";
    bool longOffsets = b.u16(head.offset + 50) != 0;
    size_t entry = longOffsets ? 4 : 2;
    // There is one entry more than glyphs, because a glyph ends where the next one starts; the
    // loop below includes that last entry.
    if (loca.length < (glyphs + 1) * entry) return "the table loca is too short for its glyphs";
    for (size_t i = 0; i <= glyphs; ++i) {
        size_t at = loca.offset + i * entry;
        // Short entries store half the offset, so 300 means byte 600. An offset equal to the
        // table's length is allowed, as an empty last glyph has it.
        size_t offset = longOffsets ? b.u32(at) : b.u16(at) * 2;
        if (offset > glyf.length) return "a glyph lies outside the table glyf";
    }
    return {};
}

std::string checkCharacterMaps(const Bytes& b, const Table& cmap) {
    if (cmap.length < 4) return "the table cmap is too short";
    size_t count = b.u16(cmap.offset + 2);
    if (cmap.length < 4 + count * 8) return "the table cmap is too short for its maps";
    for (size_t i = 0; i < count; ++i) {
        // Each record is 8 bytes after the 4-byte header, with the offset in its second half,
        // counted from the start of cmap. At least 4 bytes must remain there.
        size_t offset = b.u32(cmap.offset + 4 + i * 8 + 4);
        if (offset > cmap.length || cmap.length - offset < 4)
            return "a character map lies outside the table cmap";
    }
    return {};
}

}  // namespace

std::string checkFontTables(const uint8_t* data, size_t size) {
    Bytes b(data, size);
    std::map<std::string, Table> tables;
    if (std::string problem = readDirectory(b, tables); !problem.empty()) return problem;
    // checkGlyphs and the last call use tables.at, which throws on a missing tag, so presence is
    // settled first.
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"})
        if (!tables.count(tag)) return std::string("the table ") + tag + " is missing";
    if (std::string problem = checkGlyphs(b, tables); !problem.empty()) return problem;
    return checkCharacterMaps(b, tables.at("cmap"));
}

}  // namespace velkrin
