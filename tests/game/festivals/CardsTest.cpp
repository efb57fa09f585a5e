#include "base/isListed.hpp"
#include "game/actors/Player.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/bag/records.hpp"
#include "game/dialog/events.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/valentine/RollBookView.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shops/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "net/send.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/transformation.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/widgets/CustomComboBox.hpp"

namespace korivan::test {
namespace {

// The frames run in pairs, (career - 1) * 2 + sex: career 3 with sex 1 gives 4 + 1 = 5. A sex
// above 2 counts as 2, so 5 and 5 give 10, and a career outside 1 to 5 gives 0.
TEST(PlayerImageType, TwoFramesACareerAndNoneForAnUnknownOne) {
    for (const auto& [career, sex, frame] : std::vector<std::tuple<int, int, int>>{
             {1, 1, 1}, {1, 2, 2}, {3, 1, 5}, {5, 2, 10}, {5, 5, 10}, {0, 1, 0}, {6, 2, 0}}) {
        EXPECT_EQ(ArenaManager::getPlayerImageType(career, sex), frame) << career << "/" << sex;
    }
}

class Cards : public InWorld {
protected:
    RollBookView& rollBook() const { return *KaiFuActivityController::getInstance().rollbookView(); }

    // Index 0 is the header, so the first friend is 1. The index is set before the change is
    // raised, so that the view reads the new choice.
    void pick(int index) {
        const Ref<CustomComboBox>& list = rollBook().friendList();
        list->setSelectedIndex(index);
        list->dispatchEvent(Control::CHANGE);
    }
};

TEST_F(Cards, ARollCallCardFromTheBagOpensTheFriendChoiceWithTheFriendsKnown) {
    FriendModel::getInstance().setFriendList({SCMDFriend{
        .a_online = 1, .b_id = 7, .c_level = 40, .d_sex = 2, .e_professional = 2, .f_name = "林月如"}});
    GameDispatcher::getInstance().dispatchEvent(EventName::USE_ROLLBOOKCARD);
    EXPECT_TRUE(screen.has("rollBookView"));
    EXPECT_EQ(rollBook().friendList()->length(), 2) << "the header and the one friend";
    // The friends come from the model, so opening the view asks the server for nothing.
    server.expectNone();
    pick(1);
    player.tap("rollCall");
    EXPECT_EQ(server.expect<CCMD30029>().a_playerName, "林月如");
}

TEST_F(Cards, TheFriendChoiceThatTheBagsCardOpenedGoesWithTheBag) {
    // The type id makes it a roll call card; the id only tells this one item from others in the
    // bag.
    const SampleItem card{.id = 901, .typeId = 28055};
    stockBag(server, {card});
    player.tap("barHandle");
    advance(500);
    player.tapText("背包");
    player.tapItem(card).tapText("使用道具");
    ASSERT_TRUE(screen.has("rollBookView"));
    player.tap("OverBag/closeBtn");
    advance(500);
    EXPECT_FALSE(screen.has("rollBookView")) << "left on the world after the bag closed";

    // Opened otherwise, by a quest's link, it stays through the bag's opening and closing.
    GameDispatcher::getInstance().dispatchEvent(EventName::USE_ROLLBOOKCARD);
    // The view is already open when the bag opens, so the bag's closing must not take it along.
    player.tapText("背包");
    player.tap("OverBag/closeBtn");
    advance(500);
    EXPECT_TRUE(screen.has("rollBookView"));
}

TEST_F(Cards, AFriendIsCalledByNameOnceChosen) {
    rollBook().setIsPop(true);
    player.tap("rollCall");
    EXPECT_TRUE(screen.shows("请先选择您要点名的在线好友"));

    FriendModel& friends = FriendModel::getInstance();
    // The second friend is sent without the online mark and is still listed: the header and two
    // friends make 3.
    friends.setFriendList(
        {SCMDFriend{
             .a_online = 1, .b_id = 7, .c_level = 40, .d_sex = 2, .e_professional = 2, .f_name = "林月如"},
         SCMDFriend{.b_id = 8, .c_level = 20, .f_name = "阿福"}});
    ASSERT_EQ(rollBook().friendList()->length(), 3);
    pick(1);
    EXPECT_TRUE(screen.has("playerHead"));
    screen.shot("festivals-rollBook");
    player.tap("rollCall");
    EXPECT_EQ(server.expect<CCMD30029>().a_playerName, "林月如");
    pick(2);
    EXPECT_FALSE(screen.has("playerHead"));
    // Going back to the header undoes the choice, so the button asks for a friend again and sends
    // nothing.
    pick(0);
    player.tap("rollCall");
    EXPECT_TRUE(screen.shows("请先选择您要点名的在线好友"));
    server.expectNone(30029);
}

TEST_F(Cards, TheCalledPlayerAnswersWithTheCallersName) {
    // Markup in a name is shown as plain text, yet the answer must carry the name exactly as it
    // came, or it would not match the caller.
    server.push(30029, SCMD30029{.a_playerName = "<b>青衫客</b>"});
    advance(50);
    EXPECT_TRUE(screen.shows("【<b>青衫客</b>】点到您啦！您要喊到吗？"));
    player.tapText("拒绝");
    const auto answer = server.expect<CCMD30030>();
    EXPECT_EQ(answer.a_choice, CCMD30030::kReject);
    EXPECT_EQ(answer.b_playerName, "<b>青衫客</b>");
    // The result is told by its code alone; this client has made no call itself.
    server.push(30030, SCMD30030{.a_result = 6});
    advance(50);
    EXPECT_TRUE(screen.shows("您点名的玩家已经被点名了"));
}

TEST_F(Cards, AChangeCardWithoutASelectedPlayerAsksForARandomOne) {
    GameDispatcher::getInstance().dispatchEvent(EventName::USE_CHANGECARD, 4711);
    EXPECT_TRUE(screen.shows("是否随机选择一在线玩家进行变身？"));
    player.tapText("否");
    server.expectNone(15054);
    // The refusal ended the first question, so the card has to be used again to be asked once
    // more.
    GameDispatcher::getInstance().dispatchEvent(EventName::USE_CHANGECARD, 4711);
    player.tapText("是");
    const auto use = server.expect<CCMD15054>();
    EXPECT_EQ(use.a_goodId, 4711);
    EXPECT_EQ(use.b_goodsNum, 1);
    // An empty target name leaves the choice of a player to the server.
    EXPECT_EQ(use.c_targetPlayerName, "");
}

class RollCallWithStandIn : public WithStandIn {};

// The called friend must be of level 30; accepting spends the caller's card and gives the friend the roll
// call's quest, and once it is handed in at 城主 both sides find their reward in the mailbox.
TEST_F(RollCallWithStandIn, ACalledFriendAnswersAndBothAreRewardedByMail) {
    // The fixture's own client is the caller, and the second client plays the friend.
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    // Raises the event that follows a friend's choice, so no friend list is needed. The wait
    // covers the way to the server and on to the other client.
    const auto call = [this] {
        bus().dispatchEvent(EventName::CHOSED_PLAYER_IN_ROLLBOOKCARD, std::string("林月如"));
        advance(500);
    };
    call();
    EXPECT_TRUE(screen.shows("您没有点名卡"));

    // The card is sold in the mall's hot tab.
    bus().dispatchEvent(EventName::BUY_GOOD, {.id = 28055, .num = 1, .mallType = 1, .mallSubType = 1});
    advance(300);
    ASSERT_EQ(standin::countItems(role, 28055), 1);
    // The friend is still below level 30. The refusal must not spend the card, since the next
    // accepted call uses the same one.
    call();
    EXPECT_TRUE(screen.shows("玩家等级不足30级"));
    EXPECT_FALSE(second.screen.shows("点到您啦！"));

    // The level is changed in the server's record, where the call is checked.
    other.record.j_level = 30;
    call();
    ASSERT_TRUE(second.screen.shows("点到您啦！"));
    second.screen.shot("festivals-rollCalled");
    second.player.tapText("接受");
    advance(500);
    EXPECT_TRUE(screen.shows("您的点名被接受了！"));
    EXPECT_EQ(standin::countItems(role, 28055), 0);
    ASSERT_TRUE(standin::hasReceivedQuest(other, 80055));

    // A fresh card rules out a refusal for lack of one, leaving the running roll call as the
    // reason.
    standin::giveItems(role, 28055);
    call();
    EXPECT_TRUE(screen.shows("您点名的玩家已经被点名了")) << "one roll call at a time";

    // At 城主 the quest's talk names the reward that the mail will bring, under its heading.
    standin::moveToScene(other, 300);
    advance(2000);
    second.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, 20201); });
    advance(600);
    second.player.within("dialogView").tapText("点名任务");
    advance(600);
    ASSERT_TRUE(second.screen.within("dialogView").shows("【任务奖励】"));
    EXPECT_FALSE(second.screen.findAll<AwardItem>().empty()) << "the reward under the heading";
    second.screen.shot("festivals-rollCall-reward");

    // Both mailboxes start with the same number, so one expected value, the old number plus 1,
    // serves both players.
    const std::string before = screen.textOf("mailNum");
    EXPECT_EQ(second.screen.textOf("mailNum"), before);
    EXPECT_EQ(standin::handInQuest(other, 80055), kQuestSuccess);
    // Counted before time moves on, so an item given directly at the hand-in would show here.
    EXPECT_EQ(standin::countItems(other, 23205), 0) << "the reward comes by mail, not with the hand-in";
    advance(1000);
    const std::string after = std::to_string(std::stoi(before) + 1);
    EXPECT_EQ(screen.textOf("mailNum"), after) << "the caller's reward";
    EXPECT_EQ(second.screen.textOf("mailNum"), after) << "the called friend's reward";
}

