/*
 * Fills a festival tab with eight pages from the shared activity configuration, once overrideTexts
 * has adapted it to the platform. Pages 2, 4, 5 and 6 have a server state: requestHuoDongState
 * turns the page number into an activity type, and the reply, which carries that type, updates the
 * matching widgets. Pages 5 and 6 share one layout, built by initTierPage and refreshed by
 * showTier. Page 3 leads to the farm, and the others only show text.
 */
#include "game/festivals/view/WhiteValentinePanel.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/daily/events.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kRowX = 255;
constexpr int kWoodSpiritReward = 28830;
constexpr int kFarmLevel = 30;
constexpr std::uint32_t kGreen = 0x00FF00;
// These are the types used in requests, replies and gift buttons, not page numbers: pages 2, 4, 5
// and 6 correspond to 1, 2, 3 and 4.
constexpr int kLogin = 1;
constexpr int kWood = 2;
constexpr int kStrength = 3;
constexpr int kAcupoint = 4;

/// Page 1's rules on the platforms that have their own; the forum address of "VESPIN" has an exchange
/// wording.
const char* ownIntroOf(const std::string& platform, const std::string& mainSite, const std::string& forum) {
    if (platform == ConfigManager::GARVELIN) {
        return "1.單筆儲值1000元寶：巧克力*2|2.單筆儲值2500元寶：巧克力*5|3.單筆儲值5000元寶：巧克力*10、玫瑰花束*1|"
               "4.單筆儲值10000元寶：巧克力*20、玫瑰花束*3|使用巧克力有機會獲得元寶|儲值獎勵將在儲值後立即通過郵件發放";
    }
    if (platform == ConfigManager::KVB) {
        return "1.单笔充值500元宝：巧克力*1|2.单笔充值1000元宝：巧克力*2|3.单笔充值3000元宝：巧克力*5|"
               "4.单笔充值5000元宝：巧克力*8、玫瑰花束*1|5.单笔充值10000元宝：巧克力*15、玫瑰花束*3|"
               "6.单笔充值20000元宝：巧克力*30、玫瑰花束*5|使用巧克力有机会获得元宝|充值奖励将在充值后立即通过邮件发放";
    }
    // Settings that are not there arrive as empty strings, and two of them would be equal; the
    // empty test keeps that from choosing the exchange wording. This case has to stand before the
    // general one for the same platform.
    if (platform == ConfigManager::VESPIN && !forum.empty() && mainSite == forum) {
        return "1.單筆兌換500元寶：巧克力*1|2.單筆兌換1000元寶：巧克力*2|3.單筆兌換3000元寶：巧克力*5|"
               "4.單筆兌換5000元寶：巧克力*8、玫瑰花束*1|5.單筆兌換10000元寶：巧克力*15、玫瑰花束*3|"
               "6.單筆兌換20000元寶：巧克力*30、玫瑰花束*5|使用巧克力有機會獲得元寶|兌換獎勵將在兌換後立即通過郵件發放";
    }
    if (platform == ConfigManager::VESPIN) {
        return "1.單筆儲值500元寶：巧克力*1|2.單筆儲值1000元寶：巧克力*2|3.單筆儲值3000元寶：巧克力*5|"
               "4.單筆儲值5000元寶：巧克力*8、玫瑰花束*1|5.單筆儲值10000元寶：巧克力*15、玫瑰花束*3|"
               "6.單筆儲值20000元寶：巧克力*30、玫瑰花束*5|使用巧克力有機會獲得元寶|儲值獎勵將在儲值後立即通過郵件發放";
    }
    // Null leaves the configured rules of page 1 in place.
    return nullptr;
}

} // namespace

WhiteValentinePanel::WhiteValentinePanel(std::string bgUrl) : BaseHuoDongPanel(std::move(bgUrl)) {
    setName("whiteValentinePanel");
}

std::string WhiteValentinePanel::getNextGiftByArray(long long tier, const std::vector<HuoDongGifts>& groups) {
    return giftNames(giftsAt(groups, tier), " ");
}

