/*
 * Stores an agent's parameters and passes its requests to the navigation service, which is looked
 * up on each call and may be absent. Setters store the value first and announce it only while the
 * agent is active, so a change made while disabled is still kept for later.
 */
#include "platform/nav/NavAgent.h"

#include "platform/core/Engine.h"
#include "platform/nav/NavigationService.h"

namespace velkrin {

NavigationService* NavAgent::service() const {
    return engine().findService<NavigationService>();
}

void NavAgent::parametersChanged() {
    if (NavigationService* s = isActiveAndEnabled() ? service() : nullptr) s->agentChanged(*this);
}

void NavAgent::setSpeed(float speed) {
    speed_ = speed;
    parametersChanged();
}

void NavAgent::setAcceleration(float acceleration) {
    acceleration_ = acceleration;
    parametersChanged();
}

void NavAgent::setRadius(float radius) {
    radius_ = radius;
    parametersChanged();
}

void NavAgent::setHeight(float height) {
    height_ = height;
    parametersChanged();
}

bool NavAgent::setDestination(const Vec3& target) {
    NavigationService* s = isActiveAndEnabled() ? service() : nullptr;
    // Also false when the agent is inactive or there is no service; the target is not remembered
    // in that case.
    return s && s->setDestination(*this, target);
}

void NavAgent::stop() {
    stopped_ = true;
    parametersChanged();
}

void NavAgent::resume() {
    stopped_ = false;
    parametersChanged();
}

void NavAgent::resetPath() {
    // Unlike setDestination and warp, this reaches the service even for an inactive agent.
    if (NavigationService* s = service()) s->resetPath(*this);
}

bool NavAgent::warp(const Vec3& position) {
    NavigationService* s = isActiveAndEnabled() ? service() : nullptr;
    return s && s->warp(*this, position);
}

void NavAgent::onEnable() {
    if (NavigationService* s = service()) s->agentEnabled(*this);
}

void NavAgent::onDisable() {
    if (NavigationService* s = service()) s->agentDisabled(*this);
}

}  // namespace velkrin
