#include "display/BitmapData.hpp"
#include "display/art/SymbolSpace.hpp"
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

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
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

/// The hues of the creation screen's cards, by career.
const std::map<int, double> kCareerHues{{1, 13}, {4, 213}, {3, 129}};

double hueOf(std::uint32_t argb) {
    const double r = (argb >> 16 & 0xff) / 255.0;
    const double g = (argb >> 8 & 0xff) / 255.0;
    const double b = (argb & 0xff) / 255.0;
    const double high = std::max({r, g, b});
    const double spread = high - std::min({r, g, b});
    const double sixths = high == r   ? (g - b) / spread
                          : high == g ? 2 + (b - r) / spread
                                      : 4 + (r - g) / spread;
    return std::fmod(sixths * 60 + 360, 360);
}

double hueGap(double a, double b) {
    const double gap = std::abs(a - b);
    return std::min(gap, 360 - gap);
}

/// The career whose card's hue most of a picture's coloured pixels lie near. Skin, white, gold and the dark
/// browns of hair, leather and wood do not count.
int careerLookedLike(const BitmapData& picture) {
    constexpr double kNear = 25;
    constexpr double kLeastSpread = 0.28;
    constexpr double kLeastBrightness = 0.45;
    std::map<int, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t argb = picture.getPixel32(x, y);
            const double r = (argb >> 16 & 0xff) / 255.0;
            const double g = (argb >> 8 & 0xff) / 255.0;
            const double b = (argb & 0xff) / 255.0;
            const double high = std::max({r, g, b});
            const double spread = high - std::min({r, g, b});
            if ((argb >> 24) < 200 || spread < kLeastSpread || high < kLeastBrightness) {
                continue;
            }
            for (const auto& [career, cardHue] : kCareerHues) {
                counts[career] += hueGap(hueOf(argb), cardHue) < kNear ? 1 : 0;
            }
        }
    }
    return std::ranges::max_element(counts, {}, &std::pair<const int, int>::second)->first;
}

using SampleArt = ClientTest;

TEST_F(SampleArt, EveryPlaceOfTheWorldCanBeWalkedToOnAMapOfItsPicturesSize) {
    std::map<int, Tiles> reachedIn;
    for (const Xml& scene : world().children("scene")) {
        const int id = scene.attrInt("id");
        // Several scenes share one folder, as the client reads them.
        const int folder = MapFile::folderIdOf(id);
        const Ref<SceneInfoVo> map = MapFile::decode(packed(MapFile::mapPath(folder)));
        EXPECT_EQ(BitmapData::decode(packed(MapFile::folderPath(folder) + "/frontBG0.jpg"))->rect(),
                  Rect(0, 0, map->width, map->height));
        flood(map->maskData, scene.attrInt("x"), scene.attrInt("y"), reachedIn[id]);
    }
    for (const Xml& scene : world().children("scene")) {
        const int id = scene.attrInt("id");
        for (const Xml& place : scene.children()) {
            // Who leaves a dungeon stands on a tile of the scene it belongs to.
            const int on = place.name() == "leaveTo" ? scene.attrInt("dungeonOf") : id;
            ASSERT_TRUE(reachedIn.contains(on))
                << place.name() << " of " << id << " leads to no scene " << on;
            EXPECT_TRUE(reachedIn[on].contains({place.attrInt("x"), place.attrInt("y")}))
                << place.name() << " at " << place.attr("x") << ", " << place.attr("y") << " of " << id
                << " on " << on;
        }
    }
}

