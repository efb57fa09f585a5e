/*
 * Fixes which route the search between scenes returns, through a table of small graphs, and then
 * takes one MapManager through finding, losing and cancelling a walk. The steps of the second test
 * share that one manager, so each check rests on the calls before it.
 */
#include "game/map/MapManager.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

TEST(WorldRoute, IsTheFirstThatADepthFirstWalkMeets) {
    using Route = std::vector<int>;
    // Links are tried in the order listed, so the first graph takes the long way though 100 links
    // straight to 102. In the third, 7 has no entry and 300 leads back, so the search falls
    // through to 101. In the fifth, 102 is linked but has no entry of its own, and no route comes
    // back.
    const struct {
        SceneLinks graph;
        std::optional<Route> from100To102;
    } cases[] = {
        {{{100, {101, 102}}, {101, {103}}, {103, {104}}, {104, {102}}, {102, {}}},
         Route{100, 101, 103, 104, 102}},
        {{{100, {200, 101}}, {101, {100, 102}}, {200, {100, 102}}, {102, {}}}, Route{100, 200, 102}},
        {{{100, {7, 300, 101}}, {300, {100}}, {101, {102}}, {102, {}}}, Route{100, 101, 102}},
        {{{100, {}}, {102, {100}}}, std::nullopt},
        {{{100, {102}}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FindScenePath(each.graph).find(100, 102), each.from100To102);
    }
}

TEST(WorldRoute, AWalkLastsFromASuccessfulSearchUntilItIsCancelled) {
    const auto walk = make<MapManager>();
    std::vector<std::string> heard;
    walk->addEventListener(MapManager::INIT, walk, [&] { heard.emplace_back("init"); });
    walk->addEventListener(MapManager::CANCEL, walk, [&] { heard.emplace_back("cancel"); });
    EXPECT_FALSE(walk->findPath(100, 100)) << "there is no graph yet";

    walk->buildPathMap({{100, {101}}, {101, {102}}, {102, {}}});
    walk->setFindVo(FindVo{.type = FindVo::kNpc, .sceneId = 102, .npcId = 5});
    ASSERT_TRUE(walk->findPath(100, 102));
    EXPECT_TRUE(walk->isAutoFindPath());
    // The route leaves out the starting scene: one pop from 101, 102 leaves 102.
    walk->getPath().pop_front();
    EXPECT_THAT(walk->getPath(), ElementsAre(102));

    // A failed search ends the walk under way and empties its route, but keeps the target.
    EXPECT_FALSE(walk->findPath(100, 999));
    EXPECT_FALSE(walk->isAutoFindPath());
    EXPECT_TRUE(walk->getPath().empty());
    EXPECT_TRUE(walk->findVo());

    // Searching for the scene one stands in succeeds with nothing left to walk.
    EXPECT_TRUE(walk->findPath(100, 100));
    EXPECT_TRUE(walk->getPath().empty());
    walk->cancelAutoPath();
    EXPECT_FALSE(walk->findVo());
    // Four searches ran and two succeeded, hence two inits; the failures add no cancel.
    EXPECT_THAT(heard, ElementsAre("init", "init", "cancel"));
}

} // namespace
} // namespace korivan::test
