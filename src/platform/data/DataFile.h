#pragma once
// Read-only game data files (data/*.json) as a tree of values. Every access that does not
// fit the file throws DataError with the file and the full field path, so a malformed file
// stops the game with a message such as
//   data/missions.json: field "missions[3].kills": expected a whole number
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velkrin {

/// A data file that cannot be read or is malformed; the message names the file and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DataValue;
using DataArray = std::vector<DataValue>;
using DataObject = std::map<std::string, DataValue>;

/// One JSON value of a data file: null, bool, number, text, array or object.
struct DataValue {
    std::variant<std::nullptr_t, bool, double, std::string, DataArray, DataObject> value;
};

/// A value of a data file together with where it is, for error messages.
class DataNode {
public:
    DataNode(const DataValue& value, std::shared_ptr<const std::string> file, std::string path)
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    bool has(const std::string& key) const;
    DataNode operator[](const std::string& key) const;  // the field must exist
    DataNode operator[](size_t index) const;
    size_t size() const;  // elements of an array
    std::vector<std::string> keys() const;
    bool isArray() const;
    bool isObject() const;

    std::string asString() const;
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
    /// The number, which must lie in [min, max] ("expected a number from 1 to 64").
    int asInt(int min, int max) const;
    float asFloat(float min, float max) const;
    /// The field's value, or `fallback` when the object has no such field.
    std::string get(const std::string& key, const std::string& fallback) const;
    int get(const std::string& key, int fallback) const;
    float get(const std::string& key, float fallback) const;
    bool get(const std::string& key, bool fallback) const;

    [[noreturn]] void fail(const std::string& why) const;
    const std::string& path() const { return path_; }

private:
    const DataObject& object() const;
    const DataValue* value_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
};

/// A JSON data file of the game, read whole, whose values report where they are.
class DataFile {
public:
    /// Parses the file; throws DataError naming the file (and line) when it is not JSON,
    /// cannot be read or is not a regular file.
    static DataFile load(const std::filesystem::path& file);
    /// Parses text that came from somewhere called `name` (used in the messages).
    static DataFile parse(std::string_view text, const std::string& name);
    DataNode root() const { return DataNode(*root_, name_, ""); }

private:
    std::shared_ptr<const DataValue> root_;
    std::shared_ptr<const std::string> name_;
};

/// The value as JSON text, objects' keys in order, `indent` spaces a level.
std::string writeJson(const DataValue& value, int indent = 1);

/// The folder of the game's data files: $VELKRIN_GAME_DATA, else the first that exists of
/// data/ beside the program, data/ one folder up (the tests of a built tree) and
/// ../share/velkrin/data (an installed game).
std::filesystem::path gameDataDir();

}  // namespace velkrin
