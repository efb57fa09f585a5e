/*
 * Fills seven festival pages from the activity configuration and redraws them from the server's
 * state replies. initPages builds the pages and stores the widgets that change;
 * requestHuoDongState turns a page number into one or two claim types to ask for, and the reply
 * handler sorts by a_type, because pages and claim types are numbered differently. Pages 2 and 3
 * show the same two item counts, so one reply writes to both. The strengthening and mount pages
 * look up the current gift and the next one in the configuration when their reply arrives.
 * initPages has to run before the first reply is handled.
 */
#include "game/festivals/view/AprilPanel.hpp"

#include "core/StringTool.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/festivals/view/fashionTables.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

/// The April weapon fashions.
constexpr std::array<FashionRow, 10> WEAPON_CLOTH_ID{{{11, 10822},
                                                      {12, 10826},
                                                      {13, 10820},
                                                      {14, 10828},
                                                      {15, 10824},
                                                      {21, 10823},
                                                      {22, 10827},
                                                      {23, 10821},
                                                      {24, 10829},
                                                      {25, 10825}}};

constexpr int kSpendingGift = 28839;
constexpr int kJingfeiTicket = 31203;
constexpr int kLongfengTicket = 31214;
constexpr int kPendant1 = 10701;
constexpr int kPendant2 = 10702;
constexpr int kBraveBackGift = 31071;
constexpr int kHighestGrade = 10;

double under(const Ref<CustomTextfield>& intro) {
    return bottomOf(*intro) + 8;
}

// Puts an item with its exchange button below it. The button starts 22 to the left of the item, so
// an item at x 30 has its button at x 8, and it carries the claim type that names the exchange.
void addExchange(Sprite& page, double x, double y, int item, int claimType) {
    place<HuoDongBaseGoodItem>(page, x, y, HuoDongGoodVO{.id = item});
    addGiftButton(page, x - 22, y + HuoDongBaseGoodItem::kSide + 4, claimType, "兑换", 12);
}

} // namespace

AprilPanel::AprilPanel(std::string bgUrl) : BaseHuoDongPanel(std::move(bgUrl)) {
    setName("aprilPanel");
}

std::string AprilPanel::getNextGiftByArray(long long index, const std::vector<HuoDongGifts>& groups) {
    return giftNames(giftsAt(groups, index), " ");
}

// The result is used directly as an index into the configured gift groups, so group 0 serves the
// levels below +7; +8 gives 2 and +10 gives 4.
int AprilPanel::strengthTier(int level) {
    return level >= 7 && level <= 10 ? level - 6 : 0;
}

void AprilPanel::initPages() {
    initPage1();
    initPage2();
    initPage3();
    initPage4();
    initPage5();
    initPage6();
    initPage7();
}

void AprilPanel::initPage1() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(1, &intro);
    consumeTxt_ = addStateLine(*page, 0, under(intro), "您当前已累计消费：XXX");
    consumeGiftItem_ = addGoodRow(*page, 0, bottomOf(*consumeTxt_) + 6);
    consumeGiftBtn_ = addGiftButton(*page, 0, 0, 1);
    placeUnder(*consumeGiftBtn_, *consumeGiftItem_, 5);
}

void AprilPanel::initPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(2, &intro);
    tearsTxt2_ = addStateLine(*page, 0, under(intro), "当前嫦娥之泪", 0x000000, 280);
    pieTxt2_ = addStateLine(*page, 290, under(intro), "当前南瓜馅饼", 0x000000, 280);
    const double y = bottomOf(*tearsTxt2_) + 8;
    // Claim types 2 to 5 on these buttons name the four exchanges. As state requests, 2 and 4 also
    // bring the counts of tears and pies shown above.
    addExchange(*page, 30, y, fashionOf(FashionTables::JINGFEI_SHI_ZHUANG_ID), 2);
    addExchange(*page, 150, y, kJingfeiTicket, 3);
    addExchange(*page, 320, y, fashionOf(FashionTables::LONGFENG_SHI_ZHUANG_ID), 4);
    addExchange(*page, 440, y, kLongfengTicket, 5);
}

void AprilPanel::initPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(3, &intro);
    tearsTxt3_ = addStateLine(*page, 0, under(intro), "当前拥有嫦娥之类数目");
    pieTxt3_ = addStateLine(*page, 0, bottomOf(*tearsTxt3_) + 2, "当前拥有南瓜馅饼数目");
    const double y = bottomOf(*pieTxt3_) + 8;
    addExchange(*page, 40, y, fashionOf(WEAPON_CLOTH_ID), 10);
    addExchange(*page, 180, y, kPendant1, 11);
    addExchange(*page, 320, y, kPendant2, 12);
}

void AprilPanel::initPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(4, &intro);
    // The gifts come from the first configured group and are fixed at build time, so the row stays
    // local and the button alone is stored for the reply.
    const Ref<HuoDongGoodItems> row =
        addGoodRow(*page, 0, under(intro), giftsAt(configItem(4).goodList(), 0));
    loginGiftBtn_ = addGiftButton(*page, 0, 0, 6);
    placeUnder(*loginGiftBtn_, *row, 5);
}

void AprilPanel::initPage5() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(5, &intro);
    braveBackItem_ = place<HuoDongBaseGoodItem>(*page, 20, under(intro), HuoDongGoodVO{.id = kBraveBackGift});
    braveBackBtn_ = addGiftButton(*page, 80, under(intro) + 2, 7);
}

