/*
 * Builds one canvas with a bar across the top and three columns below it, filled with sample
 * widgets at fixed coordinates. A short-lived builder makes the widgets and stores the ones that
 * must move in a show component on the canvas root, which animates them after the builder is gone.
 * The show therefore has to be added before the builder is made. Most widgets are created first
 * and then placed by a small helper that measures from the parent's top-left corner, with y
 * growing downwards.
 */
#include "content/testbeds/UiGallery.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/testbeds/UiGalleryShow.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiService.h"

namespace velkrin::content {
namespace {

namespace pal = ui::palette;
using velkrin::HorizontalAlign;

constexpr float kTopBar = 64;
constexpr float kMargin = 20;
// A third of a 1280 wide screen is about 426; less the 24 between panels and a margin of 20 on
// both sides, about 362 is left. Two items of 175 with a gap of 12 fill it exactly, which is where
// the step of 187 in the grids below comes from.
constexpr float kColumnWidth = 362;  // the content width of a column on a 720p screen

/// Places an element by its top-left corner inside its parent.
Object* at(Object* o, float x, float y, float w, float h) {
    ui::UiBuilder::rectOf(*o).pin({0, 0}, {x, y}, {w, h});
    return o;
}
// Returns the component it was given, so a maker call can be wrapped in a placement and still
// yield its own widget type.
template <class C>
C* at(C* component, float x, float y, float w, float h) {
    at(&component->object(), x, y, w, h);
    return component;
}

// Holds references only, so the UiBuilder and the show must outlive it. The objects it makes
// belong to the scene's tree and stay when it goes.
class GalleryBuilder {
public:
    GalleryBuilder(ui::UiBuilder& make, UiGalleryShow& show) : make_(make), show_(show) {}

    void topBar(Object* root);
    void controls(Object* column);
    void icons(Object* column);
    void hudAndMotion(Object* column);
    void questList(Object* column);
    Object* column(Object* root, int index, const std::string& title);

private:
    // The text doubles as the object's name. The box height follows the font, 28 for size 20 and
    // 26 for size 18, and replaces the 28 given at creation. The dim colour is set last, so a
    // caller that wants another one sets it on the returned text.
    ui::Text* label(Object* parent, float x, float y, float w, const std::string& text,
                    float size = 20, HorizontalAlign align = HorizontalAlign::Left) {
        auto* t = at(make_.text(text, parent, {w, 28}, text, size, align), x, y, w, size + 8);
        t->color = pal::kTextDim;
        return t;
    }
    ui::Image* bar(Object* parent, float y, const Color& color);
    Object* notice(Object* parent, const std::string& name, float x, float y, float w,
                   const Color& color, ui::PanelMotion motion);
    void slider(Object* parent, float y, const std::string& title, float min, float max,
                float value, bool whole);

