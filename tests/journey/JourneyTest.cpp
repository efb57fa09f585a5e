// A new player's first hour, by taps alone. The stand-in's state is read to judge it, and never changed.
#include "game/chat/view/ChannelTarBar.hpp"
#include "game/chat/view/ChatTextField.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/sync/view/DeadedView.hpp"
#include "journey/JourneyFixture.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/scene.hpp"

namespace korivan::test {
namespace {

// Typed into the creation form and also what hero() looks the role up by, so hero() is of use only
// once createARole is done.
constexpr const char* kName = "慕容雪";
constexpr int kBracers = 10102;
constexpr int kRidge = 102;
// autoFight waits for exactly this tile, so it must be one on which the walk can end.
constexpr TilePoint kBanditCamp{10, 38};
/// Where the ridge's boss waits.
constexpr TilePoint kLair{23, 41};

// One method for each stage, and each starts from the screen and the role that the stage before
// left behind. A stage that opens a window for its own use closes it again, since the next one
// taps what lies beneath.
class Journey : public JourneyFixture {
protected:
    Journey() : JourneyFixture(kName, "journey") {}

    void logIn() {
        start("lumora");
        shot("login");
        player.tap("__enterBtn");
    }

    void createARole() {
        await("the role creation", [&] { return screen.has<CreateRole>(); });
        player.tap("__role12").fill("__nameInput", kName);
        shot("create");
        player.tap("__intobtn");
    }

    void seeTheIntro() {
        awaitText("混沌初开");
        advance(kGlanceMs);
        shot("intro");
        // Nothing is tapped to skip the story; it has to end by itself within the wait.
        await("the end of the intro", [&] { return !screen.has("introStory"); });
        advance(kGlanceMs);
        shot("village");
    }

    void takeAQuest() {
        player.tap("taskBtn");
        awaitDialog();
        shot("elder");
        readUntil("教头林岳");
    }

    void followTheTracker() {
        // This tap only sends the role on its way; the walk itself passes inside readUntil, which
        // waits for the talk at its end.
        player.tap("taskBtn");
        readUntil("灰狼");
        shot("tracker");
    }

    void fight() {
        await("a wolf's bite", [] { return own().hp() < own().maxHp(); });
        shot("fight");
        // The dialog stays open on purpose: handInAndLevelUp takes its first picture of it and
        // then reads on from there.
        awaitDialog();
    }

    void handInAndLevelUp() {
        // Read before the talk, because the reward that raises the level comes while readUntil is
        // answering.
        const int level = own().lev();
        shot("hand-in");
        readUntil("狼牙");
        EXPECT_GT(own().lev(), level);
        shot("level-up");
    }

    void loot() {
        await("a drop within reach", [&] { return static_cast<bool>(reachableDrop()); });
        shot("drop");
        // Looked up afresh, as the wait above only tells that a drop is there and does not keep
        // it.
        player.tap(reachableDrop());
        awaitText("拾取成功");
        shot("loot");
    }

    void equip() {
        // Raises the menu whose buttons toggle taps. It stays up afterwards: learnASkill and drink
        // rely on it without raising it again.
        player.tap("barHandle");
        advance(kGlanceMs);
        shot("menu");
        toggle("背包");
        const SampleItem bracers = inTheBag(kBracers);
        player.tapItem(bracers);
        shot("bag");
        player.tapText("穿上装备");
        advance(kGlanceMs);
        toggle("背包");
        player.tap("__btn_1_figure");
        advance(kGlanceMs);
        EXPECT_EQ(hero().state<standin::Inventory>().find(bracers.id)->bag, BagId::kWorn);
        shot("character");
        player.tap("OverFigure/closeBtn");
    }

    void learnASkill() {
        toggle("技能");
        player.tap("__skillStdutyBtn");
        advance(kGlanceMs);
        EXPECT_TRUE(screen.within("__item1").shows("1级"));
        shot("skill");
        toggle("技能");
    }

    void castIt() {
        await("a wolf within reach", [&] { return static_cast<bool>(reachableMonster()); });
        player.tap(bodyOf(reachableMonster())).tap("__short_1");
        await("the cast", [&] { return hero().record.g_mp < hero().record.h_mp_lim; });
        advance(200);
        shot("cast");
    }

