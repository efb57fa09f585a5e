/*
 * Builds the thirteen pages of an event tab and fills their changing parts from server replies.
 * initPages lays out texts, gift rows and buttons first and keeps the ones that change later in
 * members. requestHuoDongState turns a page number into one or more state numbers, and
 * onResponseHuoDongStateHandler sends a reply by its a_type to the matching members. It
 * dereferences those members, so the pages must be built before a reply is handled. Pages 5 and 6
 * are also laid out anew with each reply, as their gifts depend on the grade or rank it carries.
 */
#include "game/festivals/view/LabourDayPanel.hpp"

#include "core/ConfigManager.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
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

/// The Labour Day weapon fashions.
constexpr std::array<FashionRow, 10> WEAPON_CLOTH_ID{{{11, 10832},
                                                      {12, 10836},
                                                      {13, 10830},
                                                      {14, 10838},
                                                      {15, 10834},
                                                      {21, 10833},
                                                      {22, 10837},
                                                      {23, 10831},
                                                      {24, 10839},
                                                      {25, 10835}}};

constexpr int kFashionBag = 28841;
constexpr int kPendant1 = 10700;
constexpr int kPendant2 = 10703;
constexpr int kJingfeiTicket = 31203;
constexpr int kLongfengTicket = 31214;
constexpr int kEgg = 24800;
/// The state of a role without a magic weapon.
constexpr int kNoSubweapon = 10;
// The last colour grade: showColor prints "无" here instead of looking up a following gift group.
// Grades index the gift lists directly, so this is index 5.
constexpr int kHighestColor = 5;
// The last rank. Ranks count from 1 while the lists count from 0, so rank 7 reads index 6 and has
// no next gift.
constexpr int kHighestRank = 7;
constexpr char kOverrideTime[] = "2012年4月27日维护结束 至 2012年4月30日23时59分59秒";
// Carries a font tag, so it has to go through setHtmlText. Shared by the colour and the rank page.
constexpr char kNoSubweaponHint[] = "您尚未拥有法宝，<font color='#FF0000'>到33级领取激活</font>";

// The y for the first thing below a page's introduction, 8 under its bottom edge. Call it after
// addIntroPage has filled in the field, which it dereferences.
double under(const Ref<CustomTextfield>& intro) {
    return bottomOf(*intro) + 8;
}

/// An icon with an exchange button under it.
Ref<CustomButton> addExchange(Sprite& page, double x, double y, int item, int claimType) {
    // The icon stands at x and y; its button starts 22 further left and 4 below the icon's side
    // length. An icon at x 40 thus gets its button at x 18, which callers must allow for when
    // spacing several exchanges.
    place<HuoDongBaseGoodItem>(page, x, y, HuoDongGoodVO{.id = item});
    return addGiftButton(page, x - 22, y + HuoDongBaseGoodItem::kSide + 4, claimType, "兑换", 12);
}

} // namespace

LabourDayPanel::LabourDayPanel(std::string bgUrl) : BaseHuoDongPanel(std::move(bgUrl)) {
    setName("labourDayPanel");
}

std::string LabourDayPanel::getSubWeaponColorGift(long long grade) {
    return giftNames(giftsAt(HuoDongGiftRule::getInstance().subweaponColorGifts, grade), "");
}

// Takes a list index, not a rank. Passing a rank unchanged therefore names the gift of the rank
// after it, which is how showRank uses it.
std::string LabourDayPanel::getSubWeaponRankGift(long long index) {
    return giftNames(giftsAt(HuoDongGiftRule::getInstance().subweaponRankGifts, index), "");
}

void LabourDayPanel::initPages() {
    // On these four platforms the configured period of each activity is replaced by one fixed
    // text. The loop takes the items by reference, so the list's own elements change, and it runs
    // ahead of the page building below.
    if (isPlatform(
            {ConfigManager::VESPIN, ConfigManager::DORVIN, ConfigManager::GARVELIN, ConfigManager::KVB})) {
        for (HuoDongItemVO& item : HuoDongConfigManager::getInstance().huodongDataList()) {
            item.setTimeStr(kOverrideTime);
        }
    }
    initPage1();
    initPage2();
    initPage3();
    initPage4();
    initPage5();
    initPage6();
    // Pages 7 to 11, like 13, consist of their introduction alone and keep no members.
    for (int id = 7; id <= 11; ++id) {
        initRulePage(id);
    }
    initPage12();
    initRulePage(13);
}