TEST_F(SampleArt, FiguresHaveEveryFrameThatTheActorsPlay) {
    for (const char* body : {"player/1/0", "player/2/5", "player/2/10902"}) {
        expectDrawn(body,
                    {PlayerFrame::stand, PlayerFrame::walk, PlayerFrame::attack, PlayerFrame::hit,
                     PlayerFrame::dead, PlayerFrame::sit, PlayerFrame::fly, PlayerFrame::doubleCultivation});
        // The wedding bows play frames 120 to 142 and 74 to 96 of the body sheet, whichever way the player
        // faces.
        expectDrawn(body, {FrameSequence::spaced(120, 23, 0), FrameSequence::spaced(74, 23, 0)});
    }
    // In the hot spring every player stands and walks as a bather on the bank and as a swimmer in the water.
    for (const int sex : {1, 2}) {
        for (const char* stage : {"inHotspring", "swimming"}) {
            expectDrawn(fmt::format("hotspringPlayer/{}/{}", sex, stage),
                        {PlayerFrame::stand, PlayerFrame::walk});
        }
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
    // What a player carries over its head: 冥王之灵's holder its soul, a wedding guest at table the bowl.
    expectDrawn("godEvilFighting/soul", {FrameSequence::spaced(1, 8, 0)});
    expectDrawn("marry/Eating", {FrameSequence::spaced(1, 6, 0)});
}

TEST_F(SampleArt, EachCareerLooksInTheWorldTheCharacterWindowAndTheChatsAsAtItsCreation) {
    for (const int career : std::views::keys(kCareerHues)) {
        for (const int sex : {1, 2}) {
            const std::string figure = fmt::format("player/{}/{}", sex, career);
            EXPECT_EQ(careerLookedLike(*animation(figure)->frame(1)->bitmapData), career) << figure;
            const std::string portrait = fmt::format("assets/icon/figure/{}{}0.png", career, sex);
            EXPECT_EQ(careerLookedLike(*BitmapData::decode(packed(portrait))), career) << portrait;
            // A chat head stands on the colour of its career's card, above the figure's reach.
            for (const std::string head : {"FriendHead", "professional_temp_icon"}) {
                const std::string name = fmt::format("{}{}{}", head, career, sex);
                const Ref<BitmapData> picture = SymbolSpace::getInstance().createBitmapData(name);
                ASSERT_TRUE(picture) << name;
                EXPECT_LT(hueGap(hueOf(picture->getPixel32(picture->width() - 3, 2)), kCareerHues.at(career)),
                          10)
                    << name;
            }
        }
    }
}

TEST_F(SampleArt, AManWearsHisHairUpAndAWomanLoose) {
    // Beside the jaw of a 68-pixel chat head, on the side away from the sword or the quiver: a woman's hair
    // falls there, while a man's head leaves the backdrop, a gradient from top to bottom, one colour along
    // each row.
    constexpr int kTop = 57;
    constexpr int kBottom = 63;
    constexpr int kNear = 6;
    const auto showsBackdrop = [](const BitmapData& head, int left) {
        for (int y = kTop; y <= kBottom; ++y) {
            const std::uint32_t first = head.getPixel32(left, y);
            for (int x = left; x < left + 8; ++x) {
                const std::uint32_t argb = head.getPixel32(x, y);
                for (const int shift : {0, 8, 16}) {
                    if (std::abs(int(argb >> shift & 0xff) - int(first >> shift & 0xff)) > kNear) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    for (const auto& [career, left] : {std::pair(1, 15), {4, 15}, {3, 45}}) {
        for (const int sex : {1, 2}) {
            const std::string name = fmt::format("FriendHead{}{}", career, sex);
            const Ref<BitmapData> head = SymbolSpace::getInstance().createBitmapData(name);
            ASSERT_TRUE(head) << name;
            EXPECT_EQ(showsBackdrop(*head, left), sex == 1) << name;
        }
    }
}

TEST_F(SampleArt, TheNovicesClothesFitEveryCareerAndHoldNoWeapon) {
    // A weapon in hand reaches out beyond the figure's sleeves, as the career's own layer does from level 4.
    for (const int sex : {1, 2}) {
        const Rect novice = animation(fmt::format("player/{}/0", sex))->frame(1)->bitmapData->rect();
        const Rect archer = animation(fmt::format("player/{}/3", sex))->frame(1)->bitmapData->rect();
        EXPECT_LE(novice.width, archer.width + 2) << "sex " << sex;
    }
}

TEST_F(SampleArt, TheMysteriousShopsMoonIsABrightDiscWithAClearRim) {
    // Where a page leaves a slot empty, the night behind the goods shows its moon: bright inside, and the sky
    // dark a few pixels outside its rim, rather than a faded smudge that fades out into the sky.
    const Ref<BitmapData> night =
        BitmapData::decode(packed("assets/mapAssets/mid_autumn/MysteriousShopBG.png"));
    ASSERT_TRUE(night);
    const auto brightness = [&night](int x, int y) {
        const std::uint32_t argb = night->getPixel32(x, y);
        return ((argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff)) / 3;
    };
    EXPECT_GT(brightness(510, 310), 200U);
    EXPECT_GT(brightness(553, 300), 200U) << "just inside the rim";
    EXPECT_LT(brightness(585, 300), 120U) << "outside it";
}

TEST_F(SampleArt, EveryItemHasAnIcon) {
    for (const auto& [id, goods] : readGoodsCatalogue(packed("assets/config/goods.xmlbak"))) {
        EXPECT_FALSE(packed(fmt::format("assets/icon/goodsPic/{}.png", id)).empty()) << id;
    }
}

// The championship's prize window draws its medals as a picture of its own: it is the picture that the bag
// shows of the item 霸者勋章, which the claim puts there, the two drawn apart only in their edges' shading.
TEST_F(SampleArt, TheChampionshipPrizeDrawsItsMedalsAsTheBagDoes) {
    constexpr int kMedals = 28054;
    const Ref<BitmapData> bag =
        BitmapData::decode(packed(fmt::format("assets/icon/goodsPic/{}.png", kMedals)));
    const Ref<BitmapData> prize = SymbolSpace::getInstance().createBitmapData("prize2_bg");
    ASSERT_TRUE(bag);
    ASSERT_TRUE(prize);
    ASSERT_EQ(prize->width(), bag->width());
    ASSERT_EQ(prize->height(), bag->height());
    double apart = 0;
    for (int y = 0; y < bag->height(); ++y) {
        for (int x = 0; x < bag->width(); ++x) {
            const std::uint32_t a = bag->getPixel32(x, y);
            const std::uint32_t b = prize->getPixel32(x, y);
            for (const int shift : {0, 8, 16, 24}) {
                apart += std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff));
            }
        }
    }
    const double perChannel = apart / (bag->width() * bag->height() * 4);
    EXPECT_LT(perChannel, 4) << "the prize's medals look unlike the bag's";
}

} // namespace
} // namespace korivan::test
