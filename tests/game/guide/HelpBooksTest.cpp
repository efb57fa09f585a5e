/*
 * Drives the help panel, the mentoring hint and the handbook as a player would, moving the role
 * across level limits between taps. The results are read from the screen, from messages to the
 * server and from events recorded on the bus. The recorders have to exist before the taps, and
 * they add up over a whole test, so a later count also covers the earlier steps.
 */
#include "GuideFixture.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/daily/events.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/GrowUpLitBtn.hpp"
#include "game/guide/view/HelpPanel.hpp"
#include "game/mentoring/events.hpp"
#include "game/practice/events.hpp"
#include "game/quests/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"

namespace korivan::test {
namespace {

class HelpBooksTest : public YoungRole {};

TEST_F(HelpBooksTest, TheHelpPanelShowsWhatTheLevelAllowsEachTimeItOpens) {
    Heard workshop(bus(), EventName::SHOW_UI_BUILD);
    const Ref<HelpPanel> panel = NoviceGuideController::getInstance().helpPanel();
    reachLevel(39);
    raise(EventName::SHOW_GROW_KNOWLEDGE);
    // The handbook was raised just before, so opening the panel must also take it off the screen.
    panel->setIsPop(true);
    shoot("help-panel");
    EXPECT_FALSE(screen.has("growUpView"));
    for (const char* part : {"fumo", "xiangqian", "zuoqi", "fabao"}) {
        EXPECT_FALSE(screen.has(part)) << part;
    }
    // Each link opens the forging window over the panel.
    // The forging window goes by itself each time; the player sees it go before tapping where it stood.
    player.tap("jianding");
    BuildController::getInstance().hideShownWindow();
    advance(600);
    player.tap("qianghua");
    BuildController::getInstance().hideShownWindow();
    advance(600);
    player.tap("helpPanel/closeBtn");
    EXPECT_FALSE(screen.has("helpPanel"));

    // The panel is opened again after the level change because its parts are chosen on opening. At
    // level 39 the four parts above are missing; at 65 they may appear.
    reachLevel(65);
    panel->setIsPop(true);
    EXPECT_TRUE(screen.has("fabao"));
    player.tap("fumo");
    // One entry per tapped link, in tap order: jianding sends 2, qianghua sends no payload, fumo
    // sends 1.
    EXPECT_EQ(workshop.all, (std::vector<std::optional<int>>{2, std::nullopt, 1}));
}

TEST_F(HelpBooksTest, TheMentoringIconLeadsToTheHintThatTheServerNames) {
    Heard pages(bus(), EventName::MENTORING_LOAD_POTENTIAL_LIST);
    Heard registrations(bus(), EventName::MENTORING_REGISTER_TOP);
    reachLevel(54);
    server.push(30086, SCMD30086{SCMD30086::kFindMaster});
    player.tap("mentoringHintIcon");
    shoot("master");
    player.tapText("我要拜师");
    EXPECT_EQ(pages.all, std::vector{1});
    ASSERT_TRUE(screen.has("potentialWindow"));
    player.tap("potentialWindow/closeBtn");

    server.push(30086, SCMD30086{SCMD30086::kTakeApprentice});
    // The second push must replace the icon of the first rather than put another beside it.
    ASSERT_EQ(screen.findAll("mentoringHintIcon").size(), 1);
    player.tap("mentoringHintIcon");
    shoot("apprentice");
    player.tapText("收徒登记");
    EXPECT_TRUE(screen.shows("等级小于55级，不能收徒登记！"));
    // The limit is inclusive: 54 is refused, 55 registers. The hint stays open after the refusal,
    // so the same text can be tapped again.
    reachLevel(55);
    player.tapText("收徒登记");
    EXPECT_EQ(registrations.count(), 1);

    server.push(30086, SCMD30086{SCMD30086::kNone});
    EXPECT_FALSE(screen.has("mentoringHintIcon"));
}

TEST_F(HelpBooksTest, TheHandbookAlwaysOpensOnItsFirstArticle) {
    raise(EventName::SHOW_GROW_KNOWLEDGE);
    shoot("handbook");
    EXPECT_EQ(screen.findAll<GrowUpLitBtn>().size(), 9);
    player.tapText("怎么变强");
    EXPECT_TRUE(screen.shows("前去镇妖"));
    shoot("handbook-stronger");
    player.tap("growKnowledge43");
    EXPECT_TRUE(screen.shows("幸运符"));
    EXPECT_FALSE(screen.shows("前去镇妖"));

    // The event toggles the handbook. This one closes it, and the next opens it afresh, back on
    // the first article instead of the one last read.
    raise(EventName::SHOW_GROW_KNOWLEDGE);
    EXPECT_FALSE(screen.has("growUpView"));
    raise(EventName::SHOW_GROW_KNOWLEDGE);
    EXPECT_TRUE(screen.shows("前期升级最快的办法"));

    player.tapText("常见问题");
    EXPECT_TRUE(screen.shows("人物就会走过去"));
    shoot("questions");
    player.tapText("背包满了怎么办？");
    EXPECT_TRUE(screen.shows("扩充背包"));
}

TEST_F(HelpBooksTest, TheHandbooksLinksWalkOrOpenWhatTheLevelAllows) {
    Heard practice(bus(), EventName::SHOW_UI_OFFLINE);
    Heard manor(bus(), EventName::FARM_BTN_CLCIK);
    Heard walks(bus(), EventName::FIND_ELEMENT);
    reachLevel(25);
    raise(EventName::SHOW_GROW_KNOWLEDGE);
    player.tap("growKnowledge13").tapLink("13");
    EXPECT_TRUE(screen.shows("您的等级不够26级，无法修炼！"));
    reachLevel(26);
    player.tapLink("13");
    EXPECT_EQ(practice.count(), 1);

    raise(EventName::GROWUP_TEXTEVENT_CHANGE, "22");
    EXPECT_TRUE(screen.shows("30级才能拥有神之庄园"));
    reachLevel(30);
    raise(EventName::GROWUP_TEXTEVENT_CHANGE, "22");
    // The same link was refused at level 26 and worked at level 30. In the league it must do
    // nothing again, so the three attempts leave one manor event.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    raise(EventName::GROWUP_TEXTEVENT_CHANGE, "22");
    EXPECT_EQ(manor.count(), 1);

    // Two link ids are raised but a single walk is expected, so one of them must be passed over.
    // The league state set above does not stop the walk.
    raise(EventName::GROWUP_TEXTEVENT_CHANGE, "15");
    raise(EventName::GROWUP_TEXTEVENT_CHANGE, "99");
    ASSERT_EQ(walks.count(), 1);
    EXPECT_EQ(std::get<FindVo>(walks.last()),
              (FindVo{.type = FindVo::kNearTile, .sceneId = 300, .x = 66, .y = 118}));
}

} // namespace
} // namespace korivan::test
