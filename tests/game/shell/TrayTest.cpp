/*
 * Exercises the notification tray: the row of icons that fly in and land, the pops that share one
 * place at the left, and the offers that use or fuse equipment. Tests launch icons or add pops
 * through the fixtures, advance the clock past a flight or a slide, and then look at the tray's
 * list, positions and visibility. Time matters throughout, because an icon in flight does not
 * answer a press. Outgoing effects are read from the game's event bus.
 */
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/shell/TrayFixture.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/workshop/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/windows/PopContainer.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class Tray : public TrayFixture {
public:
    using TrayFixture::TrayFixture;

    // The callback adds to `presses`, so a test can tell a pop whose function ran from one that
    // merely closed.
    Ref<PopNotification> pop(const char* text) {
        auto shown = make<PopNotification>(text, NotificationCallback::untied([this] { ++presses; }));
        tray.addPopNotify(shown);
        return shown;
    }

    int presses = 0;
};

TEST_F(Tray, RequestsOfOneKindCollectUnderOneIconWhichCountsTheirIds) {
    const auto first = launch(Kind::Friend, 7);
    for (const int id : {8, 7, 0}) {
        launch(Kind::Friend, id);
    }
    launch(Kind::GuildCall, 1);
    launch(Kind::GuildCall, 2);
    launch(Kind::Pet, 1);
    const auto lastPet = launch(Kind::Pet, 2);
    advance(kFlightMs);

    // Eight launches leave four icons. Friends 7, 8, 7 and 0 share one and count two ids, as the
    // repeated 7 and the 0 add nothing; the second guild call adds neither an icon nor an id; the
    // two pets stand apart.
    ASSERT_EQ(tray.notifyList().size(), 4U);
    EXPECT_THAT(first->idList(), ElementsAre(7, 8));
    EXPECT_TRUE(screen.within(first).showsExactly("2"));
    EXPECT_THAT(tray.notifyList()[1]->idList(), ElementsAre(1));
    EXPECT_EQ(first->localToGlobal(), Point(262, 380)) << "the row has one place from the first request on";
    // Three stand in a line; the fourth begins a line above, clear of what stands right of the row.
    EXPECT_EQ(lastPet->localToGlobal(), Point(262, 380 - first->height()));

    tray.removePetNotify(1);
    // The event has the row laid out at once, without advancing the clock. With one pet gone the
    // other moves from the fourth place to the third, two icon widths from the start.
    bus.dispatchEvent(EventName::SCREENSIZE_CHANGE, true);
    EXPECT_EQ(lastPet->localToGlobal(), Point(262 + 2 * first->width(), 380));
}

TEST_F(Tray, InAFightTheRowAndThePopsStandAsideUntilASafeSceneOrAFeatureShowsThem) {
    const auto icon = launch(Kind::Friend, 7);
    advance(kFlightMs);
    const auto first = pop("任务完成");
    // Row and pops have separate switches: this one hides the icons and leaves the pops, the next
    // hides the pops as well.
    tray.setRowAside(true);
    EXPECT_FALSE(icon->isShown());
    EXPECT_TRUE(first->isShown()) << "a dungeon's bars leave room for the pops";
    tray.setPopsAside(true);
    const auto later = pop("药品已用完");
    EXPECT_FALSE(first->isShown());
    EXPECT_FALSE(later->isShown()) << "a pop that comes during a war waits too";
    tray.setRowAside(false);
    tray.setPopsAside(false);
    EXPECT_TRUE(icon->isShown());
    EXPECT_TRUE(later->isShown());

    tray.setRowAside(true);
    tray.setPopsAside(true);
    // Showing the tray undoes both switches in one call.
    tray.setVisible(true);
    EXPECT_TRUE(icon->isShown()) << "a feature that shows the tray in its scene takes it back";
    EXPECT_TRUE(later->isShown());
    EXPECT_FALSE(first->isShown()) << "it waits under the newer one";
}

TEST_F(Tray, APressCountsOnlyAfterLandingAndTakesTheIconAway) {
    const auto icon = launch(Kind::Team, 5);
    // Adding the id instead of 1 proves that the callback is given the pressed icon: the count
    // must become 5.
    icon->setCallback(NotificationCallback::untied(
        [this](const Ref<INotification>& pressed) { presses += pressed->id(); }));
    // At 1000 of 2100 the icon is still flying. That tap is lost, not saved up for the landing.
    advance(1000);
    player.tap(icon);
    advance(kFlightMs);
    EXPECT_EQ(presses, 0);
    player.press(icon);
    EXPECT_EQ(presses, 5);
    EXPECT_TRUE(icon->isProcessed());
    EXPECT_FALSE(icon->isOnStage());
    EXPECT_TRUE(tray.notifyList().empty());
}

