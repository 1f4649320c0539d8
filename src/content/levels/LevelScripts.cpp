/*
 * Maps script names and field names from level files to typed C++ components and members. A table
 * built on first use holds, for each script, a function that adds it to an object and named
 * setters for its object and number fields. Callers attach a script by name, then pass the
 * returned component back with the same name to set its fields. Names that are not in the table
 * give false, null or no effect rather than an error.
 */
#include "content/levels/LevelScripts.h"

#include <functional>
#include <map>

#include "mission/DogEating.h"
#include "mission/EvilLaughing3level.h"
#include "mission/Helpme.h"
#include "mission/MovePointout.h"
#include "mission/afterlevel.h"
#include "mission/l2.h"
#include "mission/levelactive.h"
#include "mission/lvelten_teo.h"
#include "mission/lvltenthree.h"
#include "mission/mlevelcompleted.h"
#include "mission/mlvl0.h"
#include "mission/mobjective.h"
#include "mission/mylvl6.h"
#include "mission/mytenlevel_1.h"
#include "mission/mzobeeatack.h"
#include "mission/previewcontroller.h"
#include "mission/previewlevelcam.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace velkrin::content::levelScripts {

namespace {

using ObjectSetter = std::function<void(Component&, Object*)>;
using NumberSetter = std::function<void(Component&, float)>;

// All that is known about one script. The setters take a plain Component, so scripts of different
// classes can share one table.
struct Kind {
    std::function<Component*(Object&)> attach;
    std::map<std::string, ObjectSetter> objects;
    std::map<std::string, NumberSetter> numbers;
};

// Chosen for fields that refer to an object itself, since a plain function is preferred over the
// template below when both fit.
void assign(Ref<Object>& field, Object* target) {
    field = target;
}

// Chosen for fields that refer to a component. A null target, or one without such a component,
// empties the field.
template <class T>
void assign(Ref<T>& field, Object* target) {  // the first such component on it or below it
    field = target ? target->getComponentInChildren<T>(true) : nullptr;
}

// Builds one table entry: the field's name and a setter that remembers which member to write. The
// type of the member picks the matching assign, so the table lists object and component fields in
// the same way. The cast is unchecked, so the component passed in must really be an S.
template <class S, class F>
std::pair<const std::string, ObjectSetter> object(const char* name, F S::*field) {
    return {name, [field](Component& c, Object* o) { assign(static_cast<S&>(c).*field, o); }};
}

// Like object, but accepts float members alone and stores the value as it is. The cast is
// unchecked here as well.
template <class S>
std::pair<const std::string, NumberSetter> number(const char* name, float S::*field) {
    return {name, [field](Component& c, float v) { static_cast<S&>(c).*field = v; }};
}

/// A switch given as a number in the level file: anything but 0 sets it.
template <class S>
std::pair<const std::string, NumberSetter> flag(const char* name, bool S::*field) {
    // For example 1 and 0.5 both give true, and 0 gives false.
    return {name, [field](Component& c, float v) { static_cast<S&>(c).*field = v != 0; }};
}

// Ties a script class to its setters. S has to be the class whose members the setters point to,
// because the component added here is the one they later cast to S.
template <class S>
Kind kind(std::map<std::string, ObjectSetter> objects = {},
          std::map<std::string, NumberSetter> numbers = {}) {
    return {[](Object& o) -> Component* { return o.addComponent<S>(); }, std::move(objects),
            std::move(numbers)};
}

// The strings are what level files write and must match them exactly, including case and odd
// spellings such as "foure" or "FlayingCamera". A new script needs an entry here before a level
// can attach it, and a field left out of its entry cannot be set from a level.
const std::map<std::string, Kind>& kinds() {
    static const std::map<std::string, Kind> table = {
        {"levelactive", kind<levelactive>()},
        {"previewcontroller",
         kind<previewcontroller>({object("StepOne", &previewcontroller::StepOne),
                                  object("StepTwo", &previewcontroller::StepTwo)})},
        {"previewlevelcam",
         kind<previewlevelcam>({object("playerCamera", &previewlevelcam::playerCamera),
                                object("FlayingCamera", &previewlevelcam::FlayingCamera)},
                               {number("animationLength", &previewlevelcam::animationLength),
                                number("cameraFarplan", &previewlevelcam::cameraFarplan)})},
        {"l2",
         kind<l2>({object("vessel1", &l2::vessel1), object("vessel2", &l2::vessel2),
                   object("smokebefore", &l2::smokebefore), object("dustsmoke", &l2::dustsmoke),
                   object("smokeafter", &l2::smokeafter), object("Firstcamera", &l2::Firstcamera),
                   object("Lastcamera", &l2::Lastcamera), object("doctor", &l2::doctor),
                   object("drzombee", &l2::drzombee), object("L2", &l2::L2)})},
        {"mlvl0", kind<mlvl0>()},
        {"mobjective", kind<mobjective>({object("typing", &mobjective::typing)})},
        {"mylvl6", kind<mylvl6>({object("l1", &mylvl6::l1), object("l2", &mylvl6::l2)})},
        {"mytenlevel_1", kind<mytenlevel_1>({object("One", &mytenlevel_1::One),
                                             object("Two", &mytenlevel_1::Two)})},
        {"lvelten_teo", kind<lvelten_teo>({object("Two", &lvelten_teo::Two),
                                           object("three", &lvelten_teo::three)})},
        {"lvltenthree", kind<lvltenthree>({object("three", &lvltenthree::three),
                                           object("foure", &lvltenthree::foure)})},
        {"mzobeeatack", kind<mzobeeatack>({object("preview", &mzobeeatack::preview),
                                           object("boyscreamVoice", &mzobeeatack::boyscreamVoice),
                                           object("reallevel", &mzobeeatack::reallevel)})},
        {"mlevelcompleted", kind<mlevelcompleted>()},
        {"afterlevel",
         kind<afterlevel>({object("Man1", &afterlevel::Man1), object("Man2", &afterlevel::Man2)})},
        {"EvilLaughing3level",
         kind<EvilLaughing3level>({object("asEvilLaughing", &EvilLaughing3level::asEvilLaughing),
                                   object("asIWillKillYou", &EvilLaughing3level::asIWillKillYou),
                                   object("asAttack", &EvilLaughing3level::asAttack),
                                   object("Target", &EvilLaughing3level::Target),
                                   object("AllZombie", &EvilLaughing3level::AllZombie)})},
        {"Helpme", kind<Helpme>({object("Target", &Helpme::Target),
                                 object("asFlycamera", &Helpme::asFlycamera),
                                 object("asPleaseHelpme", &Helpme::asPleaseHelpme)},
                                {flag("IsFirstPerson", &Helpme::IsFirstPerson)})},
        {"DogEating", kind<DogEating>({object("Dog_eatingSound", &DogEating::Dog_eatingSound),
                                       object("Dog_Barking", &DogEating::Dog_Barking),
                                       object("Dog_Bite", &DogEating::Dog_Bite),
                                       object("Target", &DogEating::Target),
                                       object("OtherDog", &DogEating::OtherDog),
                                       object("FlyingCAmera", &DogEating::FlyingCAmera)},
                                      {number("timestop", &DogEating::timestop)})},
        {"MovePointout", kind<MovePointout>()},
    };
    return table;
}

// The table is constant and lives until the program ends, so the returned pointer can be kept
// without owning it.
const Kind* find(const std::string& script) {
    auto it = kinds().find(script);
    return it == kinds().end() ? nullptr : &it->second;
}

}  // namespace

