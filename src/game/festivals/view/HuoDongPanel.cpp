/*
 * Builds the seven pages of the New Year's Day panel and applies incoming gift states to their
 * claim buttons. Five pages go through addPage to the pager, while pages 6 and 7 are bare sprites
 * held by the panel. A claim leaves as a GET_GIFT event with a request type, either straight from
 * the button or after a yes/no question. Answers come back through setHuoDongGiftState, which
 * picks the page by the same numbers. That method writes to widgets made in buildPages, so the
 * pages must be built before the first record is applied.
 */
#include "game/festivals/view/HuoDongPanel.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/BaseHuoDongPanel.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr char kBackground[] = "assets/mapAssets/mid_autumn/christmasBG.png";
constexpr int kLoginPack = 31055;
constexpr int kTicketReward = 28823;
constexpr int kStrengthPack = 31029;
constexpr int kDiscountPack = 31016;
constexpr int kDiscountPrice = 120;
constexpr int kInnerQualityReward = 24400;
// These numbers serve both ways: they are the payload of GET_GIFT and, for the login,
// strengthening and inner-quality gifts, the a_type matched in setHuoDongGiftState. Changing one
// changes the request and the match together.
constexpr int kLogin = 2;
constexpr int kTickets = 3;
constexpr int kStrength = 5;
constexpr int kInnerQuality = 7;
constexpr char kNewYearDays[] = "2012年1月15日至2012年1月17日";
constexpr char kMaintenanceDays[] = "2011年12月30日维护结束至2012年1月2日";

struct RechargeVariant {
    const char* caption;
    const char* days;
    std::vector<std::string> tiers;
};

// Picks the text of page 1 by platform; the other pages read the same everywhere. The first
// platform has four tiers and its own dates, the second five tiers in traditional characters, and
// any other platform falls through to the last return. The result is a fresh value, so the caller
// may add lines to it.
RechargeVariant rechargeVariant() {
    const std::string& platform = ConfigManager::getInstance().platform;
    if (platform == ConfigManager::GARVELIN) {
        return {"活动一：元旦优惠活动",
                kNewYearDays,
                {"单笔充值500元宝：传送石*10", "单笔充值1000元宝：传送石*20、烟花*3",
                 "单笔充值2500元宝：传送石*50、烟花*5、玫瑰花束*1",
                 "单笔充值3500元宝：传送石*80、烟花*10、玫瑰花束*2"}};
    }
    if (platform == ConfigManager::VESPIN) {
        return {"活动一：元旦优惠活动",
                kMaintenanceDays,
                {"單筆儲值1000元寶：傳送石*10", "單筆儲值3000元寶：傳送石*30、煙花*3",
                 "單筆儲值5000元寶：傳送石*50、煙花*5", "單筆儲值10000元寶：傳送石*99、煙花*10、玫瑰花束*1",
                 "單筆儲值20000元寶：傳送石*99、煙花*20、玫瑰花束*3"}};
    }
    return {"活动一：单笔充值送豪礼",
            kMaintenanceDays,
            {"单笔充值1000元宝：传送石*10", "单笔充值3000元宝：传送石*30、烟花*3",
             "单笔充值5000元宝：传送石*50、烟花*5", "单笔充值10000元宝：传送石*99、烟花*10、玫瑰花束*1",
             "单笔充值20000元宝：传送石*99、烟花*20、玫瑰花束*3"}};
}

} // namespace

HuoDongPanel::HuoDongPanel() : PagedFestivalPanel(kBackground) {
    setName("huodongPanel");
}

// Maps 7 to 1, 8 to 2 and 10 to 4; 6 and 11 both give 0. The result selects the entry of the
// rule's gift table in setHuoDongGiftState.
int HuoDongPanel::strengthTier(int level) {
    return level >= 7 && level <= 10 ? level - 6 : 0;
}

// The bounds rise, so the first one above the quality wins: 39 names the reward at 40, while 40
// itself already names the one at 50. From 80 on the line is empty, which blanks the text field.
std::string HuoDongPanel::petQualityNextLine(int quality) {
    if (quality < 40) {
        return "提升到40内涵可领取：女神内涵卷*2";
    }
    if (quality < 50) {
        return "提升到50内涵可领取：女神保护符*1";
    }
    if (quality < 60) {
        return "提升到60内涵可领取：女神保护符*2";
    }
    if (quality < 70) {
        return "提升到70内涵可领取：女神保护符*5";
    }
    if (quality < 80) {
        return "提升到80内涵可领取：神兽丹*20";
    }
    return {};
}

