/*
 * Fills a festival tab with ten pages from the shared activity configuration, after replacing some
 * of its texts for particular platforms. Page 2 holds a login gift, and pages 3 and 4 hold gifts
 * in tiers that grow with a value of the player's goddess. These pages ask the server for their
 * state when requested, and the reply passes through onResponseHuoDongStateHandler to the button
 * or to showTier. The remaining pages are plain text.
 */
#include "game/festivals/view/ValentinePanel.hpp"

#include "core/ConfigManager.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/festivals/HuoDongGiftRule.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/HuoDongGoodItems.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kRowX = 255;
// Each of these is at once a page number, an id in the configuration and the type in a state
// request and its reply, so no mapping between them is needed.
constexpr int kLogin = 2;
constexpr int kQuality = 3;
constexpr int kGrowth = 4;

/// Page 1's rules on the platforms that have their own.
const char* ownIntroOf(const std::string& platform) {
    // Each text is a single string with "|" between its rules, as parseStrToList receives it.
    if (platform == ConfigManager::GARVELIN) {
        return "活动期间单笔充值达到以下额度，即可获得相应奖励：|1.单笔充值1000元宝：巧克力*2、玫瑰花束*1|"
               "2.单笔充值3000元宝：巧克力*5、玫瑰花束*3|使用巧克力可随机获得经验或元宝|所有充值奖励将在充值后立即通过邮件发放";
    }
    if (platform == ConfigManager::KVB) {
        return "活动期间单笔充值达到以下额度，即可获得相应奖励：|1.单笔充值500元宝：巧克力*1|2.单笔充值1000元宝：巧克力*2|"
               "3.单笔充值3000元宝：巧克力*5、玫瑰花束*1|4.单笔充值5000元宝：巧克力*8、玫瑰花束*3|"
               "5.单笔充值10000元宝：巧克力*15、玫瑰花束*5|使用巧克力可随机获得经验或元宝|所有充值奖励将在充值后立即通过邮件发放";
    }
    if (platform == ConfigManager::VESPIN) {
        return "活動期間單筆儲值達到以下額度，即可獲得相應獎勵：|1.單筆儲值500元寶：巧克力*1|2.單筆儲值1000元寶：巧克力*2|"
               "3.單筆儲值3000元寶：巧克力*5、玫瑰花束*1|4.單筆儲值5000元寶：巧克力*8、玫瑰花束*3|"
               "5.單筆儲值10000元寶：巧克力*15、玫瑰花束*5|使用巧克力可隨機獲得經驗或元寶|所有儲值獎勵將在儲值後立即通過郵件發放";
    }
    // Null tells overrideTexts to keep the configured rules.
    return nullptr;
}

} // namespace

ValentinePanel::ValentinePanel(std::string bgUrl) : BaseHuoDongPanel(std::move(bgUrl)) {
    setName("valentinePanel");
}

std::string ValentinePanel::getNextGiftByArray(long long tier, const std::vector<HuoDongGifts>& groups) {
    return giftNames(giftsAt(groups, tier), " ");
}

long long ValentinePanel::tierOf(int value, int base) {
    // With base 40, 49 gives 0, 50 gives 10 / 10 = 1 and 67 gives 27 / 10 = 2. Values below the
    // base also give 0, so showTier has to compare with the base itself to tell them apart.
    return value < base + 10 ? 0 : (static_cast<long long>(value) - base) / 10;
}

// Writes into the configuration manager's own items, so the changes outlast this panel. It has to
// run before the pages are built, since they take their texts from there.
void ValentinePanel::overrideTexts() {
    HuoDongConfigManager& config = HuoDongConfigManager::getInstance();
    const std::string& platform = ConfigManager::getInstance().platform;
    const char* time = nullptr;
    if (platform == ConfigManager::GARVELIN || platform == ConfigManager::KVB) {
        time = "2012年2月13日维护结束—2012年2月15日23:59";
    } else if (platform == ConfigManager::VESPIN) {
        time = "2012年2月13日維護結束後開始—2012年2月15日23:59";
    }
    if (time != nullptr) {
        for (HuoDongItemVO& item : config.huodongDataList()) {
            item.setTimeStr(time);
        }
    }
    if (const char* const intro = ownIntroOf(platform)) {
        if (HuoDongItemVO* const item = config.getHuoDongDataById(1)) {
            item->setIntroList(HuoDongConfigManager::parseStrToList(intro));
        }
    }
}

