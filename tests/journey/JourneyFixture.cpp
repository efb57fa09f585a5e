/*
 * Plays the moves of a journey in fake time: a wait runs the clock until the screen meets a
 * condition, and a tap on a window is mostly followed by a short advance, so that the next lookup
 * meets it settled. The waits go through await, which caps each at kLongWalkMs and fails by the
 * name of what was awaited. The talk helpers build on one another: readUntil repeats awaitDialog
 * and readOn. Helpers that take a client read its state inside its own run.
 */
#include "journey/JourneyFixture.hpp"

#include "game/bag/bagGeometry.hpp"
#include "game/dialog/view/TaskItem.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/view/MapView.hpp"
#include "game/map/view/MiniMap.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/sync/view/SceneLoading.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan::test {

JourneyFixture::JourneyFixture(std::string heroName, std::string shotPrefix)
    : heroName_(std::move(heroName)), shotPrefix_(std::move(shotPrefix)) {}

standin::Role& JourneyFixture::hero() {
    return *standIn.findRole(heroName_);
}

// Only the record is written, so this comes before the role logs in. The map is set to the city as
// well: a caller who wants another map sets a_mapId after this call.
void JourneyFixture::growUp(standin::Role& someone, int level, TilePoint tile) {
    constexpr int kCity = 300;
    someone.record.j_level = level;
    someone.record.a_mapId = kCity;
    someone.record.b_x = tile.x;
    someone.record.c_y = tile.y;
}

HeadlessClient& JourneyFixture::bringIn(standin::Role& who) {
    HeadlessClient& client = addPlayer(who);
    advance(2000);
    return client;
}

void JourneyFixture::shot(std::string_view stage) {
    // The count rises before it is used, so pictures start at 01: the third, taken at "intro" with
    // the prefix "journey", is journey-03-intro.
    screen.shot(fmt::format("{}-{:02}-{}", shotPrefix_, ++shots_, stage));
}

void JourneyFixture::await(const std::string& what, const std::function<bool()>& condition) {
    if (!advanceUntil(condition, kLongWalkMs)) {
        screen.fail(what + " never comes");
    }
}

void JourneyFixture::awaitText(const std::string& text) {
    await(text, [&] { return !screen.findByText(text).empty(); });
}

void JourneyFixture::awaitDialog() {
    await("a talk", [&] { return screen.has("dialogView"); });
}

void JourneyFixture::awaitScene() {
    // With no loading view up this holds from the start, and only the 1500 ms pass. Where a change
    // of scene is still to come, wait for its sign first.
    await("the scene", [&] { return !screen.has<SceneLoading>(); });
    advance(1500);
}

void JourneyFixture::readOn() {
    Player reader = player.within("dialogView");
    // The order decides: a dialog that shows 小还丹 has that tapped, whatever else it holds, and
    // answerStrip is the last resort.
    if (!screen.within("dialogView").findByText("小还丹").empty()) {
        reader.tapText("小还丹");
    } else if (screen.has<TaskItem>()) {
        reader.tap("0");
    } else {
        reader.tap(screen.has("questButton") ? "questButton" : "answerStrip");
    }
    advance(kGlanceMs);
}

void JourneyFixture::readUntil(std::string_view goal) {
    // Ends only with the dialog closed and the goal in the tracker. A closed dialog without the
    // goal means that another talk must follow, and awaitDialog waits for it.
    while (screen.has("dialogView") || !screen.within("newTaskFollow").shows(goal)) {
        awaitDialog();
        readOn();
    }
}

void JourneyFixture::toggle(const std::string& label) {
    player.within("UI_buttom").tapText(label);
    advance(kGlanceMs);
}

void JourneyFixture::setOutFor(TilePoint tile) {
    setOutFor(*this, tile);
}

void JourneyFixture::setOutFor(HeadlessClient& client, TilePoint tile) {
    client.player.tap("mapBtn");
    advance(kGlanceMs);
    const Point pixel = TileUtil::centreOf(tile);
    const Point onTheMap = client.run([&] {
        // The scene's pixels are scaled to the small map: a tile halfway across the scene lands at
        // half of MiniMap::maxWidth.
        return client.screen.get("smallMap")
            ->localToGlobal({pixel.x / model().width() * MiniMap::maxWidth,
                             pixel.y / model().height() * MiniMap::maxHeight});
    });
    client.player.tap(onTheMap);
    // shot pictures the journey's own screen, so another client's map is left out.
    if (&client == this) {
        shot("map");
    }
    // The walk is not awaited here; callers wait for the arrival themselves.
    client.player.tap(client.screen.get<MapView>()->closeBtn);
}

void JourneyFixture::scrollTo(const std::string& list, const std::string& target) {
    constexpr int kMostTurns = 30;
    // Gives up quietly after 30 turns, 3000 ms in all; a row still out of reach is not reported
    // here.
    for (int turn = 0; turn < kMostTurns && !player.canReach(target); ++turn) {
        player.wheel(list, -1);
        advance(100);
    }
}

SampleItem JourneyFixture::inTheBag(int typeId) {
    const Ref<GoodsInfo> goods = GoodsListManage::getInstance().getTypeGoods(typeId).at(0);
    return {.id = goods->id, .typeId = typeId, .cell = goods->sitGrid};
}

void JourneyFixture::turnTheBagTo(const SampleItem& item) {
    // Pages count from 1 and tabs from 0: page 2 is tab1. The floor of 1 turns a page of 0 into
    // tab0 instead of tab-1.
    player.within("OverBag").tap("tab" + std::to_string(std::max(BagGeometry::pageOf(item.cell), 1) - 1));
    advance(kGlanceMs);
}

Ref<korivan::Player> JourneyFixture::figureOf(HeadlessClient& client, const std::string& name) {
    return client.run([&name]() -> Ref<korivan::Player> {
        for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
            if (actor->playerVo && actor->playerVo->name() == name) {
                return actor;
            }
        }
        return nullptr;
    });
}

Ref<Item> JourneyFixture::reachableDrop() const {
    for (const Ref<Item>& drop : screen.findAll<Item>()) {
        if (player.canReach(drop)) {
            return drop;
        }
    }
    return nullptr;
}

Ref<Monster> JourneyFixture::reachableMonster() const {
    const Rect clearGround(220, 140, 440, 200);
    for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
        // Judged by the same body point that castIt taps.
        if (clearGround.contains(bodyOf(monster))) {
            return monster;
        }
    }
    return nullptr;
}

} // namespace korivan::test
