/*
 * Shows the player's medal points and lets them be spent on four bonuses. The constructor builds a
 * header and four rows with empty values; changeData fills them from ownRole and the Medals
 * helpers. It runs when the window opens and on MEDAL_CHANGE while the window is open, so a closed
 * window does no work. The raise buttons just send a request and leave the display alone until the
 * role's data change. Row order ties everything together: kBonuses, the spent points, the labels
 * and the number sent to the server all use the same index.
 */
#include "game/crossserver/view/MedalView.hpp"

#include "base/number.hpp"
#include "display/MovieClip.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championshipRecords.hpp"
#include "game/crossserver/medals.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 332;
constexpr double kHeight = 408;
constexpr double kHeaderHeight = 110;
constexpr double kRowHeight = 48;
// Rows start at 110 + 14 = 124 and follow at steps of 48; the notes are placed below four of them.
constexpr double kRowsY = kHeaderHeight + 14;
constexpr std::uint32_t kYellow = 0xFFFF00;
// From this total on the medal gets the detailed tooltip. It equals the lowest entry of kTitles,
// so title and tooltip change at the same point.
constexpr int kTitledTotal = 10;

struct Bonus {
    const char* name;
    const char* icon;
    const char* tip;
};

// The order is fixed: entry i is paired with the i-th value of Medals::spentOf, and i + 1 is the
// number sent to raise it. Entry 0 is also the one that uses kPenetration, the others kGain.
constexpr std::array<Bonus, 4> kBonuses{{{"抗性穿透", "medal_bm1", "降低敌人抗性造成的伤害减免"},
                                         {"修为加成", "medal_bm2", "增加打坐和双修时获得的修为"},
                                         {"灵力加成", "medal_bm3", "增加打怪获得的灵力"},
                                         {"女神经验加成", "medal_bm4", "提高女神获得经验的速度"}}};

/// The totals of points that each level of a bonus takes, and what it gives.
struct Steps {
    // Running totals in ascending order, not the cost of one step: going from 10 to 30 takes 20
    // more points. Both lookups below depend on the ascending order.
    std::array<int, 5> totals;
    int percentALevel;
};
// Each level gives 1 percent here and 2 percent in kGain, so level 5 means 5 and 10 percent.
constexpr Steps kPenetration{{10, 30, 70, 130, 230}, 1};
constexpr Steps kGain{{8, 24, 54, 104, 184}, 2};

// Sorted from the highest total down, because titleOf returns the first entry reached. In
// ascending order, every total from 10 up would get the lowest title.
constexpr std::array<std::pair<int, const char*>, 6> kTitles{{{260, "Korivan斗圣"},
                                                              {160, "Korivan斗神"},
                                                              {90, "Korivan斗仙"},
                                                              {60, "Korivan斗尊"},
                                                              {30, "Korivan斗士"},
                                                              {10, "Korivan斗者"}}};

// A total of 95 fails 260 and 160 and stops at 90. Below 10 no entry matches and the word for
// "none" is returned.
const char* titleOf(int total) {
    for (const auto& [least, title] : kTitles) {
        if (total >= least) {
            return title;
        }
    }
    return "无";
}

/// 0 without points, 5 past the fourth step's total.
int levelOfBonus(const Steps& steps, int points) {
    // Negative points count as none. For kGain, 8 points give level 1, 9 to 24 give level 2, and
    // 105 or more give level 5.
    if (points <= 0) {
        return 0;
    }
    for (int level = 1; level <= 4; ++level) {
        if (points <= steps.totals.at(static_cast<std::size_t>(level - 1))) {
            return level;
        }
    }
    return 5;
}

// The first total strictly above the points, used as the right-hand number of the proficiency
// text: 60 points of a gain bonus aim at 104. Once the last total is reached it stays there, so
// 200 points show as 200/184.
int goalOf(const Steps& steps, int points) {
    const auto* const next =
        std::ranges::find_if(steps.totals, [points](int total) { return total > points; });
    return next != steps.totals.end() ? *next : steps.totals.back();
}

const char* const kNotes = "1.使用霸者勋章可以获得功勋值，每获1点功勋值同时\n可获得1点霸者熟练度。\n"
                           "2.霸者功勋每达到一个阶段，角色的功勋称号会上升\n一级。\n"
                           "3.霸者熟练度可用来提升不同的功勋奖励属性，提升\n后熟练度会减少。";

} // namespace

