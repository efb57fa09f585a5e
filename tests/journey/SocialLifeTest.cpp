// Two players side by side, by taps alone: one asks the other to be friends, each open friend list follows
// what the other does, and a mail carries potions from one bag to the other. The stand-in's state is read to
// judge, and never changed during play.
#include "game/actors/ArtClip.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/friends/view/FriendMsg.hpp"
#include "game/hud/view/BuffItem.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/mail/MailModel.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/trade/view/TransactionNotification.hpp"
#include "journey/JourneyFixture.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/transformation.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan::test {
namespace {

constexpr const char* kHero = "云无涯";
constexpr const char* kFriend = "赫连晓蕾";
constexpr int kPotionsSent = 5;

class SocialLife : public JourneyFixture {
protected:
    SocialLife() : JourneyFixture(kHero, "social") {}

    /// Both have grown up and carry money.
    static void growUp(standin::Role& someone, TilePoint tile) {
        JourneyFixture::growUp(someone, 40, tile);
        someone.record.z3_tong = 100'000;
    }

    HeadlessClient& comeInWithHer() {
        growUp(role, {15, 33});
        standin::giveItems(role, SampleGoods::kRedPotion, 20);
        standin::Role& her = addRole({.name = kFriend, .career = 2, .sex = 2});
        growUp(her, {16, 33});
        enterWorld();
        advance(2000);
        HeadlessClient& client = bringIn(her);
        // Both raise the menu of the HUD's buttons.
        player.tap("barHandle");
        client.player.tap("barHandle");
        advance(kGlanceMs);
        return client;
    }

    void herShot(HeadlessClient& her, std::string_view stage) {
        her.screen.shot(fmt::format("social-partner-{:02}-{}", ++herShots_, stage));
    }

    static std::string rowOf(const standin::Role& someone) {
        return "friendPage/row" + std::to_string(someone.id());
    }

    /// He finds her by name and asks; she accepts while his friend list stays open.
    void befriend(HeadlessClient& her) {
        toggle("好友");
        player.fill("friendWindow/searchName", kFriend).tap("friendWindow/searchBtn");
        advance(kGlanceMs);
        player.tap("searchWindow/addFriend");
        await("her request icon", [&] { return her.screen.has<FriendMsg>(); });
        // It flies into the tray first.
        advance(2500);
        her.player.tap(her.screen.get<FriendMsg>());
        advance(kGlanceMs);
        herShot(her, "request");
        her.player.tapText("是");
        awaitText("成功加赫连晓蕾为好友！");
        EXPECT_TRUE(screen.within("friendPage").shows(kFriend)) << "his open list takes her in";
        EXPECT_EQ(screen.textOf("friendPage/onlineCount"), "在线好友：1/1");
        shot("friends");
    }

    /// She keeps her list open while he deletes her.
    void unfriend(HeadlessClient& her) {
        her.player.within("UI_buttom").tapText("好友");
        advance(kGlanceMs);
        EXPECT_TRUE(her.screen.within("friendPage").shows(kHero));
        herShot(her, "friends");
        player.tap(rowOf(*standIn.findRole(kFriend))).within("rowMenu").tapText("删除好友");
        player.tapText("确定");
        advance(kGlanceMs);
        EXPECT_TRUE(screen.within("friendPage").shows("还没有好友，快去结交吧"));
        EXPECT_TRUE(her.screen.within("friendPage").shows("还没有好友，快去结交吧"))
            << "her open list lets him go";
        EXPECT_EQ(her.screen.textOf("friendPage/onlineCount"), "在线好友：0/0");
        herShot(her, "unfriended");
        player.tap("friendWindow/closeBtn");
        her.player.tap("friendWindow/closeBtn");
        advance(kGlanceMs);
    }

