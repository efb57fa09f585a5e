#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/NPC.hpp"
#include "game/daily/events.hpp"
#include "game/dialog/events.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "game/scene/events.hpp"
#include "game/scene/world/ElementLayer.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/hudCover.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <fmt/format.h>

#include <ranges>
#include <set>

namespace korivan::test {
namespace {

constexpr int kCity = 300;
constexpr TilePoint kArrival{16, 33};
/// The NPCs round the arrival in the city's square, some a few rows in front of others, 帮派使者 by the pond
/// below it and those east of the stalls below it, two columns apart, and 奕风 on the road below them, each
/// with a tile from which the screen shows him: for those further off, two steps west of him.
struct SquareNpc {
    int typeId;
    TilePoint seenFrom;
};
constexpr std::array kSquare{SquareNpc{20201, kArrival},          SquareNpc{21100, kArrival},
                             SquareNpc{20128, kArrival},          SquareNpc{20250, TilePoint{11, 49}},
                             SquareNpc{21200, TilePoint{26, 56}}, SquareNpc{20205, TilePoint{27, 39}},
                             SquareNpc{20206, TilePoint{29, 42}}, SquareNpc{20211, TilePoint{27, 43}},
                             SquareNpc{21400, TilePoint{28, 47}}};
constexpr int kDingxiang = 20207;

std::string at(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.right(), box.bottom());
}

/// The picture that an NPC's figure shows, on the stage.
Rect figureOf(const NPC& npc) {
    for (const Ref<DisplayObject>& piece : npc.children()) {
        if (piece.as<ArtClip>()) {
            return piece->stageBounds();
        }
    }
    return {};
}

/// The pictures of the own role's figure, on the stage.
std::vector<Rect> roleFigure() {
    std::vector<Rect> pictures;
    for (const Ref<DisplayObject>& piece : scene().role()->bodyLayer->children()) {
        if (piece.as<ArtClip>() && piece->visible() && !piece->stageBounds().isEmpty()) {
            pictures.push_back(piece->stageBounds());
        }
    }
    return pictures;
}

/// A veteran of level 45 who has done the first chapter of the story, in the city.
class InTheCity : public BeforeStandIn {
protected:
    void SetUp() override {
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        role.record.j_level = 45;
        enterWorld();
        advance(2000);
    }

