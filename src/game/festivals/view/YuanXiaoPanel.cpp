/*
 * Builds the nine pages of a festival panel and fills the ones that depend on server state. The
 * page builders lay out widgets with starting texts and gifts, keeping references to those that
 * change later. When a page opens, pageShown may ask for its state, and
 * onResponseHuoDongStateHandler routes the answer by its type to the widgets of that page. The
 * widgets are used there without null checks, so the pages must be built before an answer is
 * handled. Exchange buttons carry their request type in their own names, which the click handler
 * reads back.
 */
#include "game/festivals/view/YuanXiaoPanel.hpp"

#include "base/number.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/daily/events.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/BaseHuoDongPanel.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr char kBackground[] = "assets/mapAssets/mid_autumn/yuanxiaoBG.png";
// These two items make up the spending reward, in equal numbers once a reply has arrived.
constexpr int kSmallIngot = 28024;
constexpr int kRuyiPack = 28823;
constexpr int kLoginPack = 28705;
// State type of the ninth page. It differs from the page number, and 9 to 12 are already the
// request types of the exchanges.
constexpr int kSeedsOfHope = 13;
// A rank reply with this value means that no magic weapon is owned. It lies outside the real
// ranks, which end at kHighestRank.
constexpr int kNoSubweapon = 10;
// At the top stage or rank there is no next gift to look up, so the panel shows "无" instead.
constexpr int kHighestStage = 10;
constexpr int kHighestRank = 7;
constexpr int kDailyActivityTab = 2;
constexpr std::string_view kExchangePrefix = "duihuan";

// One row of the exchange list. The cost is display text only; a click sends nothing but
// requestType.
struct Exchange {
    int item;
    const char* cost;
    int requestType;
};

// The order here is the order of the rows on the page. A row's position plays no part in its
// request, so rows can move as long as each keeps its own requestType.
constexpr std::array<Exchange, 4> kExchanges{{
    {28823, "（10个种子）", 9},
    {24822, "（2个希望之种）", 10},
    {24823, "（6个希望之种）", 11},
    {28018, "（3个希望之种）", 12},
}};

} // namespace

YuanXiaoPanel::YuanXiaoPanel() : PagedFestivalPanel(kBackground) {
    setName("yuanxiaoPanel");
}

std::string YuanXiaoPanel::getNextGiftByArray(const HuoDongGifts& gifts) {
    return giftNames(gifts, " ");
}

// Gives the same text as getNextGiftByArray; showHorseState uses this one and showRank the other.
std::string YuanXiaoPanel::getHorseStateNextGift(const HuoDongGifts& gifts) {
    return giftNames(gifts, " ");
}

// Drops the seven letters of the prefix and parses the rest, so "duihuan10" leaves "10" and gives
// 10. A name without the prefix gives 0.
int YuanXiaoPanel::exchangeTypeOf(std::string_view name) {
    return name.starts_with(kExchangePrefix) ? number::parseInt(name.substr(kExchangePrefix.size())) : 0;
}

void YuanXiaoPanel::buildPages() {
    // Must be set before the builders run, because they copy it into their introductions. Two
    // platforms have a period of their own.
    time_ = isPlatform({ConfigManager::GARVELIN, ConfigManager::VESPIN})
                ? "2012年2月24日维护结束至2012年2月27日23时59分59秒"
                : "2012年2月24日8时至2012年2月26日23时59分59秒";
    // The builders run in page order, since pageShown goes by page number. buildNotices adds three
    // pages, 6 to 8, which makes the last one page 9.
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();
    buildPage5();
    buildNotices();
    buildPage9();
}

