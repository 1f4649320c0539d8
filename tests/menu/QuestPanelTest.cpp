/*
 * Tests the menu's quest panel from saved progress to drawn rows, claims and medals. Each test
 * puts counters into the preference store first, then loads the menu, which turns them into quest
 * percentages, sorted rows and the number on the Quests badge. Claims go through the row's button
 * or straight into the manager's handler, and their effect is read back from the store, the
 * PlayerPref values and the redrawn rows. One test builds a small list of its own instead, to pin
 * down which children count as rows.
 */
#include <gtest/gtest.h>

#include "menu/MM_manager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "rewards/Quest.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"
#include "support/SavedGameFile.h"

namespace velkrin {
namespace {

constexpr const char* kList = "MenuCanvas/Quest/Content/QuestList/Content/";

/// The menu with the shipped quest table ("Kill 10 Zombies" pays 2 medals, "Kill 25 Zombies"
/// 3, "5 HeadShots" 2, "Loyalty Bonus  5(MINUTE)" 2).
class QuestPanelTest : public test::GameFixture {
protected:
    // Path of the row in place k, counted from 1 in drawing order, so it is no quest number: after
    // a claim the same quest sits in another row. With a child name it leads to that part of the
    // row.
    std::string row(int k, const std::string& child = "") const {
        return kList + Quest::rowName(k) + (child.empty() ? "" : "/" + child);
    }
    MM_manager& manager() { return *at("MenuCanvas")->getComponent<MM_manager>(); }
    PreferenceStore& prefs() { return engine->prefs(); }
    // Counters have to be in the store before this call, since the rows and the badge are drawn
    // from them here. The waits let the menu start and the panel open before a test looks at it.
    void openPanel() {
        load("menu");
        run(0.5);
        press("MenuCanvas/MainMenu/Buttons/Quests");
        run(0.6);
    }
    // Puts a quest number and reward into row 1's hidden values without firing their listeners,
    // then calls the handler directly. This imitates a button that still carries an old quest
    // after the list was redrawn.
    void claimHeld(int quest, int reward) {
        Object* claim = at(row(1, "Claim"));
        claim->find("No")->getComponent<ui::Slider>()->setValueWithoutNotify(float(quest));
        claim->find("Price")->getComponent<ui::Slider>()->setValueWithoutNotify(float(reward));
        manager().QuestTaskComplete(claim);
    }
};

TEST_F(QuestPanelTest, ReadyQuestsComeFirstEqualOnesInQuestOrderAndClaimedLast) {
    prefs().setInt(keys::kTotalKillsAllMissions, 25);  // quest 0 at 250 %, 10 at 100 %
    prefs().setInt(keys::kTotalHeadShot, 5);           // quest 3 at 100 %
    // A claimed quest shows -10%, below anything an unclaimed one can have, which is what sorts it
    // into row 100.
    prefs().setInt(keys::taskCompleted(1), 1);
    openPanel();
    EXPECT_EQ(PlayerPref::TotalQuest, 3);
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Buttons/Quests/Badge/Count"), "03");
    struct Row {
        int k;
        const char* task;
        bool claim, bar, done;
        const char* percent;
    };
    // Quests 3 and 10 both stand at 100%, so the lower number comes first. The 250% shows that
    // progress is not capped at the target.
    for (Row r : {Row{1, "Kill 10 Zombies", true, false, false, "250%"},
                  Row{2, "5 HeadShots", true, false, false, "100%"},
                  Row{3, "Kill 25 Zombies", true, false, false, "100%"},
                  Row{4, "Kill 50 Zombies", false, true, false, "50%"},
                  Row{100, "Loyalty Bonus  5(MINUTE)", false, false, true, "-10%"}}) {
        EXPECT_EQ(textOf(row(r.k, "Task")), r.task) << r.k;
        EXPECT_EQ(at(row(r.k, "Claim"))->activeSelf(), r.claim) << r.k;
        EXPECT_EQ(at(row(r.k, "slider_percentage"))->activeSelf(), r.bar) << r.k;
        EXPECT_EQ(at(row(r.k, "Txt_percent"))->activeSelf(), r.bar) << r.k;
        EXPECT_EQ(at(row(r.k, "GOOD"))->activeSelf(), r.done) << r.k;
        EXPECT_EQ(at(row(r.k, "Completed"))->activeSelf(), r.done) << r.k;
        EXPECT_EQ(at(row(r.k, "Text_medal"))->activeSelf(), !r.done) << r.k;
        EXPECT_EQ(textOf(row(r.k, "Txt_percent")), r.percent) << r.k;
    }
    // The bar works in percent, not in fractions: 25 of 50 kills gives 50.
    EXPECT_FLOAT_EQ(at(row(4, "slider_percentage"))->getComponent<ui::Slider>()->value(), 50);
    EXPECT_EQ(textOf(row(1, "Text_medal")), "+2");
}

TEST_F(QuestPanelTest, AClaimPaysItsMedalsOnceEvenPressedAgain) {
    prefs().setInt(keys::kTotalMedal, 40);
    prefs().setInt(keys::kTotalKillsAllMissions, 10);  // only "Kill 10 Zombies" is ready
    openPanel();
    ASSERT_EQ(textOf(row(1, "Task")), "Kill 10 Zombies");
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Buttons/Quests/Badge/Count"), "01");
    EXPECT_TRUE(at("MenuCanvas/MainMenu/Buttons/Quests/Badge")->activeSelf());
    press(row(1, "Claim"));
    EXPECT_EQ(prefs().getInt(keys::kTotalMedal), 42);
    EXPECT_EQ(PlayerPref::TotalMedal, 42);
    EXPECT_EQ(prefs().getInt(keys::taskCompleted(0)), 1);
    EXPECT_FALSE(at("MenuCanvas/MainMenu/Buttons/Quests/Badge")->activeSelf())
        << "no badge while nothing is ready";
    // Redrawn at once: the claimed quest is last, marked done, and row 1 holds another quest.
    EXPECT_EQ(textOf(row(100, "Task")), "Kill 10 Zombies");
    EXPECT_TRUE(at(row(100, "GOOD"))->activeSelf());
    EXPECT_FALSE(at(row(1, "Claim"))->activeSelf());
    manager().QuestTaskComplete(at(row(1, "Claim")));  // a second press on the same button
    claimHeld(0, 2);                                   // a button drawn before the claim
    EXPECT_EQ(prefs().getInt(keys::kTotalMedal), 42);
    EXPECT_EQ(PlayerPref::TotalQuest, 0);
    run(1.0);  // the medals count up on the panel
    EXPECT_EQ(textOf("MenuCanvas/Quest/Medal/Value"), "42");
    // The ten kills are still saved, so only the completed flag keeps the reloaded menu from
    // counting the quest again.
    load("menu");
    EXPECT_EQ(PlayerPref::TotalQuest, 0) << "a claimed quest is never ready again";
}

// A claim on a disk that fails its second row saves neither the quest's end nor its medals.
TEST_F(QuestPanelTest, AClaimOnAFailingDiskIsNeverDoneAndUnpaid) {
    test::SavedGameFile file(*engine);
    prefs().setInt(keys::kTotalMedal, 40);
    prefs().setInt(keys::kTotalKillsAllMissions, 10);
    openPanel();
    // Lets one row through and fails the next, so the claim breaks between its two writes.
    prefs().failRowsAfter(1);
    press(row(1, "Claim"));
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalMedal), 40);
    EXPECT_FALSE(file.onDisk()->hasKey(keys::taskCompleted(0)));
    // Lifts the failure. The claim was kept in memory, so the retry brings both values to disk
    // together.
    prefs().failRowsAfter(-1);
    ASSERT_TRUE(prefs().saveUnsaved());
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalMedal), 42);
    EXPECT_EQ(file.onDisk()->getInt(keys::taskCompleted(0)), 1);
}

