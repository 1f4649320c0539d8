#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimationService.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {

/// An engine with the event hub, tweens and the UI, a canvas to build on, and helpers that
/// press the pointer through the hub as the window would.
class UiFixture : public ::testing::Test {
protected:
    Engine engine;
    EventHub& hub = engine.addService<EventHub>();
    TweenService& tweens = engine.addService<TweenService>();
    UiService& ui = engine.addService<UiService>();
    UiAnimationService& animations = engine.addService<UiAnimationService>();
    UiBuilder make{engine, ui.sprites()};
    Canvas* canvas = nullptr;

    void SetUp() override { canvas = make.canvas("Canvas"); }

    /// Builds inside a build scope, as a scene builder does.
    void build(const std::function<void()>& work) {
        Engine::BuildScope scope(engine);
        work();
    }
    static RectTransform& rect(Object& o) { return UiBuilder::rectOf(o); }
    static RectTransform& rect(Component& c) { return UiBuilder::rectOf(c.object()); }

    void send(InputEvent::Type type, Vec2 at, long long id = 0) {
        InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.id = id;
        if (type == InputEvent::Type::MouseDown || type == InputEvent::Type::MouseUp)
            e.name = "Mouse Left";
        hub.push(e);
    }
    void click(Vec2 at) {
        send(InputEvent::Type::MouseDown, at);
        send(InputEvent::Type::MouseUp, at);
        engine.step(1.0 / 60);
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
    /// A button at a place of the 1280x720 screen, counting its clicks.
    Button* countingButton(const std::string& name, Object* parent, Vec2 centre, Vec2 size,
                           int& clicks) {
        Button* b = make.button(name, parent, size, name);
        rect(*b).pin({0, 0}, centre, size);
        rect(*b).pivot = {0.5f, 0.5f};
        b->onClick.push_back([&clicks] { ++clicks; });
        return b;
    }
};

}  // namespace velkrin::ui