    /// He writes from the mailbox's write tab, opens his bag beside the letter and drags potions onto it.
    void mailPotions(HeadlessClient& her) {
        standin::Role& she = *standIn.findRole(kFriend);
        const int had = standin::countItems(hero(), SampleGoods::kRedPotion);
        const int sheHad = standin::countItems(she, SampleGoods::kRedPotion);
        player.tap("UI_mailBtn");
        advance(kGlanceMs);
        player.press("mailWindow/writeTab").release();
        advance(kGlanceMs);
        toggle("背包");
        player.dragItem(inTheBag(SampleGoods::kRedPotion), "writeMailWindow/writeMail");
        advance(kGlanceMs);
        player.fill("mailItemNum/count", std::to_string(kPotionsSent)).tap("mailItemNum/confirm");
        player.fill("writeMailWindow/receiver", kFriend)
            .fill("writeMailWindow/title", "送你药")
            .fill("writeMailWindow/text", "路上小心。");
        shot("mail-write");
        player.tap("writeMailWindow/btnSend");
        awaitText("信件发送成功");
        EXPECT_EQ(standin::countItems(hero(), SampleGoods::kRedPotion), had - kPotionsSent);

        await("her new-mail count", [&] { return her.screen.has("mailNum"); });
        her.player.tap("UI_mailBtn");
        advance(kGlanceMs);
        EXPECT_EQ(her.screen.textOf("mailWindow/pageText"), "1/1");
        her.player.tap("mailRow0/title");
        advance(kGlanceMs);
        EXPECT_TRUE(her.screen.within("mailDetail").shows("路上小心。"));
        herShot(her, "mail-read");
        her.player.tap("mailDetail/takeAll");
        await("the attachment taken", [&] { return !her.screen.findByText("附件提取成功！").empty(); });
        her.player.tap("mailDetail/takeAll");
        advance(kGlanceMs);
        EXPECT_EQ(standin::countItems(she, SampleGoods::kRedPotion), sheHad + kPotionsSent)
            << "received once";
        EXPECT_EQ(her.run([] { return MailModel::getInstance().mailList().size(); }), 2U)
            << "his and the first recharge's pack";
        herShot(her, "mail-taken");
    }

    /// He taps her in the world and offers potions for her copper; the exchange waits until both press 交易.
    void trade(HeadlessClient& her) {
        constexpr int kPrice = 300;
        standin::Role& she = *standIn.findRole(kFriend);
        const int had = standin::countItems(hero(), SampleGoods::kRedPotion);
        const int sheHad = standin::countItems(she, SampleGoods::kRedPotion);
        const int heldCopper = hero().record.z3_tong;
        const int herCopper = she.record.z3_tong;
        for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
            if (client->screen.has("mailWindow")) {
                client->player.tap("mailWindow/closeBtn");
            }
        }
        toggle("背包");
        advance(kGlanceMs);
        tapHer();
        player.tap(screen.get<PhaseView>()->getChildAt(0)).tapText("交易");
        await("her trade notice", [&] { return her.screen.has<TransactionNotification>(); });
        // It flies into the tray first.
        advance(2500);
        her.player.tap(her.screen.get<TransactionNotification>()).tapText("是");
        await("the trade window", [&] { return screen.has("transaction") && her.screen.has("transaction"); });
        advance(kGlanceMs);

        // A whole stack goes into the offer.
        const SampleItem potions = inTheBag(SampleGoods::kRedPotion);
        const int offered = hero().state<standin::Inventory>().find(potions.id)->count;
        player.dragItem(potions, "mySwap").tap("lockBtn");
        her.player.fill("myCopper", std::to_string(kPrice)).tap("lockBtn");
        advance(kGlanceMs);
        player.tap("tradeBtn");
        advance(kGlanceMs);
        shot("trade-waiting");
        EXPECT_FALSE(screen.shows("交易成功")) << "his press alone trades nothing";
        EXPECT_TRUE(her.screen.has("transaction"));
        EXPECT_EQ(she.record.z3_tong, herCopper);
        herShot(her, "trade-asked");

        her.player.tap("tradeBtn");
        awaitText("交易成功");
        EXPECT_TRUE(her.screen.shows("交易成功"));
        EXPECT_EQ(standin::countItems(she, SampleGoods::kRedPotion), sheHad + offered);
        EXPECT_EQ(standin::countItems(hero(), SampleGoods::kRedPotion), had - offered);
        EXPECT_EQ(she.record.z3_tong, herCopper - kPrice);
        EXPECT_EQ(hero().record.z3_tong, heldCopper + kPrice);
        herShot(her, "trade-done");
    }

