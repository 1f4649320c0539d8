#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/math/Math.h"

namespace velkrin {

class Engine;
class Object;

/// Templates ("prefabs"): named factories that build an object tree.
class Templates {
public:
    using Factory = std::function<Object*(Engine&)>;
    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const;
    /// Builds an object from the template; null (and a log line) for an unknown name.
    Object* instantiate(Engine& engine, const std::string& name, const Vec3& position,
                        const Quat& rotation, Object* parent = nullptr) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace velkrin