    ui::UiBuilder& make_;
    UiGalleryShow& show_;
};

// Returns the inner content object and not the panel, so callers measure from the content's
// corner. The heading and its rule take the space down to y = 52; widgets have to start below that
// and end above 620.
Object* GalleryBuilder::column(Object* root, int index, const std::string& title) {
    ui::Image* panel = make_.panel(title, root, {0, 0});
    auto& r = ui::UiBuilder::rectOf(panel->object());
    // The anchors give each panel a third of the root's width, so index 1 runs from 1/3 to 2/3 at
    // any screen size.
    r.anchorMin = {index / 3.0f, 0};
    r.anchorMax = {(index + 1) / 3.0f, 1};
    // The size is relative to the anchored area: 24 narrower and 100 shorter. Moving the centre
    // down by 34 then leaves 84 free above for the top bar and 16 below. On a height of 720 the
    // panel runs from 84 to 704, which is the 620 the content needs.
    r.sizeDelta = {-24, -(kTopBar + 20 + 16)};
    r.anchoredPosition = {0, (kTopBar + 20 - 16) * 0.5f};
    r.pivot = {0.5f, 0.5f};
    // The content keeps its width and stays centred when a wide screen widens the column.
    Object* o = make_.element("Content", &panel->object());
    ui::UiBuilder::rectOf(*o).pin({0.5f, 0}, {0, 0}, {kColumnWidth + 2 * kMargin, 620});
    auto* heading =
        at(make_.text("Title", o, {kColumnWidth, 34}, title, 22), kMargin, 12, kColumnWidth, 34);
    heading->style = FontStyle::Bold;
    heading->color = pal::kAccent;
    at(make_.image("Rule", o, {kColumnWidth, 2}, pal::kFrame), kMargin, 50, kColumnWidth, 2);
    return o;
}

// The bar is anchored to both top corners, so it widens with the screen and keeps 12 free at
// either side. It is 56 high and starts at 10, so it ends at 66, clear of the columns that start
// at 84.
void GalleryBuilder::topBar(Object* root) {
    ui::Image* barPanel = make_.panel("TopBar", root, {0, kTopBar}, pal::kPanel);
    auto& r = ui::UiBuilder::rectOf(barPanel->object());
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.sizeDelta = {-24, kTopBar - 8};
    r.anchoredPosition = {0, 10};
    Object* top = &barPanel->object();
    auto* title = make_.text("Title", top, {600, 40}, "VELKRIN  \u00B7  UI GALLERY", 28);
    ui::UiBuilder::rectOf(title->object()).pin({0, 0.5f}, {kMargin, 0}, {600, 40});
    title->style = FontStyle::Bold;
    title->shadow = true;

    struct Balance {
        const char* icon;
        const char* value;
    };
    const Balance balances[] = {
        {"armor", "02"}, {"grenade", "03"}, {"medal", "356"}, {"cash", "0"}};
    for (int i = 0; i < 4; ++i) {
        Object* group = make_.element(balances[i].icon, top, {140, 44});
        // Groups are pinned to the right edge and step leftwards, so the list reads right to left
        // on screen: armor is 20 from the edge and cash, at i = 3, is 470 from it. Groups 140 wide
        // at a step of 150 leave gaps of 10.
        ui::UiBuilder::rectOf(*group).pin({1, 0.5f}, {-kMargin - i * 150.0f, 0}, {140, 44});
        at(make_.image("Icon", group, {44, 44}, Color::white(), balances[i].icon), 0, 0, 44, 44);
        auto* value =
            at(make_.text("Value", group, {90, 44}, balances[i].value, 26), 50, 0, 90, 44);
        value->style = FontStyle::Bold;
        // Tied to the position of "cash" in the list above; the show overwrites this text with its
        // running count. If the list is reordered, this index has to follow.
        if (i == 3) show_.cashText = value;
    }
}

// Stacks a caption and a right-aligned value on one line with the track 32 below, 68 high in all.
// Callers must leave at least that much before the next widget.
void GalleryBuilder::slider(Object* parent, float y, const std::string& title, float min, float max,
                            float value, bool whole) {
    label(parent, kMargin, y, 250, title);
    ui::Text* shown =
        label(parent, kMargin + kColumnWidth - 120, y, 120, "", 20, HorizontalAlign::Right);
    shown->color = pal::kText;
    auto* s = at(make_.slider(title, parent, {kColumnWidth, 36}, min, max, value), kMargin, y + 32,
                 kColumnWidth, 36);
    s->wholeNumbers = whole;
    // The callback outlives this function, so it captures the flag by value and the text through a
    // Ref that it tests before each write. A value of 0.6 is shown as "0.60", and 20 with whole
    // numbers as "20".
    auto show = [whole, ref = Ref<ui::Text>(shown)](float v) {
        char text[16];
        std::snprintf(text, sizeof text, whole ? "%.0f" : "%.2f", v);
        if (ref) ref->text = text;
    };
    // Called once by hand because the callback is attached after the slider already has its value;
    // without this the text would stay empty until the first change.
    show(value);
    s->onValueChanged.push_back(show);
}

void GalleryBuilder::controls(Object* c) {
    struct ButtonSpec {
        const char* caption;
        Color color;
        bool interactable;
    };
    const ButtonSpec buttons[] = {{"PLAY", pal::kAccent, true},
                                  {"SHOP", pal::kOlive, true},
                                  {"LOCKED", pal::kAccent, false},
                                  {"QUIT", pal::kDanger, true}};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: i = 3 gives x = 20 + 187 = 207
        // and y = 68 + 68 = 136. The toggles below use the same scheme with rows 46 apart.
        float x = kMargin + (i % 2) * 187.0f, y = 68 + (i / 2) * 68.0f;
        auto* b =
            at(make_.button(buttons[i].caption, c, {175, 56}, buttons[i].caption, buttons[i].color),
               x, y, 175, 56);
        b->interactable = buttons[i].interactable;
    }
    slider(c, 208, "Sensitivity", 0.1f, 1.0f, 0.6f, false);
    // The first slider ends at 208 + 68 = 276, so this one starts 6 below it and ends at 350,
    // above the toggles at 364.
    slider(c, 282, "Zoom", 15, 25, 20, true);

