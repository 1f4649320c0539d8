/*
 * Stages the end cut-scene once, at start. It takes the spot and the eye from the cut-scene
 * camera, derives a level direction pointing away from the viewer, and lays out the survivors or
 * the helicopter along it. What it creates is parented to this object, and a missing template
 * leaves the scene empty.
 */
#include "mission/VictoryScene.h"

#include "mission/EndCutSceneCamera.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/tween/TweenService.h"

namespace velkrin {

void VictoryScene::start() {
    auto* view = engine().findObjectOfType<EndCutSceneCamera>();
    Vec3 spot = view ? view->pivot() : transform().position();
    // Without a cut-scene camera the eye is taken 6 behind this object on z, which makes the
    // direction beyond +z.
    Vec3 eye = view ? view->transform().position() : spot - Vec3(0, 0, 6);
    Vec3 beyond = spot - eye;
    beyond.y = 0;
    // With the eye straight above the spot nothing is left once y is dropped, and normalizing a
    // zero vector would give NaNs.
    beyond = glm::length(beyond) > 1e-3f ? glm::normalize(beyond) : Vec3(0, 0, 1);
    Vec3 across = glm::cross(math::kUp, beyond);
    if (kind == Kind::Survivors) survivorsComeOut(spot, beyond, across);
    if (kind == Kind::Helicopter) helicopterArrives(spot, beyond);
}

void VictoryScene::survivorsComeOut(const Vec3& spot, const Vec3& beyond, const Vec3& across) {
    if (!engine().templates().has("Survivor")) return;
    Quat facingView = math::lookRotation(-beyond);
    for (int i = 0; i < kSurvivors; ++i) {
        float side = float(i - 1);
        Vec3 from = spot + beyond * (kSurvivorsFrom + 1.5f * float(i % 2)) + across * (side * 2.5f);
        Object* survivor = engine().instantiate("Survivor", from, facingView, &object());
        if (!survivor) continue;
        if (auto* agent = survivor->getComponent<NavAgent>()) {
            agent->setSpeed(kSurvivorSpeed);
            agent->setDestination(spot + beyond * 2.5f + across * (side * 1.6f));
        }
        if (auto* animator = survivor->getComponent<Animator>()) {
            animator->play("walk");
            Ref<Animator> cheering = animator;
            // The cheers are staggered at 3.7, 4 and 4.3 s, each under its own name. The Ref is
            // checked on firing because the survivor may be gone by then.
            invoke("Cheer" + std::to_string(i), kCheerAfter + 0.3f * side, [cheering] {
                if (Animator* a = cheering.get()) a->play("Talk");
            });
        }
    }
}

void VictoryScene::helicopterArrives(const Vec3& spot, const Vec3& beyond) {
    if (!engine().templates().has("RescueHelicopter")) return;
    // Low beyond the spot, where the view looking down at it still has it in frame.
    Vec3 hover = spot + beyond * 12.0f + Vec3(0, 4.5f, 0);
    // The descent starts 32 beyond the spot and 22.5 above it.
    Vec3 from = hover + beyond * 20.0f + Vec3(0, 18, 0);
    Quat facingView = math::lookRotation(-beyond);
    Object* helicopter = engine().instantiate("RescueHelicopter", from, facingView, &object());
    if (!helicopter) return;
    if (auto* view = engine().findObjectOfType<EndCutSceneCamera>()) view->subject = helicopter;
    Ref<Object> flying = helicopter;
    TweenSpec spec;
    spec.duration = kHelicopterDescent;
    spec.ease = Ease::InOutCubic;
    spec.realTime = true;  // it comes down behind the frozen result panel too
    // A straight line from start to hover as t goes from 0 to 1; the easing shapes only the pace.
    spec.onStep = [flying, from, hover](float t) {
        if (Object* h = flying.get()) h->transform().setPosition(from + (hover - from) * t);
    };
    engine().service<TweenService>()->start(*this, spec);
}

}  // namespace velkrin