bool exists(const std::string& script) {
    return find(script) != nullptr;
}

// False for an unknown script as well as for an unknown field, so there is no need to call exists
// first.
bool hasObjectField(const std::string& script, const std::string& field) {
    const Kind* k = find(script);
    return k && k->objects.count(field) > 0;
}

// Flags count as number fields too: "IsFirstPerson" of "Helpme" is found here, while its "Target"
// is found only among the object fields.
bool hasNumberField(const std::string& script, const std::string& field) {
    const Kind* k = find(script);
    return k && k->numbers.count(field) > 0;
}

// The caller should keep the result, because the setters below work on that instance and do not
// search the holder for it.
Component* attach(const std::string& script, Object& holder) {
    const Kind* k = find(script);
    return k ? k->attach(holder) : nullptr;
}

// The instance must come from attach with the same script name, as the setter casts it without a
// check. An unknown field is ignored, and testing for it first means that neither the null pointer
// nor the throwing at() can be reached. A null target empties the field.
void setObject(Component& instance, const std::string& script, const std::string& field,
               Object* target) {
    if (hasObjectField(script, field)) find(script)->objects.at(field)(instance, target);
}

// The same rules hold as for setObject. The value arrives as a float even for a switch, and the
// field's own setter decides whether to store it or turn it into true or false.
void setNumber(Component& instance, const std::string& script, const std::string& field,
               float value) {
    if (hasNumberField(script, field)) find(script)->numbers.at(field)(instance, value);
}

}  // namespace velkrin::content::levelScripts
