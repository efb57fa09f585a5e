/*
 * Checks how the novice guide reacts to quest lists, scenes, levels and idle time. The fixture
 * writes a step file whose texts name their own quest and index, so the line on screen tells
 * exactly which step was chosen. Tests send quest lists and then compare that line with the
 * containers filled in the shared model. Most of this needs the steps loaded first, which
 * loadSteps does; the first test leaves it out on purpose to cover the list arriving before the
 * steps.
 */
#include "GuideFixture.hpp"
#include "core/events.hpp"
#include "display/Sprite.hpp"
#include "game/autofight/events.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/records.hpp"
#include "game/role/events.hpp"
#include "harness/menu.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// One wolf is wanted: with 1 of 1 the quest is ready to hand in, with 0 of 1 it is still under
// way.
TaskList inState(int id, bool isReady = false) {
    return questOf(id, {wolves(isReady ? 1 : 0, 1)});
}

class StepGuideTest : public YoungRole {
protected:
    /// The text of a step is "步骤<quest>.<index>".
    StepGuideTest() {
        // Each pair is a flag, which selects the container, and a finishState: -1 for a quest on
        // offer, 0 for one under way, 1 for one that is ready. The position in the list becomes
        // both the step attribute and the number after the dot, so the second pair of quest 5
        // reads "步骤5.1".
        const std::map<int, std::vector<std::pair<int, int>>> flagsAndStates{
            {5, {{1, -1}, {2, 0}, {1, 1}}},
            {6, {{4, 0}}},
            {7, {{5, 0}}},
            {20310, {{6, 0}, {7, 0}}},
            {20337, {{1, -1}, {8, 0}, {9, 0}, {9, 0}, {1, 0}}},
            {40503, {{1, 0}, {14, 0}, {1, 1}}},
            {61002, {{10, 0}, {1, 1}, {1, -1}}},
            {83180, {{12, 0}}},
            {83200, {{1, 0}, {8, 0}, {13, 0}, {1, 1}}}};
        std::string file = "<guide>";
        for (const auto& [quest, steps] : flagsAndStates) {
            int index = 0;
            for (const auto& [flag, state] : steps) {
                file += fmt::format(
                    "<item taskId='{0}' flag='{1}' finishState='{2}' step='{3}' goodsTypeId='23000'>"
                    "<text>步骤{0}.{3}</text></item>",
                    quest, flag, state, index++);
            }
        }
        http.reply("noviceGuide.xml", file + "</guide>");
    }

    // Quest 1 has no items in the step file, so this list gets the loading done without showing a
    // step of its own.
    void loadSteps() {
        list({inState(1)});
        advance(500);
    }

    // Gives an empty string when no step text is on screen, which is what the empty lines in the
    // case table stand for.
    std::string line() const {
        const std::vector<std::string> texts = screen.texts();
        const auto found =
            std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("步骤"); });
        return found == texts.end() ? "" : *found;
    }

    std::vector<int> containers() const {
        std::vector<int> flags;
        for (int flag = GuideTarget::kBag; flag <= GuideTarget::kPetSkills; ++flag) {
            // containerOf returns the address of the model's slot, and the slot itself is empty
            // until a container is made, hence the second dereference. Flags are collected in
            // ascending order, so expected lists must be ascending too.
            if (*model.containerOf(flag)) {
                flags.push_back(flag);
            }
        }
        return flags;
    }

    NoviceGuideModel& model = NoviceGuideModel::getInstance();
};

TEST_F(StepGuideTest, OnlyTheLastEarlyQuestOfTheFirstListIsGuidedOnceTheStepsArrive) {
    list({inState(5), inState(6), inState(83199)});
    advance(500);
    // Quest 6 wins over 5 because it comes later in the list. Quest 83199 comes later still, but
    // it has no steps in the file and must not displace it.
    EXPECT_EQ(line(), "步骤6.0");
    EXPECT_EQ(containers(), std::vector{GuideTarget::kSkills});
}