int WhiteValentinePanel::strengthTier(int level) {
    // Levels 7 to 10 map to tiers 1 to 4. Levels 5 and 6 stay at tier 0, as do those below 5,
    // which the caller tells apart with its own test.
    return level >= 7 && level <= 10 ? level - 6 : 0;
}

// Changes the manager's items in place, so it must come before the pages that read them.
void WhiteValentinePanel::overrideTexts() {
    HuoDongConfigManager& config = HuoDongConfigManager::getInstance();
    const ConfigManager& settings = ConfigManager::getInstance();
    const std::string& platform = settings.platform;
    if (platform == ConfigManager::GARVELIN || platform == ConfigManager::VESPIN) {
        // Three closing times are spread over items 1 to 6; items with other ids keep the
        // configured time.
        for (HuoDongItemVO& item : config.huodongDataList()) {
            switch (item.id()) {
            case 1: item.setTimeStr("2012年3月12日10时 至 2012年3月15日11:59"); break;
            case 2:
            case 5:
            case 6: item.setTimeStr("2012年3月12日10时 至 2012年3月17日23:59"); break;
            case 3:
            case 4: item.setTimeStr("2012年3月12日10时 至 2012年3月16日23:59"); break;
            default: break;
            }
        }
    }
    const std::string mainSite = settings.website("mainWebSite").value_or("");
    const std::string forum = settings.website("exchangeForum").value_or("");
    if (const char* const intro = ownIntroOf(platform, mainSite, forum)) {
        // Without an item 1 in the configuration there is nothing to replace, and the text is
        // dropped.
        if (HuoDongItemVO* const item = config.getHuoDongDataById(1)) {
            item->setIntroList(HuoDongConfigManager::parseStrToList(intro));
        }
    }
}

void WhiteValentinePanel::initPages() {
    overrideTexts();
    addIntroPage(1);
    initPage2();
    initPage3();
    initPage4();
    strength_ = initTierPage(5);
    acupoint_ = initTierPage(6);
    addIntroPage(7);
    addIntroPage(8);
}

void WhiteValentinePanel::initPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(2, &intro);
    // The login gift has no tiers, so the first group is the whole reward.
    const Ref<HuoDongGoodItems> row =
        addGoodRow(*page, kRowX, bottomOf(*intro) + 10, giftsAt(configItem(2).goodList(), 0));
    // The page and its configuration use 2, but the button carries the activity type, which is 1.
    loginGiftBtn_ = addGiftButton(*page, 0, 0, kLogin);
    placeUnder(*loginGiftBtn_, *row, 5);
}

void WhiteValentinePanel::initPage3() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(3, &intro);
    addButton(*page, "Korivan农场",
              {.x = kRowX, .y = bottomOf(*intro) + 10, .width = 110, .style = 9, .name = "farm"},
              {this, &WhiteValentinePanel::onFarmHandler});
}

// Lays out the exchange page: the player's count on the left, the reward with its price and button
// on the right. Only the count's field is kept, so a reply changes that text and not the button.
void WhiteValentinePanel::initPage4() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(4, &intro);
    woodTxt_ = addStateLine(*page, 0, bottomOf(*intro) + 10, "", kGreen, 250, 14, true);
    const double y = bottomOf(*intro) + 10;
    place<HuoDongBaseGoodItem>(*page, kRowX, y, HuoDongGoodVO{.id = kWoodSpiritReward, .num = 1});
    addStateLine(*page, kRowX + HuoDongBaseGoodItem::kSide + 2, y, "（20个木之灵）", 0x9A0505, 150, 12);
    addGiftButton(*page, kRowX + HuoDongBaseGoodItem::kSide + 10, y + HuoDongBaseGoodItem::kSide - 36 + 22,
                  kWood, "兑换", 12);
}