void ValentinePanel::initPages() {
    overrideTexts();
    addIntroPage(1);
    initPage2();
    quality_ = initTierPage(kQuality);
    growth_ = initTierPage(kGrowth);
    for (int id = 5; id <= 10; ++id) {
        addIntroPage(id);
    }
}

void ValentinePanel::initPage2() {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(kLogin, &intro);
    const Ref<HuoDongGoodItems> row =
        addGoodRow(*page, kRowX, bottomOf(*intro) + 10, giftsAt(configItem(kLogin).goodList(), 0));
    loginGiftBtn_ = addGiftButton(*page, 0, 0, kLogin);
    placeUnder(*loginGiftBtn_, *row, 5);
}

// The page starts with empty lines and the gifts of tier 0; showTier puts in the real values once
// a reply arrives.
ValentinePanel::TierPage ValentinePanel::initTierPage(int id) {
    Ref<CustomTextfield> intro;
    const Ref<Sprite> page = addIntroPage(id, &intro);
    TierPage tier;
    const double y = bottomOf(*intro) + 10;
    tier.line = addStateLine(*page, 0, y, "", 0xFFFFFF, 250, 14, true);
    tier.row = addGoodRow(*page, kRowX, y, giftsAt(configItem(id).goodList(), 0));
    tier.button = addGiftButton(*page, 0, 0, id);
    placeUnder(*tier.button, *tier.row, 5);
    tier.next = addStateLine(*page, 0, bottomOf(*tier.button) + 10, "", 0xFFFFFF, 590, 14, true);
    return tier;
}

void ValentinePanel::requestHuoDongState(int page) {
    // Pages without a state of their own ask with 0.
    askState(page == kLogin || page == kQuality || page == kGrowth ? page : 0);
}

void ValentinePanel::onResponseHuoDongStateHandler(const SCMD15092& reply) {
    switch (reply.a_type) {
    case kLogin: setBtnState(*loginGiftBtn_, reply.c_lqstate); break;
    case kQuality:
        // The bases differ: quality counts its tiers from 40, growth from 30.
        showTier(quality_, kQuality, reply.b_state, reply.c_lqstate, 40, "您当前女神内涵为：", "内涵达到");
        break;
    case kGrowth:
        showTier(growth_, kGrowth, reply.b_state, reply.c_lqstate, 30, "您当前女神容颜为：", "容颜达到");
        break;
    default: break;
    }
}

void ValentinePanel::showTier(TierPage& page, int id, int value, int claimState, int base,
                              const char* lineText, const char* nextText) {
    // The named copy has to live as long as groups, which may refer to the list inside it.
    const HuoDongItemVO item = configItem(id);
    const auto& groups = item.goodList();
    page.line->setText(lineText + std::to_string(value));
    const long long tier = tierOf(value, base);
    page.row->setData(giftsAt(groups, tier));
    // The button is placed again after each change of gifts, because the row's size may have
    // changed.
    placeUnder(*page.button, *page.row, 5);
    setBtnState(*page.button, claimState);
    // ssize is signed, so an empty list compares with -1 and the hint stays hidden. With four
    // groups, tier 3 is the last and has no next one.
    const bool more = tier < std::ssize(groups) - 1;
    page.next->setVisible(more);
    if (more) {
        // Below the base the first tier is itself still to be reached. With base 40, 35 aims at
        // tier 0, while 45 already has tier 0 and aims at 1.
        const long long goal = value < base ? tier : tier + 1;
        page.next->setText(nextText + nameAt(item.stateList(), goal) + "可获得：" +
                           getNextGiftByArray(goal, groups));
        page.next->setY(bottomOf(*page.button) + 10);
    }
}

} // namespace korivan
