/*
 * Builds the seven pages of an event tab, sells bags from the first and refreshes four others from
 * server replies. Pages 2, 3, 4 and 7 ask for states 1 to 4, and the reply's a_type leads back to
 * the fields that page kept. The bag buttons need no state: they open a purchase through offerBag.
 * initPages has to run before a reply is handled, because the handler dereferences the fields it
 * creates.
 */
#include "game/festivals/view/MarchPanel.hpp"

#include "core/ConfigManager.hpp"
#include "core/StringTool.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kBigBag = 28837;
constexpr int kSmallBag = 28836;
constexpr int kGoddessBag = 28838;
constexpr int kRuyiPack = 28823;
// The last mount grade, counted from 1. It reads index 9 of the configured lists, and
// showHorseState names no further gift for it.
constexpr int kHighestGrade = 10;
constexpr std::uint32_t kRankBlue = 0x0033FF;

double under(const Ref<CustomTextfield>& intro) {
    return bottomOf(*intro) + 8;
}

// Offers a single item through quickBuy. The three bag handlers differ just in prompt, id, name
// and price; the mall types are the same for all of them.
void offerBag(const char* info, int id, const char* name, int price) {
    quickBuy(
        {.info = info,
         .buyArr = {
             {.goodsId = id, .goodsName = name, .goodsPrice = price, .mallType = 1, .mallSmallType = 1}}});
}

} // namespace

MarchPanel::MarchPanel(std::string bgUrl) : BaseHuoDongPanel(std::move(bgUrl)) {
    setName("marchPanel");
}

// The index counts from 0, so the group after a given grade is found at the grade's own number.
std::string MarchPanel::getNextGiftByArray(long long index, const std::vector<HuoDongGifts>& groups) {
    return giftNames(giftsAt(groups, index), " ");
}

void MarchPanel::initPages() {
    initPage1();
    initPage2();
    initPage3();
    initPage4();
    addIntroPage(5);
    initPage6();
    initPage7();
}

void MarchPanel::initPage1() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(1, &intro);
    const double y = under(intro);
    // Traditional Chinese gets a third bag, so the second moves from x 300 to 250 and the three
    // stand 150 apart.
    const bool traditional = ConfigManager::getInstance().LANG == ConfigManager::TC;
    // Captures locals by reference, which is fine because it is called only within this method.
    // The button is given the panel and a member function, not this lambda, so nothing it holds
    // refers to those locals.
    const auto offer = [&](double x, int item, void (MarchPanel::*buy)(), const char* name) {
        place<HuoDongBaseGoodItem>(*page, x, y, HuoDongGoodVO{.id = item, .num = 1});
        addButton(*page, "购买", {.x = x + 46, .y = y + 2, .style = 12, .name = name}, {this, buy});
    };
    offer(100, kBigBag, &MarchPanel::onBuyBigFudaiHandler, "buyBigBag");
    offer(traditional ? 250 : 300, kSmallBag, &MarchPanel::onBuySmallFudaiHandler, "buySmallBag");
    if (traditional) {
        offer(400, kGoddessBag, &MarchPanel::onBuyPetFudaiHandler, "buyGoddessBag");
    }
}

void MarchPanel::initPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(2, &intro);
    rechargeYBNumTxt = addStateLine(*page, 0, under(intro), "");
    // Starts without gifts; showSpending receives the row, the text and the button when the reply
    // for state 1 arrives.
    rechargeGiftItem = addGoodRow(*page, 0, under(intro) + 24);
    rechargeGiftBtn = addGiftButton(*page, 0, 0, 1, "兑换", 12);
    placeUnder(*rechargeGiftBtn, *rechargeGiftItem, 5);
}

void MarchPanel::initPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(3, &intro);
    loginGiftItem = addGoodRow(*page, 0, under(intro), giftsAt(configItem(3).goodList(), 0));
    loginGiftBtn = addGiftButton(*page, 0, 0, 2);
    placeUnder(*loginGiftBtn, *loginGiftItem, 5);
}

void MarchPanel::initPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(4, &intro);
    horseStateTxt = addStateLine(*page, 0, under(intro), "");
    horseStateGiftItem = addGoodRow(*page, 0, under(intro) + 24);
    horseStateGiftBtn = addGiftButton(*page, 0, 0, 3);
    placeBeside(*horseStateGiftBtn, *horseStateGiftItem, 20);
    // A provisional height: showHorseState sets it again from the button's bottom once the gifts
    // are known.
    horseStateNextGiftTxt = addStateLine(*page, 0, bottomOf(*horseStateGiftItem) + 48, "");
}