void LabourDayPanel::initPage1() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(1, &intro);
    // The XXX stands in until the reply for state 1 brings the amount; the gift row below likewise
    // starts without gifts.
    consumeTxt_ = addStateLine(*page, 0, under(intro), "您当前已累计消费：XXX");
    consumeGiftItem_ = addGoodRow(*page, 0, bottomOf(*consumeTxt_) + 6);
    consumeGiftBtn_ = addGiftButton(*page, 0, bottomOf(*consumeGiftItem_) + 46, 1);
    placeUnder(*consumeGiftBtn_, *consumeGiftItem_, 5);
}

void LabourDayPanel::initPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(2, &intro);
    stoneTxt_ = addStateLine(*page, 0, under(intro), "当前拥有雨花石数目");
    const double y = bottomOf(*stoneTxt_) + 8;
    // The three exchanges carry claim types 2, 3 and 4, but share the one count line above, which
    // the reply for state 2 fills.
    addExchange(*page, 40, y, fashionOf(WEAPON_CLOTH_ID), 2);
    addExchange(*page, 180, y, kPendant1, 3);
    addExchange(*page, 320, y, kPendant2, 4);
}

void LabourDayPanel::initPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(3, &intro);
    // Two counts side by side on one y: the second starts at x 290, clear of the 280 given to the
    // first. The icons can therefore be placed from the bottom of either line.
    tearsTxt_ = addStateLine(*page, 0, under(intro), "当前嫦娥之泪", 0x000000, 280);
    pieTxt_ = addStateLine(*page, 290, under(intro), "当前南瓜馅饼", 0x000000, 280);
    const double y = bottomOf(*tearsTxt_) + 8;
    addExchange(*page, 30, y, fashionOf(FashionTables::JINGFEI_SHI_ZHUANG_ID), 5);
    addExchange(*page, 150, y, kJingfeiTicket, 6);
    addExchange(*page, 320, y, fashionOf(FashionTables::LONGFENG_SHI_ZHUANG_ID), 7);
    addExchange(*page, 440, y, kLongfengTicket, 8);
}

void LabourDayPanel::initPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(4, &intro);
    // The first gift group is final here, so the row stays a local; the button becomes a member
    // because a reply sets its state.
    const Ref<HuoDongGoodItems> row =
        addGoodRow(*page, 0, under(intro), giftsAt(configItem(4).goodList(), 0));
    loginGiftBtn_ = addGiftButton(*page, 0, 0, 9);
    placeUnder(*loginGiftBtn_, *row, 5);
}

void LabourDayPanel::initPage5() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(5, &intro);
    colorTxt_ = addStateLine(*page, 0, under(intro), "");
    // Placed a fixed 24 below the line's top, as that line is still empty and gets its text from
    // showColor.
    colorGiftItem_ = addGoodRow(*page, 0, under(intro) + 24, giftsAt(configItem(5).goodList(), 0));
    colorGiftBtn_ = addGiftButton(*page, 0, 0, 10);
    placeUnder(*colorGiftBtn_, *colorGiftItem_, 5);
    // The 46 leaves room for the button under the row. Once a reply arrives, showColor moves the
    // button beside the row and pulls this line up to 8 below it.
    colorNextTxt_ = addStateLine(*page, 0, bottomOf(*colorGiftItem_) + 46, "");
}

void LabourDayPanel::initPage6() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(6, &intro);
    rankTxt_ = addStateLine(*page, 0, under(intro), "");
    // Same starting layout as page 5, with showRank doing the later rearrangement.
    rankGiftItem_ = addGoodRow(*page, 0, under(intro) + 24, giftsAt(configItem(6).goodList(), 0));
    rankGiftBtn_ = addGiftButton(*page, 0, 0, 11);
    placeUnder(*rankGiftBtn_, *rankGiftItem_, 5);
    rankNextTxt_ = addStateLine(*page, 0, bottomOf(*rankGiftItem_) + 46, "");
}

void LabourDayPanel::initRulePage(int id) {
    addIntroPage(id);
}

void LabourDayPanel::initPage12() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(12, &intro);
    malanTxt_ = addStateLine(*page, 0, under(intro), "当前拥有马兰花数目：");
    const double y = bottomOf(*malanTxt_) + 8;
    addExchange(*page, 80, y, kFashionBag, 13);
    addExchange(*page, 260, y, kEgg, 14);
}