TEST_F(Tray, AnIconRemovedInFlightNeverLandsAndOneHandedOverTwiceLandsOnce) {
    const auto removed = launch(Kind::Friend, 1);
    const auto twice = launch(Kind::EquipUpgrade);
    advance(1000);
    tray.removeNotification(removed);
    EXPECT_FALSE(removed->isOnStage());
    // The first round hands the icon over in mid-flight, the second after it has landed. Both must
    // leave a single entry, ready to be pressed.
    for (int i = 0; i < 2; ++i) {
        tray.addItemNotify(twice);
        advance(kFlightMs);
        EXPECT_THAT(tray.notifyList(), ElementsAre(twice));
        EXPECT_TRUE(twice->isReady());
    }
}

TEST_F(Tray, OneSkillReminderShowsAtATimeAndNoneOverTheSkillWindow) {
    // The second base marks the window as one over which skill reminders are not shown.
    struct SkillWindow : PopContainer, ISilencesSkillNotify {};
    const auto remind = [this] { tray.addSkillNotify(make<AnyKindIcon>(Kind::Skill, 0)); };
    const auto window = make<SkillWindow>();
    window->setIsPop(true);
    remind();
    EXPECT_FALSE(screen.has<AnyKindIcon>());
    window->setIsPop(false);

    for (int round = 0; round < 2; ++round) {
        remind();
        remind();
        // A removal straight after the two reminders still leaves one icon on screen; the same
        // call after the flight clears it. The second round shows that a cleared reminder can come
        // again.
        tray.removeSkillNotify();
        EXPECT_EQ(screen.findAll<AnyKindIcon>().size(), 1U);
        advance(kFlightMs);
        tray.removeSkillNotify();
        EXPECT_FALSE(screen.has<AnyKindIcon>());
    }
}

TEST_F(Tray, PopsShareOnePlaceTheNewestInFrontAndTheOthersWaitTheirTurn) {
    const auto icon = launch(Kind::Marry);
    const auto older = pop("一");
    const auto newer = pop("二");
    advance(kFlightMs);
    // At the left, above the chat box even with the bottom bar raised, and under the quest tracker.
    EXPECT_EQ(std::pair(older->y(), newer->y()), std::pair(262.0, 262.0));
    EXPECT_EQ(older->x(), newer->x());
    EXPECT_LT(older->x(), 8);
    EXPECT_FALSE(screen.shows("一"));
    EXPECT_TRUE(screen.shows("二"));
    // An icon leaving the row must not shift the pops, which have their own place.
    tray.removeNotification(icon);
    advance(kSlideMs);
    EXPECT_EQ(std::pair(older->y(), newer->y()), std::pair(262.0, 262.0));
    EXPECT_FALSE(older->isShown());
    // Pressing the front pop runs its function and removes it, and the older one comes forward
    // after the slide.
    player.tap(newer);
    EXPECT_EQ(presses, 1);
    advance(kSlideMs);
    EXPECT_TRUE(screen.shows("一"));
    EXPECT_EQ(older->y(), 262);

    const auto third = pop("三");
    EXPECT_FALSE(older->isShown());
    advance(kSlideMs);
    EXPECT_EQ(third->y(), 262);
    // Here a waiting pop is removed, not the front one, so nothing may change in what is shown.
    tray.removeNotification(older);
    EXPECT_TRUE(third->isShown()) << "the one in front stays";

    tray.setVisible(false);
    EXPECT_FALSE(screen.shows("三"));
}

TEST_F(Tray, APopWithTheWordsOfOneShownClosesAtOnce) {
    pop("点这里");
    const auto first = pop("不要气馁");
    const auto again = make<PopNotification>("不要气馁");
    // The listener is in place before the pop is handed over, because the close may come during
    // that very call.
    Heard closed(*again, PopNotification::CLOSE);
    tray.addPopNotify(again);
    advance(kSlideMs);
    EXPECT_EQ(tray.notifyList().size(), 2U);
    EXPECT_EQ(closed.count(), 1) << "so that whoever made it forgets it";

    // Once the first pop is gone its words are free again: the new one is added, which makes two
    // with 点这里.
    player.tap(first);
    pop("不要气馁");
    advance(kSlideMs);
    EXPECT_EQ(tray.notifyList().size(), 2U);
    EXPECT_EQ(presses, 1);
}