void HuoDongPanel::buildPages() {
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();
    buildPage5();
    // Pages 6 and 7 stay off the pager's list.
    buildPage6();
    buildPage7();
}

void HuoDongPanel::buildPage1() {
    // The page gets no intro of its own, because the whole text goes into the scroll pane below.
    const Ref<Sprite> page = addPage("");
    const Ref<CustomVScrollPane> pane = place<CustomVScrollPane>(*page, 0, 0, 380.0, 245.0, 3u);
    pane->setName("rechargeScroll");
    const Ref<ScrollPaneContent> content = make<ScrollPaneContent>();
    RechargeVariant variant = rechargeVariant();
    // The mail notice is appended as one more tier, so it becomes the last line of the list on
    // each platform.
    variant.tiers.emplace_back("所有充值奖励将在充值后立即通过邮件发放。");
    // The width of 360 leaves 20 of the pane's 380 beside the text.
    addStateLine(*content, 0, 0, festivalIntro(variant.caption, variant.days, variant.tiers), 0x000000, 360,
                 12);
    pane->setContent(content);
    pane->update();
}

void HuoDongPanel::buildPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(festivalIntro("活动二：元旦登录有惊喜", kNewYearDays,
                                                   {"活动期间每位玩家每天可领取元旦登录礼包一个；",
                                                    "礼包内含：回城石*2、传送石*5、烟花*2。"}),
                                     590, &intro);
    // The row and its button hang from the measured bottom of the intro, so a longer text pushes
    // both down. The button sits 2 lower than the row.
    _loginGifts = addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kLoginPack}});
    _loginGiftBtn = addButton(*page, "领取", {.x = 60, .y = bottomOf(*intro) + 10, .name = "claimLogin"},
                              {this, [] { bus().dispatchEvent(GET_GIFT, int{kLogin}); }});
}

void HuoDongPanel::buildPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动三：充值送好礼", kNewYearDays,
                              {"各副本均有几率掉落船票；", "使用船票有50%的几率获得护身符；",
                               "每十张船票可兑换一个礼包。"}),
                590, &intro);
    addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kTicketReward}});
    _ticketExchangeBtn =
        addButton(*page, "兑换", {.x = 60, .y = bottomOf(*intro) + 10, .style = 12, .name = "exchange"},
                  {this, [] { bus().dispatchEvent(GET_GIFT, int{kTickets}); }});
}

void HuoDongPanel::buildPage4() {
    addPage(festivalIntro("活动四：如意三宝", kNewYearDays,
                          {"全身奇穴均达到50、70或100的玩家，可获得相应的如意礼包；", "每位玩家限领一次。"}));
}

void HuoDongPanel::buildPage5() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        festivalIntro("活动五：全身强化，潜力无限", kNewYearDays,
                      {"激活全身强化+5、+7、+8、+9或+10的玩家，可获得相应的礼包，等级越高礼包越丰厚；",
                       "每位玩家限领一次。"}),
        590, &intro);
    // The pack shown here is what the page starts with; a strengthening record replaces it with
    // the gifts of the player's tier.
    _strengthGiftItem = addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kStrengthPack}});
    // The position (0, 0) is provisional: placeBeside moves the button next to the gift row
    // straight after. The claim asks first, as it can be made only once.
    _strengthGiftBtn = addButton(*page, "领取", {.x = 0, .y = 0, .name = "claimStrength"},
                                 {this, [this] { confirmClaim(kStrength); }});
    placeBeside(*_strengthGiftBtn, *_strengthGiftItem, 20);
}

