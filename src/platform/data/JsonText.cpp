/*
 * Reads a file and parses it as JSON, putting failures into a short phrase without the file name,
 * which callers add in front. The kind of file is checked before opening, and nesting is limited
 * during parsing, so code that recurses over the result has a bounded depth. `error` is written on
 * failure alone.
 */
#include "platform/data/JsonText.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace velkrin::jsontext {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
struct TooDeep {};

/// "line L, column C" from a parse error's message, or empty.
std::string whereIn(const std::string& what) {
    auto at = what.find("line ");
    if (at == std::string::npos) return {};
    return what.substr(at, what.find(':', at) - at);
}

/// The message without nlohmann's "[json.exception.parse_error.101] " prefix.
std::string detail(const std::string& what) {
    auto end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}
}  // namespace

std::optional<std::string> readFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // Comes before the test of `ec`, which may also be set for a missing file and would give the
    // vaguer message.
    if (status.type() == fs::file_type::not_found) {
        error = "does not exist";
        return std::nullopt;
    }
    if (ec) {
        error = "cannot be read: " + ec.message();
        return std::nullopt;
    }
    if (status.type() == fs::file_type::directory) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    if (status.type() != fs::file_type::regular) {  // a pipe or a device could block forever
        error = "is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file gets through as empty text, which parse then rejects.
    if (!in.is_open() || in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

std::optional<json> parse(std::string_view text, std::string& error) {
    // The outermost value has depth 0, so a value inside 64 containers passes and one inside 65
    // throws. Returning true keeps the value in the result.
    auto limitDepth = [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } catch (const json::parse_error& e) {
        std::string where = whereIn(e.what());
        error = "not valid JSON" + (where.empty() ? "" : " at " + where) + " (" + detail(e.what()) +
                ")";
    } catch (const json::out_of_range& e) {
        error = "holds a number out of range (" + detail(e.what()) + ")";
    } catch (const json::exception& e) {
        // Base class of the two above, so it has to be caught after them.
        error = "not valid JSON (" + detail(e.what()) + ")";
    }
    return std::nullopt;
}

}  // namespace velkrin::jsontext
