/*
 * Loads the gallery scene in a running engine, checks that it draws, then presses one toggle with
 * the pointer. The click comes last and needs a fresh layout, as its position is read from the
 * box's screen corners.
 */
#include "UiFixture.h"
#include "content/testbeds/UiGallery.h"
#include "platform/ui/Toggle.h"

namespace velkrin::ui {
namespace {

using UiGalleryTest = UiFixture;

TEST_F(UiGalleryTest, TheGalleryBuildsDrawsAndAnswersThePointer) {
    engine.scenes().add(content::kUiGalleryScene, content::buildUiGalleryScene);
    engine.scenes().load(content::kUiGalleryScene);
    frames(90);
    DrawList2D list;
    ui.draw(list);
    EXPECT_GT(list.vertices.size(), 1000u);
    bool drewText = false;
    for (const DrawCmd2D& cmd : list.commands)
        drewText |= cmd.texture && cmd.texture != &ui.sprites().image();
    // Text draws with a texture other than the sprite image, so such a command must appear exactly
    // when fonts are available.
    EXPECT_EQ(drewText, ui.fonts().available());

    Object* music = engine.find("music");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->find("Background"), nullptr);
    EXPECT_TRUE(music->find("Background")->activeSelf());
    ui.layout();
    auto& box = rect(*music->find("Box"));
    click((box.screenMin() + box.screenMax()) * 0.5f);
    EXPECT_TRUE(music->getComponent<Toggle>()->isOn());
    EXPECT_FALSE(music->find("Background")->activeSelf());
}

}  // namespace
}  // namespace velkrin::ui