MedalView::MedalView() {
    setName("medalView");
    setSize(kWidth, kHeight);
    setImageTitle("medal_title");
    buildHeader();
    buildRows();
    placeSymbol(*this, "commonTxtBg1", 10, kRowsY + (4 * kRowHeight) + 2, kWidth - 20, 84);
    addLabel(*this, kNotes,
             {.x = 14, .y = kRowsY + (4 * kRowHeight) + 6, .size = 12, .leading = 1, .name = "notes"});
    // Changes that arrive while the window is closed are skipped without loss, because setIsPop
    // refreshes on opening.
    ownRole().addEventListener(PlayerBaseVo::MEDAL_CHANGE, this, [this] {
        if (isPop()) {
            changeData();
        }
    });
    setCenter();
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

MedalView::~MedalView() = default;

void MedalView::buildHeader() {
    placeSymbol(*this, "commonBg1", 6, 6, kWidth - 12, kHeaderHeight);
    medal_ = place<Sprite>(*this, 20, 30);
    medal_->setName("medal");
    medalClip_ = placeSymbol<MovieClip>(*medal_, "medal_bg");
    // The digits are a child of the medal sprite, as is the clip, so they move with it and belong
    // to the object that carries the tooltip.
    digits_ = place<Sprite>(*medal_, 0, -2);
    medalTip_ = make<TipHelps>();
    medalTip_->setToolTips(medal_, SerGymkSingleManager::medalTips0());
    // Pairs each caption with the address of the member that will hold its value label, so the
    // loop can create the label and store it in one pass. The order here is the order on screen.
    const std::array<std::pair<const char*, Ref<CustomTextfield>*>, 4> values{{{"霸者功勋：", &total_},
                                                                               {"剩余熟练度：", &left_},
                                                                               {"当前功勋等级：", &level_},
                                                                               {"功勋称号：", &title_}}};
    double y = 14;
    int index = 0;
    for (const auto& [label, value] : values) {
        addLabel(*this, label,
                 {.x = 90, .y = y, .width = 110, .size = 14, .color = kYellow, .align = TextAlign::Right});
        *value = addLabel(
            *this, "",
            {.x = 202, .y = y, .width = 120, .size = 14, .name = "medalValue" + number::toText(++index)});
        y += 24;
    }
    title_->setText("无");
}

void MedalView::buildRows() {
    placeSymbol(*this, "commonBg1", 6, kHeaderHeight + 8, kWidth - 12, kHeight - kHeaderHeight - 14);
    // Each pass builds one row from top-level symbols and labels; only the three labels that
    // change are kept, in rows_.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const double y = kRowsY + (static_cast<double>(i) * kRowHeight);
        placeSymbol(*this, "commonTxtBg1", 10, y, kWidth - 20, kRowHeight - 4);
        placeSymbol(*this, "grideBg", 14, y + 4);
        Ref<Sprite> icon = place<Sprite>(*this, 16, y + 6);
        placeSymbol(*icon, kBonuses.at(i).icon);
        // The tips are stored because dispose has to release them one by one.
        iconTips_.at(i) = make<TipHelps>();
        iconTips_.at(i)->setToolTips(icon, kBonuses.at(i).tip);
        addLabel(*this, kBonuses.at(i).name, {.x = 60, .y = y + 2, .size = 14, .color = kYellow});
        BonusRow& row = rows_.at(i);
        const std::string number = number::toText(static_cast<int>(i) + 1);
        row.effect = addLabel(*this, "", {.x = 60, .y = y + 22, .size = 13, .name = "effect" + number});
        row.level = addLabel(*this, "", {.x = 146, .y = y + 2, .size = 13, .name = "level" + number});
        row.proficiency =
            addLabel(*this, "", {.x = 146, .y = y + 22, .size = 13, .name = "proficiency" + number});
        const int bonus = static_cast<int>(i) + 1;
        // The bonus number is captured by value, as the handler runs long after the loop has
        // ended. It counts from 1, so the first row sends 1. The row itself is redrawn when
        // MEDAL_CHANGE comes.
        addButton(
            *this, "提 升",
            {.x = kWidth - 84, .y = y + 6, .width = 66, .height = 32, .style = 8, .name = "index" + number},
            {this, [bonus](const MouseEvent&) { send(13062, CCMD13062{static_cast<Int16>(bonus)}); }});
    }
}

void MedalView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        changeData();
    }
}

// Reads everything anew from the role, so it can be called at any time after construction and
// keeps nothing between calls.
void MedalView::changeData() {
    const PlayerBaseVo& role = ownRole();
    const std::array spent = Medals::spentOf(role);
    const int total = Medals::totalOf(role);
    // The tooltip is set again on each refresh, since its text contains the total and the four
    // spent amounts.
    medalTip_->setToolTips(medal_, total >= kTitledTotal
                                       ? SerGymkSingleManager::getInstance().getMedalStr(
                                             total, spent[0], spent[1], spent[2], spent[3], 0)
                                       : SerGymkSingleManager::medalTips0());
    total_->setText(number::toText(total));
    left_->setText(number::toText(role.medalNum()));
    // Level and band both come from the total. The band picks the medal's frame and is also passed
    // on for drawing the level digits, so the two have to be computed from the same total.
    const int level = Medals::levelOf(total);
    const int band = Medals::bandOf(total);
    level_->setText(number::toText(level));
    title_->setText(titleOf(total));
    medalClip_->gotoAndStop(band);
    Medals::showLevelDigits(*digits_, band, level);
    // As an example, 30 points in the second row give level 3 of kGain: the effect reads +6% and
    // the proficiency 30/54.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Steps& steps = i == 0 ? kPenetration : kGain;
        const int points = spent.at(i);
        const int bonusLevel = levelOfBonus(steps, points);
        BonusRow& row = rows_.at(i);
        row.level->setText("等 级：" + number::toText(bonusLevel));
        row.effect->setText("效果： +" + number::toText(bonusLevel * steps.percentALevel) + "%");
        row.proficiency->setText("熟练度 " + number::toText(points) + "/" +
                                 number::toText(goalOf(steps, points)));
    }
}

// The tips are disposed of before the base class takes down the window they are attached to.
void MedalView::dispose() {
    medalTip_->dispose();
    for (const Ref<TipHelps>& tip : iconTips_) {
        tip->dispose();
    }
    PopContainer::dispose();
}

} // namespace korivan