void MarchPanel::initPage6() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(6, &intro);
    const double y = under(intro);
    addStateLine(*page, 40, y, "坐骑榜", 0xFF0000, 120)->setBold(true);
    addStateLine(*page, 200, y, "奖励", 0xFF0000, 200)->setBold(true);
    // Runs parallel to the rewards below; both lists and the loop's 5 must change together.
    const char* const ranks[] = {"第1名", "第2名", "第3名", "第4-5名", "第6-10名"};
    const char* const rewards[] = {"坐骑大福袋*5", "坐骑大福袋*3", "坐骑大福袋*2", "坐骑小福袋*2",
                                   "坐骑小福袋*1"};
    for (int row = 0; row < 5; ++row) {
        // The headings take the first line, so rows start one step lower: row 0 at y + 22, row 4
        // at y + 110.
        const double rowY = y + 22 * (row + 1);
        addStateLine(*page, 40, rowY, ranks[row], kRankBlue, 120);
        addStateLine(*page, 200, rowY, rewards[row], kRankBlue, 200);
    }
}

void MarchPanel::initPage7() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(7, &intro);
    arenaStartRankingTxt = addStateLine(*page, 0, under(intro), "");
}

// The state numbers are those of the replies, not of the pages: page 4 asks for 3 and page 7 for
// 4.
void MarchPanel::requestHuoDongState(int page) {
    switch (page) {
    case 2: askState(1); break;
    case 3: askState(2); break;
    case 4: askState(3); break;
    case 7: askState(4); break;
    default: askState(0); break;
    }
}

void MarchPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    switch (reply.a_type) {
    case 1: showRecharge(reply.b_state); break;
    case 2: setBtnState(*loginGiftBtn, reply.c_lqstate); break;
    case 3: showHorseState(reply.b_state, reply.c_lqstate); break;
    case 4:
        // For this type both numbers are arena ranks: b_state the starting one and c_lqstate the
        // present one, not a claim state. The text holds font tags and hence needs setHtmlText.
        arenaStartRankingTxt->setHtmlText(StringTool::changeTxt(
            "您的初始竞技排名：<font color='#FF0000'>{0}</font>\n当前您的竞技排名：<font color='#FF0000'>{1}</font>",
            reply.b_state, reply.c_lqstate));
        break;
    default: break;
    }
}

void MarchPanel::showRecharge(int spent) {
    showSpending(*rechargeYBNumTxt, *rechargeGiftItem, *rechargeGiftBtn, spent, kRuyiPack);
}

// Names and gifts share one index, a step below the grade: grade 3 reads index 2 and announces
// group 3 as next. Grade 10 announces "无".
void MarchPanel::showHorseState(int grade, int claimState) {
    const HuoDongItemVO item = configItem(4);
    const long long index = static_cast<long long>(grade) - 1;
    horseStateTxt->setText(StringTool::changeTxt("当前坐骑为{0}，可领取：", nameAt(item.stateList(), index)));
    horseStateGiftItem->setData(giftsAt(item.goodList(), index));
    // The order matters: the row gets its gifts, the button is placed by the row, and the next
    // line goes 6 below the button.
    placeBeside(*horseStateGiftBtn, *horseStateGiftItem, 20);
    horseStateNextGiftTxt->setY(bottomOf(*horseStateGiftBtn) + 6);
    horseStateNextGiftTxt->setText(
        "下一品阶奖励为：" +
        (grade == kHighestGrade ? std::string("无") : getNextGiftByArray(index + 1, item.goodList())));
    setBtnState(*horseStateGiftBtn, claimState);
}

void MarchPanel::onBuyBigFudaiHandler() {
    offerBag("请您购买坐骑大福袋：", kBigBag, "坐骑大福袋", 49);
}

void MarchPanel::onBuySmallFudaiHandler() {
    offerBag("请您购买坐骑小福袋：", kSmallBag, "坐骑小福袋", 29);
}

// Reached from the third button of page 1, which exists only in Traditional Chinese.
void MarchPanel::onBuyPetFudaiHandler() {
    offerBag("请您购买女神福袋：", kGoddessBag, "女神福袋", 49);
}

} // namespace korivan