WhiteValentinePanel::TierPage WhiteValentinePanel::initTierPage(int id) {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(id, &intro);
    TierPage tier;
    const double y = bottomOf(*intro) + 10;
    tier.line = addStateLine(*page, 0, y, "", kGreen, 250, 14, true);
    // The row starts without gifts; showTier sets them from the first reply on.
    tier.row = addGoodRow(*page, kRowX, y);
    // Caption and state come with the first reply.
    tier.button = addGiftButton(*page, 0, 0, id - 2, "", 12);
    placeUnder(*tier.button, *tier.row, 5);
    tier.next = addStateLine(*page, 0, bottomOf(*tier.button) + 5, "", kGreen, 590, 14, true);
    return tier;
}

void WhiteValentinePanel::requestHuoDongState(int page) {
    switch (page) {
    case 2: askState(kLogin); break;
    case 4: askState(kWood); break;
    case 5: askState(kStrength); break;
    case 6: askState(kAcupoint); break;
    // Pages that have no state to show ask with 0.
    default: askState(0); break;
    }
}

// Relies on initPages having created the widgets, since they are used without a null test. Unknown
// types are ignored.
void WhiteValentinePanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    const int n = reply.b_state;
    switch (reply.a_type) {
    case kLogin: setBtnState(*loginGiftBtn_, reply.c_lqstate); break;
    case kWood: woodTxt_->setText("您当前拥有木之灵：" + std::to_string(n)); break;
    case kStrength:
        strength_.line->setText("您当前已激活全身装备：+" + std::to_string(n));
        // The first tier begins at 5: level 4 has tier 0 and still aims at it, level 6 has tier 0
        // and aims at 1, and level 8 has tier 2 and aims at 3.
        showTier(strength_, 5, strengthTier(n), reply.c_lqstate, n < 5, "提升至全身强化");
        break;
    case kAcupoint:
        acupoint_.line->setText("您当前全身奇穴达到：" + std::to_string(n));
        // Tiers begin at 50 and rise with every ten: 49 is below the first, 55 gives 5 / 10 = 0,
        // and 73 gives 23 / 10 = 2.
        showTier(acupoint_, 6, n < 50 ? 0 : (static_cast<long long>(n) - 50) / 10, reply.c_lqstate, n < 50,
                 "达到");
        break;
    default: break;
    }
}

// Refreshes a tier page from a reply: the gifts of the current tier, the claim button, and a hint
// about the next goal. The caller works out the tier and sets the page's first line, because the
// two pages count differently.
void WhiteValentinePanel::showTier(TierPage& page, int id, long long tier, int claimState, bool belowFirst,
                                   const std::string& nextText) {
    // Kept in a named variable because groups may refer to the list inside it.
    const HuoDongItemVO item = configItem(id);
    const auto& groups = item.goodList();
    page.row->setData(giftsAt(groups, tier));
    placeUnder(*page.button, *page.row, 5);
    setBtnState(*page.button, claimState);
    // At the last tier, or with no groups at all, the hint is hidden and its old text is left as
    // it was.
    const bool more = tier < std::ssize(groups) - 1;
    page.next->setVisible(more);
    if (more) {
        // A player below the first threshold is shown tier 0 as the goal, not the one after it.
        const long long goal = belowFirst ? tier : tier + 1;
        page.next->setText(nextText + nameAt(item.stateList(), goal) + "可获得：" +
                           getNextGiftByArray(goal, groups));
        // The hint follows the button, which placeUnder has just moved, so its height is set last.
        page.next->setY(bottomOf(*page.button) + 5);
    }
}

void WhiteValentinePanel::onFarmHandler() {
    // The cross-server refusal comes first, so a refused player sees no level message. Level 30
    // itself passes, and the toast repeats the number, so both have to change together.
    if (refusedByCrossServerShield()) {
        return;
    }
    if (ownRole().lev() < kFarmLevel) {
        toast("30级才能拥有Korivan农场");
        return;
    }
    bus().dispatchEvent(EventName::FARM_BTN_CLCIK);
}

} // namespace korivan