void YuanXiaoPanel::buildPage1() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        festivalIntro("活动一：VIP专享！福利大反馈", time_,
                      {"VIP周卡用户每天登录可领取高级VIP礼包，内含绑定元宝或如意礼包；",
                       "VIP月卡用户每天登录可领取白金VIP礼包；", "VIP季卡用户每天登录可领取黄金VIP礼包；",
                       "VIP半年卡用户每天登录可领取钻石VIP礼包，有机会获得福袋。"}),
        590, &intro);
    // Shows the first gift list until a reply names the player's own.
    vipGiftItem_ =
        addGoodRow(*page, 0, bottomOf(*intro) + 8, giftsAt(HuoDongGiftRule::getInstance().vipGiftList, 0));
    // The final argument is the page's gift type, the same number that its state replies carry.
    // The button starts at the origin because its real place depends on the row beside it.
    vipGiftBtn_ = addGiftButton(*page, 0, 0, 1);
    placeBeside(*vipGiftBtn_, *vipGiftItem_, 20);
}

void YuanXiaoPanel::buildPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        festivalIntro("活动二：消费喜乐多", time_,
                      {"活动期间在商城、封妖和神秘商店每消费500元宝，即可获得小绑定元宝一个和如意礼包一个；",
                       "消费越多，获得越多。"},
                      {"领取时间：" + time_}),
        590, &intro);
    spentTxt_ = addStateLine(*page, 0, bottomOf(*intro) + 6, "您当前已累计消费：XXX");
    // Starting gifts only; showSpending replaces both counts.
    spentGiftItem_ = addGoodRow(*page, 0, bottomOf(*spentTxt_) + 4,
                                {{.id = kSmallIngot, .num = 5}, {.id = kRuyiPack, .num = 1}});
    spentGiftBtn_ = addGiftButton(*page, 0, 0, 2);
    placeBeside(*spentGiftBtn_, *spentGiftItem_, 20);
}

void YuanXiaoPanel::buildPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        festivalIntro("活动三：登录送好礼", time_,
                      {"活动期间每天登录可领取节日登录礼包一个；", "礼包内可能开出传送石、烟花或玫瑰花束。"}),
        590, &intro);
    const Ref<HuoDongGoodItems> row =
        addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kLoginPack, .num = 1}});
    loginGiftBtn_ = addGiftButton(*page, 0, 0, 3);
    placeBeside(*loginGiftBtn_, *row, 20);
}

void YuanXiaoPanel::buildPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动四：坐骑进化，龙腾四海", time_,
                              {"坐骑每达到一个品阶可领取相应的奖励，品阶越高奖励越丰厚；",
                               "只能领取当前品阶的奖励，每阶限领一次，须先领取低品阶的奖励。"}),
                590, &intro);
    horseStateTxt_ = addStateLine(*page, 0, bottomOf(*intro) + 6, "当前坐骑品阶为：XXXX");
    // Starts without gifts, as the stage is not known before the reply.
    horseStateGiftItem_ = addGoodRow(*page, 0, bottomOf(*horseStateTxt_) + 4);
    horseStateGiftBtn_ = addGiftButton(*page, 0, 0, 4);
    placeBeside(*horseStateGiftBtn_, *horseStateGiftItem_, 20);
    // A provisional position under the empty row; showHorseState moves the line below the button
    // once the gifts are in.
    horseStateNextTxt_ = addStateLine(*page, 0, bottomOf(*horseStateGiftItem_) + 46, "下一阶奖励：XXXXX");
}

void YuanXiaoPanel::buildPage5() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动五：飞跃品阶，法宝进化", time_,
                              {"法宝每达到一个品阶可领取相应的奖励，品阶越高奖励越丰厚；",
                               "只能领取当前品阶的奖励，每阶限领一次。"}),
                590, &intro);
    rankTxt_ = addStateLine(*page, 0, bottomOf(*intro) + 6, "您当前的法宝品阶为：XXX");
    rankGiftItem_ = addGoodRow(*page, 0, bottomOf(*rankTxt_) + 4,
                               giftsAt(HuoDongGiftRule::getInstance().subweaponRankGifts, 0));
    rankGiftBtn_ = addGiftButton(*page, 0, 0, 5);
    placeBeside(*rankGiftBtn_, *rankGiftItem_, 20);
    rankNextTxt_ = addStateLine(*page, 0, bottomOf(*rankGiftItem_) + 4, "突破到下一品阶可领取：XXXXXX");
    // Hidden until showRank learns whether the player owns a magic weapon, so that no gift is
    // offered before then.
    rankGiftItem_->setVisible(false);
    rankGiftBtn_->setVisible(false);
    rankNextTxt_->setVisible(false);
}

