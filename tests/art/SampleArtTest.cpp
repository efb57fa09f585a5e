#include "display/BitmapData.hpp"
#include "formats/Xml.hpp"
#include "game/actors/frameTables.hpp"
#include "game/items/GoodsCatalogue.hpp"
#include "game/map/MapFile.hpp"
#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"
#include "resources/LoadedContent.hpp"
#include "resources/MovieClipData.hpp"

#include <fmt/format.h>

#include <set>

namespace korivan::test {
namespace {

using Tiles = std::set<std::pair<int, int>>;

Bytes packed(const std::string& path) {
    return AppFolder(appFolder()).read(path).value_or(Bytes());
}

Xml world() {
    return Xml::parse(packed("standin/world.xml"));
}

void flood(const WalkGrid& grid, int x, int y, Tiles& reached) {
    const bool isInside = y >= 0 && y < std::ssize(grid) && x >= 0 && x < std::ssize(grid[y]);
    if (isInside && grid[y][x] != 1 && reached.emplace(x, y).second) {
        flood(grid, x - 1, y, reached);
        flood(grid, x + 1, y, reached);
        flood(grid, x, y - 1, reached);
        flood(grid, x, y + 1, reached);
    }
}

Ref<MovieClipData> animation(const std::string& name) {
    const std::string url = fmt::format("assets/mapAssets/{}.art", name);
    return MovieClipData::lazilyFromClip(decodeContent(url, packed(url)).clip);
}

void expectDrawn(const std::string& name, std::initializer_list<FrameSequence> sequences) {
    const Ref<MovieClipData> frames = animation(name);
    for (const FrameSequence& sequence : sequences) {
        for (const auto [first, last] : sequence.ranges) {
            for (int number = first; number <= std::max(first, last); ++number) {
                EXPECT_NE(frames->frame(number), nullptr) << name << ", frame " << number;
            }
        }
    }
}

using SampleArt = ClientTest;

TEST_F(SampleArt, EveryPlaceOfTheWorldCanBeWalkedToOnAMapOfItsPicturesSize) {
    for (const Xml& scene : world().children("scene")) {
        const int id = scene.attrInt("id");
        const Ref<SceneInfoVo> map = MapFile::decode(packed(MapFile::mapPath(id)));
        EXPECT_EQ(BitmapData::decode(packed(MapFile::folderPath(id) + "/frontBG0.jpg"))->rect(),
                  Rect(0, 0, map->width, map->height));
        Tiles reached;
        flood(map->maskData, scene.attrInt("x"), scene.attrInt("y"), reached);
        for (const Xml& place : scene.children()) {
            EXPECT_TRUE(reached.contains({place.attrInt("x"), place.attrInt("y")}))
                << place.name() << " at " << place.attr("x") << ", " << place.attr("y") << " of " << id;
        }
    }
}

TEST_F(SampleArt, FiguresHaveEveryFrameThatTheActorsPlay) {
    for (const char* body : {"player/1/0", "player/2/5", "player/2/10902"}) {
        expectDrawn(body,
                    {PlayerFrame::stand, PlayerFrame::walk, PlayerFrame::attack, PlayerFrame::hit,
                     PlayerFrame::dead, PlayerFrame::sit, PlayerFrame::fly, PlayerFrame::doubleCultivation});
    }
    expectDrawn("magicWeapon/2/1", {PlayerFrame::stand, PlayerFrame::walk});
    expectDrawn("horse/16000", {HorseFrame::stand, HorseFrame::walk});
    expectDrawn("horse/16009", {HorseFrame::special});
    expectDrawn("pet/24618", {PetFrame::stand, PetFrame::walk, PetFrame::attack});
    for (const Xml& monster : world().children("monster")) {
        const std::string name = "monster/" + monster.attr("art");
        expectDrawn(name, {MonsterFrame::stand});
        if (monster.hasAttr("attack")) {
            expectDrawn(name, {MonsterFrame::walk, MonsterFrame::attack, MonsterFrame::hitTen});
            EXPECT_EQ(animation(name)->currentFrame(), 120) << "only then are the hit frames played";
        }
    }
    for (const Xml& npc : world().select("scene/npc")) {
        expectDrawn("npc/" + npc.attr("art"), {FrameSequence::spaced(1, 2, 0)});
    }
}

TEST_F(SampleArt, EveryItemHasAnIcon) {
    for (const auto& [id, goods] : readGoodsCatalogue(packed("assets/config/goods.xmlbak"))) {
        EXPECT_FALSE(packed(fmt::format("assets/icon/goodsPic/{}.png", id)).empty()) << id;
    }
}

} // namespace
} // namespace korivan::test