    /// He taps her figure in the world, which chooses her; the city's strollers pass by, so he waits until
    /// none stands over her.
    void tapHer() {
        const Ref<korivan::Player> figure = figureOf(*this, kFriend);
        ASSERT_TRUE(figure);
        await("no stroller over her", [&] {
            return run([&figure] {
                const Point hers = bodyOf(figure);
                for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                    const Point theirs = bodyOf(actor);
                    const bool isStroller = actor->playerVo && actor->playerVo->name() != kFriend &&
                                            actor->playerVo->name() != kHero;
                    if (isStroller && std::abs(theirs.x - hers.x) < 80 && std::abs(theirs.y - hers.y) < 120) {
                        return false;
                    }
                }
                return true;
            });
        });
        player.tap(bodyOf(figure));
        advance(kGlanceMs);
    }

    /// The art package of the body that a client draws for the player of that name: a person's or a
    /// monster's shape.
    static std::string shapeOf(HeadlessClient& client, const std::string& name) {
        return client.run([&name]() -> std::string {
            std::vector<Ref<korivan::Player>> actors{Scene::getInstance().role()};
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                actors.push_back(actor);
            }
            for (const Ref<korivan::Player>& actor : actors) {
                if (!actor || !actor->playerVo || actor->playerVo->name() != name) {
                    continue;
                }
                for (const Ref<DisplayObject>& child : actor->bodyLayer->children()) {
                    const auto clip = child.as<ArtClip>();
                    if (clip && (clip->url().find("mapAssets/player/") != std::string::npos ||
                                 clip->url().find("mapAssets/deform/") != std::string::npos)) {
                        return clip->url();
                    }
                }
            }
            return "";
        });
    }
    static std::string heroBody(HeadlessClient& client) { return shapeOf(client, kHero); }

    /// The art of the mount under him on a client's screen; empty while he is on foot.
    static std::string heroMount(HeadlessClient& client) {
        return client.run([]() -> std::string {
            std::vector<Ref<korivan::Player>> actors{Scene::getInstance().role()};
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                actors.push_back(actor);
            }
            for (const Ref<korivan::Player>& actor : actors) {
                if (actor && actor->playerVo && actor->playerVo->name() == kHero) {
                    const auto mount = actor->bodyLayer->getChildByName("mount").as<ArtClip>();
                    return mount ? mount->url() : "";
                }
            }
            return "";
        });
    }

    /// He taps the soothsayer, asks for the change, and agrees to it. She waits east of the stalls below the
    /// square: from where he comes in he first sets out by the map for the tile below her, and the player
    /// beside him for the one left of it.
    void askTheSoothsayer(HeadlessClient& her) {
        constexpr int kSoothsayer = 20205;
        const auto found = [&] {
            for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
                if (npc->npcVo && npc->npcVo->typeId == kSoothsayer && player.canReach(npc)) {
                    return npc;
                }
            }
            return Ref<NPC>();
        };
        if (!found()) {
            const std::vector<NPCNode>& npcs = hero().server.state<standin::World>().plan.scenes.at(300).npcs;
            const auto node = std::ranges::find(npcs, kSoothsayer, &NPCNode::b_typeId);
            ASSERT_NE(node, npcs.end());
            const TilePoint below{node->d_x, node->e_y + 2};
            setOutFor(below);
            setOutFor(her, below + TilePoint{-1, 0});
            await("the walk below the soothsayer", [&] { return static_cast<bool>(found()); });
            advance(3000);
        }
        const Ref<NPC> soothsayer = found();
        ASSERT_TRUE(soothsayer);
        player.tap(soothsayer);
        await("the soothsayer's talk", [&] { return screen.has("dialogView"); });
        advance(kGlanceMs);
        player.within("dialogView").tapText("我想改变性别");
        advance(kGlanceMs);
        player.tapText("是");
        advance(kGlanceMs);
    }

private:
    int herShots_ = 0;
};