// Adds pages 6 to 8. They hold no server state, so no references are kept and pageShown asks
// nothing for them.
void YuanXiaoPanel::buildNotices() {
    addPage(festivalIntro("活动六：温泉双倍经验", time_,
                          {"活动期间每天的温泉时间，泡温泉可获得双倍经验和灵力。"}));
    addPage(festivalIntro("活动七：经验翻倍找回，回归大回馈", time_,
                          {"活动期间找回经验，可获得1.5倍的经验和灵力。"}));
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动八：任务达人，赢希望之种", time_,
                              {"每日活跃度每达到30、70、120和180，除活跃宝箱外还可额外获得两个希望之种；",
                               "活跃度达到190，可获得Korivan大转盘一个；", "以上奖励均通过邮件发放。"}),
                590, &intro);
    addButton(*page, "查看当前活跃度",
              {.x = 0, .y = bottomOf(*intro) + 8, .width = 120, .style = 9, .name = "seeActivity"},
              {this, &YuanXiaoPanel::onClickSeeActivityHandler});
}

// The introduction and the seed count are held to a width of 380, which leaves the right side,
// from x 390, free for the exchange rows.
void YuanXiaoPanel::buildPage9() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(festivalIntro("活动九：二月春播，希望之种", time_, {"希望之种可在右侧兑换以下物品。"},
                              {"兑换时间：" + time_}),
                380, &intro);
    seedTxt_ = addStateLine(*page, 0, bottomOf(*intro) + 6, "您当前拥有希望之种数：XXXXX", 0x000000, 380);
    for (std::size_t row = 0; row < kExchanges.size(); ++row) {
        const Exchange& exchange = kExchanges[row];
        // Rows are 50 apart: the third has y 100, its cost text 102 and its button 118. With a
        // height of 24 the button ends at 142, clear of the next row at 150.
        const double y = 50.0 * static_cast<double>(row);
        place<HuoDongBaseGoodItem>(*page, 390, y, HuoDongGoodVO{.id = exchange.item, .num = 1});
        addStateLine(*page, 432, y + 2, exchange.cost, 0x9A0505, 140, 12);
        // The name carries the request type to onClickDuihuanHandler, so it must keep the form
        // that exchangeTypeOf parses.
        addButton(*page, "兑换",
                  {.x = 436,
                   .y = y + 18,
                   .width = 60,
                   .height = 24,
                   .style = 12,
                   .name = std::string(kExchangePrefix) + std::to_string(exchange.requestType)},
                  {this, &YuanXiaoPanel::onClickDuihuanHandler});
    }
}

// For pages 1 to 5 the page number doubles as the state type; page 9 has to be translated.
void YuanXiaoPanel::pageShown(int page) {
    if (page >= 1 && page <= 5) {
        BaseHuoDongPanel::askState(page);
    } else if (page == 9) {
        BaseHuoDongPanel::askState(kSeedsOfHope);
    }
}

// The meaning of b_state depends on the type: a gift list index, an amount spent, a stage, a rank
// or a number of seeds. c_lqstate sets the claim button.
void YuanXiaoPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    const int s = reply.b_state;
    switch (reply.a_type) {
    case 1:
        // Values 1 to 3 pick their own list and anything else falls back to the first. The button
        // is placed again because the new gifts can change the row's extent.
        vipGiftItem_->setData(giftsAt(HuoDongGiftRule::getInstance().vipGiftList, s >= 1 && s <= 3 ? s : 0));
        placeBeside(*vipGiftBtn_, *vipGiftItem_, 20);
        BaseHuoDongPanel::setBtnState(*vipGiftBtn_, reply.c_lqstate);
        break;
    case 2: showSpending(s, reply.c_lqstate); break;
    case 3: BaseHuoDongPanel::setBtnState(*loginGiftBtn_, reply.c_lqstate); break;
    case 4: showHorseState(s, reply.c_lqstate); break;
    case 5: showRank(s, reply.c_lqstate); break;
    case kSeedsOfHope: seedTxt_->setText("您当前拥有希望之种：" + std::to_string(s)); break;
    default: break;
    }
}

