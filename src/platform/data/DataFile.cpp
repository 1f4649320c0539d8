/*
 * Turns JSON text into a read-only tree of plain values and gives checked access to it through
 * nodes. Loading reads the text and parses it, and the parser's tree is converted once into
 * DataValue, so the nodes never touch the JSON library. A node holds a bare pointer into the tree,
 * so the DataFile or a copy of it must live as long as its nodes are read; the file name is shared
 * and stays valid on its own. Accesses that do not fit meet in fail, which throws with the name
 * and path. The last part picks the folder the files are read from.
 */
#include "platform/data/DataFile.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/data/JsonText.h"

namespace velkrin {
namespace {

// Recurses once per level of nesting. A JSON null matches no branch and leaves the variant at its
// first alternative, nullptr. Numbers of every kind become double, so integers beyond 2^53 may
// lose their last digits.
DataValue convert(const nlohmann::json& j) {
    DataValue v;
    if (j.is_boolean()) v.value = j.get<bool>();
    else if (j.is_number()) v.value = j.get<double>();
    else if (j.is_string()) v.value = j.get<std::string>();
    else if (j.is_array()) {
        DataArray a;
        a.reserve(j.size());
        for (auto& e : j) a.push_back(convert(e));
        v.value = std::move(a);
    } else if (j.is_object()) {
        DataObject o;
        for (auto it = j.begin(); it != j.end(); ++it) o.emplace(it.key(), convert(*it));
        v.value = std::move(o);
    }
    return v;
}

// Inverse of convert, with the branch picked at compile time for each type the variant can hold.
// Numbers are doubles by now, so a 3 read from a file is written as 3.0.
nlohmann::json toJson(const DataValue& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, DataArray>) {
                // Starting from an explicit array makes an empty list come out as [] and not as
                // null; the object branch does the same for {}.
                nlohmann::json a = nlohmann::json::array();
                for (const DataValue& e : x) a.push_back(toJson(e));
                return a;
            } else if constexpr (std::is_same_v<T, DataObject>) {
                nlohmann::json o = nlohmann::json::object();
                for (const auto& [key, e] : x) o[key] = toJson(e);
                return o;
            } else {
                return nlohmann::json(x);
            }
        },
        v.value);
}
}  // namespace

// A negative indent puts everything on one line. The JSON library throws its own exception, not
// DataError, when a string is not valid UTF-8.
std::string writeJson(const DataValue& value, int indent) { return toJson(value).dump(indent); }

DataFile DataFile::load(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = jsontext::readFile(file, error);
    if (!text) throw DataError(file.string() + ": " + error);
    return parse(*text, file.string());
}

DataFile DataFile::parse(std::string_view text, const std::string& name) {
    std::string error;
    std::optional<nlohmann::json> j = jsontext::parse(text, error);
    if (!j) throw DataError(name + ": " + error);
    DataFile f;
    f.root_ = std::make_shared<DataValue>(convert(*j));  // no deeper than the parser allows
    f.name_ = std::make_shared<std::string>(name);
    return f;
}

// The root has an empty path, so a file whose top level is a list and is read as an object
// reports: field "(top level)": expected an object.
void DataNode::fail(const std::string& why) const {
    throw DataError(*file_ + ": field \"" + (path_.empty() ? "(top level)" : path_) + "\": " + why);
}

const DataObject& DataNode::object() const {
    auto* o = std::get_if<DataObject>(&value_->value);
    if (!o) fail("expected an object");
    return *o;
}

bool DataNode::isArray() const { return std::holds_alternative<DataArray>(value_->value); }
bool DataNode::isObject() const { return std::holds_alternative<DataObject>(value_->value); }

// Asks isObject first because object() would throw on a list or a number. A field holding null
// counts as present.
bool DataNode::has(const std::string& key) const {
    return isObject() && object().count(key) > 0;
}

DataNode DataNode::operator[](const std::string& key) const {
    const DataObject& o = object();
    std::string childPath = path_.empty() ? key : path_ + "." + key;
    auto it = o.find(key);
    // The temporary node borrows this node's value merely to carry the missing child's path into
    // the message; fail never reads the value.
    if (it == o.end()) DataNode(*value_, file_, childPath).fail("is missing");
    return DataNode(it->second, file_, childPath);
}