// A friend's roll call comes while the called player reads an NPC's talk: it waits behind the talk and is
// asked once the talk has closed, and the answer still reaches the caller.
TEST_F(RollCallWithStandIn, ACallThatComesDuringATalkIsAskedOnceItHasClosed) {
    standin::Role& other = addRole({.name = "林月如"});
    other.record.j_level = 30;
    standin::giveItems(role, 28055);
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    second.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, 10101); });
    advance(600);
    ASSERT_TRUE(second.screen.has("dialogView"));
    // The call goes out while the talk is open, and a full second passes so that its absence is
    // not mere delay.
    bus().dispatchEvent(EventName::CHOSED_PLAYER_IN_ROLLBOOKCARD, std::string("林月如"));
    advance(1000);
    EXPECT_FALSE(second.screen.shows("点到您啦！")) << "it came over the talk";
    // Answering closes the talk, which lets the waiting question come up.
    second.player.tap("dialogView/answerStrip");
    advance(100);
    ASSERT_FALSE(second.screen.has("dialogView"));
    ASSERT_TRUE(second.screen.shows("【云无涯】点到您啦！您要喊到吗？")) << "it was not asked after the talk";
    second.player.tapText("接受");
    advance(500);
    EXPECT_TRUE(screen.shows("您的点名被接受了！"));
}

