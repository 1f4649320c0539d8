/*
 * Rebinds keys as a small state machine fed by input events. `Listen` stores the awaited action,
 * `receive` judges each event, and an acceptable key goes to `bind`, which hands it to the game
 * settings and redraws the rows. A non-empty `listening_` is the waiting state. The focus
 * navigator is disabled while it lasts, and each way out goes through `stopListening`, which
 * enables it again.
 */
#include "menu/MM_Controls.h"

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/events/InputEvent.h"
#include "platform/input/InputService.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"
#include "state/GameSettings.h"

namespace velkrin {

namespace {
constexpr const char* kHint = "Select an action to change its key.";

std::string keysText(const std::vector<std::string>& keys) {
    return keys.empty() ? "-" : KeyBindings::joined(keys);
}
}  // namespace

void MM_Controls::start() {
    if (!navigator) navigator = object().getComponent<ui::FocusNavigator>();
    if (auto* hub = engine().service<EventHub>())
        listener_ = hub->subscribe([this](const InputEvent& e) { receive(e); });
    refresh();
    say(kHint);
}

void MM_Controls::onDestroy() {
    // The subscribed lambda captures `this`, so it must not outlive the object; a `listener_` of 0
    // means nothing was subscribed.
    if (auto* hub = engine().service<EventHub>(); hub && listener_) hub->unsubscribe(listener_);
}

void MM_Controls::refresh() {
    auto* input = engine().service<InputService>();
    for (Row& row : rows)
        if (ui::Text* t = row.keys.get())
            t->text = input ? keysText(input->bindings().keysFor(row.action)) : "-";
}

// The action must not be empty, because an empty name reads as not listening. The frame is noted
// so that the press which chose the row is not itself taken as the new key.
void MM_Controls::Listen(const std::string& action) {
    listening_ = action;
    listenFrame_ = engine().time().frameCount;
    if (ui::FocusNavigator* n = navigator.get()) n->setEnabled(false);
    say("Press a key or mouse button for " + action + " (Escape cancels)");
}

void MM_Controls::Cancel() {
    stopListening();
    say(kHint);
}

void MM_Controls::ResetToDefaults() {
    stopListening();
    gamesettings::resetBindings(engine());
    refresh();
    say("Every key is back to its default.");
}

// After a cancel by Escape this is true once, since asking clears the flag; while a key is awaited
// it is true each time.
bool MM_Controls::takeBackKey() {
    bool taken = swallowBack_ || listening();
    swallowBack_ = false;
    return taken;
}

void MM_Controls::receive(const InputEvent& e) {
    using T = InputEvent::Type;
    if (!listening() || engine().time().frameCount == listenFrame_) return;
    if (e.type != T::KeyDown && e.type != T::MouseDown) return;
    if (e.type == T::KeyDown && e.name == "Escape") {
        swallowBack_ = true;  // its release must not leave the screen
        Cancel();
        return;
    }
    // A refused key leaves the wait open, so the next press is tried in its place.
    if (e.name.empty() || e.name.find(',') != std::string::npos) {
        say("That key cannot be bound; press another (Escape cancels)");  // commas list keys
        return;
    }
    bind(e.name);
}

void MM_Controls::bind(const std::string& key) {
    // Copied first, because `stopListening` clears `listening_`.
    std::string action = listening_;
    stopListening();
    std::string swapped = gamesettings::rebindWithSwap(engine(), action, key);
    refresh();
    say(swapped.empty() ? action + ": " + key
                        : action + ": " + key + " (swapped with " + swapped + ")");
}

void MM_Controls::stopListening() {
    listening_.clear();
    if (ui::FocusNavigator* n = navigator.get()) n->setEnabled(true);
}

void MM_Controls::say(const std::string& text) {
    if (ui::Text* t = prompt.get()) t->text = text;
}

}  // namespace velkrin
