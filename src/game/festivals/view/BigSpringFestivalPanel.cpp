/*
 * Builds six Spring Festival pages and updates four of them from server replies. buildPages
 * creates the pages and stores the changing widgets; pageShown asks for the claim types of the
 * page in view, and the SCMD15092 handler picks the widgets by a_type. Types 10 to 16 are numbered
 * apart from the pages, and page 1 needs two of them, one for the red envelopes and one for the
 * recharge total. The recharge rules on page 1 depend on the platform, read once while the page is
 * built. The pages have to be built before a reply is handled, since the handler writes straight
 * to their widgets.
 */
#include "game/festivals/view/BigSpringFestivalPanel.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/BaseHuoDongPanel.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr char kBackground[] = "assets/mapAssets/mid_autumn/springBG.png";
constexpr int kRedEnvelope = 31230;
constexpr int kChangeTicket = 31214;
constexpr int kLoginPack = 31061;
constexpr int kEventScene = 300;
constexpr int kEventNpc = 20802;
constexpr int kHighestStage = 10;
constexpr int kHighestQuality = 4;
constexpr char kEventDays[] = "2012年1月21日至2012年1月24日";
constexpr char kDropDays[] = "2012年1月18日至2012年1月28日";

// Pairs a key with the id of a fashion; fashionOf picks the one that page 2 shows.
constexpr std::array<FashionRow, 10> SHI_ZHUANG_ID{{{11, 10921},
                                                    {21, 10922},
                                                    {12, 10923},
                                                    {22, 10924},
                                                    {13, 10925},
                                                    {23, 10926},
                                                    {14, 10927},
                                                    {24, 10928},
                                                    {15, 10929},
                                                    {25, 10930}}};

// Holds the recharge dates and tier lines for one platform. The dates point at string literals,
// which live as long as the program, so nothing has to free them; the tiers are owned strings that
// buildPage1 moves out.
struct RechargeVariant {
    const char* days;
    std::vector<std::string> tiers;
};

/// The first row that holds is taken.
RechargeVariant rechargeVariant() {
    const ConfigManager& config = ConfigManager::getInstance();
    if (config.platform == ConfigManager::GARVELIN) {
        return {"2012年1月23日至2012年1月27日",
                {"单笔充值1000元宝：回城石*5、传送石*10", "单笔充值2500元宝：回城石*10、传送石*30、烟花*5"}};
    }
    const std::optional<std::string> site = config.website("mainWebSite");
    if (config.platform == ConfigManager::KVB && site && site->size() >= 10 && site->substr(7, 3) == "kvb") {
        return {"2012年1月23日至2012年1月27日",
                {"单笔充值500元宝：传送石*10", "单笔充值1000元宝：传送石*20、烟花*3",
                 "单笔充值1500元宝：传送石*30、烟花*5", "单笔充值3000元宝：传送石*50、烟花*10、玫瑰花束*1",
                 "单笔充值6000元宝：传送石*99、烟花*20、玫瑰花束*3"}};
    }
    // The same five tiers as the last return, in traditional characters and with other dates; a
    // change to the amounts or gifts has to be made in both.
    if (config.platform == ConfigManager::VESPIN) {
        return {"2012年1月23日至2012年1月27日",
                {"單筆儲值1000元寶：回城石*5、傳送石*10", "單筆儲值3000元寶：回城石*10、傳送石*30",
                 "單筆儲值5000元寶：回城石*20、傳送石*50、煙花*5",
                 "單筆儲值10000元寶：回城石*30、傳送石*99、煙花*10",
                 "單筆儲值20000元寶：回城石*50、傳送石*99、煙花*20、玫瑰花束*5"}};
    }
    // Taken when no row above holds. It shares its dates with pages 2 to 4, whereas the rows above
    // carry their own.
    return {kEventDays,
            {"单笔充值1000元宝：回城石*5、传送石*10", "单笔充值3000元宝：回城石*10、传送石*30",
             "单笔充值5000元宝：回城石*20、传送石*50、烟花*5",
             "单笔充值10000元宝：回城石*30、传送石*99、烟花*10",
             "单笔充值20000元宝：回城石*50、传送石*99、烟花*20、玫瑰花束*5"}};
}

void walkToEventNpc() {
    bus().dispatchEvent(EventName::FIND_ELEMENT,
                        FindTarget{FindVo{.type = FindVo::kNpc, .sceneId = kEventScene, .npcId = kEventNpc}});
}

} // namespace

BigSpringFestivalPanel::BigSpringFestivalPanel() : PagedFestivalPanel(kBackground) {
    setName("bigSpringPanel");
}

// The blank passed to giftNames follows each gift and keeps neighbouring names apart on the single
// line.
std::string BigSpringFestivalPanel::getHorseStateNextGift(const HuoDongGifts& gifts) {
    return giftNames(gifts, " ");
}

std::string BigSpringFestivalPanel::getHorseColorNextGift(const HuoDongGifts& gifts) {
    return giftNames(gifts, " ");
}

