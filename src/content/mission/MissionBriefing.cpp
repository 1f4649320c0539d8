/*
 * Lays out the mission briefing and the fly-over's skip button on the HUD canvas. The briefing is
 * five empty text lines, each with a Typewriter linked to the one after it, so typing passes down
 * the sheet from the first. The typewriters share one looping typing sound, the mission table, the
 * panel and the skip button. Both the panel and the skip button are left hidden.
 */
#include "content/mission/MissionBriefing.h"

#include "content/sound/SoundLibrary.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "mission/LevelZombieInfo.h"
#include "mission/PointerReleasePanel.h"
#include "mission/Typewriter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/AllMissionInfo.h"

namespace velkrin::content {

Object* buildMissionBriefing(UiFactory& ui, Object* canvas, const AllMissionInfo& table,
                             LevelZombieInfo& setup) {
    Object* skip = &ui.button("SkipFlyCamera", canvas, Place::at({1, 1}, {-24, -24}, {180, 56}),
                              "SKIP", nullptr, theme::kPanel)
                        ->object();
    // `setup` is held by reference, so it has to outlive the button. The button hides itself after
    // the skip.
    skip->getComponent<ui::Button>()->onClick.push_back([&setup, skip] {
        setup.skipFlyCamera();
        skip->setActive(false);
    });
    skip->addComponent<PointerReleasePanel>();  // the fly-over shows the pointer for it
    skip->setActive(false);

    Object* panel = &ui.image("other_level_info", canvas, Place::fill(), {0, 0, 0, 0.82f})->object();
    panel->addComponent<PointerReleasePanel>();
    auto* tapArea = panel->addComponent<ui::Button>();  // the whole briefing takes a tap
    Object* sheet = &ui.panel("Sheet", panel, Place::centre({860, 360}), theme::kPanel)->object();
    ui.text("Header", sheet, Place::at({0, 0}, {40, 22}, {780, 40}), "MISSION BRIEFING",
            TextStyle::of(30, theme::kAccent, HorizontalAlign::Left, true));
    auto* typing = panel->addComponent<AudioSource>();
    typing->clip = SoundLibrary::shared().get("ui.type");
    typing->loop = true;
    typing->playOnAwake = false;

    const char* lines[] = {"Name", "Date", "Location", "Initialize", "Task"};
    Typewriter* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        // Rows are 48 apart from 80 down, which puts the fifth, the task, at 272; with its height
        // of 44 it ends at 316, inside the sheet's 360.
        float y = 80.0f + static_cast<float>(i) * 48.0f;
        ui::Text* text = ui.text(lines[i], sheet, Place::at({0, 0}, {40, y}, {780, 44}), "",
                                 TextStyle::of(i == 4 ? 24 : 22, i == 4 ? theme::kText : theme::kTextDim,
                                               HorizontalAlign::Left, i == 4));
        auto* writer = text->object().addComponent<Typewriter>();
        writer->MissionDetailsTextField = text;
        writer->ads = typing;
        writer->info = panel;
        // The typewriter's field is not const, so the table's const is cast away here; the table
        // has to outlive the panel.
        writer->ObAllmissoninfo = const_cast<AllMissionInfo*>(&table);
        writer->skipFlayCameraButton = skip;
        // Exactly one of the five flags is true for each writer, matching its place in `lines`, so
        // reordering the lines means changing these tests too.
        writer->IsName = i == 0;
        writer->IsDate = i == 1;
        writer->IsLocation = i == 2;
        writer->IsInitialize = i == 3;
        writer->IsMissiontask = i == 4;
        // Only the first is marked to start; the others are reached through nextTypewriter.
        writer->doStart = i == 0;
        if (previous) previous->nextTypewriter = writer;
        previous = writer;
    }
    // Taps anywhere on the briefing go to the first writer, whichever line is being typed. The
    // path relies on the names "Sheet" and "Name" given above.
    Ref<Typewriter> first = panel->find("Sheet/Name")->getComponent<Typewriter>();
    tapArea->onClick.push_back([first] {
        if (first) first->tap();
    });
    panel->setActive(false);
    return panel;
}

}  // namespace velkrin::content