void AprilPanel::initPage6() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(6, &intro);
    strengthTxt_ = addStateLine(*page, 0, under(intro), "");
    strengthGiftItem_ = addGoodRow(*page, 0, bottomOf(*strengthTxt_) + 24);
    // Its caption comes with the first state.
    strengthGiftBtn_ = addGiftButton(*page, 0, 0, 8, "", 12);
    placeBeside(*strengthGiftBtn_, *strengthGiftItem_, 20);
    // showStrength changes this line's text and visibility but not its position, so the 48 below
    // the still empty row is final.
    strengthNextTxt_ = addStateLine(*page, 0, bottomOf(*strengthGiftItem_) + 48, "");
}

void AprilPanel::initPage7() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(7, &intro);
    horseStateTxt_ = addStateLine(*page, 0, under(intro), "");
    horseStateGiftItem_ = addGoodRow(*page, 0, bottomOf(*horseStateTxt_) + 24);
    horseStateGiftBtn_ = addGiftButton(*page, 0, 0, 9);
    placeBeside(*horseStateGiftBtn_, *horseStateGiftItem_, 20);
    horseStateNextGiftTxt_ = addStateLine(*page, 0, bottomOf(*horseStateGiftItem_) + 48, "");
}

// Maps pages to claim types: page 5 asks for 7, and pages 2 and 3 both ask for 2 and 4 to get the
// two counts. Type 0, sent for other pages, has no case in the reply handler, so an answer to it
// changes nothing here.
void AprilPanel::requestHuoDongState(int page) {
    switch (page) {
    case 1: askState(1); break;
    case 2:
    case 3:
        askState(2);
        askState(4);
        break;
    case 4: askState(6); break;
    case 5: askState(7); break;
    case 6: askState(8); break;
    case 7: askState(9); break;
    default: askState(0); break;
    }
}

void AprilPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    const int n = reply.b_state;
    switch (reply.a_type) {
    case 1: showConsume(n, reply.c_lqstate); break;
    case 2:
        // Both pages are written whichever one asked, so they show the same count when the player
        // switches between them.
        tearsTxt2_->setText("当前您拥有嫦娥之泪个数：" + std::to_string(n));
        tearsTxt3_->setText("当前您拥有嫦娥之泪个数：" + std::to_string(n));
        break;
    case 4:
        pieTxt2_->setText("当前您拥有南瓜馅饼个数：" + std::to_string(n));
        pieTxt3_->setText("当前您拥有南瓜馅饼个数：" + std::to_string(n));
        break;
    case 6: setBtnState(*loginGiftBtn_, reply.c_lqstate); break;
    case 7:
        setBtnState(*braveBackBtn_, reply.c_lqstate);
        // For this gift b_state is the number of packs shown on the item, while c_lqstate drives
        // the button.
        braveBackItem_->setNum(n);
        break;
    case 8: showStrength(n, reply.c_lqstate); break;
    case 9: showHorse(n, reply.c_lqstate); break;
    default: break;
    }
}

void AprilPanel::showConsume(int spent, int claimState) {
    setBtnState(*consumeGiftBtn_, claimState);
    showSpending(*consumeTxt_, *consumeGiftItem_, *consumeGiftBtn_, spent, kSpendingGift);
}

void AprilPanel::showStrength(int level, int claimState) {
    // The item is kept in a local because groups and labels may refer into it; taken from a
    // temporary, they could dangle.
    const HuoDongItemVO item = configItem(6);
    const auto& groups = item.goodList();
    const auto& labels = item.stateList();
    const int tier = strengthTier(level);
    strengthTxt_->setText("您当前已激活全身装备：+" + std::to_string(level));
    strengthGiftItem_->setData(giftsAt(groups, tier));
    placeBeside(*strengthGiftBtn_, *strengthGiftItem_, 20);
    setBtnState(*strengthGiftBtn_, claimState);
    // ssize is signed, so an empty configuration gives -1 and hides the line, where an unsigned
    // size would wrap round to a huge number. With five groups, tier 3 still has a next gift and
    // tier 4 has none.
    const bool more = tier < std::ssize(groups) - 1;
    strengthNextTxt_->setVisible(more);
    if (more) {
        // Below +5 the next goal is group 0 itself. At +5 and +6 the tier is still 0 but the goal
        // moves on to group 1, and at +7 the tier is 1 and the goal 2.
        const int goal = level < 5 ? tier : tier + 1;
        strengthNextTxt_->setText("提升至全身强化" + nameAt(labels, goal) + "可获得：" +
                                  getNextGiftByArray(goal, groups));
    }
}

void AprilPanel::showHorse(int grade, int claimState) {
    const HuoDongItemVO item = configItem(7);
    // Grades count from 1 and the lists from 0: grade 3 reads name and gifts at 2 and the next
    // gift at 3. Widening before the subtraction keeps it from overflowing an int.
    const long long index = static_cast<long long>(grade) - 1;
    horseStateTxt_->setText(
        StringTool::changeTxt("当前坐骑为{0}，可领取：", nameAt(item.stateList(), index)));
    horseStateGiftItem_->setData(giftsAt(item.goodList(), index));
    placeBeside(*horseStateGiftBtn_, *horseStateGiftItem_, 20);
    horseStateNextGiftTxt_->setText(
        "下一品阶奖励为：" +
        (grade == kHighestGrade ? std::string("无") : getNextGiftByArray(index + 1, item.goodList())));
    setBtnState(*horseStateGiftBtn_, claimState);
}

} // namespace korivan
