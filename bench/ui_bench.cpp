// How long the UI takes per frame: laying out and drawing a full menu screen, laying out
// a paragraph, stepping many tweens, and building the sprite atlas at start.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/text/FontCache.h"
#include "platform/text/TextLayout.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiService.h"

namespace velkrin {
namespace {

/// A shop-like screen: a grid of cards, each a panel with an icon, a caption and a button.
void BM_LayoutAndDrawMenu(benchmark::State& state) {
    Engine engine;
    engine.addService<EventHub>();
    auto& ui = engine.addService<ui::UiService>();
    ui::UiBuilder make(engine, ui.sprites());
    {
        Engine::BuildScope scope(engine);
        Object* root = &make.canvas("Menu")->object();
        for (int i = 0; i < state.range(0); ++i) {
            Object* card = &make.panel("Card", root, {150, 120})->object();
            // Eight cards to a row, with 5 units between neighbours: card 9 is in column 1 of row
            // 1, at (175, 145). The largest case, 40 cards, fills five rows and ends at 1255 by
            // 640, inside the screen size set below.
            ui::UiBuilder::rectOf(*card).pin({0, 0}, {20.0f + (i % 8) * 155, 20.0f + (i / 8) * 125},
                                             {150, 120});
            make.image("Icon", card, {48, 48}, Color::white(), "medal");
            make.text("Name", card, {140, 30}, "Card " + std::to_string(i), 20);
            make.button("Buy", card, {120, 36}, "BUY");
        }
    }
    ui.setScreenSize({1920, 1080});
    DrawList2D list;
    for (auto _ : state) {
        // Clearing before each draw keeps the frames from piling up in the list, so the counters
        // read after the loop describe the last frame alone.
        list.clear();
        ui.draw(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_LayoutAndDrawMenu)->Arg(8)->Arg(40);

void BM_LayoutParagraph(benchmark::State& state) {
    FontCache fonts;
    Font* font = fonts.get(FontStyle::Regular, 30);
    // layoutText takes the font by reference, so a missing one has to end the benchmark before the
    // loop.
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    std::string text;
    // Eight copies of a 50-character sentence make 400 characters, to be wrapped at a width of
    // 600.
    for (int i = 0; i < 8; ++i) text += "Survivors report three hordes near the old depot. ";
    TextBox box;
    box.width = 600;
    box.wrap = true;
    for (auto _ : state) benchmark::DoNotOptimize(layoutText(*font, text, box).glyphs.data());
}
BENCHMARK(BM_LayoutParagraph);

void BM_StepTweens(benchmark::State& state) {
    Engine engine;
    auto& tweens = engine.addService<TweenService>();
    Object* owner = engine.createObject("Owner");
    float sink = 0;
    for (int i = 0; i < state.range(0); ++i) {
        TweenSpec spec;
        // Long enough that no tween ends while measuring, so the number being stepped stays at the
        // argument.
        spec.duration = 1e9f;
        spec.onStep = [&sink](float v) { sink += v; };
        tweens.start(*owner, spec);
    }
    // The service is called directly instead of through engine.step, which keeps the rest of a
    // frame out of the timing. The sum in sink is used afterwards so that the callbacks' additions
    // count as needed work.
    for (auto _ : state) tweens.onAnimate();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_StepTweens)->Arg(1000);

void BM_BuildSpriteAtlas(benchmark::State& state) {
    // The atlas is local to the loop body, so each iteration times a complete build and its
    // destruction.
    for (auto _ : state) {
        ui::SpriteAtlas atlas;
        benchmark::DoNotOptimize(atlas.image().rgba.data());
    }
}
BENCHMARK(BM_BuildSpriteAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkrin

BENCHMARK_MAIN();
