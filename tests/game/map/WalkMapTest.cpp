/*
 * Checks the map geometry on plain values: pixel and tile conversion, facing directions, walk
 * targets, camera focus and cultivation zones. The walk tests build a small grid from one ground
 * value and a few exceptions, then ask for a target that comes back empty when refused. Camera and
 * zone objects are built directly from sizes, so no scene has to exist and no test depends on
 * another.
 */
#include "game/map/WalkMap.hpp"
#include "game/map/CultivationZone.hpp"
#include "game/map/MapUtil.hpp"
#include "game/map/SceneCamera.hpp"
#include "game/map/TileUtil.hpp"

#include <gtest/gtest.h>

namespace korivan::test {
namespace {

struct Cell {
    std::size_t x;
    std::size_t y;
    int value;
};

/// Forty tiles square.
WalkMap field(int ground, std::initializer_list<Cell> cells = {}) {
    WalkGrid grid(40, std::vector<int>(40, ground));
    for (const Cell& cell : cells) {
        // Cells are written row first and without a bounds check, so both coordinates must stay
        // below 40.
        grid[cell.y][cell.x] = cell.value;
    }
    return WalkMap(grid);
}

Point centre(int x, int y) {
    return TileUtil::centreOf({x, y});
}

TEST(Tiles, PixelsTruncateTowardZeroAndTilesGiveTheirCentre) {
    EXPECT_EQ(TileUtil::tileOf({59, 29}), (TilePoint{0, 0}));
    EXPECT_EQ(TileUtil::tileOf({60, 30}), (TilePoint{1, 1}));
    // Truncation puts x -59 in column 0, so a point slightly left of the map still gets a column
    // on it; -30 is a full tile and gives row -1.
    EXPECT_EQ(TileUtil::tileOf({-59, -30}), (TilePoint{0, -1}));
    EXPECT_EQ(centre(10, 20), Point(630, 615));
    // Square tiles are 40 pixels wide: 85 / 40 is column 2, whose centre is 2 * 40 + 20 = 100.
    EXPECT_EQ(SquareTileUtil::centreOf(SquareTileUtil::tileOf({85, 39})), Point(100, 20));
}

TEST(Tiles, DirectionsFallIntoEightSectors) {
    // Facings are laid out like a numeric keypad, with y growing downward. (5, -2) is about 22
    // degrees and still faces right, (5, -3) is about 31 and turns diagonal. The three points at x
    // -9 straddle the angle's wrap at 180 degrees, and a zero distance faces right.
    const struct {
        Point to;
        int facing;
        TilePoint step;
    } cases[] = {{{0, 0}, 6, {1, 0}},   {{5, -2}, 6, {1, 0}},    {{5, -3}, 9, {1, -1}},
                 {{0, -4}, 8, {0, -1}}, {{-3, -3}, 7, {-1, -1}}, {{-9, -1}, 4, {-1, 0}},
                 {{-9, 0}, 4, {-1, 0}}, {{-9, 1}, 4, {-1, 0}},   {{-2, 2}, 1, {-1, 1}},
                 {{1, 9}, 2, {0, 1}},   {{4, 3}, 3, {1, 1}}};
    for (const auto& each : cases) {
        EXPECT_EQ(MapUtil::judgeDir(0, 0, each.to.x, each.to.y), each.facing);
        EXPECT_EQ(MapUtil::getDirXY(0, 0, each.to.x, each.to.y), each.step) << each.facing;
    }
}

TEST(WalkChecks, ATapIsRefusedOnWallsOutsideAndAcrossZones) {
    // The taps show the meaning of the values: 1 is a wall, 0, 2 and 4 can be entered from open
    // ground, and 3 only from another 3.
    const WalkMap map = field(0, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {5, 0, 3}});
    const Point role{10, 10};
    // A tap on the role's own tile gives back its exact position, not the tapped pixel.
    EXPECT_EQ(map.tapTarget(role, {50, 20}), role);
    EXPECT_EQ(map.tapTarget(role, {125, 3}), Point(125, 3));
    EXPECT_EQ(map.tapTarget(role, centre(4, 0)), centre(4, 0));
    EXPECT_EQ(map.tapTarget(centre(5, 0), centre(3, 0)), centre(3, 0));
    EXPECT_FALSE(map.tapTarget(role, centre(1, 0)));
    EXPECT_FALSE(map.tapTarget(role, centre(3, 0)));
    EXPECT_FALSE(map.tapTarget(centre(3, 0), role));
    EXPECT_FALSE(map.tapTarget(role, centre(40, 0)));
    EXPECT_FALSE(map.tapTarget(centre(1, 0), role));
    EXPECT_EQ(WalkMap().valueAt({0, 0}), -1);
}

TEST(WalkChecks, TheSidePointIsTheFirstOpenTileWithinTwentyOneSteps) {
    // The walk goes right because equal points face right. It passes over the 4 at step 1, which a
    // tap would accept, and stops on the 2 at step 21.
    EXPECT_EQ(field(1, {{1, 0, 4}, {21, 0, 2}}).sidePoint(centre(0, 0), centre(0, 0)), centre(21, 0));
    EXPECT_FALSE(field(1, {{22, 0, 0}}).sidePoint(centre(0, 0), centre(5, 0)));
    // The start may lie off the map; going up and left, tile (39, 39) is the first one on it.
    EXPECT_EQ(field(0).sidePoint(centre(42, 42), centre(30, 30)), centre(39, 39));
}

TEST(WalkChecks, AFlightLandsOnTheTapOrOnTheFirstOpenTileShortOfIt) {
    const Point role = centre(0, 0);
    EXPECT_EQ(field(0).flightLanding(role, {185, 2}, 5), Point(185, 2));
    EXPECT_EQ(field(0).flightLanding(role, centre(20, 0), 5), centre(5, 0));
    // A flight does not land on a 4 either, so it falls one tile shorter.
    EXPECT_EQ(field(0, {{5, 0, 4}}).flightLanding(role, centre(20, 0), 5), centre(4, 0));
    EXPECT_EQ(field(0, {{3, 0, 1}}).flightLanding(role, centre(3, 0), 5), centre(2, 0));
    EXPECT_FALSE(field(0).flightLanding(role, {1, 1}, 5)) << "the role's own tile";
    EXPECT_FALSE(field(0, {{1, 0, 1}}).flightLanding(role, centre(1, 0), 5)) << "back on the role's tile";
    // Pulling the target back from 27 to the reach of 5 would take 22 steps.
    EXPECT_FALSE(field(0).flightLanding(role, centre(27, 0), 5)) << "more than 21 steps beyond reach";
    // From the wall at 8 the open tile at 2 is 6 steps back.
    EXPECT_FALSE(field(1, {{2, 0, 0}}).flightLanding(role, centre(8, 0), 30))
        << "more than 5 steps into a wall";
}

TEST(WalkChecks, ABlockedPositionMovesToTheFirstStandableTileInTheFixedOrder) {
    EXPECT_EQ(field(1, {{9, 9, 0}, {9, 10, 0}}).nearestStandable({10, 10}), (TilePoint{9, 9}));
    // (11, 11) is tried before (9, 9), and a 4 is good enough to stand on here.
    EXPECT_EQ(field(1, {{9, 9, 0}, {11, 11, 4}}).nearestStandable({10, 10}), (TilePoint{11, 11}));
    EXPECT_EQ(field(0).nearestStandable({10, 10}), (TilePoint{10, 10}));
    EXPECT_FALSE(field(1).nearestStandable({10, 10}));
}

TEST(CameraFocus, FollowsTheRoleWithADeadBandAndStaysOnTheMap) {
    const SceneCamera camera{3000, 1500, 800, 480};
    const Point focus{600, 460};
    EXPECT_EQ(camera.follow({1000, 700}, std::nullopt), focus);
    EXPECT_EQ(camera.follow({1066, 661}, focus), focus);
    // Past the band the focus moves only by the excess: the band is about 66 pixels either side of
    // the middle, so 1100 - 400 - 66.67 gives 633.
    EXPECT_EQ(camera.follow({1100, 700}, focus), Point(633, 460));
    EXPECT_EQ(camera.follow({900, 660}, focus), Point(566, 460));
    EXPECT_EQ(camera.follow({100, 100}, focus), Point(0, 0));
    EXPECT_EQ(camera.follow({2700, 1490}, focus), Point(2200, 1020));
    // On a map smaller than the screen x stays at 0, while y becomes 400 - 480 = -80, which lines
    // up the bottom edges.
    EXPECT_EQ((SceneCamera{600, 400, 800, 480}.follow({590, 10}, focus)), Point(0, -80));
}

TEST(CultivationZones, HoldTheTilesOfTheirQuadrilateralThatLieOnTheMap) {
    const auto zone = CultivationZone::ofMap(300, 70, 200);
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->contains({62, 114}));
    EXPECT_TRUE(zone->contains({53, 105}));
    EXPECT_FALSE(zone->contains({52, 105}));
    // With 70 columns the last one is 69, so column 70 is off the map.
    EXPECT_FALSE(zone->contains({70, 114}));
    EXPECT_TRUE(CultivationZone::ofMap(250, 200, 200).value().contains({137, 121}));
    EXPECT_FALSE(CultivationZone::ofMap(101, 200, 200));
}

} // namespace
} // namespace korivan::test
