#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {
struct InputEvent;
namespace ui {
class FocusNavigator;
class Text;
}  // namespace ui

/// The controls screen: one row per action with its keys and pad button. `Listen` waits
/// for the next key or mouse button and binds it to the action (a key another action had
/// is swapped with it); Escape cancels. The choices are saved beside the settings.
class MM_Controls : public Behaviour {
public:
    struct Row {
        std::string action;
        Ref<ui::Text> keys;
    };
    std::vector<Row> rows;
    /// Says what the screen waits for and what the last rebinding did.
    Ref<ui::Text> prompt;
    /// Set aside while a key is awaited, so arrows and Enter can be bound; by default the
    /// one on the same object.
    Ref<ui::FocusNavigator> navigator;

    void start() override;
    void onDestroy() override;

    void Listen(const std::string& action);
    void Cancel();
    void ResetToDefaults();
    /// Every row's keys as they are bound now.
    void refresh();
    bool listening() const { return !listening_.empty(); }
    /// The back key belongs to this screen now (the release of the Escape that cancelled);
    /// the menu then leaves it alone once.
    bool takeBackKey();

private:
    void receive(const InputEvent& e);
    void bind(const std::string& key);
    void stopListening();
    void say(const std::string& text);

    std::string listening_;
    int64_t listenFrame_ = -1;
    bool swallowBack_ = false;
    int listener_ = 0;
};

}  // namespace velkrin