TEST_F(QuestPanelTest, OnlyRowsInUnbrokenSequenceCount) {
    load("menu");
    prefs().setInt(keys::kTotalKillsAllMissions, 100);  // quests 0, 1 and 3 ready
    prefs().setFloat(keys::kTotalTimePlayed, 600);
    prefs().setInt(keys::kTotalHeadShot, 100);
    Object* list = engine->createObject("List");
    // Header is no quest row and is passed over, while the gap at 3 ends the sequence, so "quest1
    // (4)" is left out although a fourth quest is ready.
    for (const char* name : {"quest1 (1)", "Header", "quest1 (2)", "quest1 (4)"})
        engine->createObject(name, list);
    auto* quests = list->addComponent<Quest>();
    quests->Target.assign(100, 5);
    frames(1);
    EXPECT_EQ(quests->totalquest, 2);
    EXPECT_EQ(PlayerPref::TotalQuest, 2);
    EXPECT_TRUE(quests->items.empty()) << "the start draws nothing";
    quests->resetQuest();
    ASSERT_EQ(quests->items.size(), 2u);
    EXPECT_EQ(quests->items[0].No, 0);
    EXPECT_EQ(quests->items[1].No, 1);
    EXPECT_EQ(quests->quest[1]->name(), "quest1 (2)");
}

}  // namespace
}  // namespace velkrin
