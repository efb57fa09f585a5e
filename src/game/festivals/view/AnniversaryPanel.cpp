/*
 * Builds eight pages of anniversary events and keeps three of them in step with the server.
 * buildPages fills the pages and stores the widgets that change later; when page 4, 5 or 8 comes
 * into view, pageShown asks for its claim state, and the SCMD15092 reply goes by its a_type to the
 * code that redraws that page. The rest stay as built: two pages send the player to an NPC, one
 * lists recharge tiers, one exchanges a fashion and one sells two items through quickBuy. The
 * reply handler works on the stored widgets, so buildPages has to run before it.
 */
#include "game/festivals/view/AnniversaryPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/BaseHuoDongPanel.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/festivals/view/fashionTables.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr char kBackground[] = "assets/mapAssets/mid_autumn/anniversaryBG.png";
constexpr char kTime[] = "2012年1月14日8时～2012年1月17日23时59分";
constexpr double kTextWidth = 380;
constexpr int kLoginPack = 31056;
constexpr int kChangeTicket = 31215;
constexpr int kMoonRabbit = 16008;
constexpr int kShop = 20802;
// In a rank reply b_state carries the weapon's rank, and this value stands for a player without
// one; showRank tests for it before it turns the rank into an index.
constexpr int kNoSubweapon = 10;
constexpr int kHighestRank = 7;
// The acupoint, login and rank numbers are page number and claim type in one: pageShown compares
// them with the page and passes them to askState, and the reply's a_type is matched against them.
// Moving one of these pages means splitting the two uses. The fashion number goes to its button
// alone, as that page asks for no state.
constexpr int kLingGen = 4;
constexpr int kLogin = 5;
constexpr int kFashion = 6;
constexpr int kRankGift = 8;

/// Every page of the anniversary runs over the same days.
std::string anniversaryIntro(std::string_view caption, const std::vector<std::string>& rules) {
    return festivalIntro(caption, kTime, rules);
}

} // namespace

AnniversaryPanel::AnniversaryPanel() : PagedFestivalPanel(kBackground) {
    setName("anniversaryPanel");
}

// A value of 0 gets the first pack, the same item the page shows before a reply. Otherwise 50 to
// 69 gives 31057, 70 to 99 gives 31058 and exactly 100 gives 31059; 49 falls in no tier and gives
// 0.
int AnniversaryPanel::lingGenPackOf(int value) {
    if (value == 0 || (value >= 50 && value < 70)) {
        return 31057;
    }
    if (value >= 70 && value < 100) {
        return 31058;
    }
    return value == 100 ? 31059 : 0;
}

// Takes a position counted from 0, not a rank. Ranks count from 1, so passing a rank unchanged
// yields the gifts of the rank above it, which is how showRank uses it.
std::string AnniversaryPanel::getSubWeaponRankGift(long long index) {
    return giftNames(giftsAt(HuoDongGiftRule::getInstance().subweaponRankGifts, index), "");
}

// The calls run in page order, and pageShown relies on it: the acupoint page has to stay fourth,
// the login page fifth and the rank page eighth.
void AnniversaryPanel::buildPages() {
    buildWalkPage("活动一：开发组送祝福",
                  {"每天12:35和18:35，五只化身开发组成员的怪物将会出现；",
                   "击败它们可获得五种信物之一，集齐五种信物可到活动使者处兑换Korivan大转盘一个。"});
    buildWalkPage("活动二：全民祈福",
                  {"每天18:35至19:00开放祈福；", "选择心愿物品进行祈福，每天将有五位幸运玩家获得心愿物品。"});
    buildPage3();
    buildPage4();
    buildPage5();
    buildPage6();
    buildPage7();
    buildPage8();
}

void AnniversaryPanel::buildWalkPage(const char* caption, std::vector<std::string> rules) {
    Ref<CustomTextfield> intro;
    // addPage hands back the intro field, so the button can sit 8 below the text however many
    // lines the rules take.
    const Ref<Sprite> page = addPage(anniversaryIntro(caption, rules), kTextWidth, &intro);
    addButton(
        *page, "立即参与", {.x = 0, .y = bottomOf(*intro) + 8, .width = 80, .style = 9, .name = "joinNow"},
        {this, [] {
             bus().dispatchEvent(EventName::FIND_ELEMENT,
                                 FindTarget{FindVo{.type = FindVo::kNpc, .sceneId = 300, .npcId = 21044}});
         }});
}