TEST_F(Tray, APopRunsItsFunctionAndWalksUnlessItsTickBoxIsPressed) {
    Heard walks(bus, EventName::FIND_ELEMENT);
    const auto quest = make<TaskVO>();
    quest->taskTips = {make<TaskTipVO>()};
    quest->taskTips[0]->id = 10104;
    quest->taskTips[0]->sceneId = 101;
    // `presses` runs on across both rounds, so the tick box has to come first: it must leave 0,
    // and the press on the words then makes 1.
    for (const bool onBox : {true, false}) {
        const auto shown = pop("任务完成");
        shown->createIgonre();
        shown->taskVo = quest;
        Heard closes(*shown, PopNotification::CLOSE);
        advance(kSlideMs);
        player.tapText(onBox ? "不再提示" : "任务完成");
        EXPECT_EQ(closes.count(), 1);
        EXPECT_EQ(shown->igonre->selected(), onBox);
        EXPECT_EQ(presses, onBox ? 0 : 1);
        EXPECT_FALSE(shown->isOnStage());
    }
    // One walk for two pops: the ticked one sends none, and the other goes to the scene and id of
    // the quest's first tip.
    EXPECT_THAT(walks.all, ElementsAre(FindTarget(FindVo{.type = 1, .sceneId = 101, .npcId = 10104})));
}

class TrayOnLargeScreen : public Tray {
public:
    TrayOnLargeScreen() : Tray({1920, 1080}) {}
};

TEST_F(TrayOnLargeScreen, APopStaysOnTheStretchedStage) {
    const auto shown = pop("看得见");
    advance(kSlideMs);
    EXPECT_LT(shown->x(), 8);
    // The lower edge is checked, since y alone would not show how far down the pop reaches.
    EXPECT_EQ(shown->y() + shown->height(), 362);
    EXPECT_TRUE(player.canReach(shown));
}

class EquipOffers : public InWorld {
public:
    void offer(std::vector<int> typeIds) {
        // The slide time is borrowed from the tray fixture, as this class is built on the game
        // world instead.
        NotificationsManager::getInstance().addPopNotify(make<EquipNotification>(std::move(typeIds)));
        advance(TrayFixture::kSlideMs);
    }
};

TEST_F(EquipOffers, TheButtonUsesWhatTheBagHoldsOrFusesTheNewWeapon) {
    constexpr int kWeapon = 11006;
    constexpr int kPotion = 23000;
    GoodsListManage::getInstance().createList(
        {{.a_id = 1, .b_typeId = kWeapon, .c_sitGrid = 1, .d_number = 1},
         {.a_id = 2, .b_typeId = kPotion, .c_sitGrid = 2, .d_number = 9}});
    Heard changes(GameDispatcher::getInstance(), EventName::PACK_CHANGE);
    Heard fusions(GameDispatcher::getInstance(), EventName::AUTOCOMPOSE_EQUIP);

    // Of the four types the bag holds two. The expected ids 2 and 1 are those of the bag's
    // entries, in the order of the offer and not of the bag.
    offer({kPotion, 32000, kWeapon, 12006});
    screen.shot("offer-several");
    player.tapText("提升战斗力");
    player.tap(byText("立刻更换"));
    std::vector<int> used;
    // Taking the changes also empties the record, so the later count of 0 speaks for the next two
    // offers alone. The filter keeps uses of a single piece and passes over other changes.
    for (const PackChange& change : changes.take()) {
        if (change.UseType == PackUse::kUse && change.num == 1) {
            used.push_back(change.id);
        }
    }
    EXPECT_THAT(used, ElementsAre(2, 1));

    // The bag holds no 32000, so pressing its button sends no change. The weapon offered alone is
    // fused instead of used.
    offer({32000});
    player.tapText("立即使用");
    offer({kWeapon});
    screen.shot("offer-weapon");
    player.tapText("熔合武器");
    EXPECT_EQ(std::pair(changes.count(), fusions.count()), std::pair(0, 1));
    EXPECT_FALSE(screen.has<EquipNotification>());
}

} // namespace
} // namespace korivan::test