    struct ToggleSpec {
        const char* name;
        const char* caption;
        bool on;
    };
    const ToggleSpec toggles[] = {{"sound", "Sound", true},
                                  {"music", "Music", false},
                                  {"quality", "Low quality", false},
                                  {"auto_shoot", "Auto-shoot", true}};
    for (int i = 0; i < 4; ++i) {
        auto* t = at(make_.toggle(toggles[i].name, c, {175, 36}, toggles[i].caption, toggles[i].on),
                     kMargin + (i % 2) * 187.0f, 364 + (i / 2) * 46.0f, 175, 36);
        // The children are looked up by name and used without a test, so "Label" and "Background"
        // must match the names the toggle is built with.
        t->object().find("Label")->getComponent<ui::Text>()->fontSize = 20;
        // As the settings screen does: the off look shows only while the switch is off.
        Ref<Object> background = t->object().find("Background");
        // Sets the look for the starting state; the callback below only handles later changes.
        background->setActive(!toggles[i].on);
        t->onValueChanged.push_back([background](bool on) {
            if (background) background->setActive(!on);
        });
    }
    questList(c);
}

// Fills a scroll view with rows taller in total than its window. The content is 8 * 48 + 4 = 388
// high and 148 of it shows, about three rows at a time. The number 8 stands in both the content
// height and the loop, so both must change with the list of quests.
void GalleryBuilder::questList(Object* c) {
    struct Quest {
        const char* goal;
        int percent;
    };
    const Quest quests[] = {{"Kill 50 zombies", 100},  {"Clear mission 3", 100},
                            {"20 head shots", 65},     {"Kill 30 with the AK47", 40},
                            {"Throw 10 grenades", 20}, {"Win without armor", 0},
                            {"Kill 500 zombies", 8},   {"Clear every mission", 10}};
    // The distance from one row to the next, of which 6 is the gap. The last row starts at 4 + 7 *
    // 48 = 340 and ends at 382, inside the content.
    constexpr float kRow = 48;
    ui::ScrollView* list =
        at(make_.scrollView("QuestList", c, {kColumnWidth, 148}, 8 * kRow + 4, pal::kBackdrop),
           kMargin, 458, kColumnWidth, 148);
    Object* content = &list->content->object();
    for (int i = 0; i < 8; ++i) {
        Object* row = at(&make_
                              .panel("quest1 (" + std::to_string(i + 1) + ")", content,
                                     {kColumnWidth - 8, kRow - 6}, pal::kPanelRaised)
                              ->object(),
                         4, 4 + i * kRow, kColumnWidth - 8, kRow - 6);
        at(make_.text("Goal", row, {230, kRow - 6}, quests[i].goal, 19), 12, 0, 230, kRow - 6);
        // A finished quest gets a button in place of its percentage, so a row never holds both.
        // Both are pinned to the row's right edge.
        if (quests[i].percent >= 100) {
            auto* claim = make_.button("Claim", row, {96, 32}, "CLAIM");
            ui::UiBuilder::rectOf(claim->object()).pin({1, 0.5f}, {-6, 0}, {96, 32});
            claim->object().find("Text")->getComponent<ui::Text>()->fontSize = 18;
        } else {
            auto* progress =
                make_.text("Progress", row, {90, kRow - 6},
                           std::to_string(quests[i].percent) + " %", 19, HorizontalAlign::Right);
            ui::UiBuilder::rectOf(progress->object()).pin({1, 0.5f}, {-12, 0}, {90, kRow - 6});
            progress->color = pal::kTextDim;
        }
    }
}

void GalleryBuilder::icons(Object* c) {
    const char* names[] = {"cash", "medal",      "grenade", "armor", "lock",
                           "star", "star_empty", "check",   "arrow", "crosshair"};
    // Five icons to a row: i = 7 is the third in the second row, at x = 26 + 144 = 170 and y = 68
    // + 74 = 142. Each name serves as both the object's name and the sprite's.
    for (int i = 0; i < 10; ++i)
        at(make_.image(names[i], c, {56, 56}, Color::white(), names[i]),
           kMargin + 6 + (i % 5) * 72.0f, 68 + (i / 5) * 74.0f, 56, 56);

    auto* guns =
        at(make_.text("Guns", c, {kColumnWidth, 28}, "GUNS", 20), kMargin, 222, kColumnWidth, 28);
    guns->style = FontStyle::Bold;
    guns->color = pal::kAccent;
    // Paired by index with the captions below, so an entry added or moved in one list must be
    // matched in the other.
    const char* sprites[] = {"gun_sniper",  "gun_rifle",  "gun_assault",
                             "gun_shotgun", "gun_pistol", "gun_smg"};
    const char* captions[] = {"SNIPER", "M4", "AK47", "SHOTGUN", "M1911", "MP5"};
    for (int i = 0; i < 6; ++i) {
        float x = kMargin + (i % 2) * 187.0f, y = 258 + (i / 2) * 108.0f;
        Object* card =
            at(&make_.panel(captions[i], c, {175, 98}, pal::kPanelRaised)->object(), x, y, 175, 98);
        at(make_.image("Gun", card, {159, 60}, Color::white(), sprites[i]), 8, 4, 159, 60);
        auto* name =
            at(make_.text("Name", card, {175, 28}, captions[i], 20, HorizontalAlign::Center), 0, 66,
               175, 28);
        name->style = FontStyle::Bold;
    }
}

// The fill lies 3 inside the track on every side. It is a sibling of the track and not its child,
// so both use the parent's coordinates. Only the fill is returned, since its fill amount is what
// the show changes.
ui::Image* GalleryBuilder::bar(Object* parent, float y, const Color& color) {
    at(make_.panel("Track", parent, {kColumnWidth, 24}, pal::kPanelRaised), kMargin, y,
       kColumnWidth, 24);
    auto* fill = at(make_.image("Fill", parent, {kColumnWidth - 6, 18}, color), kMargin + 3, y + 3,
                    kColumnWidth - 6, 18);
    fill->type = ui::ImageType::Filled;
    return fill;
}

// Attaches the description of both moves but starts neither; the show does that through the
// returned object. A notice leaves by the same kind of motion it came with. Pop enters with an
// ease that overshoots and settles back, the others with one that slows to a stop.
Object* GalleryBuilder::notice(Object* parent, const std::string& name, float x, float y, float w,
                               const Color& color, ui::PanelMotion motion) {
    Object* o = at(&make_.panel(name, parent, {w, 48}, color)->object(), x, y, w, 48);
    auto* anim = o->addComponent<ui::PanelAnimation>();
    anim->moveIn = {motion, 0.4f, motion == ui::PanelMotion::Pop ? Ease::OutBack : Ease::OutExpo};
    anim->moveOut = {motion, 0.35f, Ease::InOutCubic};
    return o;
}

// Lays out the moving samples and hands each one to the show as it is made. The show tests its
// references before use, so a sample left out here simply does not move.
void GalleryBuilder::hudAndMotion(Object* c) {
    label(c, kMargin, 62, 200, "HEALTH");
    show_.healthFill = bar(c, 90, pal::kHealth);
    label(c, kMargin, 120, 200, "ARMOR");
    show_.armorFill = bar(c, 148, pal::kArmor);

    at(make_.image("DialRing", c, {96, 96}, pal::kPanelRaised, "ring"), kMargin, 186, 96, 96);
    // The dial is 76 wide inside a ring of 96, so an offset of 10 on both axes keeps the two
    // concentric. The radial fill makes it sweep round instead of growing along a side.
    auto* dial =
        at(make_.image("Dial", c, {76, 76}, pal::kAccent, "circle"), kMargin + 10, 196, 76, 76);
    dial->type = ui::ImageType::Filled;
    dial->fillMethod = ui::FillMethod::Radial;
    show_.reloadDial = dial;
    // Captions are wider than what they name and are centred under it: 110 wide from x = 13 has
    // its middle at 68, the same as the ring's.
    label(c, kMargin - 7, 286, 110, "RELOAD", 18, HorizontalAlign::Center);

    at(make_.panel("StaminaTrack", c, {30, 96}, pal::kPanelRaised), 150, 186, 30, 96);
    auto* stamina =
        at(make_.image("Stamina", c, {22, 88}, {0.42f, 0.72f, 0.32f, 1}), 154, 190, 22, 88);
    stamina->type = ui::ImageType::Filled;
    stamina->fillMethod = ui::FillMethod::Vertical;
    show_.staminaFill = stamina;
    label(c, 110, 286, 110, "STAMINA", 18, HorizontalAlign::Center);

    auto* wheel = at(make_.image("Wheel", c, {96, 96}, pal::kOlive, "circle"), 226, 186, 96, 96);
    // The show rotates this object, and it should turn about its middle, so the pivot moves from
    // the corner to the centre. The position then has to name the centre too: 226 + 48 = 274 and
    // 186 + 48 = 234. The star is a child and turns along.
    ui::UiBuilder::rectOf(wheel->object()).pivot = {0.5f, 0.5f};
    ui::UiBuilder::rectOf(wheel->object()).anchoredPosition = {274, 234};
    make_.image("Star", &wheel->object(), {60, 60}, Color::white(), "star");
    show_.wheel = &wheel->object();
    label(c, 219, 286, 110, "WHEEL", 18, HorizontalAlign::Center);

    auto* grenade =
        at(make_.image("Punch", c, {60, 60}, Color::white(), "grenade"), 336, 204, 60, 60);
    // Centred for the same reason, so the punch swings about the middle. The new position replaces
    // the first one: x = 352 puts the left edge at 322 and lines the icon up with its caption,
    // which spans 312 to 392.
    ui::UiBuilder::rectOf(grenade->object()).pivot = {0.5f, 0.5f};
    ui::UiBuilder::rectOf(grenade->object()).anchoredPosition = {352, 234};
    show_.punchTarget = &grenade->object();
    label(c, 312, 286, 80, "PUNCH", 18, HorizontalAlign::Center);

    Object* headshot = notice(c, "HeadShoot", kMargin, 322, kColumnWidth, pal::kDanger,
                              ui::PanelMotion::SlideRight);
    auto* hs =
        make_.text("Text", headshot, {kColumnWidth, 48}, "HEADSHOT!", 28, HorizontalAlign::Center);
    // Stretched over the whole notice, so the centred text follows the panel's size and not the
    // size given above.
    ui::UiBuilder::rectOf(hs->object()).stretch();
    hs->style = FontStyle::Bold;
    hs->outline = true;
    show_.headshotNotice = headshot;

    Object* cash = notice(c, "Cash", kMargin, 380, 175, pal::kPanelRaised, ui::PanelMotion::Pop);
    at(make_.image("Icon", cash, {36, 36}, Color::white(), "cash"), 30, 6, 36, 36);
    auto* plus = at(make_.text("Text", cash, {90, 48}, "+100", 26), 76, 0, 90, 48);
    plus->style = FontStyle::Bold;
    plus->color = {0.55f, 0.9f, 0.5f, 1};
    show_.cashNotice = cash;

    Object* magazine =
        notice(c, "MagazineFull", kMargin + 187, 380, 175, pal::kOlive, ui::PanelMotion::Fade);
    auto* mag =
        make_.text("Text", magazine, {175, 48}, "MAGAZINE FULL", 20, HorizontalAlign::Center);
    ui::UiBuilder::rectOf(mag->object()).stretch();
    mag->style = FontStyle::Bold;
    show_.magazineNotice = magazine;

    Object* sample =
        at(&make_.panel("TextSample", c, {kColumnWidth, 150}, pal::kPanelRaised)->object(), kMargin,
           444, kColumnWidth, 150);
    auto* body = at(make_.text("Body", sample, {kColumnWidth - 28, 84},
                               "Survivors report three hordes near the old depot. Clear the "
                               "road before dusk \u2014 the convoy leaves at 18:00.",
                               19),
                    14, 12, kColumnWidth - 28, 84);
    body->verticalAlign = VerticalAlign::Top;
    body->shadow = true;
    // Checks characters beyond ASCII: an accented letter, a middle dot, the euro and
    // multiplication signs and stars. They are written as escapes, so they do not depend on the
    // encoding of the source file.
    auto* utf8 =
        at(make_.text("Unicode", sample, {kColumnWidth - 28, 40},
                      "Caf\u00E9 \u00B7 20 \u20AC \u00B7 \u00D73 \u00B7 \u2605\u2605\u2605", 24,
                      HorizontalAlign::Center),
           14, 98, kColumnWidth - 28, 40);
    utf8->color = pal::kAccent;
    utf8->outline = true;
}

}  // namespace

void buildUiGalleryScene(SceneBuild& build) {
    Engine& engine = build.engine();
    auto* service = engine.service<ui::UiService>();
    ui::UiBuilder make(engine, service->sprites());
    ui::Canvas* canvas = make.canvas("GalleryCanvas");
    Object* root = &canvas->object();
    // Made before the bar and the columns, which have to show in front of it. The zero size does
    // not matter, as the next line stretches it over the root.
    make.image("Backdrop", root, {0, 0}, pal::kBackdrop);
    ui::UiBuilder::rectOf(*root->find("Backdrop")).stretch();
    auto* show = root->addComponent<UiGalleryShow>();
    GalleryBuilder gallery(make, *show);
    gallery.topBar(root);
    gallery.controls(gallery.column(root, 0, "CONTROLS"));
    gallery.icons(gallery.column(root, 1, "ICONS"));
    gallery.hudAndMotion(gallery.column(root, 2, "HUD & MOTION"));
}

}  // namespace velkrin::content