void AnniversaryPanel::buildPage3() {
    const Ref<Sprite> page = addPage("");
    // The rules stand in a scroll pane instead of the page's own intro, which stays empty. They
    // are set 20 narrower than the pane, 360 against 380.
    const Ref<CustomVScrollPane> pane = place<CustomVScrollPane>(*page, 0, 0, kTextWidth, 245.0, 3u);
    pane->setName("rechargeScroll");
    const Ref<ScrollPaneContent> content = make<ScrollPaneContent>();
    addStateLine(
        *content, 0, 0,
        anniversaryIntro("活动三：单笔充值送豪礼",
                         {"单笔充值500元宝：传送石*10", "单笔充值1000元宝：传送石*20、烟花*3",
                          "单笔充值3000元宝：传送石*50、烟花*5", "单笔充值5000元宝：传送石*80、烟花*10",
                          "单笔充值10000元宝：传送石*99、烟花*15、玫瑰花束*2",
                          "单笔充值20000元宝：传送石*99、烟花*30、玫瑰花束*5",
                          "充值奖励将在充值后立即通过邮件发放。"}),
        0x000000, kTextWidth - 20, 12);
    pane->setContent(content);
    pane->addedStageWheelEventListener();
    pane->update();
}

void AnniversaryPanel::buildPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(anniversaryIntro("活动四：奇穴强化，潜力无限",
                                 {"全身奇穴均达到50、70和100时，可分别领取一阶、二阶和三阶奇穴礼包；",
                                  "奇穴越高，礼包越丰厚。"}),
                kTextWidth, &intro);
    lingGenGiftItem_ = addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = 31057}});
    // The position 0, 0 is provisional; placeBeside moves the button next to the gift row, which
    // has to exist by then.
    lingGenGiftBtn_ = addGiftButton(*page, 0, 0, kLingGen);
    placeBeside(*lingGenGiftBtn_, *lingGenGiftItem_, 10);
}

void AnniversaryPanel::buildPage5() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        anniversaryIntro("活动五：周年登录送豪礼", {"35级及以上的玩家每天登录可领取周年登录礼包一个；",
                                                    "礼包内含：传送石*5、烟花*2、玫瑰花束*1。"}),
        kTextWidth, &intro);
    const Ref<HuoDongGoodItems> row = addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = kLoginPack}});
    loginGiftBtn_ = addGiftButton(*page, 0, 0, kLogin);
    placeBeside(*loginGiftBtn_, *row, 10);
}

void AnniversaryPanel::buildPage6() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        anniversaryIntro("活动六：Korivan周年，时装放送", {"六个嫦娥之泪可兑换一套时装，两种款式任选其一；",
                                                           "时装有效期10天，强化到+7及以上则永久保留；",
                                                           "时装过期后将被删除，并有邮件通知。"}),
        kTextWidth, &intro);
    const Ref<HuoDongGoodItems> row =
        addGoodRow(*page, 0, bottomOf(*intro) + 8, {{.id = fashionOf(FashionTables::JINGFEI_SHI_ZHUANG_ID)}});
    // The button is not stored, because no state is asked for on this page and no reply changes
    // it.
    const Ref<CustomButton> exchange = addGiftButton(*page, 0, 0, kFashion, "兑换", 12);
    placeBeside(*exchange, *row, 10);
}

void AnniversaryPanel::buildPage7() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page =
        addPage(anniversaryIntro("活动七：珍贵物品折扣大放送",
                                 {"南皇时装变身券原价2500元宝，活动期间半价出售；", "月兔再度开售。"}),
                kTextWidth, &intro);
    const double y = bottomOf(*intro) + 8;
    addGoodRow(*page, 0, y, {{.id = kChangeTicket}});
    // The price is written here and again in the handler's order, 1250 for the ticket and 388 for
    // the rabbit; caption and order have to change together.
    addButton(*page, "1250元宝购买", {.x = 50, .y = y + 2, .width = 100, .style = 12, .name = "buyTicket"},
              {this, &AnniversaryPanel::onBuyChangeClothTicketHandler});
    addGoodRow(*page, 190, y, {{.id = kMoonRabbit}});
    addButton(*page, "388元宝购买", {.x = 240, .y = y + 2, .width = 100, .style = 12, .name = "buyRabbit"},
              {this, &AnniversaryPanel::onBuyYueTuHandler});
}

