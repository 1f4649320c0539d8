#pragma once
// Reading JSON files that come from outside the program (the player's settings, the game's
// data files) without trusting them: only regular files are read, and a file that is not
// JSON, holds a number beyond a double, or nests deeper than a reader could follow gives a
// message instead of an exception.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velkrin::jsontext {

/// Deepest nesting of arrays and objects any of the game's files needs, with room to spare.
constexpr int kMaxDepth = 64;

/// The whole file as text, or nullopt with `error` saying why ("is a folder, not a file",
/// "cannot be read: ..."). A missing file gives nullopt with `error` "does not exist".
std::optional<std::string> readFile(const std::filesystem::path& file, std::string& error);

/// Parses `text`; on failure returns nullopt with `error` naming the line and column where
/// the parser knows them ("not valid JSON at line 3, column 2 (...)").
std::optional<nlohmann::json> parse(std::string_view text, std::string& error);

}  // namespace velkrin::jsontext
