#include "app/AutoplayBot.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace velkrin {

namespace {
constexpr float kChestHeight = 1.2f;
constexpr float kFireWithin = 1.2f;   // degrees off the target at which it pulls the trigger
constexpr float kLookGain = 0.25f;    // look-axis units per degree of error, each frame
constexpr float kLookLimit = 6.0f;
constexpr int kPlayerLayer = 8;

bool alive(Object& o) {
    if (auto* z = o.getComponent<AI_For_Zombie>()) return !z->Is_zombie_kill;
    if (auto* c = o.getComponent<CharacterDamage>()) return c->hitPoints > 0;
    return false;
}

bool shown(const Ref<Object>& o) { return o && o->activeInHierarchy(); }

float yawOf(const Vec3& v) { return math::degrees(std::atan2(v.x, v.z)); }
float pitchOf(const Vec3& v) {
    return math::degrees(std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)));
}
}  // namespace

void AutoplayBot::press(const char* button, bool held) {
    if (auto* input = engine().service<InputService>())
        input->state().setButton(button, held, InputSource::Direct);
}

void AutoplayBot::tap(Object& button) {
    auto* rect = button.getComponent<ui::RectTransform>();
    auto* hub = engine().service<EventHub>();
    if (!rect || !hub || sinceTap_ < 30) return;
    sinceTap_ = 0;
    Vec2 at = (rect->screenMin() + rect->screenMax()) * 0.5f;
    for (auto type : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent e;
        e.type = type;
        e.name = "Mouse Left";
        e.x = at.x;
        e.y = at.y;
        hub->push(e);
    }
}

void AutoplayBot::onSceneUnloading(Scene&) {
    hudFound_ = false;
    chests_.clear();
}

void AutoplayBot::lookAtHud() {
    if (hudFound_) return;
    hudFound_ = true;
    skipButton_ = engine().findIncludingInactive("SkipFlyCamera");
    briefing_ = engine().findIncludingInactive("other_level_info");
    ammoText_ = engine().findIncludingInactive("TxtAmmo");
}

bool AutoplayBot::magazineEmpty() const {
    // The HUD's ammunition text reads "rounds/spare".
    auto* t = ammoText_ ? ammoText_->getComponent<ui::Text>() : nullptr;
    return t && std::atoi(t->text.c_str()) == 0;
}

/// The chest (the torso bone) when the body has one, else a chest's height above its feet:
/// the biggest target, and one that a spread of shots still hits.
Vec3 AutoplayBot::chestOf(Object& body) {
    auto [it, fresh] = chests_.try_emplace(&body);
    if (fresh) {
        std::vector<Object*> open{&body};
        while (!open.empty() && !it->second) {
            Object* o = open.back();
            open.pop_back();
            if (o->name() == "Torso") it->second = o;
            for (int i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
        }
    }
    if (Object* torso = it->second.get()) return torso->transform().position() + Vec3(0, 0.2f, 0);
    return body.transform().position() + Vec3(0, kChestHeight, 0);
}

AutoplayBot::Target AutoplayBot::chooseTarget(const Vec3& eye) {
    Target best;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto* physics = engine().service<PhysicsWorld>();
    for (auto& o : engine().scenes().active()->objects()) {
        if (!o->activeInHierarchy() || o->destroyed() || !alive(*o)) continue;
        Vec3 chest = chestOf(*o);
        float d = glm::distance(chest, eye);
        bool visible = true;
        if (physics) {
            // Walls hide an enemy; its own body parts do not.
            auto hit = physics->raycast(eye, chest - eye, d,
                                        layers::kDefaultCastMask & ~layers::bit(kPlayerLayer),
                                        QueryTriggers::Ignore);
            visible = !hit || !hit->object || hit->object->transform().isChildOf(o->transform());
        }
        float score = visible ? d : d + 1000;
        if (score < bestDistance) {
            bestDistance = score;
            best = {o.get(), chest, visible};
        }
    }
    return best;
}

void AutoplayBot::aimAndFire(const Vec3& eye, const Vec3& forward, const Target& target) {
    auto* input = engine().service<InputService>();
    Vec3 want = target.aim - eye;
    float yawError = math::deltaAngle(yawOf(forward), yawOf(want));
    float pitchError = pitchOf(want) - pitchOf(forward);
    auto clampLook = [](float v) { return std::max(-kLookLimit, std::min(kLookLimit, v)); };
    input->state().addAxisMotion("Mouse X", clampLook(yawError * kLookGain));
    input->state().addAxisMotion("Mouse Y", clampLook(-pitchError * kLookGain));
    bool onTarget = std::abs(yawError) < kFireWithin && std::abs(pitchError) < kFireWithin;
    if (!target.visible) {
        press("Fire", false);
        press("Forward", std::abs(yawError) < 30);
        return;
    }
    press("Forward", false);
    // A fresh press for every shot, which every fire mode accepts.
    firing_ = onTarget && !firing_;
    press("Fire", firing_);
}

void AutoplayBot::onEvents() {
    ++sinceTap_;
    if (!engine().scenes().active() || engine().scenes().activeName() != "mission") return;
    lookAtHud();
    if (shown(skipButton_)) {
        tap(*skipButton_);
        return;
    }
    if (shown(briefing_)) return;  // the briefing is being typed
    Object* cam = engine().find("Main Camera");
    if (!cam || !engine().service<InputService>()) return;
    if (magazineEmpty()) {
        press("Fire", false);
        press("Reload", engine().time().frameCount % 2 == 0);
        return;
    }
    press("Reload", false);
    Target target = chooseTarget(cam->transform().position());
    if (!target.object) {
        press("Fire", false);
        press("Forward", false);
        return;
    }
    aimAndFire(cam->transform().position(), cam->transform().forward(), target);
}

}  // namespace velkrin