TEST_F(StepGuideTest, EachStateOfAQuestHasItsTextAndItsContainers) {
    enum State { Offered, UnderWay, Ready };
    struct Case {
        int quest;
        State state;
        std::string line;
        std::vector<int> containers;
    };
    // The state does not always pick the step with the matching finishState. Quest 20337 under way
    // shows index 0, which is marked -1, and once ready it shows index 4, marked 0. A container
    // can also come without a line, as for 61002 and 83180, and a ready 40503 shows nothing
    // although it has a step marked 1.
    const Case cases[] = {
        {5, Offered, "步骤5.0", {2}},
        {5, UnderWay, "步骤5.1", {2}},
        {5, Ready, "步骤5.2", {2}},
        {20337, Offered, "", {}},
        {20337, UnderWay, "步骤20337.0", {8, 9}},
        {20337, Ready, "步骤20337.4", {}},
        {40503, UnderWay, "步骤40503.0", {14}},
        {40503, Ready, "", {}},
        {61002, Offered, "", {}},
        {61002, UnderWay, "", {10}},
        {61002, Ready, "", {}},
        {83180, UnderWay, "", {12}},
        {83200, UnderWay, "步骤83200.0", {8, 13}},
        {83200, Ready, "步骤83200.3", {}},
    };
    loadSteps();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("quest {} in state {}", each.quest, static_cast<int>(each.state)));
        // All cases run against one model. A container left from an earlier case could otherwise
        // turn up in the list expected from the next.
        model.PetSkillSprite = model.npcToCopySprite = model.EquipStrengthSprite = model.WareHouseSprite =
            nullptr;
        const std::vector quests{inState(each.quest, each.state == Ready)};
        // The second argument of list holds the quests on offer, the first those already received.
        if (each.state == Offered) {
            list({}, quests);
        } else {
            list(quests);
        }
        EXPECT_EQ(line(), each.line);
        EXPECT_EQ(containers(), each.containers);
    }
}

TEST_F(StepGuideTest, TheFusionQuestClearsTheGuideInTheMiddleOfAList) {
    loadSteps();
    Heard shown(bus(), EventName::GUIDE_SHOW);
    list({inState(83180), inState(5), inState(20310)});
    EXPECT_EQ(containers(), (std::vector{GuideTarget::kWeaponFusionFilter, GuideTarget::kStrengthening}));
    // The bag was announced first, yet its container is missing from the list above: the guide was
    // cleared after that step had been set up.
    EXPECT_EQ(shown.all, (std::vector{GuideTarget::kBag, GuideTarget::kWeaponFusion}));
    EXPECT_EQ(line(), "步骤20310.1");
    EXPECT_TRUE(TaskDataModel::getInstance().isNeedJudgeCompose);

    const auto mark = LayerManager::guideLayer()->add<Sprite>();
    raise(EventName::HIDE_STAGE_GUIDE);
    EXPECT_FALSE(mark->visible());
}

TEST_F(StepGuideTest, TheCharacterWindowHostsItsStepAndEndsTheGuideOutOfTheMeridians) {
    loadSteps();
    list({inState(7)});
    ASSERT_EQ(containers(), std::vector{GuideTarget::kRole});
    // The mark stands in for whatever the guide has drawn on its layer; opening the window must
    // hide it.
    const auto mark = LayerManager::guideLayer()->add<Sprite>();
    tapInMenu(*this, "__btn_1_figure");
    EXPECT_TRUE(screen.get<Sprite>("OverFigure")->contains(model.roleSprite));
    EXPECT_FALSE(mark->visible());

    player.tap("OverFigure/closeBtn");
    TaskArrowStatic& arrow = TaskArrowStatic::getInstance();
    arrow.addArrowGuider(0, 0, TaskArrowStatic::kPointsRight, LayerManager::guideLayer());
    tapInMenu(*this, "__btn_1_figure");
    // Opening the window leaves the arrow alone as long as jingmaiClose is not set.
    EXPECT_TRUE(arrow.checkArrow());
    player.tap("OverFigure/closeBtn");
    model.jingmaiClose = true;
    tapInMenu(*this, "__btn_1_figure");
    EXPECT_FALSE(arrow.checkArrow());
    // The flag works once: the opening that removes the arrow also resets it.
    EXPECT_FALSE(model.jingmaiClose);
}