    void goTo(TilePoint tile) {
        standin::moveToScene(role, kCity, tile);
        ASSERT_TRUE(advanceUntil(
            [&] { return baseSceneId(model().currentId) == kCity && !screen.has<SceneLoading>(); }, 60'000));
        advance(2000);
    }

    Ref<NPC> npcOfType(int typeId) {
        for (const Ref<NPC>& each : screen.findAll<NPC>()) {
            if (each->npcVo && each->npcVo->typeId == typeId) {
                return each;
            }
        }
        return nullptr;
    }

    /// The role walks to him as the map's list of NPCs sends it, and the talk he opens is closed.
    bool walkTo(const standin::ScenePlan& plan, int typeId, int sceneId = kCity) {
        const auto node = std::ranges::find(plan.npcs, typeId, &NPCNode::b_typeId);
        Heard<int> dialogs(bus(), EventName::SHOW_NPC_DIALOG);
        bus().dispatchEvent(
            EventName::FIND_ELEMENT,
            FindTarget(FindVo{
                .type = FindVo::kNpc, .sceneId = sceneId, .npcId = typeId, .x = node->d_x, .y = node->e_y}));
        if (!advanceUntil([&] { return !dialogs.all.empty(); }, 60'000)) {
            return false;
        }
        player.key(KeyCode::ESCAPE);
        advance(1500);
        return true;
    }

    const standin::ScenePlan& city() const {
        return role.server.state<standin::World>().plan.scenes.at(kCity);
    }

    /// Every NPC's name in sight lies on no other NPC's figure and not on the own role's, and stands by his
    /// own figure: over his head, under his feet or beside his head.
    void expectNamesClear() {
        const std::vector<Ref<NPC>> npcs = screen.findAll<NPC>();
        const std::vector<Rect> role = roleFigure();
        const Rect stage(0, 0, screen.stage().stageWidth(), screen.stage().stageHeight());
        for (const Ref<NPC>& npc : npcs) {
            if (!npc->isOnStage() || !npc->nameLabel()->visible() || !figureOf(*npc).intersects(stage)) {
                continue;
            }
            const Rect name = npc->nameLabel()->stageBounds();
            const Rect his = figureOf(*npc);
            for (const Ref<NPC>& other : npcs) {
                if (other != npc && other->isOnStage() && figureOf(*other).intersects(name)) {
                    ADD_FAILURE() << fmt::format("{}'s name at {} lies on {}'s figure at {}",
                                                 npc->npcVo->name, at(name), other->npcVo->name,
                                                 at(figureOf(*other)));
                }
            }
            for (const Rect& picture : role) {
                if (picture.intersects(name)) {
                    ADD_FAILURE() << fmt::format("{}'s name at {} lies on the role's figure at {}",
                                                 npc->npcVo->name, at(name), at(picture));
                }
            }
            // A few pixels either way, as his two pictures, one drawn after the other, differ in height.
            const bool overHisHead = name.bottom() <= his.y + 3 && name.bottom() >= his.y - 14;
            const bool underHisFeet = name.y >= his.bottom() - 3 && name.y <= his.bottom() + 6;
            const bool besideHisHead =
                name.y >= his.y - 3 && name.bottom() <= his.bottom() + 3 &&
                (std::abs(name.x - his.right()) <= 6 || std::abs(his.x - name.right()) <= 6);
            EXPECT_TRUE(overHisHead || underHisFeet || besideHisHead) << fmt::format(
                "{}'s name at {} strays from his figure at {}", npc->npcVo->name, at(name), at(his));
        }
    }
};

// In the square three rows part one NPC from the next above him, so that over his head a name lay across
// the chest of the one behind. Each name lies on nobody's figure but stays by its own, whether the role has
// just come or stands beside an NPC it has talked to, on each kind of screen.
TEST_F(InTheCity, TheNamesOfTheSquaresNpcsLieOnNoOtherFigure) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        goTo(kArrival);
        {
            SCOPED_TRACE(fmt::format("{} x {}, at the arrival", size.width, size.height));
            expectNamesClear();
            screen.shot(fmt::format("npc-names-square-{}", size.width));
        }
        for (const auto& [typeId, seenFrom] : kSquare) {
            const auto node = std::ranges::find(city().npcs, typeId, &NPCNode::b_typeId);
            SCOPED_TRACE(fmt::format("{} x {}, beside {}", size.width, size.height, node->c_name));
            ASSERT_TRUE(walkTo(city(), typeId)) << "no talk";
            expectNamesClear();
        }
    }
}

// A tap on an NPC's figure opens his talk; a tap on his name is a tap on what lies under it, so that it
// must open no one else's, where it lay on the figure of the NPC behind him, on each kind of screen.
TEST_F(InTheCity, ATapOnEachNpcsFigureOpensHisOwnTalkAndOnHisNameNoOneElses) {
    Heard<MapEvent> talks(scene(), MapEvent::TRIGGER_NPC);
    Heard<int> dialogs(bus(), EventName::SHOW_NPC_DIALOG);
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        for (const auto& [typeId, seenFrom] : kSquare) {
            deviceWindow.resize(size);
            goTo(seenFrom);
            const Ref<NPC> npc = npcOfType(typeId);
            ASSERT_TRUE(npc) << typeId << " is not in sight";
            SCOPED_TRACE(fmt::format("{} x {}, {}", size.width, size.height, npc->npcVo->name));
            const Rect figure = figureOf(*npc);
            const Point middle = figure.center();
            for (const Ref<NPC>& other : screen.findAll<NPC>()) {
                EXPECT_TRUE(other == npc || !other->nameLabel()->stageBounds().contains(middle))
                    << other->npcVo->name << "'s name lies on the middle of his figure";
            }
            talks.take();
            dialogs.take();
            player.tap(middle);
            ASSERT_TRUE(advanceUntil([&] { return dialogs.count() > 0; }, 20'000)) << "no talk";
            ASSERT_EQ(talks.count(), 1);
            EXPECT_EQ(talks.last().clickId, npc->npcVo->id) << "another's talk opened";
            player.key(KeyCode::ESCAPE);
            advance(500);

            goTo(seenFrom);
            const Ref<NPC> again = npcOfType(typeId);
            ASSERT_TRUE(again);
            // Where the HUD stands over his name, a tap there is the HUD's.
            const Point name = again->nameLabel()->stageBounds().center();
            const auto hit = screen.stage().targetAt(name)->ancestry();
            if (std::ranges::find(hit, Ref<DisplayObject>(&scene())) == hit.end()) {
                continue;
            }
            talks.take();
            dialogs.take();
            player.tap(name);
            advance(8000);
            for (const MapEvent& talk : talks.all) {
                EXPECT_EQ(talk.clickId, again->npcVo->id) << "a tap on his name opened another's talk";
            }
            if (dialogs.count() > 0) {
                player.key(KeyCode::ESCAPE);
                advance(500);
            }
        }
    }
}

/// The NPC whom a tap at a stage point reaches, the pointer there: the scene tries the NPCs under it in turn.
Ref<NPC> npcTappedAt(Player& player, const NPC& any, Point point) {
    player.moveTo(point);
    for (const Ref<IElement>& element : any.parent().as<ElementLayer>()->underPointer()) {
        if (const Ref<NPC> npc = element.as<NPC>()) {
            return npc;
        }
    }
    return nullptr;
}

/// The NPC whose figure the player sees at a stage point: the one furthest in front that draws a pixel there.
Ref<NPC> npcSeenAt(const NPC& any, Point point) {
    for (const Ref<IElement>& element : any.parent().as<ElementLayer>()->frontToBack()) {
        const Ref<NPC> npc = element.as<NPC>();
        for (const Ref<DisplayObject>& piece : npc ? npc->children() : std::vector<Ref<DisplayObject>>{}) {
            const Ref<ArtClip> clip = piece.as<ArtClip>();
            const Ref<BitmapData> picture = clip ? clip->bitmapData() : nullptr;
            const Point at = picture ? clip->bitmap()->globalToLocal(point) : Point{-1, -1};
            if (at.x >= 0 && at.y >= 0 && at.x < picture->width() && at.y < picture->height() &&
                (picture->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) >> 24) != 0) {
                return npc;
            }
        }
    }
    return nullptr;
}

/// The stage points of an NPC's figure that show something, every other pixel.
std::vector<Point> drawnPointsOf(const NPC& npc) {
    std::vector<Point> points;
    for (const Ref<DisplayObject>& piece : npc.children()) {
        const Ref<ArtClip> clip = piece.as<ArtClip>();
        const Ref<BitmapData> picture = clip ? clip->bitmapData() : nullptr;
        if (!picture) {
            continue;
        }
        for (int y = 0; y < picture->height(); y += 2) {
            for (int x = 0; x < picture->width(); x += 2) {
                if ((picture->getPixel32(x, y) >> 24) != 0 && picture->getPixel(x, y) != 0) {
                    points.push_back(clip->bitmap()->localToGlobal({x + 0.5, y + 0.5}));
                }
            }
        }
    }
    return points;
}

// Two NPCs a column and two rows apart: a tap on the one in front's name, over his head, lay in the picture
// of the one behind, and a tap on the head of the one behind in the picture of the one in front, so that
// each opened the other's talk. Round the arrival the clear corners of 城主's picture, in front, took the
// taps on 诛魔使者's feet and on 马招弟's right side. Wherever a player taps on an NPC's figure where it is
// seen, the tap is his, and wherever on his name, it is no one else's, on each kind of screen.
TEST_F(InTheCity, EveryTapOnAnNpcsFigureOrNameIsHis) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        for (const auto& [typeId, seenFrom] : kSquare) {
            goTo(seenFrom);
            const Ref<NPC> npc = npcOfType(typeId);
            ASSERT_TRUE(npc) << typeId << " is not in sight";
            SCOPED_TRACE(fmt::format("{} x {}, {}", size.width, size.height, npc->npcVo->name));
            std::set<std::string> wrong;
            for (const Point point : drawnPointsOf(*npc)) {
                // Where the figure of one in front is drawn over his, the player sees that one.
                const Ref<NPC> seen = npcSeenAt(*npc, point);
                const Ref<NPC> tapped = npcTappedAt(player, *npc, point);
                if (tapped != seen && wrong.insert(tapped ? tapped->npcVo->name : "nobody").second) {
                    ADD_FAILURE() << fmt::format("a tap at ({:.0f}, {:.0f}) on {}'s figure reaches {}",
                                                 point.x, point.y, seen ? seen->npcVo->name : "nobody",
                                                 tapped ? tapped->npcVo->name : "nobody");
                }
            }
            const Rect name = npc->nameLabel()->stageBounds();
            for (double y = name.y + 1; y < name.bottom(); y += 3) {
                for (double x = name.x + 1; x < name.right(); x += 3) {
                    const Ref<NPC> tapped = npcTappedAt(player, *npc, {x, y});
                    if (tapped && tapped != npc && wrong.insert(tapped->npcVo->name).second) {
                        ADD_FAILURE() << fmt::format("a tap at ({:.0f}, {:.0f}) on his name reaches {}", x, y,
                                                     tapped->npcVo->name);
                    }
                }
            }
        }
    }
}

