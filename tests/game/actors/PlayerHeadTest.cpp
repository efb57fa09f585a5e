/*
 * Exercises what a player actor shows over its head: name label, chat bubble, health bar, state
 * icons, titles and rising messages. The tests set values on a player record, let frames or
 * milliseconds pass, then look the result up on the screen or in the actor's layers. The record
 * drives the display, so setters are called on it after the actor is placed and the actor must
 * follow. The last test turns this round and checks that a disposed actor no longer follows its
 * record.
 */
#include "display/text/TextField.hpp"
#include "game/actors/ActorsTest.hpp"
#include "game/actors/CharmItem.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/leisure/events.hpp"
#include "ui/widgets/ProgressBar.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class PlayerHeadTest : public ActorsTest {};

// The name, the gang name and the chat text each carry tag-like characters that must appear
// literally. The two-line count also shows that the tags did not alter the layout.
TEST_F(PlayerHeadTest, NamesAndChatShowAsTheyWereWrittenNeverAsMarkup) {
    const auto record = otherRecord("<b>甲</b>");
    record->realm = 3;
    record->setVipType(1);
    record->setBangName("<i>帮");
    record->setBangCareerName("长老");
    const auto actor = putPlayer(record);
    const auto label = screen.within(actor->nameLayer).get<TextField>();
    EXPECT_EQ(text::trim(label->text()), "【妖】<b>甲</b>[VIP]\n[<i>帮]·长老");
    EXPECT_EQ(label->numLines(), 2);

    // A tag stays as typed, but the entity &lt; is decoded, so the bubble ends in "<3" while the
    // font tag is still readable.
    actor->say("<font size='90'>大 &lt;3");
    advanceFrames();
    EXPECT_TRUE(screen.within<NPCChat>().showsExactly("<font size='90'>大 <3"));
    // The bubble outlives 29 seconds and is gone one second later, so its lifetime is about 30
    // seconds from say().
    advance(29'000);
    EXPECT_TRUE(screen.has<NPCChat>());
    advance(1000);
    EXPECT_FALSE(screen.has<NPCChat>());
}

TEST_F(PlayerHeadTest, NamesOfAnyLengthAreCutShortOverTheHead) {
    // The character takes several bytes in UTF-8, so the long name is built by appending whole
    // characters instead of repeating a single char.
    std::string name;
    for (int count = 0; count < 5000; ++count) {
        name += "侠";
    }
    const auto record = otherRecord(name);
    record->setBangName(name);
    record->setBangCareerName(name);
    const auto actor = putPlayer(record);
    const auto label = screen.within(actor->nameLayer).get<TextField>();
    const std::string sixteen = text::substr(name, 0, 16) + "…";
    // Name, gang and career are cut separately, each to sixteen characters plus an ellipsis.
    // EndsWith leaves room for whatever the label puts before the name.
    EXPECT_THAT(text::trim(label->text()), testing::EndsWith(sixteen + "\n[" + sixteen + "]·" + sixteen));
    EXPECT_LT(label->width(), 800);
    screen.shot("actors_long_name");
}

TEST_F(PlayerHeadTest, TheBattlefieldShowsOnlyTheSideOfOthersFromLevel40) {
    enterBattlefield();
    const auto record = otherRecord();
    record->setPKgroup(9);
    role->setPKgroup(8);
    EXPECT_TRUE(screen.within(putPlayer(record)).showsExactly("寒冰"));
    EXPECT_TRUE(screen.within(putPlayer(role)).shows("云游客"));
    // The level that counts is that of the own role: the other record is untouched, yet a newly
    // placed actor for it shows its name again once the role is at 39.
    role->setLev(39);
    EXPECT_TRUE(screen.within(putPlayer(record)).shows("路人"));
}

TEST_F(PlayerHeadTest, TheHeadStackClosesUpAndGrows) {
    const auto record = otherRecord();
    const auto actor = putPlayer(record);
    // Lower edge of a layer in its parent's coordinates. Comparing it with the y of the layer
    // beneath shows that the two touch without gap or overlap.
    const auto bottomOf = [](const Ref<DisplayObject>& layer) { return layer->y() + layer->height(); };
    EXPECT_FALSE(screen.has<ProgressBar>());
    EXPECT_NEAR(bottomOf(actor->nameLayer), -80, 1);

    record->setHp(25);
    record->setIsLeader(1);
    record->setPeachState(3);
    record->setCharmTitle({{912}, {905}});
    actor->setIsAutoFight(true);
    // Setting the same flag twice must not add a second icon; the art list below expects
    // autoFightAsset once.
    actor->setIsAutoFight(true);
    advanceFrames(2);
    EXPECT_EQ(screen.get<ProgressBar>()->progress(), 0.25);
    const auto titles = screen.findAll<CharmItem>();
    // ASSERT stops the test here, because the lines below index into titles. The record lists 912
    // first, yet it is found second, 30 below its container's origin.
    ASSERT_EQ(titles.size(), 2U);
    EXPECT_EQ(titles[1]->id(), 912);
    EXPECT_EQ(titles[1]->y(), 30);
    EXPECT_THAT(artIn(actor->stateLayer), ElementsAre("teamAsset", "autoFightAsset"));
    EXPECT_NEAR(bottomOf(actor->nameLayer), actor->hpLayer->y(), 1);
    EXPECT_NEAR(bottomOf(actor->stateLayer), titles[0]->parent()->y(), 1);
    EXPECT_NEAR(bottomOf(screen.get("peach")), actor->stateLayer->y(), 1);

    record->setHp(100);
    record->setPeachState(1);
    record->setCharmTitle({});
    advanceFrames();
    // Full health hides the bar only until it has first been shown: after the drop to 25 it stays,
    // even at 100.
    EXPECT_TRUE(screen.has<ProgressBar>());
    EXPECT_FALSE(screen.has("peach") || screen.has<CharmItem>());
}

TEST_F(PlayerHeadTest, TheSiegeShieldAndTheCultivationIconFollowTheRecord) {
    putPlayer(role);
    role->setSiegeState(1);
    role->setSiegeState(0);
    // Going from 1 to 0 and back to 1 must leave a single shield, not stack a second one on the
    // first.
    role->setSiegeState(1);
    EXPECT_EQ(screen.findAll("siegeShield").size(), 1U);
    role->setSiegeState(2);
    EXPECT_FALSE(screen.has("siegeShield"));

    // Listening starts before the setters because the icon is announced by event: sitting down
    // asks for it with true, and double cultivation withdraws it with false.
    Heard icon(GameDispatcher::getInstance(), EventName::SHOW_ICON_CULTIVATION);
    role->setIsSit(true);
    role->setCultivationState(PlayerBaseVo::kDoubleCultivation);
    EXPECT_THAT(icon.all, ElementsAre(true, false));
}

TEST_F(PlayerHeadTest, TheSettingHidesOthersButNeverTheOwnRole) {
    changeSettings({.hideOtherPlayerAndPet = true});
    const auto record = otherRecord();
    record->setCharmTitle({{905}});
    const auto other = putPlayer(record);
    putPlayer(role, {100, 300});
    // The other player stands at the default (400, 300), so the pointer is 40 above its feet. The
    // own role is put at x 100 to keep it away from the pointer.
    player.moveTo(Point{400, 260});
    EXPECT_TRUE(screen.shows("云游客"));
    EXPECT_FALSE(screen.shows("路人") || screen.has<CharmItem>() || other->isHit());

    changeSettings({});
    EXPECT_TRUE(screen.shows("路人") && screen.has<CharmItem>() && other->isHit());
    // Moving 25 to the side is enough to leave the hit area, so the earlier hit depended on the
    // pointer's place and not just on visibility.
    player.moveTo(Point{425, 260});
    EXPECT_FALSE(other->isHit());
}

TEST_F(PlayerHeadTest, HeadMessagesRiseOneAfterAnother) {
    const auto actor = putPlayer(role);
    const Ref<Sprite> messages[]{make<Sprite>(), make<Sprite>(), make<Sprite>()};
    for (const auto& message : messages) {
        actor->addHeadMessage(message);
    }
    // By 250 ms two messages are on display and the third is still queued without a parent. By
    // 1300 ms the first two have been removed and the third is showing.
    advance(250);
    EXPECT_TRUE(messages[0]->parent() && messages[1]->parent() && !messages[2]->parent());
    advance(1050);
    EXPECT_TRUE(!messages[0]->parent() && !messages[1]->parent() && messages[2]->parent());
}

TEST_F(PlayerHeadTest, ADisposedPlayerLeavesNothingRunning) {
    role->setSubweaponFamiliarLev(7);
    role->setIsPurpleSuitEquip(3);
    Ref<PlayerActor> actor = putPlayer(role);
    actor->say("你好");
    actor->showBigFace(1);
    actor->addHeadMessage(make<Sprite>());
    actor->addHeadMessage(make<Sprite>());
    actor->toAttack();
    actor->toHited();
    advanceFrames();
    // Weak references do not keep their objects alive, so they can tell after the reset whether a
    // timer, listener or queue still holds the actor or its body.
    const Weak<ArtClip> body = bodyOf(actor);
    const Weak<PlayerActor> watched = actor;
    actor->dispose();
    // Disposing twice, and calling the actor or changing its record afterwards, must neither fail
    // nor start something that would hold the actor again.
    actor->dispose();
    actor->toHited();
    actor->step();
    role->setCloth(4);
    actor.reset();
    advanceFrames();
    EXPECT_FALSE(watched || body);
}

} // namespace
} // namespace korivan::test