// The caller who presses 点名 again before the friend has answered is told that the friend has been called;
// after the answer a call may come again.
TEST_F(RollCallWithStandIn, ASecondCallBeforeTheAnswerIsToldTheFriendHasBeenCalled) {
    standin::Role& other = addRole({.name = "林月如"});
    other.record.j_level = 30;
    // One card is enough for the whole test: neither the repeated call nor the refusal spends it.
    standin::giveItems(role, 28055);
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    // Half a second lies between the presses, so the first call has reached the friend and is
    // still open when the second comes.
    for (int press = 0; press < 2; ++press) {
        bus().dispatchEvent(EventName::CHOSED_PLAYER_IN_ROLLBOOKCARD, std::string("林月如"));
        advance(500);
    }
    EXPECT_TRUE(screen.shows("您点名的玩家已经被点名了")) << "the second press is answered";
    second.player.tapText("拒绝");
    advance(500);
    EXPECT_TRUE(screen.shows("您的点名被拒绝了！"));
    bus().dispatchEvent(EventName::CHOSED_PLAYER_IN_ROLLBOOKCARD, std::string("林月如"));
    advance(500);
    EXPECT_TRUE(second.screen.shows("点到您啦！")) << "a new call after the answer";
}

class ChangeCardWithStandIn : public WithStandIn {
protected:
    /// The card bought in the mall's hot tab, as a player buys it.
    int buyACard() {
        // Returns the first card of the type in the bag. It need not be the one just bought,
        // because refused cards stay there.
        bus().dispatchEvent(EventName::BUY_GOOD,
                            {.id = kChangeCard, .num = 1, .mallType = 1, .mallSubType = 1});
        advance(300);
        return GoodsListManage::getInstance().getTypeGoods(kChangeCard).at(0)->id;
    }
    // Sends the request directly, with no player selected and no question asked. Every use buys a
    // card first, so a refused use leaves one card more and a successful one leaves the count as
    // it was.
    void useOn(const std::string& name) {
        send(15054, CCMD15054{.a_goodId = buyACard(), .b_goodsNum = 1, .c_targetPlayerName = name});
        advance(300);
    }
    // Goes through the client's own question, which appears because no player is selected.
    void useOnARandomPlayer() {
        bus().dispatchEvent(EventName::USE_CHANGECARD, buyACard());
        player.tapText("是");
        advance(300);
    }
    /// The shape that the client knows the player of that name by: 0 his own, -1 for one it does not see.
    static int shapeOf(HeadlessClient& client, const std::string& name) {
        return client.run([&name] {
            if (ownRole().name() == name) {
                return ownRole().deform();
            }
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                if (actor->playerVo && actor->playerVo->name() == name) {
                    return actor->playerVo->deform();
                }
            }
            return -1;
        });
    }
    static bool isAMonster(int shape) { return isListed(std::array{1001, 1002, 1004}, shape); }

    static constexpr int kChangeCard = 28056;
};