// State numbers follow the claim types of the buttons, not the pages: page 5 asks for 10 and page
// 12 for 13. Page 3 shows two separate counts and so sends two requests.
void LabourDayPanel::requestHuoDongState(int page) {
    switch (page) {
    case 1: askState(1); break;
    case 2: askState(2); break;
    case 3:
        askState(5);
        askState(7);
        break;
    case 4: askState(9); break;
    case 5: askState(10); break;
    case 6: askState(11); break;
    case 11: askState(12); break;
    case 12: askState(13); break;
    default: askState(0); break;
    }
}

// Chooses by a_type rather than by the page on view, so a reply that comes after a change of tab
// still reaches its own page. What b_state means depends on the type: an amount spent, an item
// count, a colour grade or a rank.
void LabourDayPanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    const int n = reply.b_state;
    switch (reply.a_type) {
    case 1: showConsume(n, reply.c_lqstate); break;
    case 2: stoneTxt_->setText("当前您拥有雨花石个数：" + std::to_string(n)); break;
    case 5: tearsTxt_->setText("当前您拥有嫦娥之泪个数：" + std::to_string(n)); break;
    case 7: pieTxt_->setText("当前您拥有南瓜馅饼个数：" + std::to_string(n)); break;
    case 9: setBtnState(*loginGiftBtn_, reply.c_lqstate); break;
    case 10: showColor(n, reply.c_lqstate); break;
    case 11: showRank(n, reply.c_lqstate); break;
    case 13: malanTxt_->setText("当前您拥有马兰花个数：" + std::to_string(n)); break;
    default: break;
    }
}

void LabourDayPanel::showConsume(int spent, int claimState) {
    setBtnState(*consumeGiftBtn_, claimState);
    showSpending(*consumeTxt_, *consumeGiftItem_, *consumeGiftBtn_, spent, kFashionBag);
}

// Visibility is set on both paths, so the gift parts come back when a later reply reports a
// weapon. Grade 2 shows name and gifts at index 2 and announces group 3; grade 5 announces "无".
void LabourDayPanel::showColor(int grade, int claimState) {
    const bool owned = grade != kNoSubweapon;
    colorGiftItem_->setVisible(owned);
    colorGiftBtn_->setVisible(owned);
    colorNextTxt_->setVisible(owned);
    if (!owned) {
        colorTxt_->setHtmlText(kNoSubweaponHint);
        return;
    }
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    colorTxt_->setHtmlText("您当前的法宝品质为：<b>" + nameAt(rule.subweaponColor, grade) + "</b>");
    // The new gifts go in before anything is placed, since the button and the next line take their
    // positions from this row.
    colorGiftItem_->setData(giftsAt(rule.subweaponColorGifts, grade));
    placeBeside(*colorGiftBtn_, *colorGiftItem_, 20);
    setBtnState(*colorGiftBtn_, claimState);
    colorNextTxt_->setY(bottomOf(*colorGiftItem_) + 8);
    // The grade is widened before 1 is added, so even the largest int in a reply cannot overflow.
    colorNextTxt_->setText("突破到下一品质可领取：" +
                           (grade == kHighestColor
                                ? std::string("无")
                                : getSubWeaponColorGift(static_cast<long long>(grade) + 1)));
}

// Works like showColor, but with ranks from 1: rank 3 reads name and gifts at index 2, and the
// next gift is index 3, the rank itself. Value 10 means no weapon here too and is tested before
// any lookup.
void LabourDayPanel::showRank(int rank, int claimState) {
    const bool owned = rank != kNoSubweapon;
    rankGiftItem_->setVisible(owned);
    rankGiftBtn_->setVisible(owned);
    rankNextTxt_->setVisible(owned);
    if (!owned) {
        rankTxt_->setHtmlText(kNoSubweaponHint);
        return;
    }
    const HuoDongGiftRule& rule = HuoDongGiftRule::getInstance();
    rankTxt_->setHtmlText("您当前的法宝品阶为：<b>" +
                          nameAt(rule.subweaponRank, static_cast<long long>(rank) - 1) + "</b>");
    rankGiftItem_->setData(giftsAt(rule.subweaponRankGifts, static_cast<long long>(rank) - 1));
    placeBeside(*rankGiftBtn_, *rankGiftItem_, 20);
    setBtnState(*rankGiftBtn_, claimState);
    rankNextTxt_->setY(bottomOf(*rankGiftItem_) + 8);
    rankNextTxt_->setText("突破到下一品阶可领取：" +
                          (rank == kHighestRank ? std::string("无") : getSubWeaponRankGift(rank)));
}

} // namespace korivan
