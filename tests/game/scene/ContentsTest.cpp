#include "SceneFixture.hpp"

#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "formats/Xml.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Follower.hpp"
#include "game/actors/Item.hpp"
#include "game/bag/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/quests/TaskType.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "game/scene/view/SceneVoiceOver.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "game/wars/GodEvilGoldModel.hpp"
#include "platform/Loop.hpp"
#include "ui/LayerManager.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/damagedAppFile.hpp"

#include <utility>

namespace korivan::test {
namespace {

using testing::ElementsAre;

Ref<ItemVo> dropAt(int id, TilePoint tile, int goodId = 0) {
    const auto drop = make<ItemVo>();
    drop->id = id;
    drop->goodId = goodId;
    drop->x = tile.x;
    drop->y = tile.y;
    drop->removeTime = 5;
    return drop;
}

Ref<FollowerSceneVo> petOf(int playerId, int petId) {
    const auto pet = make<FollowerSceneVo>();
    pet->playerId = playerId;
    pet->id = petId;
    pet->state = 1;
    pet->name = "小狐";
    return pet;
}

class Contents : public OnTheSquare {
public:
    template <class T>
    int shown() {
        return static_cast<int>(screen.within(&scene()).findAll<T>().size());
    }

    /// Two NPCs, 61 at `behind` and 62 three rows in front of him, once both are shown.
    std::pair<Ref<NPC>, Ref<NPC>> addOneInFrontOfAnother(TilePoint behind) {
        addNpc(61, behind);
        addNpc(62, behind + TilePoint{0, 3});
        advance(kShowTime);
        Ref<NPC> back;
        Ref<NPC> front;
        for (const Ref<NPC>& each : screen.findAll<NPC>()) {
            back = each->npcVo->id == 61 ? each : back;
            front = each->npcVo->id == 62 ? each : front;
        }
        return {back, front};
    }