void AnniversaryPanel::buildPage8() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addPage(
        anniversaryIntro("活动八：飞跃品阶，法宝进化",
                         {"法宝每达到一个品阶可领取相应的奖励，品阶越高奖励越丰厚；", "每个品阶限领一次。"}),
        kTextWidth, &intro);
    // The XXX text holds the line's place until the first rank reply. The row below starts without
    // gifts and is filled by showRank.
    rankTxt_ = addStateLine(*page, 0, bottomOf(*intro) + 6, "您当前的法宝品阶为：XXX", 0x000000, kTextWidth);
    rankGiftItem_ = addGoodRow(*page, 0, bottomOf(*rankTxt_) + 4);
    rankGiftBtn_ = addGiftButton(*page, 0, 0, kRankGift);
    placeBeside(*rankGiftBtn_, *rankGiftItem_, 10);
    rankNextTxt_ = addStateLine(*page, 0, bottomOf(*rankGiftItem_) + 4,
                                "突破到下一品阶可领取：物品*数量；物品*数量", 0x000000, kTextWidth);
}

void AnniversaryPanel::pageShown(int page) {
    if (page == kLingGen || page == kLogin || page == kRankGift) {
        BaseHuoDongPanel::askState(page);
    }
}

void AnniversaryPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    switch (reply.a_type) {
    case kLingGen: setLingGenGiftState(reply.b_state, reply.c_lqstate); break;
    case kLogin: BaseHuoDongPanel::setBtnState(*loginGiftBtn_, reply.c_lqstate); break;
    case kRankGift: showRank(reply.b_state, reply.c_lqstate); break;
    default: break;
    }
}

void AnniversaryPanel::setLingGenGiftState(int value, int claimState) {
    // The row holds one item whatever the tier, so the button keeps its place and needs no new
    // placeBeside.
    lingGenGiftItem_->setData({{.id = lingGenPackOf(value)}});
    BaseHuoDongPanel::setBtnState(*lingGenGiftBtn_, claimState);
}

void AnniversaryPanel::showRank(int rank, int claimState) {
    const bool owned = rank != kNoSubweapon;
    // Visibility is set on both paths, so a reply with a real rank brings back what an earlier
    // reply without a weapon had hidden.
    rankGiftItem_->setVisible(owned);
    rankGiftBtn_->setVisible(owned);
    rankNextTxt_->setVisible(owned);
    if (!owned) {
        rankTxt_->setHtmlText("您尚未拥有法宝，<font color='#FF0000'>到33级领取激活</font>");
        return;
    }
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    // Rank 3 reads name and gifts at index 2, while the next-rank line below passes 3 and so gets
    // rank 4's gifts. Rank 7 is the last and shows 无 instead of a lookup.
    const long long index = static_cast<long long>(rank) - 1;
    rankTxt_->setHtmlText("您当前的法宝品阶为：<b>" + nameAt(rule.subweaponRank, index) + "</b>");
    rankGiftItem_->setData(giftsAt(rule.subweaponRankGifts, index));
    // The number of gifts can differ by rank, so the button and then the line below are placed
    // again once the row has its new data.
    placeBeside(*rankGiftBtn_, *rankGiftItem_, 10);
    rankNextTxt_->setText("突破到下一品阶可领取：" +
                          (rank == kHighestRank ? std::string("无") : getSubWeaponRankGift(rank)));
    rankNextTxt_->setY(bottomOf(*rankGiftItem_) + 4);
    BaseHuoDongPanel::setBtnState(*rankGiftBtn_, claimState);
}

void AnniversaryPanel::onBuyChangeClothTicketHandler() {
    quickBuy({.info = "请您购买南皇时装变身券：",
              .buyArr = {{.goodsId = kChangeTicket,
                          .goodsName = "南皇时装变身券",
                          .goodsPrice = 1250,
                          .mallType = kShop,
                          .mallSmallType = 1}}});
}

void AnniversaryPanel::onBuyYueTuHandler() {
    quickBuy({.info = "请您购买月兔：",
              .buyArr = {{.goodsId = kMoonRabbit,
                          .goodsName = "月兔",
                          .goodsPrice = 388,
                          .mallType = kShop,
                          .mallSmallType = 1}}});
}

} // namespace korivan