void BigSpringFestivalPanel::buildPages() {
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();
    buildPage5();
    buildPage6();
}

void BigSpringFestivalPanel::buildPage1() {
    const Ref<Sprite> page = addPage("", 0);
    const Ref<CustomVScrollPane> pane = place<CustomVScrollPane>(*page, 0, 0, 380.0, 245.0, 3u);
    pane->setName("rechargeScroll");
    const Ref<ScrollPaneContent> content = make<ScrollPaneContent>();
    // Not const, because the loop below moves the tier strings out. After it only the dates are
    // still read.
    RechargeVariant variant = rechargeVariant();
    // The rules are put together in reading order: the red envelope rule, the platform's tiers,
    // then the exchange for seven envelopes. The intro grows with the number of tiers, from two to
    // five, so what follows is placed from its bottom edge.
    std::vector<std::string> rules{"活动期间累计充值每满500元宝，即可领取春节红包一个；"};
    for (std::string& tier : variant.tiers) {
        rules.push_back(std::move(tier));
    }
    rules.emplace_back("集齐七个春节红包，可兑换龙凤呈祥时装。");
    const Ref<CustomTextfield> intro =
        addStateLine(*content, 0, 0, festivalIntro("活动一：充值送豪礼，惊喜大优惠", variant.days, rules),
                     0x000000, 360, 12);
    // The count of 0 stands until the type 10 reply brings the real number.
    _hongbaoItem = addGoodRow(*content, 0, bottomOf(*intro) + 8, {{.id = kRedEnvelope, .num = 0}});
    _hongbaoBtn = addGiftButton(*content, 60, bottomOf(*intro) + 10, 10);
    _goldNumberTxt =
        addStateLine(*content, 0, bottomOf(*_hongbaoItem) + 8, "当前累计充值元宝数：XXXX", 0x000000, 360);
    // The content goes into the pane after its last child has been added, and update follows once
    // it is in place.
    pane->setContent(content);
    pane->addedStageWheelEventListener();
    pane->update();
}

void BigSpringFestivalPanel::buildPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动二：春节红包，龙凤再临", kEventDays,
                              {"七个春节红包可兑换龙凤呈祥时装一套，或兑换时装变身券一张；",
                               "时装有效期10天，强化到+7及以上则永久保留；过期的时装将被删除，并有邮件通知；",
                               "时装变身券可让身上的时装永久变为龙凤呈祥的外形，保留原有属性。"}),
                590, &intro);
    const double y = bottomOf(*intro) + 8;
    addGoodRow(*page, 40, y, {{.id = fashionOf(SHI_ZHUANG_ID), .num = 0}});
    // Claim types 11 and 12 go to the exchange buttons alone. Neither is asked for in pageShown
    // nor matched in the reply handler, so the buttons are not stored.
    addGiftButton(*page, 100, y + 2, 11, "兑换", 12);
    addGoodRow(*page, 260, y, {{.id = kChangeTicket, .num = 0}});
    addGiftButton(*page, 320, y + 2, 12, "兑换", 12);
}

void BigSpringFestivalPanel::buildPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动三：坐骑进化，龙腾四海", kEventDays,
                              {"坐骑达到不同的品阶可领取相应的奖励，品阶越高奖励越丰厚；",
                               "每个品阶的奖励只能领取一次，须先领取低品阶的奖励。"}),
                590, &intro);
    _horseStateTxt = addStateLine(*page, 0, bottomOf(*intro) + 6, "当前坐骑品阶为：XXXX");
    _horseStateGiftItem = addGoodRow(*page, 0, bottomOf(*_horseStateTxt) + 4);
    _horseStateGiftBtn = addGiftButton(*page, 0, 0, 13);
    placeBeside(*_horseStateGiftBtn, *_horseStateGiftItem, 10);
    // A provisional place, 46 below the still empty row; showHorseState moves the line under the
    // button once the gifts are known.
    _horseStateNextGiftTxt = addStateLine(*page, 0, bottomOf(*_horseStateGiftItem) + 46, "下一阶奖励：XXXXX");
}

void BigSpringFestivalPanel::buildPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动四：坐骑培养，鱼跃龙门", kEventDays,
                              {"坐骑达到不同的品质可领取相应的奖励，品质越高奖励越丰厚；",
                               "每个品质的奖励只能领取一次，须先领取低品质的奖励。"}),
                590, &intro);
    _horseColorTxt = addStateLine(*page, 0, bottomOf(*intro) + 6, "当前坐骑品质为：XXX");
    _horseColorGiftItem = addGoodRow(*page, 0, bottomOf(*_horseColorTxt) + 4);
    _horseColorGiftBtn = addGiftButton(*page, 0, 0, 14);
    placeBeside(*_horseColorGiftBtn, *_horseColorGiftItem, 10);
    _horseColorNextGiftTxt =
        addStateLine(*page, 0, bottomOf(*_horseColorGiftItem) + 46, "下一品质可领取奖励：");
}