// The card changes the player named, or with no name a random one of those online or strolling about the
// scene who are in their own shape, into a monster that every client shows, until it wears off; a refusal
// keeps the card.
TEST_F(ChangeCardWithStandIn, TurnsTheNamedOrARandomPlayerIntoAMonsterForAWhile) {
    useOn("无名氏");
    EXPECT_TRUE(screen.shows("角色不存在"));
    useOn(role.name());
    EXPECT_TRUE(screen.shows("没有合适的玩家")) << "not the user himself";
    // Two cards were bought and both uses refused, so both remain.
    EXPECT_EQ(standin::countItems(role, kChangeCard), 2) << "a refused card stays";
    EXPECT_EQ(role.record.zz2_deform, 0);

    // The village's two strollers.
    useOn("青衫客");
    EXPECT_TRUE(screen.shows("使用成功"));
    EXPECT_TRUE(isAMonster(shapeOf(*this, "青衫客")));
    useOn("青衫客");
    EXPECT_TRUE(screen.shows("对方已经变身了，您就饶过TA吧～"));
    // The user is left out and the first stroller is already changed, so the random choice has one
    // candidate and the result is certain.
    useOnARandomPlayer();
    EXPECT_TRUE(isAMonster(shapeOf(*this, "月下小满"))) << "the one left in his own shape";
    useOnARandomPlayer();
    EXPECT_TRUE(screen.shows("没有合适的玩家"));
    // From 2 cards, the success leaves 2, the refusal makes 3, the random success leaves 3, and
    // the last refusal makes 4.
    EXPECT_EQ(standin::countItems(role, kChangeCard), 4);

    standin::Role& other = addRole({.name = "林月如"});
    // The second client joins after the change, so it must learn the shape from what it is told on
    // arrival.
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    EXPECT_TRUE(isAMonster(shapeOf(second, "青衫客"))) << "seen so by one who comes later";
    // The new player is now the only one in his own shape, so he must be the one picked.
    useOnARandomPlayer();
    EXPECT_TRUE(screen.shows("使用成功"));
    EXPECT_TRUE(isAMonster(other.record.zz2_deform)) << other.record.zz2_deform;
    // The server's record is the measure: both clients must show that very shape, not just some
    // monster.
    EXPECT_EQ(shapeOf(*this, "林月如"), other.record.zz2_deform) << "seen by the user";
    EXPECT_EQ(shapeOf(second, "林月如"), other.record.zz2_deform) << "seen by the changed player";
    EXPECT_EQ(role.record.zz2_deform, 0);
    useOn("林月如");
    EXPECT_TRUE(screen.shows("对方已经变身了，您就饶过TA吧～"));
    EXPECT_EQ(standin::countItems(role, kChangeCard), 5);

    // The last change is the newest, so waiting its full time also ends the strollers' earlier
    // ones.
    advance(standin::kTransformationMs);
    EXPECT_EQ(other.record.zz2_deform, 0);
    for (const char* name : {"林月如", "青衫客", "月下小满"}) {
        EXPECT_EQ(shapeOf(*this, name), 0) << name;
        EXPECT_EQ(shapeOf(second, name), 0) << name;
    }
    // An expired change must also free the player for another card.
    useOn("林月如");
    EXPECT_TRUE(isAMonster(other.record.zz2_deform)) << "changed again once it has worn off";
}

} // namespace
} // namespace korivan::test
