/*
 * Builds a festival panel of two pages: one sends the player to an event NPC, the other gives a
 * daily login gift. Only the gift depends on the server: pageShown asks for its state when the
 * second page appears, and onResponseHuoDongStateHandler puts the answer on the button made in
 * buildPages. The pages must therefore be built before a reply is handled.
 */
#include "game/festivals/view/SmallSpringFestivalPanel.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/BaseHuoDongPanel.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr char kBackground[] = "assets/mapAssets/mid_autumn/springBG.png";
constexpr int kLoginPack = 31061;
// The same number identifies the gift button, the state request and the reply, so the three have
// to stay equal.
constexpr int kLoginGift = 15;

} // namespace

SmallSpringFestivalPanel::SmallSpringFestivalPanel() : PagedFestivalPanel(kBackground) {
    setName("smallSpringPanel");
}

void SmallSpringFestivalPanel::buildPages() {
    // Only the start differs: two platforms begin when maintenance ends, the others at midnight.
    const char* const time = isPlatform({ConfigManager::GARVELIN, ConfigManager::VESPIN})
                                 ? "2012年1月18日维护结束至1月28日23:59"
                                 : "2012年1月18日0:00至1月28日23:59";
    // addPage fills in the intro field, whose bottom edge places what follows. Both variables are
    // reused for the second page, so page one has to be finished first.
    Ref<CustomTextfield> intro;
    Ref<Sprite> page =
        addPage(festivalIntro("活动一：春节到，五福临门", time,
                              {"各等级副本均有几率掉落小福袋和五福物品；", "使用小福袋可获得1000点经验；",
                               "十个小福袋可兑换一个五福物品，使用后随机获得珍稀道具。"}),
                590, &intro);
    addButton(*page, "立即参与", {.x = 0, .y = bottomOf(*intro) + 8, .style = 9, .name = "joinNow"},
              {this, [] {
                   // The panel does not move the player itself; it only names the scene and the
                   // NPC in the event.
                   bus().dispatchEvent(
                       EventName::FIND_ELEMENT,
                       FindTarget{FindVo{.type = FindVo::kNpc, .sceneId = 300, .npcId = 20802}});
               }});
    page = addPage(festivalIntro("活动二：登录送好礼", time,
                                 {"活动期间每天登录可领取春节登录礼包一个，每天限领一次；",
                                  "礼包内含：回城石*2、传送石*5、烟花*1。"}),
                   590, &intro);
    _loginGiftItem = addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kLoginPack, .num = 0}});
    _loginGiftBtn = addGiftButton(*page, 60, bottomOf(*intro) + 10, kLoginGift);
}

void SmallSpringFestivalPanel::pageShown(int page) {
    if (page == 2) {
        BaseHuoDongPanel::askState(kLoginGift);
    }
}

void SmallSpringFestivalPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    // Replies about other activities may arrive here too and must not touch this button.
    if (reply.a_type == kLoginGift) {
        BaseHuoDongPanel::setBtnState(*_loginGiftBtn, reply.c_lqstate);
    }
}

} // namespace korivan