void HuoDongPanel::buildPage6() {
    Ref<CustomTextfield> intro;
    const std::string html =
        festivalIntro("活动六：强化大优惠，幸运大放送", kMaintenanceDays,
                      {"商城出售强化特惠礼包，每个仅需120元宝；", "礼包内含：强化石*10、幸运符*2。"});
    // Made directly and not through addPage, which is what keeps it off the pager; the member
    // reference keeps it alive without a parent.
    _page6 = make<Sprite>();
    _page6->setName("page6");
    intro = addStateLine(*_page6, 0, 0, html, 0x000000, 590, 12);
    // The row and the purchase share kDiscountPrice, but the intro above spells out 120 in its
    // text, so a new price has to be entered in both places.
    addGoodRow(*_page6, 0, bottomOf(*intro) + 8, {{.id = kDiscountPack, .prince = kDiscountPrice}});
    addButton(*_page6, "购买", {.x = 60, .y = bottomOf(*intro) + 10, .style = 12, .name = "buy"},
              {this, [] {
                   quickBuy({.info = "请您购买强化特惠礼包：",
                             .buyArr = {{.goodsId = kDiscountPack,
                                         .goodsName = "强化特惠礼包",
                                         .goodsPrice = kDiscountPrice}}});
               }});
}

// Stacks its rows from the top, each measured from the bottom of the one before. This happens
// once: later texts from setHuoDongGiftState replace the contents without laying the page out
// again.
void HuoDongPanel::buildPage7() {
    const std::string html = festivalIntro("活动七：女神内涵大比拼", kMaintenanceDays,
                                           {"女神内涵达到相应等级的玩家可领取奖励，内涵越高奖励越丰厚；",
                                            "每位玩家限领一次，以内涵最高的女神为准。"});
    _page7 = make<Sprite>();
    _page7->setName("page7");
    const Ref<CustomTextfield> intro = addStateLine(*_page7, 0, 0, html, 0x000000, 590, 12);
    _petQualityNumTxt = addStateLine(*_page7, 0, bottomOf(*intro) + 6, "您当前最高女神内涵为：XX");
    _petQualityGiftItem =
        addGoodRow(*_page7, 0, bottomOf(*_petQualityNumTxt) + 4, {{.id = kInnerQualityReward}});
    _petQualityGiftBtn = addButton(*_page7, "领取", {.x = 0, .y = 0, .name = "claimInnerQuality"},
                                   {this, [this] { confirmClaim(kInnerQuality); }});
    placeBeside(*_petQualityGiftBtn, *_petQualityGiftItem, 20);
    _petQualityNextGiftTxt =
        addStateLine(*_page7, 0, bottomOf(*_petQualityGiftItem) + 8, "提升到50内涵可领取：物品*数量");
}

// The request goes out only from the yes handler; the handler for no is empty, so declining sends
// nothing. The type is captured by value because the answer comes after this call has returned.
void HuoDongPanel::confirmClaim(int requestType) {
    Alert::show(
        "您只有一次领取机会噢！确定领取吗？<br><font color='#00FF00'>提升到更高可领取更丰厚奖励！</font>",
        "注意", Alert::kQuestion, {this, [requestType] { bus().dispatchEvent(GET_GIFT, int{requestType}); }},
        {}, Alert::YESLABEL, Alert::NOLABEL);
}

// b_state means something different by case: a strengthening level for kStrength, the highest
// inner quality for kInnerQuality, and it is not read for kLogin. c_lqstate goes unchanged to the
// shared button helper in all three. Records of other types are ignored.
void HuoDongPanel::setHuoDongGiftState(const SCMD15092& record) {
    switch (record.a_type) {
    case kLogin: BaseHuoDongPanel::setBtnState(*_loginGiftBtn, record.c_lqstate); break;
    case kStrength:
        _strengthGiftItem->setData(
            giftsAt(HuoDongGiftRule::getInstance().linggenGifts, strengthTier(record.b_state)));
        // New gifts can change the extent of the row, so the button is placed against it again
        // with the same gap of 20 as in buildPage5.
        placeBeside(*_strengthGiftBtn, *_strengthGiftItem, 20);
        BaseHuoDongPanel::setBtnState(*_strengthGiftBtn, record.c_lqstate);
        break;
    case kInnerQuality:
        _petQualityNumTxt->setText("您当前最高女神内涵为：" + std::to_string(record.b_state));
        _petQualityNextGiftTxt->setText(petQualityNextLine(record.b_state));
        BaseHuoDongPanel::setBtnState(*_petQualityGiftBtn, record.c_lqstate);
        break;
    default: break;
    }
}

} // namespace korivan
