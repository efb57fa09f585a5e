/*
 * Builds a window with a greeting on top and four card tabs below, and writes the privilege text
 * that both these tabs and the trial window show. Opening it draws the greeting at once from the
 * role's VIP level; for a level with limited teleports it also requests the count, and
 * setWelcomeWords draws the greeting again once it is given one. A tab change runs through
 * changeHandler, which puts the card's name and price above the lines from vipPrivilegeLines.
 */
#include "game/shops/view/VIPDetailView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/VIPSystemController.hpp"
#include "game/shops/events.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/TabBar.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

// This and kQuarter are tab indices, while the two constants after them are VIP levels. The
// numberings do not line up: unlimited teleports belong to tab 0 in the privilege list but to
// level 3 in the greeting.
constexpr int kHalfYear = 0;
constexpr int kQuarter = 1;
constexpr int kUnlimitedLevel = 3;
constexpr int kTrialLevel = 6;

std::string green(std::string_view words) {
    return fmt::format("<font color='#00FF00'>{}</font>", words);
}

std::string coloured(std::string_view colour, std::string_view words) {
    return fmt::format("<font color='{}'>{}</font>", colour, words);
}

/// The colour of the word "VIP会员" at each level; none above the trial.
std::string_view levelColour(int level) {
    // Levels 4 to 6 share the default green. A level above 6 would get it too, so updateVIP tests
    // the range before it asks for a colour.
    switch (level) {
    case 1: return GoodsTables::BLUE;
    case 2: return GoodsTables::YELLOW;
    case 3: return GoodsTables::PURPLE;
    default: return GoodsTables::GREEN;
    }
}

} // namespace

std::vector<std::string> vipPrivilegeLines(int tab) {
    // Each table is indexed by tab with no range check, so a caller must pass 0 to 3. The month
    // and week cards differ only in the skill saving, 8% against 5%; their other entries and lines
    // are equal.
    constexpr std::array<std::string_view, 4> kFactor{"1.5", "1.3", "1.2", "1.2"};
    constexpr std::array<std::string_view, 4> kSaving{"节约15%铜钱消耗", "节约11%铜钱消耗", "节约8%铜钱消耗",
                                                      "节约5%铜钱消耗"};
    constexpr std::array<std::string_view, 4> kFriends{" +30个", " +20个", " +10个", " +10个"};
    constexpr std::array<std::string_view, 4> kArena{"15", "12", "10", "10"};
    constexpr std::array<std::string_view, 4> kBeasts{"16", "14", "12", "12"};
    const bool big = tab == kHalfYear || tab == kQuarter;

    std::vector<std::string> lines;
    lines.push_back(fmt::format("打怪经验灵力增加{}倍，可以1.5倍经验灵力符叠加使用", kFactor[tab]));
    lines.push_back(tab == kHalfYear ? "全世界无限传送，无需传送石。"
                                     : (tab == kQuarter ? "每日登录赠送40次免费传送次数"
                                                        : "每日登录赠送20次免费传送次数"));
    lines.push_back("辟地阵内自动挂机可" + green("自动过场景"));
    if (tab == kHalfYear) {
        lines.push_back("奇穴提升成功率" + green("+5%") + "，" + green("女神内涵") +
                        "提升成功率+5%，装备强化成功率+3%");
    } else if (tab == kQuarter) {
        lines.push_back("奇穴提升成功率" + green("+4%") + "，" + green("女神内涵") + "提升成功率+3%");
    } else {
        lines.push_back("奇穴提升成功率" + green("+3%"));
    }
    lines.push_back("开放" + green("远程药店") + "与" + green("远程仓库") + ",打开背包点击VIP按钮");
    lines.push_back("技能升级与学习" + green(kSaving[tab]));
    lines.push_back("女神自动侍奉自动升级");
    lines.push_back("Korivan农场购买道具全体" + green("8折") + "优惠");
    if (tab == kHalfYear) {
        lines.push_back("每日可进副本次数" + green("+3") + "；每日可进辟地阵次数" + green("+2") +
                        "；边界蛮地进入次数" + green("+1"));
    } else if (tab == kQuarter) {
        lines.push_back("每日可进副本次数" + green("+2") + "；每日可进辟地阵次数" + green("+1") +
                        "；边界蛮地进入次数" + green("+1"));
    } else {
        lines.push_back("每日可进副本次数" + green("+1") + "；边界蛮地进入次数" + green("+1"));
    }
    if (big) {
        lines.push_back("有权限开启第四个背包");
    }
    lines.push_back("好友上限" + green(kFriends[tab]));
    lines.push_back("可以享用每日VIP福利");
    lines.push_back(fmt::format("每天可以享有{}次竞技场免费挑战次数", kArena[tab]));
    lines.push_back(fmt::format("每天可以享有{}次斗兽场免费挑战次数", kBeasts[tab]));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = fmt::format("{}，{}", i + 1, lines[i]);
    }
    return lines;
}