TEST_F(StepGuideTest, TheCampQuestOpensTheChoiceOnlyOnceReceived) {
    list({}, {inState(20219)});
    EXPECT_FALSE(screen.has("chooseTribalView"));
    list({inState(20219)});
    player.tap("__carrer2");
    shoot("camp");
    player.tap("__okBtn");
    EXPECT_EQ(server.expect<CCMD30080>().b_tribal, 2);
}

TEST_F(StepGuideTest, ACampOnceChosenIsNotAskedForAgainWhileTheQuestWaitsToBeHandedIn) {
    list({inState(20219)});
    player.tap("__okBtn");
    server.expect(30080);
    server.push(30080, SCMD30080{1, 1, 2, 1});
    EXPECT_FALSE(screen.has("chooseTribalView"));
    // The quest is now ready and another is on offer. Neither may bring the choice back.
    list({inState(20219, true)}, {inState(20230)});
    EXPECT_FALSE(screen.has("chooseTribalView"));
}

TEST_F(StepGuideTest, AnIdleNewcomerIsLedAgainUntilLevelEleven) {
    Heard passes(bus(), EventName::TASK_GUIDER_INFO);
    list({inState(20362)}, {inState(20362)});
    ASSERT_EQ(passes.take().size(), 1);
    player.tap({300, 300});
    advance(15000);
    player.tap({500, 300});
    advance(19000);
    // Idle time runs from the last tap. By now 34 seconds have passed since the first tap but only
    // 19 since the second, so no new pass is due.
    EXPECT_EQ(passes.count(), 0);
    advance(30000);
    EXPECT_EQ(passes.take().size(), 1);

    player.tap({300, 300});
    // At level 11 the same kind of idle wait must stay without a pass.
    reachLevel(11);
    advance(1000);
    player.tap({500, 300});
    advance(30000);
    EXPECT_EQ(passes.count(), 0);
}

TEST_F(StepGuideTest, TheTempleTellsItsStoryAndOffersAutoFight) {
    Heard fights(bus(), EventName::AOTO_FIGHT);
    raise(EventName::INTOSCENE, {.id = 10909, .name = "轮回神殿", .resId = 101});
    advance(1500);
    EXPECT_TRUE(screen.shows("只身进入轮回神殿"));
    player.tapText("开始挂机");
    server.expect(26002);
    EXPECT_EQ(fights.count(), 1);
    // The story goes on by itself after auto-fight has begun; a minute is enough to reach its
    // later lines.
    advance(60000);
    EXPECT_TRUE(screen.shows("最强大的五位勇士之一"));
    shoot("temple");
}

TEST_F(StepGuideTest, ALevelsTipComesWithTheFirstListAndEachLevelUp) {
    Heard notices(bus(), EventName::MESSAGE);
    list({});
    // A repeated list must not repeat the tip, so the two lists give one notice.
    list({});
    EXPECT_EQ(notices.take().size(), 1);
    // Level 14 has no tip of its own, so going up to it stays silent; 19 has one.
    reachLevel(14);
    raise(EventName::ROLE_UP_LEVEL);
    EXPECT_EQ(notices.count(), 0);
    reachLevel(19);
    raise(EventName::ROLE_UP_LEVEL);
    EXPECT_NE(notices.last().content.find("了。\n加入"), std::string::npos);
    shoot("level-tip");
    EXPECT_TRUE(screen.shows("第三个技能"));
}

} // namespace
} // namespace korivan::test
