#include "core/GameDispatcher.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DartGuiderView.hpp"
#include "game/daily/view/DartNPCView.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

constexpr int kTaihao = 20920;

class EscortRoad : public InWorld {
protected:
    void holdEscortQuest() {
        const auto quest = make<TaskVO>();
        quest->copper = 5000;
        quest->experience = 12000;
        bus().dispatchEvent(EventName::FIND_DART_TASK, {.result = 1, .vo = quest});
    }
};

TEST_F(EscortRoad, TheGuideLeadsToTheHandInAndAMasterRefreshesTheCart) {
    Heard walks(bus(), EventName::FIND_ELEMENT);
    holdEscortQuest();
    server.expect(30103);
    holdEscortQuest();
    server.expect(30103);
    ASSERT_TRUE(screen.has("dartIcon"));
    EXPECT_TRUE(screen.showsExactly("铜币：5000             经验：12000"));
    server.push(30103, SCMD30103{.a_taihao = 1});
    EXPECT_TRUE(screen.shows("太昊镖师(已刷)"));
    screen.shot("daily-escort-guide");
    screen.shot("daily-escort-guide-large", {1920, 1080});

    player.tapText("前往交镖处");
    ASSERT_EQ(walks.count(), 1);
    EXPECT_EQ(std::get<FindVo>(walks.last()).npcId, 10309);
    EXPECT_FALSE(screen.has("dartGuider"));
    player.tap("dartIcon");
    server.expect(30103);
    EXPECT_TRUE(screen.has("dartGuider"));
    player.tap("dartIcon");
    EXPECT_FALSE(screen.has("dartGuider"));

    bus().dispatchEvent(EventName::TALK_TO_SPECIAL_NPC, kTaihao);
    EXPECT_TRUE(screen.shows("太昊镖师"));
    EXPECT_TRUE(screen.shows("剩余刷镖令数：0"));
    screen.shot("daily-escort-master");
    player.tapText("刷镖");
    EXPECT_EQ(server.expect<CCMD30104>().a_npcId, kTaihao);
    EXPECT_TRUE(screen.has("dartNpcView"));
    server.push(30104, SCMD30104{7});
    EXPECT_TRUE(screen.shows("没有刷镖令，不能刷镖！"));
    EXPECT_FALSE(screen.has("dartNpcView"));
    EXPECT_TRUE(screen.has("dartGuider"));
    server.expect(30103);

    bus().dispatchEvent(EventName::FIND_DART_TASK, {.result = 0});
    EXPECT_FALSE(screen.has("dartIcon"));
}

class EscortIconAtSize : public BeforeWorld, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        deviceWindow.resize(GetParam());
        enterWorld();
    }
    static bool onStage(const Ref<DisplayObject>& icon) {
        const Rect box = icon->stageBounds();
        return box.x >= 0 && box.y >= 0 && box.x + box.width <= StageProxy::stageWidth() &&
               box.y + box.height <= StageProxy::stageHeight();
    }
};

TEST_P(EscortIconAtSize, TheIconStandsOnTheStageAndStaysThereWhenTheScreenChanges) {
    const auto quest = make<TaskVO>();
    bus().dispatchEvent(EventName::FIND_DART_TASK, {.result = 1, .vo = quest});
    EXPECT_TRUE(onStage(screen.get("dartIcon"))) << screen.get("dartIcon")->stageBounds().y;
    bus().dispatchEvent(EventName::SCREENSIZE_CHANGE, false);
    EXPECT_TRUE(onStage(screen.get("dartIcon"))) << screen.get("dartIcon")->stageBounds().y;
}

INSTANTIATE_TEST_SUITE_P(Screens, EscortIconAtSize,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST(EscortTables, HandInsByLevelAndCartWords) {
    for (const auto& [level, npc, scene] : {std::tuple{26, 20117, 310},
                                            {27, 10309, 300},
                                            {45, 20248, 104},
                                            {85, 20248, 104},
                                            {62, 20308, 105},
                                            {90, 20356, 106},
                                            {120, 20356, 106}}) {
        const FindVo target = DartGuiderView::handInFor(level);
        EXPECT_EQ(target.npcId, npc) << level;
        EXPECT_EQ(target.sceneId, scene) << level;
    }
    EXPECT_EQ(DartNPCView::qualityOf(23), "绿色");
    EXPECT_EQ(DartNPCView::qualityOf(26), "");
    EXPECT_EQ(DartNPCView::qualityOf(0), "");
}

} // namespace
} // namespace korivan::test