// The walk to 丁香 by the map's list ends a row behind her, the role over her head: her name stays by her
// own figure, off the role's figure and its name, and in sight of the HUD, under which it would fade.
TEST_F(InTheCity, DingxiangsNameAfterTheWalkToHerIsClearOfTheRole) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        deviceWindow.resize(size);
        goTo(kArrival);
        ASSERT_TRUE(walkTo(city(), kDingxiang)) << "no talk";
        const Ref<NPC> she = npcOfType(kDingxiang);
        ASSERT_TRUE(she);
        expectNamesClear();
        const Rect name = she->nameLabel()->stageBounds();
        const Rect roleName = scene().role()->nameLayer->stageBounds();
        EXPECT_FALSE(name.intersects(roleName))
            << fmt::format("her name at {} meets the role's at {}", at(name), at(roleName));
        for (const Covering& covering : hudPartsOver(screen, she->nameLabel())) {
            ADD_FAILURE() << describe(covering);
        }
        screen.shot(fmt::format("npc-names-dingxiang-{}", size.width));
    }
}

// 丁香 stands by the city's west edge, where the camera can go no further across: at 800x480 her talk, which
// stands in the screen's middle, hid her and the role who had walked up to her, and the camera kept to the
// map. While the talk is open the two stand beside it, in sight, at every size.
TEST_F(InTheCity, DingxiangAndTheRoleStandBesideHerTalk) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        deviceWindow.resize(size);
        goTo(kArrival);
        const auto node = std::ranges::find(city().npcs, kDingxiang, &NPCNode::b_typeId);
        Heard<int> dialogs(bus(), EventName::SHOW_NPC_DIALOG);
        bus().dispatchEvent(EventName::FIND_ELEMENT, FindTarget(FindVo{.type = FindVo::kNpc,
                                                                       .sceneId = kCity,
                                                                       .npcId = kDingxiang,
                                                                       .x = node->d_x,
                                                                       .y = node->e_y}));
        ASSERT_TRUE(advanceUntil([&] { return !dialogs.all.empty(); }, 60'000)) << "no talk";
        advance(3000);
        const Ref<NPC> she = npcOfType(kDingxiang);
        ASSERT_TRUE(she);
        const Rect talk = screen.get("dialogView")->stageBounds();
        const auto hidden = [&talk](const Rect& figure) {
            const Rect under = figure.intersection(talk);
            return figure.isEmpty() ? 1.0 : under.width * under.height / (figure.width * figure.height);
        };
        EXPECT_LT(hidden(figureOf(*she)), 0.25)
            << fmt::format("her figure at {} under the talk at {}", at(figureOf(*she)), at(talk));
        for (const Rect& picture : roleFigure()) {
            EXPECT_LT(hidden(picture), 0.25)
                << fmt::format("the role's figure at {} under the talk at {}", at(picture), at(talk));
        }
        screen.shot(fmt::format("npc-names-dingxiang-talk-{}", size.width));
        player.key(KeyCode::ESCAPE);
        advance(1500);
    }
}