// The strip's countdowns of the battlefield's sign-up and of the double trade runs are the server's: a
// player who comes in a quarter of a minute after another reads the same times at the same moment.
TEST_F(SocialLife, TwoWhoComeInApartReadTheSameCountdownsOnTheStrip) {
    standIn.settings.battlefield = true;
    standIn.settings.leisure = true;
    growUp(role, {15, 33});
    standin::Role& her = addRole({.name = kFriend, .career = 2, .sex = 2});
    growUp(her, {16, 33});
    enterWorld();
    advance(14'000);
    HeadlessClient& client = bringIn(her);
    advance(3000);
    for (const char* icon : {"battlefieldIcon", "runTradeIcon"}) {
        ASSERT_TRUE(screen.has(icon)) << icon;
        ASSERT_TRUE(client.screen.has(icon)) << icon;
        EXPECT_EQ(screen.textOf(icon), client.screen.textOf(icon)) << icon;
    }
}

TEST_F(SocialLife, TwoPlayersBefriendPartAndSendAnItemByMail) {
    HeadlessClient& her = comeInWithHer();
    befriend(her);
    unfriend(her);
    mailPotions(her);
    trade(her);
}

// She logs out with his request unanswered: when she comes back it waits for her answer as before.
TEST_F(SocialLife, AFriendRequestLeftUnansweredOverALogoutIsPutAgainAtTheNextLogin) {
    HeadlessClient& her = comeInWithHer();
    toggle("好友");
    player.fill("friendWindow/searchName", kFriend).tap("friendWindow/searchBtn");
    advance(kGlanceMs);
    player.tap("searchWindow/addFriend");
    await("her request icon", [&] { return her.screen.has<FriendMsg>(); });
    her.restart();
    enterWorld(her, *standIn.findRole(kFriend));
    await("her request icon after the login", [&] { return her.screen.has<FriendMsg>(); });
    advance(2500);
    her.player.tap(her.screen.get<FriendMsg>());
    advance(kGlanceMs);
    EXPECT_TRUE(her.screen.shows("请求加您为好友，是否同意？"));
    herShot(her, "request-after-login");
    her.player.tapText("是");
    awaitText("成功加赫连晓蕾为好友！");
    EXPECT_TRUE(screen.within("friendPage").shows(kFriend));
}

TEST_F(SocialLife, AManWhoBecomesAWomanAtTheSoothsayerIsSeenAsOneByHerselfAndByThePlayerBesideHer) {
    constexpr int kPill = 28042;
    standin::giveItems(role, kPill, 2);
    HeadlessClient& her = comeInWithHer();
    ASSERT_EQ(hero().record.i_sex, 1);
    await("his figure on her screen", [&] { return heroBody(her).find("player/1/") != std::string::npos; });

    askTheSoothsayer(her);
    awaitText("恭喜您变性成功!");
    EXPECT_EQ(hero().record.i_sex, 2);
    await("her own figure", [&] { return heroBody(*this).find("player/2/") != std::string::npos; });
    await("the figure beside", [&] { return heroBody(her).find("player/2/") != std::string::npos; });
    shot("changed-sex");
    herShot(her, "changed-sex");
    player.tapText("确定");

    askTheSoothsayer(her);
    awaitText("您的身体不能承担多次的折腾，请明天再来吧");
    EXPECT_EQ(hero().record.i_sex, 2);
    EXPECT_EQ(standin::countItems(hero(), kPill), 1);
}

// He taps her in the city and uses a change card on her from his bag: both see her as a monster, and in her
// own shape again once it wears off.
TEST_F(SocialLife, AChangeCardTurnsThePlayerHeTapsIntoAMonsterForBothToSeeUntilItWearsOff) {
    constexpr int kChangeCard = 28056;
    standin::giveItems(role, kChangeCard);
    HeadlessClient& her = comeInWithHer();
    const standin::Role& she = *standIn.findRole(kFriend);
    await("her figure on his screen",
          [&] { return shapeOf(*this, kFriend).find("player/2/") != std::string::npos; });

    tapHer();
    toggle("背包");
    advance(kGlanceMs);
    player.tapItem(inTheBag(kChangeCard)).tapText("使用道具");
    awaitText("您确定要将【赫连晓蕾】变为怪兽？");
    player.tapText("是");
    await("her shape on his screen",
          [&] { return shapeOf(*this, kFriend).find("deform/") != std::string::npos; });
    await("her own shape", [&] { return shapeOf(her, kFriend).find("deform/") != std::string::npos; });
    EXPECT_NE(shapeOf(*this, kFriend).find(fmt::format("deform/{}", she.record.zz2_deform)),
              std::string::npos);
    EXPECT_EQ(standin::countItems(hero(), kChangeCard), 0) << "the card is used up";
    EXPECT_NE(heroBody(her).find("player/1/"), std::string::npos) << "the user keeps his shape";
    toggle("背包");
    shot("changed");

    // She finds the card on her buff bar, with the time it has left.
    const auto herCard = [&]() -> Ref<BuffItem> {
        for (const Ref<BuffItem>& buff : her.screen.findAll<BuffItem>()) {
            if (buff->id == kChangeCard) {
                return buff;
            }
        }
        return nullptr;
    };
    await("the card on her buff bar", [&] { return herCard() != nullptr; });
    EXPECT_GT(herCard()->remainingTime(), standin::kTransformationMs / 1000 - 10);
    her.player.tap(herCard());
    advance(kGlanceMs);
    EXPECT_TRUE(her.screen.shows("变身卡"));
    EXPECT_TRUE(her.screen.shows("剩余持续时间"));
    herShot(her, "changed");
    EXPECT_TRUE(std::ranges::none_of(screen.findAll<BuffItem>(), [](const Ref<BuffItem>& buff) {
        return buff->id == kChangeCard;
    })) << "not on his";

    advance(standin::kTransformationMs);
    await("her shape again on his screen",
          [&] { return shapeOf(*this, kFriend).find("player/2/") != std::string::npos; });
    await("her own shape again",
          [&] { return shapeOf(her, kFriend).find("player/2/") != std::string::npos; });
    EXPECT_EQ(she.record.zz2_deform, 0);
    EXPECT_FALSE(herCard()) << "gone from her bar";
}

// He rides the horse of his bag: both see him on it, he goes faster, and the mount window's button gets him
// off and on again, with its icon on his buff bar. 骑乘 on the mount he already rode took him off without a
// word, the button still read 骑乘, and the icon and the speed stayed.
TEST_F(SocialLife, ARiderIsSeenOnHisMountByThePlayerBesideHimAndGetsOffAndOnByTheMountWindow) {
    standin::giveItems(role, SampleGoods::kHorse);
    HeadlessClient& her = comeInWithHer();
    const int onFoot = hero().record.z6_speed;
    const auto hasHorseIcon = [&] {
        return std::ranges::any_of(screen.findAll<BuffItem>(),
                                   [](const Ref<BuffItem>& buff) { return buff->id == SampleGoods::kHorse; });
    };
    const auto ownSpeed = [&] { return run([] { return Scene::getInstance().role()->playerVo->speed(); }); };

    toggle("背包");
    advance(kGlanceMs);
    const SampleItem horse = inTheBag(SampleGoods::kHorse);
    turnTheBagTo(horse);
    player.tapItem(horse).tapText("使用坐骑");
    advance(kGlanceMs);
    player.tapText("是");
    await("the mount window", [&] { return screen.has("horseWindow"); });
    const std::string horseArt = fmt::format("horse/{}", SampleGoods::kHorse);
    await("him on it", [&] { return heroMount(*this).find(horseArt) != std::string::npos; });
    await("him on it beside her", [&] { return heroMount(her).find(horseArt) != std::string::npos; });
    EXPECT_GT(hero().record.z6_speed, onFoot);
    EXPECT_EQ(ownSpeed(), hero().record.z6_speed) << "he goes faster";
    EXPECT_TRUE(hasHorseIcon());
    EXPECT_TRUE(screen.within("rideButton").shows("下马"));
    shot("riding-window");
    herShot(her, "he-rides");

    player.tap("rideButton");
    await("him on foot", [&] { return heroMount(*this).empty(); });
    await("him on foot beside her", [&] { return heroMount(her).empty(); });
    EXPECT_EQ(hero().record.za1_horseId, 0);
    EXPECT_EQ(ownSpeed(), onFoot);
    EXPECT_FALSE(hasHorseIcon()) << "the icon goes";
    EXPECT_TRUE(screen.within("rideButton").shows("骑乘"));

    player.tap("rideButton");
    await("him on it again", [&] { return heroMount(her).find(horseArt) != std::string::npos; });
    EXPECT_FALSE(heroMount(*this).empty());
    EXPECT_TRUE(hasHorseIcon()) << "and comes back";
    EXPECT_EQ(ownSpeed(), hero().record.z6_speed);
    EXPECT_TRUE(screen.within("rideButton").shows("下马"));
    player.tap("horseWindow/closeBtn");
    advance(kGlanceMs);
    shot("riding");
    herShot(her, "he-rides-again");
}

// Two players who enter the battlefield one after the other fight for its two camps: each sees the other
// under the other camp's name, and the blows of each at the other land until she falls, for his kill.
TEST_F(SocialLife, TwoPlayersOfTheBattlefieldsTwoCampsStrikeEachOtherAndAFallCountsForTheKiller) {
    standIn.settings.battlefield = true;
    growUp(role, {15, 33});
    // She strikes back at once, as anyone struck does: he outlasts her.
    role.record.f_hp_lim = role.record.e_hp = 5000;
    standin::Role& she = addRole({.name = kFriend, .career = 2, .sex = 2});
    growUp(she, {16, 33});
    enterWorld();
    advance(2000);
    HeadlessClient& her = bringIn(she);
    const auto enter = [this](HeadlessClient& client, standin::Role& who) {
        await("the sign-up", [&] { return client.screen.has("sportEnterWindow"); });
        client.player.tap("sportEnterWindow/signUp");
        await("the prompt", [&] { return client.screen.shows("战场已经开启，您是否现在进入？"); });
        client.player.tapText("进入战场");
        await("the field", [&] { return who.sceneId() == standin::kBattlefieldScene; });
    };
    enter(*this, hero());
    enter(her, she);
    awaitScene();
    advance(2000);
    EXPECT_NE(hero().pkGroup, she.pkGroup) << "the second comes into the camp with fewer players";
    EXPECT_TRUE(run([] {
        return std::ranges::any_of(GymkhanaManager::getInstance().rankList(),
                                   [](const SportRankEntry& entry) { return entry.name == kFriend; });
    })) << "his ranking takes in her who came after him";

    const Ref<korivan::Player> herFigure = figureOf(*this, kFriend);
    const Ref<korivan::Player> hisFigure = figureOf(her, kHero);
    ASSERT_TRUE(herFigure && hisFigure);
    EXPECT_EQ(run([&] { return herFigure->playerVo->PKgroup(); }), she.pkGroup);
    EXPECT_EQ(her.run([&] { return hisFigure->playerVo->PKgroup(); }), hero().pkGroup);

    // She strikes first, then he strikes her down.
    const int hisHealth = hero().record.e_hp;
    her.run([&] { Scene::getInstance().roleAttackPlayerID(hero().id()); });
    await("her blow at him", [&] { return hero().record.e_hp < hisHealth; });
    const int kills = run([] {
        for (const SportRankEntry& entry : GymkhanaManager::getInstance().rankList()) {
            if (entry.id == ownRole().id) {
                return entry.kill;
            }
        }
        return 0;
    });
    run([&] { Scene::getInstance().roleAttackPlayerID(she.id()); });
    await("her fall", [&] { return she.record.e_hp <= 0; });
    await("his kill", [&] {
        return run([&] {
            return std::ranges::any_of(GymkhanaManager::getInstance().rankList(),
                                       [&](const SportRankEntry& entry) {
                                           return entry.id == ownRole().id && entry.kill == kills + 1;
                                       });
        });
    });
    advance(1000);
    EXPECT_EQ(run([&] { return herFigure->pose(); }), PoseState::DEAD);
    shot("battlefield-she-fell");
    herShot(her, "battlefield-fallen");
}

} // namespace
} // namespace korivan::test