DataNode DataNode::operator[](size_t index) const {
    auto* a = std::get_if<DataArray>(&value_->value);
    if (!a) fail("expected a list");
    // Index 3 of "missions" gives "missions[3]", and a field below it "missions[3].kills"; no dot
    // goes before the bracket.
    std::string childPath = path_ + "[" + std::to_string(index) + "]";
    if (index >= a->size()) DataNode(*value_, file_, childPath).fail("is missing");
    return DataNode((*a)[index], file_, childPath);
}

size_t DataNode::size() const {
    auto* a = std::get_if<DataArray>(&value_->value);
    if (!a) fail("expected a list");
    return a->size();
}

// The map is sorted, so keys come out in alphabetical order and not in the order of the file.
std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : object()) out.push_back(k);
    return out;
}

std::string DataNode::asString() const {
    auto* s = std::get_if<std::string>(&value_->value);
    if (!s) fail("expected a string");
    return *s;
}

int DataNode::asInt() const {
    auto* d = std::get_if<double>(&value_->value);
    // A 3.0 passes and a 2.5 does not. The limit of 2e9 lies below the largest 32-bit int,
    // 2147483647, which keeps the cast below defined.
    if (!d || std::floor(*d) != *d || std::abs(*d) > 2e9) fail("expected a whole number");
    return static_cast<int>(*d);
}

float DataNode::asFloat() const {
    auto* d = std::get_if<double>(&value_->value);
    if (!d) fail("expected a number");
    // Converting a double beyond float's range is undefined behaviour, so the check has to come
    // before the cast.
    if (std::abs(*d) > std::numeric_limits<float>::max()) fail("is out of range");
    return static_cast<float>(*d);
}

namespace {
// Both ends are allowed: with 1 to 64, 64 passes and 65 fails. The callers read the value first,
// so a wrong type is reported before a wrong range.
template <class T>
T inRange(const DataNode& n, T v, T min, T max) {
    if (v < min || v > max) {
        std::ostringstream why;
        why << "expected a number from " << min << " to " << max;
        n.fail(why.str());
    }
    return v;
}
}  // namespace

int DataNode::asInt(int min, int max) const { return inRange(*this, asInt(), min, max); }
float DataNode::asFloat(float min, float max) const { return inRange(*this, asFloat(), min, max); }

bool DataNode::asBool() const {
    auto* b = std::get_if<bool>(&value_->value);
    if (!b) fail("expected true or false");
    return *b;
}

// The fallback covers an absent field, or a node that is no object. A field that is there with the
// wrong type, null included, still throws, so a mistyped value is not hidden by the default. The
// other overloads work alike.
std::string DataNode::get(const std::string& key, const std::string& fallback) const {
    return has(key) ? (*this)[key].asString() : fallback;
}
int DataNode::get(const std::string& key, int fallback) const {
    return has(key) ? (*this)[key].asInt() : fallback;
}
float DataNode::get(const std::string& key, float fallback) const {
    return has(key) ? (*this)[key].asFloat() : fallback;
}
bool DataNode::get(const std::string& key, bool fallback) const {
    return has(key) ? (*this)[key].asBool() : fallback;
}

namespace {
// Follows the Linux link to the running program; where that fails, the working directory stands in
// for the program's folder.
std::filesystem::path programDir() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : program.parent_path();
}
}  // namespace

std::filesystem::path gameDataDir() {
    // The variable is used as given, without checking that the folder exists; an empty one counts
    // as unset.
    if (const char* dir = std::getenv("VELKRIN_GAME_DATA"); dir && *dir) return dir;
    const std::filesystem::path program = programDir();
    // Beside the game in a built tree, one folder up for the tests and benchmarks of that
    // tree, and under share/ in an installed game.
    const std::filesystem::path candidates[] = {program / "data", program / ".." / "data",
                                                program / ".." / "share" / "velkrin" / "data"};
    for (const auto& dir : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(dir, error)) return dir.lexically_normal();
    }
    // With no folder found the first candidate is returned all the same, so a missing folder shows
    // up when a file in it is opened.
    return candidates[0];
}

}  // namespace velkrin