void YuanXiaoPanel::showSpending(int spent, int claimState) {
    // One set for each full 500: 1700 gives 3 by integer division. Up to 500 the count stays at 1,
    // so the row shows the first reward even when nothing has been spent.
    const int count = spent <= 500 ? 1 : spent / 500;
    spentGiftItem_->setData({{.id = kSmallIngot, .num = count}, {.id = kRuyiPack, .num = count}});
    spentTxt_->setText("您当前已累计消费：" + std::to_string(spent) + "元宝");
    placeBeside(*spentGiftBtn_, *spentGiftItem_, 20);
    BaseHuoDongPanel::setBtnState(*spentGiftBtn_, claimState);
}

void YuanXiaoPanel::showHorseState(int stage, int claimState) {
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    // Stages count from 1 and the lists from 0. Stage 3 therefore reads its own gift at index 2
    // and the next one at index 3, which is the stage itself. Widening before the subtraction
    // keeps it from overflowing for any int.
    const long long index = static_cast<long long>(stage) - 1;
    horseStateTxt_->setText("坐骑当前可领奖励为" + nameAt(rule.horseStateList, index) + "奖励：");
    horseStateGiftItem_->setData(giftsAt(rule.horseStateGifts, index));
    placeBeside(*horseStateGiftBtn_, *horseStateGiftItem_, 20);
    horseStateNextTxt_->setText("下一品阶奖励为：" +
                                (stage == kHighestStage
                                     ? std::string("无")
                                     : getHorseStateNextGift(giftsAt(rule.horseStateGifts, stage))));
    horseStateNextTxt_->setY(bottomOf(*horseStateGiftBtn_) + 4);
    BaseHuoDongPanel::setBtnState(*horseStateGiftBtn_, claimState);
}

// Shows or hides the whole gift row by ownership first, then fills it in the same way as
// showHorseState.
void YuanXiaoPanel::showRank(int rank, int claimState) {
    const bool owned = rank != kNoSubweapon;
    rankGiftItem_->setVisible(owned);
    rankGiftBtn_->setVisible(owned);
    rankNextTxt_->setVisible(owned);
    // Returns before the rank lists are read, because kNoSubweapon is a marker and not a position
    // in them.
    if (!owned) {
        rankTxt_->setHtmlText("您尚未拥有法宝，<font color='#FF0000'>到40级领取激活</font>");
        return;
    }
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    const long long index = static_cast<long long>(rank) - 1;
    rankTxt_->setHtmlText("您当前的法宝品阶为：<b>" + nameAt(rule.subweaponRank, index) + "</b>");
    rankGiftItem_->setData(giftsAt(rule.subweaponRankGifts, index));
    placeBeside(*rankGiftBtn_, *rankGiftItem_, 20);
    rankNextTxt_->setText("突破到下一品阶可领取：" +
                          (rank == kHighestRank
                               ? std::string("无")
                               : getNextGiftByArray(giftsAt(rule.subweaponRankGifts, rank))));
    // Follows the row, whose bottom edge may have moved with the new gifts.
    rankNextTxt_->setY(bottomOf(*rankGiftItem_) + 4);
    BaseHuoDongPanel::setBtnState(*rankGiftBtn_, claimState);
}

void YuanXiaoPanel::onClickDuihuanHandler(const MouseEvent& event) {
    // The current target is the object the listener sits on, so the name read is the button's even
    // if a child of it was clicked.
    if (const auto* const button = event.currentTargetAs<DisplayObject>()) {
        BaseHuoDongPanel::askGift(exchangeTypeOf(button->name()));
    }
}

void YuanXiaoPanel::onClickSeeActivityHandler() {
    bus().dispatchEvent(EventName::TASK_OPEN_DAILY_WINDOW, int{kDailyActivityTab});
}

} // namespace korivan