// 冥界使者 in the city and 总镖头 in the village stood so far west that the camera, stopped at the map's
// edge, kept them under the quest tracker and the double-trade notice at 800x480, only their heads to be
// tapped. Whether the role walks to either by the map's list or the map's stone sets it down beside him, his
// figure and his name stand clear of the HUD at every size.
class FarFromTheSquare : public InTheCity {
protected:
    FarFromTheSquare() {
        standIn.settings.leisure = true;
        role.record.zp1_vipLevel = 1;
    }
};

TEST_F(FarFromTheSquare, TheCourtEnvoyAndTheEscortChiefStandClearOfTheHud) {
    struct Far {
        int sceneId;
        int typeId;
    };
    constexpr std::array kFar{Far{kCity, 109}, Far{101, 20202}};
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        for (const Far& far : kFar) {
            const standin::ScenePlan& plan = role.server.state<standin::World>().plan.scenes.at(far.sceneId);
            const auto node = std::ranges::find(plan.npcs, far.typeId, &NPCNode::b_typeId);
            ASSERT_NE(node, plan.npcs.end());
            for (const bool byStone : {false, true}) {
                SCOPED_TRACE(fmt::format("{} x {}, {} {}", size.width, size.height, node->c_name,
                                         byStone ? "by the stone" : "by the walk"));
                standin::moveToScene(role, far.sceneId, plan.arrival);
                ASSERT_TRUE(advanceUntil(
                    [&] { return model().currentId == far.sceneId && !screen.has<SceneLoading>(); }, 60'000));
                advance(2000);
                if (byStone) {
                    bus().dispatchEvent(
                        EventName::TASK_DAILY_TRANSMIT,
                        {.type = FindVo::kNpc, .id = far.typeId, .moneyType = MoneyType::kStone});
                    const TilePoint npcTile{node->d_x, node->e_y};
                    ASSERT_TRUE(advanceUntil(
                        [&] {
                            const Point at = scene().role()->position();
                            return std::abs(at.x / 60 - npcTile.x) <= 3 &&
                                   std::abs(at.y / 30 - npcTile.y) <= 2;
                        },
                        20'000))
                        << "not set down beside him";
                    advance(3000);
                } else {
                    ASSERT_TRUE(walkTo(plan, far.typeId, far.sceneId)) << "no talk";
                }
                const Ref<NPC> npc = npcOfType(far.typeId);
                ASSERT_TRUE(npc);
                screen.shot(
                    fmt::format("npc-far-{}-{}-{}", far.typeId, size.width, byStone ? "stone" : "walk"));
                std::vector<Ref<DisplayObject>> pieces{npc->nameLabel()};
                for (const Ref<DisplayObject>& piece : npc->children()) {
                    if (piece.as<ArtClip>()) {
                        pieces.push_back(piece);
                    }
                }
                for (const Ref<DisplayObject>& piece : pieces) {
                    for (const Covering& covering : hudPartsOver(screen, piece)) {
                        ADD_FAILURE() << describe(*piece) << ": " << describe(covering);
                    }
                }
                // Set down by the stone far from where the screen stood, the role is shown in the middle, not
                // at the edge of the band it came in by, with his name two tiles further out under the online
                // gift's countdown.
                EXPECT_EQ(npc->nameLabel()->alpha(), 1) << "his name fades under the HUD";
            }
        }
    }
}

} // namespace
} // namespace korivan::test
