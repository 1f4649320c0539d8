#pragma once
#include <string>

namespace velkrin {
class Component;
class Object;
}  // namespace velkrin

namespace velkrin::content::levelScripts {

/// The level scripts a level file can attach, by class name ("l2", "mylvl6", ...).
bool exists(const std::string& script);
/// A field of the script that names an object (or a component on it or below it).
bool hasObjectField(const std::string& script, const std::string& field);
/// A field of the script that holds a number.
bool hasNumberField(const std::string& script, const std::string& field);

/// Adds the script to `holder`; null for an unknown script.
Component* attach(const std::string& script, Object& holder);
void setObject(Component& instance, const std::string& script, const std::string& field,
               Object* target);
void setNumber(Component& instance, const std::string& script, const std::string& field,
               float value);

}  // namespace velkrin::content::levelScripts