    void drink() {
        await("a wound", [] { return own().hp() < own().maxHp(); });
        // Compared with the count before, since the number in the bag depends on what was
        // gathered: from 5 it must go to exactly 4.
        const int potions = standin::countItems(hero(), SampleGoods::kRedPotion);
        toggle("背包");
        player.tapItem(inTheBag(SampleGoods::kRedPotion)).tapText("使用道具");
        advance(200);
        EXPECT_EQ(standin::countItems(hero(), SampleGoods::kRedPotion), potions - 1);
        shot("drink");
        toggle("背包");
    }

    void chat() {
        const std::string words = "有人一起去落霞岭吗";
        player.tap("ChatAutoButton");
        advance(kGlanceMs);
        // The world channel opens at level 14: a newcomer is told so, and says it to the scene instead.
        player.fill("chatPanel/input", words).tap("BtnSend");
        advance(kGlanceMs);
        EXPECT_TRUE(screen.shows("您的等级不足14级，无法在世界频道发言！"));
        EXPECT_FALSE(screen.within<ChatTextField>().shows(words));
        player.tap("chatPanel/channelButton");
        player.within(screen.get<ChannelTarBar>()).tapText("场景");
        player.fill("chatPanel/input", words).tap("BtnSend");
        advance(kGlanceMs);
        // The same words were missing from the chat after the first try, so their showing now
        // proves that the scene channel carried them.
        EXPECT_TRUE(screen.within<ChatTextField>().shows(words));
        shot("chat");
        // The button goes round from open to hidden to small.
        player.tap("ChatAutoButton");
        advance(kGlanceMs);
        player.tap("ChatAutoButton");
        advance(kGlanceMs);
    }

    void crossAPortal() {
        player.tap("taskBtn");
        while (model().currentId != kRidge) {
            // Either sign ends the wait, because the last step may change the map without another
            // talk. The check below then keeps readOn from looking for a dialog that is not there.
            await("the next talk", [&] { return screen.has("dialogView") || model().currentId == kRidge; });
            if (screen.has("dialogView")) {
                readOn();
            }
        }
        awaitScene();
        shot("ridge");
        awaitDialog();
    }

    void autoFight() {
        setOutFor(kBanditCamp);
        await("the bandits' camp", [&] { return standin::tileOf(hero()) == kBanditCamp; });
        player.tap("UI_pkAutoBtn");
        advance(kGlanceMs);
        shot("auto-fight-window");
        player.tapText("开始挂机");
        const int level = own().lev();
        // The level has to rise within one wait, four minutes of fake time, with no tap to help.
        await("a level from auto-fight", [&] { return own().lev() > level; });
        EXPECT_TRUE(model().isAutoFight());
        shot("auto-fight");
    }

    void dieAndRelive() {
        setOutFor(kLair);
        // One wait covers both the walk to the lair and the fight there; the role is given no
        // further order on the way.
        await("death", [&] { return screen.has<DeadedView>(); });
        advance(1000);
        shot("death");
        player.tapText("安全复活(");
        awaitScene();
        EXPECT_FALSE(screen.has<DeadedView>());
        EXPECT_EQ(own().hp(), own().maxHp());
        shot("relived");
    }

    void loseTheConnectionAndComeBack() {
        // Serves two checks: after the new login the level must be the same, and the talk that
        // follows must raise it above this.
        const int level = own().lev();
        wire_.cut();
        awaitText("网络不稳定");
        shot("lost");
        player.tapText("重新连接");
        // Comes before awaitScene, which would pass at once if the loading view were not up yet.
        await("the new login", [&] { return hero().account.playing != nullptr; });
        awaitScene();
        EXPECT_EQ(own().lev(), level);
        shot("back");

        readUntil("密信");
        EXPECT_GT(own().lev(), level);
    }
};

// The order is fixed: castIt needs the skill from learnASkill, drink the menu that equip raised,
// and autoFight the ridge that crossAPortal reaches.
TEST_F(Journey, ANewPlayerPlaysFromTheLogoToTheRidge) {
    logIn();
    createARole();
    seeTheIntro();
    takeAQuest();
    followTheTracker();
    fight();
    handInAndLevelUp();
    loot();
    equip();
    learnASkill();
    castIt();
    drink();
    chat();
    crossAPortal();
    autoFight();
    dieAndRelive();
    loseTheConnectionAndComeBack();
}

} // namespace
} // namespace korivan::test