    static Rect figureOf(const Ref<NPC>& npc) {
        Rect figure;
        for (const Ref<DisplayObject>& piece : npc->children()) {
            figure = piece.as<ArtClip>() ? piece->stageBounds() : figure;
        }
        return figure;
    }
};

TEST_F(Contents, ACrowdEntersOneByOneInDepthOrderAndLeavesWhenOutOfSight) {
    const Ref<PlayerActor> front = addPlayer(1, {13, 24});
    const Ref<PlayerActor> back = addPlayer(2, {13, 20});
    const Ref<PlayerActor> middle = addPlayer(3, {13, 23});
    addPlayer(4, {13, 50});
    ASSERT_TRUE(advanceUntil([this] { return shown<PlayerActor>() > 1; }));
    EXPECT_EQ(shown<PlayerActor>(), 2);
    advance(kShowTime);
    EXPECT_THAT(screen.within(&scene()).findAll<PlayerActor>(),
                ElementsAre(back, scene().role(), middle, front));

    scene().playerMovePosition(1, {13, 50});
    scene().playerMove(2, {11, 26});
    advance(kShowTime);
    EXPECT_THAT(screen.within(&scene()).findAll<PlayerActor>(), ElementsAre(scene().role(), middle, back));
}

TEST_F(Contents, AnNpcWinsTheTapOverAMonsterInFrontOfIt) {
    addNpc(30, {14, 22});
    const Ref<Monster> wolf = addMonster(kWolf, {14, 22});
    wolf->setY(wolf->y() + 2);
    Heard talks(scene(), MapEvent::TRIGGER_NPC);
    advance(kShowTime);
    tap(bodyOf(wolf));
    EXPECT_EQ(talks.count(), 1);
    server.expectNone(20001);
}

TEST_F(Contents, NoTargetOutlivesItsActor) {
    addPlayer(kOther, {10, 22});
    scene().setSelectPlayer(kOther);
    addPlayer(kOther, {11, 22});
    EXPECT_FALSE(scene().clickTarget());

    addNpc(30, {18, 23});
    scene().roleTalkToNPCID(30);
    model().removeNPC(30);
    EXPECT_FALSE(scene().clickTarget());

    addMonster(kWolf, {14, 22});
    player.key(KeyCode::BACKQUOTE);
    ASSERT_TRUE(scene().lockTarget());
    enterScene(101, kStart);
    EXPECT_FALSE(scene().clickTarget());
    EXPECT_FALSE(scene().lockTarget());
    EXPECT_EQ(scene().role()->alpha(), 1);
}

TEST_F(Contents, ADungeonIsClearedByRemovalsOnly) {
    enterScene(10920, {5, 31});
    Heard cleared(bus(), EventName::MONSTER_CLEAN);
    addMonster(1, {7, 31});
    addMonster(1, {8, 31});
    EXPECT_EQ(cleared.count(), 0);

    enterScene(10920, {5, 31});
    addMonster(1, {7, 31});
    addMonster(2, {8, 31});
    model().removeMonster(1);
    EXPECT_EQ(cleared.count(), 0);
    model().removeMonster(2);
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(Contents, TilesWithTheSameDigitsAreDifferentPlaces) {
    enterScene(101, {6, 13});
    model().addBattlegroundFlag(1, 1, 112);
    model().addBattlegroundFlag(1, 11, 12);
    model().removeBattlegroundFlag(1, 1, 112);
    advance(1000);
    EXPECT_EQ(shown<BattlegroundFlag>(), 1);
}

TEST_F(Contents, ADropFliesLandsIsPickedAndExpires) {
    Heard picks(bus(), EventName::PICK_UP_DROPPACK);
    scene().bossDropItem(dropAt(1, {14, 22}, 23000));
    scene().bossDropItem(dropAt(1, {15, 22}, 23000));
    scene().bossDropItem(dropAt(2, {10, 22}));
    advance(300);
    const Ref<Item> potion = screen.findAll<Item>().front();
    EXPECT_LT(potion->y(), TileUtil::changeYToPixs(22) - 50);
    advance(700);
    EXPECT_EQ(potion->position(), TileUtil::centreOf({14, 22}));
    EXPECT_EQ(shown<Item>(), 2);

    tap(potion->stageBounds().center());
    bus().dispatchEvent(EventName::GET_ALL_DROPPACK);
    ASSERT_EQ(picks.count(), 2);
    EXPECT_EQ(picks.last().goodId, 23000);
    advance(5000);
    EXPECT_EQ(shown<Item>(), 0);
}

// A boss's drops lie side by side, two on one tile: each name reads, and one that is picked up lets the
// others down.
TEST_F(Contents, TheNamesOfDropsSideBySideStandOneOverTheOther) {
    scene().bossDropItem(dropAt(1, {14, 22}, 23000));
    scene().bossDropItem(dropAt(2, {14, 22}, 23000));
    scene().bossDropItem(dropAt(3, {15, 22}, 23000));
    scene().bossDropItem(dropAt(4, {14, 21}, 23000));
    advance(1000);
    const auto namesOf = [this] {
        std::map<int, Rect> names;
        for (const Ref<Item>& item : screen.findAll<Item>()) {
            const auto labels = screen.within(item).findAll<CustomTextfield>();
            EXPECT_EQ(labels.size(), 1U);
            if (!labels.empty()) {
                names[item->id()] = labels.front()->stageBounds();
            }
        }
        return names;
    };
    const std::map<int, Rect> names = namesOf();
    ASSERT_EQ(names.size(), 4U);
    screen.shot("scene-drops-side-by-side");
    for (const auto& [id, name] : names) {
        for (const auto& [otherId, other] : names) {
            EXPECT_TRUE(id == otherId || !name.intersects(other)) << id << " meets " << otherId;
        }
    }
    scene().removeItem(1);
    const std::map<int, Rect> left = namesOf();
    EXPECT_EQ(left.at(2), names.at(1));
    EXPECT_EQ(left.at(3), names.at(3));
    EXPECT_GT(left.at(4).bottom(), names.at(4).bottom());
}

// Two players on one spot, as a bather who hugs another: the own role's name stays, the other's stands over
// it, and it comes down once she walks away.
TEST_F(Contents, TheNamesOfPlayersOnOneSpotStandOneOverTheOther) {
    const Ref<PlayerActor> own = scene().role();
    const Ref<PlayerActor> her = addPlayer(kOther, roleTile());
    const Ref<PlayerActor> him = addPlayer(kOther + 1, roleTile());
    advance(kShowTime);
    const Rect ownName = own->nameLayer->stageBounds();
    const Rect herName = her->nameLayer->stageBounds();
    const Rect hisName = him->nameLayer->stageBounds();
    EXPECT_FALSE(ownName.intersects(herName));
    EXPECT_FALSE(ownName.intersects(hisName));
    EXPECT_FALSE(herName.intersects(hisName));
    EXPECT_LT(std::max(herName.bottom(), hisName.bottom()), ownName.top() + 1);
    EXPECT_EQ(own->headLift(), 0);

    scene().playerMove(kOther, {roleTile().x + 6, roleTile().y});
    advance(kShowTime);
    EXPECT_EQ(her->headLift(), 0);
    EXPECT_GT(him->headLift(), 0);
}

// A rider and a player on foot on one spot, either of them the own role: the one on foot's name would cross
// the rider's head. Each name stands clear of the other's figure and of the other's name.
TEST_F(Contents, TheNamesOfARiderAndAWalkerOnOneSpotStandOverBothFigures) {
    for (const bool ownRides : {true, false}) {
        SCOPED_TRACE(ownRides ? "the own role rides" : "the other rides");
        const int id = ownRides ? kOther : kOther + 1;
        SCMD12003 other = playerAt(id, roleTile());
        other.n_horse = ownRides ? 0 : 16000;
        server.push(12003, other);
        server.push(12010, SCMD12010{role.d_id, 260, ownRides ? 16000 : 0, ownRides ? 1 : 0, 1});
        advance(kShowTime);
        screen.shot(ownRides ? "scene-rider-own-walker-other" : "scene-rider-other-walker-own");
        const Ref<PlayerActor> own = scene().role();
        const Ref<PlayerActor> him = scene().getPlayerById(id);
        ASSERT_TRUE(him);
        const auto describeBox = [](const Rect& box) {
            return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.right(),
                               box.bottom());
        };
        for (const auto& [one, other] : {std::pair{own, him}, std::pair{him, own}}) {
            const Rect name = one->nameLayer->stageBounds();
            const Rect figure = other->bodyLayer->stageBounds();
            EXPECT_FALSE(name.intersects(figure)) << "a name at " << describeBox(name)
                                                  << " crosses the other's figure at " << describeBox(figure);
            EXPECT_FALSE(name.intersects(other->nameLayer->stageBounds())) << "the two names meet";
        }
        scene().playerMove(id, {roleTile().x + 8, roleTile().y});
        advance(kShowTime);
    }
}

// An NPC on the role's spot, a step beside it or a row or two in front of it: his name would run across the
// role's name or its figure. It keeps clear of both and stays by his own figure, over his head, under his
// feet or beside his head, never raised up over the role as though it were the role's title, and comes back
// over his head once the role has gone.
TEST_F(Contents, AnNpcsNameStandsClearOfTheNameOfAPlayerBesideIt) {
    const Ref<PlayerActor> own = scene().role();
    for (const auto& [step, leads] : {std::pair{TilePoint{0, 0}, false},
                                      {TilePoint{1, 0}, false},
                                      {TilePoint{0, 1}, false},
                                      {TilePoint{0, 2}, false},
                                      {TilePoint{1, 1}, false},
                                      {TilePoint{1, 0}, true}}) {
        SCOPED_TRACE(fmt::format("the NPC {} columns and {} rows off{}", step.x, step.y,
                                 leads ? ", the role leading a team" : ""));
        own->playerVo->setIsLeader(leads ? 1 : 0);
        const int id = 40 + step.x * 10 + step.y + (leads ? 5 : 0);
        addNpc(id, roleTile() + step);
        advance(kShowTime);
        Ref<NPC> npc;
        for (const Ref<NPC>& each : screen.findAll<NPC>()) {
            npc = each->npcVo->id == id ? each : npc;
        }
        ASSERT_TRUE(npc);
        const Rect name = npc->nameLabel()->stageBounds();
        const Rect ownName = own->nameLayer->stageBounds();
        EXPECT_FALSE(name.intersects(ownName)) << "the two names meet";
        const Rect figure = own->bodyLayer->stageBounds();
        EXPECT_FALSE(name.intersects(figure)) << fmt::format(
            "his name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) runs across the role at ({:.0f}, {:.0f}) to ({:.0f}, "
            "{:.0f})",
            name.x, name.y, name.right(), name.bottom(), figure.x, figure.y, figure.right(), figure.bottom());
        Rect his;
        for (const Ref<DisplayObject>& piece : npc->children()) {
            his = piece.as<ArtClip>() ? piece->stageBounds() : his;
        }
        ASSERT_FALSE(his.isEmpty()) << "the NPC has no figure";
        const bool overHisHead = name.bottom() <= his.y && name.bottom() >= his.y - 12;
        const bool underHisFeet = name.y >= his.bottom() && name.y <= his.bottom() + 4;
        const bool besideHisHead =
            name.y >= his.y && name.bottom() <= his.bottom() &&
            (std::abs(name.x - his.right()) <= 6 || std::abs(his.x - name.right()) <= 6);
        EXPECT_TRUE(overHisHead || underHisFeet || besideHisHead) << fmt::format(
            "his name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) is off his figure at ({:.0f}, {:.0f}) to ({:.0f}, "
            "{:.0f})",
            name.x, name.y, name.right(), name.bottom(), his.x, his.y, his.right(), his.bottom());
        screen.shot(
            fmt::format("scene-npc-name-by-the-role-{}-{}{}", step.x, step.y, leads ? "-leading" : ""));
        scene().playerMove(role.d_id, {roleTile().x - 6, roleTile().y});
        advance(kShowTime);
        EXPECT_EQ(npc->nameLift(), 0) << "his name stays up once the role has gone";
        scene().playerMove(role.d_id, {roleTile().x + 6, roleTile().y});
        advance(kShowTime);
        model().removeNPC(id);
        advance(kShowTime);
    }
    own->playerVo->setIsLeader(0);
}

// One NPC three rows in front of another: over his head, his name would lie across the other's figure, and a
// tap on it would go to the other. It stands by his own figure, under his feet or beside his head, where a
// tap on it does not reach the other.
TEST_F(Contents, AnNpcsNameStaysOffTheFigureOfTheNpcBehindHim) {
    const TilePoint behind{roleTile().x + 6, roleTile().y - 2};
    const auto [back, front] = addOneInFrontOfAnother(behind);
    ASSERT_TRUE(back && front);
    const Rect name = front->nameLabel()->stageBounds();
    const Rect own = front->unliftedNameBox();
    const Point corner = front->localToGlobal({own.x, own.y});
    ASSERT_TRUE(Rect(corner.x, corner.y, own.width, own.height).intersects(figureOf(back)))
        << "the two stand too far apart to show it";
    EXPECT_FALSE(name.intersects(figureOf(back))) << "his name lies across the figure behind him";
    const Rect his = figureOf(front);
    EXPECT_TRUE(name.intersects({his.x - 6, his.y - 12, his.width + 12, his.height + 16}))
        << "his name strays from his figure";
    screen.shot("scene-npc-name-before-another");
    tap(name.center());
    EXPECT_NE(scene().clickTarget(), back.get()) << "a tap on his name goes to the NPC behind him";
    model().removeNPC(61);
    model().removeNPC(62);
    advance(kShowTime);
}

// A quest mark stands high over its NPC's head: three rows in front of another NPC it lay on the other's
// head, read as his, as 城主's on 诛魔使者's, and over the face of the role standing a row or two behind its
// NPC. It stands beside its NPC's head instead, on nobody's figure and off the role's name.
TEST_F(Contents, AQuestMarkLiesOnNoOtherFigureNorOnTheRole) {
    const auto markOf = [](const Ref<NPC>& npc) { return npc->headIcon()->stageBounds(); };
    const auto expectBesideHim = [&](const Ref<NPC>& npc) {
        const Rect mark = markOf(npc);
        const Rect his = figureOf(npc);
        EXPECT_TRUE(mark.intersects({his.x - 8, his.y - 90, his.width + 16, his.height + 90}))
            << "the mark strays from his figure";
    };
    {
        SCOPED_TRACE("in front of another NPC");
        const auto [back, front] = addOneInFrontOfAnother({roleTile().x + 6, roleTile().y - 2});
        ASSERT_TRUE(back && front);
        front->setTaskState(QuestMarker::kAcceptable);
        advance(kShowTime);
        ASSERT_TRUE(front->headIcon());
        const Rect own = front->ownIconBox().translated(front->x(), front->y());
        const Point corner = front->parent()->localToGlobal({own.x, own.y});
        ASSERT_TRUE(Rect(corner.x, corner.y, own.width, own.height).intersects(figureOf(back)))
            << "the two stand too far apart to show it";
        EXPECT_FALSE(markOf(front).intersects(figureOf(back))) << "his mark lies on the figure behind him";
        EXPECT_FALSE(markOf(front).intersects(front->nameLabel()->stageBounds()))
            << "his mark lies on his name";
        expectBesideHim(front);
        screen.shot("scene-npc-mark-before-another");
        model().removeNPC(61);
        model().removeNPC(62);
        advance(kShowTime);
    }
    {
        SCOPED_TRACE("in front of the role");
        addNpc(63, roleTile() + TilePoint{0, 2});
        advance(kShowTime);
        Ref<NPC> npc;
        for (const Ref<NPC>& each : screen.findAll<NPC>()) {
            npc = each->npcVo->id == 63 ? each : npc;
        }
        ASSERT_TRUE(npc);
        npc->setTaskState(QuestMarker::kAcceptable);
        advance(kShowTime);
        const Ref<PlayerActor> own = scene().role();
        for (const Ref<DisplayObject>& piece : own->bodyLayer->children()) {
            if (piece.as<ArtClip>() && piece->visible()) {
                EXPECT_FALSE(markOf(npc).intersects(piece->stageBounds()))
                    << "his mark lies on the role's figure";
            }
        }
        EXPECT_FALSE(markOf(npc).intersects(own->nameLayer->stageBounds()))
            << "his mark lies on the role's name";
        expectBesideHim(npc);
        screen.shot("scene-npc-mark-before-the-role");
    }
}

// A player who stands a row or two in front of an NPC, as a guildmate by 镖局掌柜, carries his name up to the
// height of the NPC's, and one who walks by along that row carries it across: the NPC's name is drawn over
// theirs, so that it reads whole ("镖局掌[柜【人】]蔡霸平" read as one line), and the one who stands there
// shows his own over it.
TEST_F(Contents, APlayersNameInFrontOfAnNpcNeverWritesOverTheNpcsName) {
    // A short figure, as 镖局掌柜's, whose name stands lower than a player's head.
    useBlockArt("mapAssets/npc");
    const TilePoint his = roleTile() + TilePoint{-2, 4};
    addNpc(70, his);
    advance(kShowTime);
    Ref<NPC> npc;
    for (const Ref<NPC>& each : screen.findAll<NPC>()) {
        npc = each->npcVo->id == 70 ? each : npc;
    }
    ASSERT_TRUE(npc);
    const auto nameOf = [](const Ref<PlayerActor>& player) { return player->nameLayer->stageBounds(); };
    const auto meets = [&](const Ref<PlayerActor>& player) {
        return nameOf(player).intersects(npc->nameLabel()->stageBounds());
    };
    // How much of his name shows with the player's name there, and with it hidden.
    const auto expectWhole = [&](const Ref<PlayerActor>& player, const std::string& shot) {
        const double shown = screen.shownShare(npc->nameLabel());
        screen.shot(shot);
        player->nameLayer->setVisible(false);
        player->hpLayer->setVisible(false);
        const double alone = screen.shownShare(npc->nameLabel());
        player->nameLayer->setVisible(true);
        player->hpLayer->setVisible(true);
        // Where the player's name lies under his, its edge's soft shadow lets a few of the other's dark
        // pixels through.
        EXPECT_GE(shown, alone * 0.95)
            << fmt::format("the player's name covers {:.0f} % of his", (alone - shown) / alone * 100);
    };
    // Standing: the row in front of him where the player's name comes to the height of his.
    Ref<PlayerActor> standing;
    for (int row = 1; row <= 8 && !standing; ++row) {
        const Ref<PlayerActor> there = addPlayer(kOther, his + TilePoint{0, row});
        advance(kShowTime);
        if (meets(there) || there->headLift() > 0) {
            standing = there;
        } else {
            model().removePlayer(kOther);
            advance(kShowTime);
        }
    }
    ASSERT_TRUE(standing) << "no row in front of him brings a player's name to his";
    {
        SCOPED_TRACE("standing in front of him");
        EXPECT_FALSE(meets(standing)) << "the player's name lies on his";
        expectWhole(standing, "scene-npc-name-over-a-players-standing");
    }
    // Walking along that row, across his name.
    const TilePoint row = tileUnder(standing);
    model().removePlayer(kOther);
    const Ref<PlayerActor> walker = addPlayer(kOther + 1, row + TilePoint{-4, 0});
    advance(kShowTime);
    scene().playerMove(kOther + 1, row + TilePoint{4, 0});
    ASSERT_TRUE(advanceUntil([&] { return meets(walker); }, 10'000)) << "the walker's name never reaches his";
    SCOPED_TRACE("walking by");
    expectWhole(walker, "scene-npc-name-over-a-players-walking");
}

// The name of the NPC in front, moved off the figure behind him, stands where a player walking by along the
// rows below would carry his name through it: it keeps out of the walker's way, and off the figure behind.
TEST_F(Contents, AnNpcsMovedNameKeepsOffTheNameOfAPlayerWalkingBy) {
    const TilePoint behind{roleTile().x + 3, roleTile().y - 4};
    const auto [back, front] = addOneInFrontOfAnother(behind);
    ASSERT_TRUE(back && front);
    ASSERT_GE(front->nameSpot(), 0) << "his name keeps its own place";
    // The row whose walker carries his name at the height of the moved one.
    const Ref<PlayerActor> own = scene().role();
    const double nameOverFeet = own->localToGlobal({0, 0}).y - own->nameLayer->stageBounds().center().y;
    const Point feet = scene().globalToLocal(
        {front->localToGlobal({0, 0}).x, front->nameLabel()->stageBounds().center().y + nameOverFeet});
    const TilePoint row = TileUtil::tileOf(feet);
    for (const auto& [id, across] : {std::pair{kOther, 6}, std::pair{kOther + 1, -6}}) {
        SCOPED_TRACE(fmt::format("walking {}", across > 0 ? "east" : "west"));
        const Ref<PlayerActor> walker = addPlayer(id, {row.x - across, row.y});
        advance(kShowTime);
        scene().playerMove(id, {row.x + across, row.y});
        int met = 0;
        int onTheFigure = 0;
        for (int frame = 0; frame < 600 && (frame < 10 || walker->isMoving()); ++frame) {
            advanceFrames(1);
            const Rect name = front->nameLabel()->stageBounds();
            met += walker->nameLayer->stageBounds().intersects(name) ? 1 : 0;
            onTheFigure += name.intersects(figureOf(back)) ? 1 : 0;
        }
        EXPECT_EQ(met, 0) << "frames in which the walker's name ran across the NPC's";
        EXPECT_EQ(onTheFigure, 0) << "frames in which the NPC's name lay on the figure behind him";
        scene().playerMovePosition(id, {row.x + across, row.y + 30});
        advance(kShowTime);
    }
    model().removeNPC(61);
    model().removeNPC(62);
    advance(kShowTime);
}

// Two on one spot, the one whose name keeps its place saying something: the other's name stands over the
// bubble while it shows, its half minute, and comes down again once it has gone. The spot lies low enough
// on the screen for the name over the bubble to stay clear of the HUD.
TEST_F(Contents, ANameOnOneSpotStandsOverTheSpeechBubbleOfTheOther) {
    const TilePoint spot{roleTile().x, roleTile().y + 6};
    const Ref<PlayerActor> own = addPlayer(kOther, spot);
    const Ref<PlayerActor> her = addPlayer(kOther + 1, spot);
    advance(kShowTime);
    const double before = her->nameLayer->stageBounds().y;
    own->say("村口的桃花开得真好");
    advance(kShowTime);
    screen.shot("scene-bubble-on-one-spot");
    const Rect bubble = own->chatLayer->stageBounds();
    const Rect name = her->nameLayer->stageBounds();
    ASSERT_FALSE(bubble.isEmpty());
    EXPECT_FALSE(name.intersects(bubble)) << fmt::format(
        "her name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies under the bubble at ({:.0f}, {:.0f}) to ({:.0f}, "
        "{:.0f})",
        name.x, name.y, name.right(), name.bottom(), bubble.x, bubble.y, bubble.right(), bubble.bottom());
    EXPECT_EQ(own->headLift(), 0);
    advance(32'000);
    EXPECT_EQ(her->nameLayer->stageBounds().y, before) << "her name stays up once the bubble has gone";
}

// A long line's bubble stands tall over the speaker: the name of another on her spot does not climb over it
// into the HUD's icons, far from its figure, but keeps by its figure while the bubble shows.
TEST_F(Contents, ANameOnOneSpotDoesNotClimbATallBubbleIntoTheHud) {
    const Ref<PlayerActor> own = scene().role();
    const Ref<PlayerActor> her = addPlayer(kOther, roleTile());
    advance(kShowTime);
    const Rect before = her->nameLayer->stageBounds();
    std::string longLine;
    for (int i = 0; i < 40; ++i) {
        longLine += "说了一句很长的话";
    }
    own->say(longLine);
    advance(kShowTime);
    screen.shot("scene-tall-bubble-on-one-spot");
    const Rect bubble = own->chatLayer->stageBounds();
    ASSERT_GT(bubble.height, 120) << "the bubble of a long line";
    const Rect name = her->nameLayer->stageBounds();
    EXPECT_LE(before.y - name.y, 60) << fmt::format("her name went up from {:.0f} to {:.0f}", before.y,
                                                    name.y);
    for (const Rect& piece : drawnHudPieces()) {
        EXPECT_FALSE(piece.intersects(name)) << fmt::format(
            "her name at ({:.0f}, {:.0f}) lies under the HUD's piece at ({:.0f}, {:.0f}) {:.0f}x{:.0f}",
            name.x, name.y, piece.x, piece.y, piece.width, piece.height);
    }
}

// A boss's drop lying where the HUD's icons stand, as beside the strip on a map's edge: its name would read
// between the icons and the presents' 可领取 as if it lay on them, and fades as the names of people do; a
// drop in the clear keeps its name bright.
TEST_F(Contents, TheNameOfADropUnderTheHudFades) {
    scene().bossDropItem(dropAt(1, {14, 22}, 23000));
    scene().bossDropItem(dropAt(2, {12, 25}, 23000));
    advance(1200);
    std::map<int, Ref<Item>> drops;
    for (const Ref<Item>& item : screen.findAll<Item>()) {
        drops[item->id()] = item;
    }
    ASSERT_EQ(drops.size(), 2U);
    const Point icon = player.locate(byText("成就"));
    drops.at(1)->move(drops.at(1)->parent()->globalToLocal({icon.x, icon.y + 10}));
    advance(1000);
    screen.shot("scene-drop-under-the-hud");
    const Ref<DisplayObject> under = drops.at(1)->nameLabel();
    const Ref<DisplayObject> clear = drops.at(2)->nameLabel();
    ASSERT_TRUE(under && clear);
    EXPECT_LT(under->alpha(), 1) << "the name under the icons stays bright";
    EXPECT_EQ(clear->alpha(), 1) << "the name in the clear faded";
}

// A speech bubble's box holds two empty corners beside its tail: a piece of the HUD in one of them, as a
// panel's corner down the screen's side, leaves the bubble bright, and the same piece on its body fades it.
TEST_F(Contents, ABubbleFadesUnderTheHudOnItsBodyAndNotInTheCornersBesideItsTail) {
    const Ref<PlayerActor> own = scene().role();
    own->say("池塘边的荷花开了");
    advance(kShowTime);
    ASSERT_EQ(own->chatLayer->numChildren(), 1);
    const Rect box = own->chatLayer->stageBounds();
    ASSERT_GT(box.height, 40);
    const Ref<Shape> piece = make<Shape>();
    piece->graphics().beginFill(0x336699).drawRect(0, 0, 10, 8);
    LayerManager::msgLayer()->addChild(piece);
    const auto placeAt = [&](Point corner) {
        piece->move(LayerManager::msgLayer()->globalToLocal(corner));
        advance(1000);
    };
    // Into the bottom corners, a few pixels, beside the tail.
    for (const Point corner :
         {Point{box.x - 7, box.bottom() - 5}, Point{box.right() - 3, box.bottom() - 5}}) {
        placeAt(corner);
        ASSERT_TRUE(piece->stageBounds().intersects(own->chatLayer->stageBounds()));
        EXPECT_EQ(own->chatLayer->alpha(), 1) << fmt::format(
            "the bubble fades under a piece in its empty corner at ({:.0f}, {:.0f})", corner.x, corner.y);
    }
    // On the body's lower corner and on the tail.
    for (const Point corner : {Point{box.x - 7, box.bottom() - 28}, Point{box.x + 82, box.bottom() - 6}}) {
        placeAt(corner);
        EXPECT_LT(own->chatLayer->alpha(), 1)
            << fmt::format("the bubble stays bright under a piece at ({:.0f}, {:.0f})", corner.x, corner.y);
    }
    piece->removeFromParent();
}

// Words that a feature stands over the world, as the holders of 冥王之灵 beside the damage list,
// right-aligned in a field wider than they are: a name beside the field's empty left part keeps bright, one
// under the words fades.
TEST_F(Contents, ANameFadesUnderWordsOverTheWorldAndNotBesideThem) {
    const Ref<PlayerActor> own = scene().role();
    advance(kShowTime);
    const Ref<Sprite> words = make<Sprite>();
    const Ref<CustomTextfield> holders =
        addLabel(*words, "剑无痕", {.width = 200, .size = 12, .align = TextAlign::Right});
    LayerManager::msgLayer()->addChild(words);
    SceneManager::getInstance().setWordsOverTheWorld(words, true);
    const Rect name = own->nameLayer->stageBounds();
    // The field begins on the name's right end; its words end 200 px further right.
    words->move(name.right() - 20, name.y);
    advance(1000);
    ASSERT_LT(holders->textWidth(), 150);
    EXPECT_EQ(own->nameLayer->alpha(), 1) << "the name fades beside the words";
    words->move(name.right() - 200 + 10, name.y);
    advance(1000);
    EXPECT_LT(own->nameLayer->alpha(), 1) << "the name under the words stays bright";
    SceneManager::getInstance().setWordsOverTheWorld(words, false);
    words->removeFromParent();
}

TEST_F(Contents, ThrowsAndTimersEndWithTheDropOrTheScene) {
    scene().bossDropItem(dropAt(1, {14, 22}));
    advance(300);
    scene().removeItem(1);
    advance(1000);
    EXPECT_EQ(shown<Item>(), 0);

    scene().bossDropItem(dropAt(2, {14, 22}));
    advance(4000);
    scene().bossDropItem(dropAt(3, {15, 22}));
    scene().simulateBossDropItem(dropAt(4, {16, 22}, 23000));
    enterScene(101, kStart);
    EXPECT_EQ(shown<Item>(), 0);
    scene().bossDropItem(dropAt(2, {14, 22}));
    advance(4000);
    EXPECT_EQ(shown<Item>(), 1);
}

TEST_F(Contents, FollowersGoWithTheirOwnerAndStayOutOfSomePlaces) {
    addPlayer(kOther, {10, 22});
    scene().changePet(petOf(kOther, 70));
    scene().changePet(petOf(999, 71));
    scene().changeEscortNPC(Scene::getEscortSceneVo(kOther, 10112, "商队"));
    advance(kShowTime);
    EXPECT_EQ(shown<Follower>(), 2);
    scene().getPlayerById(kOther)->setHp(0);
    advance(1000);
    EXPECT_EQ(shown<Follower>(), 0);

    model().sceneInfoVo()->type = SceneKind::kBattlefield;
    scene().changePet(petOf(role.d_id, 72));
    advance(kShowTime);
    EXPECT_EQ(shown<Follower>(), 0);
}

TEST_F(Contents, ACoinNextToTheRoleIsAnnouncedUntilItIsRemoved) {
    useBlockArt("godEvilFighting/copper");
    GodEvilGoldModel& coins = GodEvilGoldModel::getInstance();
    Heard eaten(coins, GodEvilGoldModel::EATGOLD);
    model().currentId = 780;
    coins.setAllGolds({{1, 13, 23}, {2, 14, 22}});
    advanceFrames(5);
    eaten.take();
    advanceFrames(10);
    EXPECT_THAT(eaten.take(), ElementsAre(1, 1));
    coins.removeGold(GodEvilGoldModel::kEveryCoin);
    advanceFrames(10);
    EXPECT_EQ(eaten.count(), 0);
}

TEST_F(Contents, DeathGreysTheWorldUntilTheServerSendsTheRoleAgain) {
    const auto isGrey = [this] {
        const std::uint32_t color = screen.colorAt({150, 260});
        return (color >> 16U) == (color & 0xFFU) && (color >> 8U & 0xFFU) == (color & 0xFFU);
    };
    const Ref<PlayerActor> firstLife = scene().role();
    server.push(12003, playerAt(role.d_id, {14, 22}));
    EXPECT_EQ(scene().role(), firstLife);

    own().setHp(0);
    advance(1000);
    EXPECT_TRUE(isGrey());
    screen.shot("scene-dead");
    server.push(12003, playerAt(role.d_id, {14, 22}));
    EXPECT_FALSE(isGrey());
    EXPECT_EQ(roleTile(), (TilePoint{14, 22}));
    EXPECT_GT(own().hp(), 0);
    EXPECT_LT(scene().role()->alpha(), 0.1);
}

TEST_F(Contents, WithoutItsBackgroundASceneNeverStartsAndTheMissingFileIsNamedOnce) {
    const std::string picture = "assets/mapAssets/scene/102/frontBG0.jpg";
    http.fail("102/frontBG0.jpg");
    server.push(12005, SCMD12005{102, 5, 22, "落霞岭", 102});
    advance(3000);
    EXPECT_TRUE(screen.shows("游戏文件缺失或已损坏：\n" + appFolderPathOf(picture)));
    EXPECT_FALSE(scene().role());
    server.expectNone(12002);

    player.tapText("退出游戏");
    EXPECT_TRUE(Loop::getInstance().isQuitting());
    const std::size_t reads = http.requests("102/frontBG0.jpg").size();
    advance(60'000);
    EXPECT_FALSE(screen.has<Alert>());
    EXPECT_EQ(http.requests("102/frontBG0.jpg").size(), reads);
}

class Titles : public OnTheSquare {
public:
    static SceneIntoEffectManager& titles() { return SceneIntoEffectManager::getInstance(); }
    static int shownOn(const Ref<Sprite>& layer) {
        return static_cast<int>(std::ranges::count_if(layer->children(), [](const Ref<DisplayObject>& child) {
            return static_cast<bool>(child.as<Bitmap>());
        }));
    }
};

TEST_F(Titles, SectionsCountByPosition) {
    EXPECT_EQ(titles().getSceneNameById(300)->name, "开天城");
    titles().parseXML(
        Xml::parse(R"(<content><a/><!-- --><b/><c><item id="780" name="诛魔"/></c></content>)"));
    EXPECT_EQ(titles().getSceneNameById(780)->name, "诛魔");
    EXPECT_EQ(titles().getSceneNameById(300), nullptr);
    EXPECT_EQ(titles().getSceneVoById(780), nullptr);
    EXPECT_THAT([] { make<SceneIntoEffectManager>(); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("非法创建对象！")))
        << "there is one, reached by getInstance()";
}

TEST_F(Titles, ALaterTitleReplacesOneThatWaits) {
    titles().showScreenTitle(102);
    advance(1000);
    titles().showScreenTitle(101);
    advance(1900);
    EXPECT_EQ(shownOn(LayerManager::topLayer()), 0);
    advance(700);
    EXPECT_EQ(shownOn(LayerManager::topLayer()), 1);
    screen.shot("scene-title");
    advance(3000);
    titles().visible = false;
    titles().showScreenTitle(101);
    advance(2500);
    EXPECT_EQ(shownOn(LayerManager::topLayer()), 0);
}

TEST_F(Titles, AVoiceOverStaysForEightSeconds) {
    titles().sceneVoiceOver().showVoiceOverById(101);
    advance(8900);
    EXPECT_EQ(shownOn(LayerManager::sceneUILayer()), 1);
    advance(300);
    EXPECT_EQ(shownOn(LayerManager::sceneUILayer()), 0);
}

} // namespace
} // namespace korivan::test