VIPDetailView::VIPDetailView() {
    setName("vipWindow");
    setSize(520, 420);
    setTextTitle("VIP");
    placeSymbol(*this, "commonBg4", 10, 34, 500, 86);
    welcome_ = addHtmlLabel(
        *this, "",
        {.x = 20, .y = 40, .width = 360, .size = 14, .wrap = true, .leading = 3, .name = "welcome"});
    button_ =
        addButton(*this, "成为VIP", {.x = 400, .y = 58, .width = 96, .height = 34, .name = "vipButton"},
                  {this, [](const MouseEvent&) { bus().dispatchEvent(EventName::SHOW_UI_VIPFASTBUY); }});

    placeSymbol(*this, "commonBg1", 10, 126, 500, 284);
    tabs_ = place<TabBar>(*this, 16, 134, 150.0, 44.0, 6.0);
    tabs_->setDirection(TabBarDirection::VERTICAL);
    // The leading spaces leave room for the card icons that are laid over the tabs below.
    tabs_->setDataProvider({"      VIP半年卡", "      VIP季卡", "      VIP月卡", "      VIP周卡"});
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &VIPDetailView::changeHandler);
    const auto& store = GoodsListManage::getInstance();
    for (int i = 0; i < 4; ++i) {
        const auto icon =
            IconFactory::createItemIcon(kVipCards[i], kVipCards[i], "", "", store.getBasicProp(kVipCards[i]));
        // The icon lies on top of its tab, so it must ignore the mouse for a click there to reach
        // the tab. The step of 50 matches the tab height of 44 plus the 6 given to the bar, which
        // puts the icons at y 138, 188, 238 and 288.
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        icon->move(22, 138 + i * 50);
        addChild(icon);
    }
    details_ = place<CustomUIScrollBar>(*this, 176, 134, 320.0, 268.0, CustomUIScrollBar::BarSide::RIGHT,
                                        true, 13.0);
    details_->setName("details");
    details_->setTxtSelectable(false);
    // changeHandler writes into details_, so a tab may be selected only after that pane has been
    // made.
    tabs_->setIndex(0);
    setCenter();
}

VIPDetailView::~VIPDetailView() = default;

void VIPDetailView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        return;
    }
    const int level = RoleManager::getInstance().roleInfo->vipVo().vipLevel;
    // Non-members have no teleports to count and level 3 has no limit, so neither asks. The
    // greeting below is drawn without a count meanwhile.
    if (level > 0 && level != kUnlimitedLevel) {
        VIPSystemController::getInstance().requestFlyTimes();
    }
    updateVIP();
}

void VIPDetailView::setWelcomeWords(int leftTimes) {
    updateVIP(leftTimes);
}

void VIPDetailView::updateVIP(std::optional<int> leftTimes) {
    const int level = RoleManager::getInstance().roleInfo->vipVo().vipLevel;
    // The name is chosen by a player and lands in markup, so it is escaped before the colour tags
    // go round it.
    const std::string name = coloured(GoodsTables::YELLOW, text::escapeMarkup(ownRole().name()));
    std::string words = "欢迎您！" + name + "\n";
    if (level > 0) {
        words += "您当前是";
        if (level <= kTrialLevel) {
            words += coloured(levelColour(level), "VIP会员");
        }
        if (level == kUnlimitedLevel) {
            words += "\n您可以" + coloured(GoodsTables::YELLOW, "无限次") + "使用免费传送。";
        } else if (leftTimes) {
            // No count and a count of 0 are different cases: without one the line is left out,
            // while 0 is shown in red. Level 3 never gets here, so a count passed for it is
            // ignored.
            words += "\n您今天的免费传送剩余" +
                     coloured(*leftTimes == 0 ? "#FF0000" : GoodsTables::YELLOW, number::toText(*leftTimes)) +
                     "次";
        }
        button_->setLabel("更换VIP");
    } else {
        words += coloured("#FF0000", "您还不是会员") + "\n开服后前三天成为VIP可获得精美VIP礼包奖励";
        button_->setLabel("成为VIP");
    }
    welcome_->setHtmlText(words);
}

void VIPDetailView::changeHandler(const TabBarEvent& event) {
    const int tab = std::clamp(event.index, 0, 3);
    // Without a goods entry the name and price are skipped, but the privileges still appear, since
    // they depend on the tab alone.
    const Ref<GoodsBasic> card = GoodsListManage::getInstance().getBasicGood(kVipCards[tab]);
    std::string html = "<font color='#FFFFFF'>";
    if (card) {
        html += fmt::format("<b><font size='15' color='{}'>{}</font></b>\n价格： {} 元宝\n\n",
                            GoodsTables::qualityColor(card->color), card->goods_name,
                            green(number::toText(card->price)));
    }
    html += text::join(vipPrivilegeLines(tab), "\n") + "</font>";
    details_->setHtmlText(html);
}

} // namespace korivan