void BigSpringFestivalPanel::buildPage5() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动五：春节到，五福临门", kDropDays,
                              {"各等级副本均有几率掉落小福袋和五福物品；", "使用小福袋可获得1000点经验；",
                               "十个小福袋可兑换一个五福物品，使用后随机获得珍稀道具。"}),
                590, &intro);
    // This page has no claim of its own: the button just sends the player to the event NPC, and
    // pageShown asks for nothing here.
    addButton(*page, "立即参与", {.x = 0, .y = bottomOf(*intro) + 8, .style = 9, .name = "joinNow"},
              {this, [] { walkToEventNpc(); }});
}

void BigSpringFestivalPanel::buildPage6() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(festivalIntro("活动六：登录送好礼", kDropDays,
                                                   {"活动期间每天登录可领取春节登录礼包一个，每天限领一次；",
                                                    "礼包内含：回城石*2、传送石*5、烟花*1。"}),
                                     590, &intro);
    _loginGiftItem = addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kLoginPack, .num = 0}});
    _loginGiftBtn = addGiftButton(*page, 60, bottomOf(*intro) + 10, 15);
}

// Page 1 sends two requests, which are answered separately: 10 for the envelope count and its
// button, 16 for the gold total. Pages 2 and 5 show no state and fall to the default.
void BigSpringFestivalPanel::pageShown(int page) {
    switch (page) {
    case 1:
        BaseHuoDongPanel::askState(10);
        BaseHuoDongPanel::askState(16);
        break;
    case 3: BaseHuoDongPanel::askState(13); break;
    case 4: BaseHuoDongPanel::askState(14); break;
    case 6: BaseHuoDongPanel::askState(15); break;
    default: break;
    }
}

void BigSpringFestivalPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    switch (reply.a_type) {
    case 10:
        // The row is given the same item again with the new count in b_state, which replaces the 0
        // it was built with.
        _hongbaoItem->setData({{.id = kRedEnvelope, .num = reply.b_state}});
        BaseHuoDongPanel::setBtnState(*_hongbaoBtn, reply.c_lqstate);
        break;
    case 13: showHorseState(reply.b_state, reply.c_lqstate); break;
    case 14: showHorseColor(reply.b_state, reply.c_lqstate); break;
    case 15: BaseHuoDongPanel::setBtnState(*_loginGiftBtn, reply.c_lqstate); break;
    case 16: _goldNumberTxt->setText("当前累计充值元宝数：" + std::to_string(reply.b_state)); break;
    default: break;
    }
}

void BigSpringFestivalPanel::showHorseState(int stage, int claimState) {
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    // Stages count from 1: stage 4 reads name and gifts at index 3, and the next gift below at
    // index 4, which belongs to stage 5. The subtraction is done in long long, so it cannot
    // overflow an int.
    const long long index = static_cast<long long>(stage) - 1;
    _horseStateTxt->setText("坐骑当前可领奖励为" + nameAt(rule.horseStateList, index) + "奖励：");
    _horseStateGiftItem->setData(giftsAt(rule.horseStateGifts, index));
    placeBeside(*_horseStateGiftBtn, *_horseStateGiftItem, 10);
    _horseStateNextGiftTxt->setText("下一品阶奖励为：" +
                                    (stage == kHighestStage
                                         ? std::string("无")
                                         : getHorseStateNextGift(giftsAt(rule.horseStateGifts, stage))));
    // The order matters: the new gifts come first, the button is then placed beside the row, and
    // this line takes its height from the button's bottom edge.
    _horseStateNextGiftTxt->setY(bottomOf(*_horseStateGiftBtn) + 4);
    BaseHuoDongPanel::setBtnState(*_horseStateGiftBtn, claimState);
}

void BigSpringFestivalPanel::showHorseColor(int quality, int claimState) {
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    // The name is read at the quality itself but the gifts at one less, so the two lists are
    // offset. Quality 2 takes name 2 and gift group 1, with group 2 as the next gift; quality 4
    // takes group 3 and has no next.
    _horseColorTxt->setHtmlText("坐骑当前品质为：" + nameAt(rule.horseColorList, quality) + " 您的奖励为：");
    _horseColorGiftItem->setData(giftsAt(rule.horseColorGifts, static_cast<long long>(quality) - 1));
    placeBeside(*_horseColorGiftBtn, *_horseColorGiftItem, 10);
    _horseColorNextGiftTxt->setText("下一品质奖励为：" +
                                    (quality == kHighestQuality
                                         ? std::string("无")
                                         : getHorseColorNextGift(giftsAt(rule.horseColorGifts, quality))));
    _horseColorNextGiftTxt->setY(bottomOf(*_horseColorGiftBtn) + 4);
    BaseHuoDongPanel::setBtnState(*_horseColorGiftBtn, claimState);
}

} // namespace korivan
