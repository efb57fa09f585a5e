/*
 * Builds each piece once in its constructor and afterwards changes text, width and visibility in
 * place. AchieveTotalItem hands its counts on to an AchieveBar, which turns them into a fill width
 * and a caption. The two row renderers fix their columns first and then turn each entry into one
 * string per column. The bar's caption and the progress column of an unfinished achievement share
 * one "current/total" format.
 */
#include "game/achievements/view/AchievePieces.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kBarHeight = 16;
constexpr std::uint32_t kGold = 0xFFBA00;
constexpr int kCompleted = 1;

std::string countText(int current, int total) {
    return fmt::format("{}/{}", current, total);
}

} // namespace

AchieveButton::AchieveButton(int number) {
    setName("b_" + std::to_string(number));
    // Both state pictures lie at the same spot and setSelected shows one of them. The label is
    // placed after them so that neither picture covers it.
    normal_ = placeSymbol(*this, "AchievementButtonNormal", 0, 0);
    chosen_ = placeSymbol(*this, "AchievementButtonSelected", 0, 0);
    placeSymbol(*this, "AchievementButtonLabel" + std::to_string(number), 0, 0);
    setButtonMode(true);
    setSelected(false);
}

void AchieveButton::setSelected(bool selected) {
    selected_ = selected;
    normal_->setVisible(!selected);
    chosen_->setVisible(selected);
}

AchieveBar::AchieveBar(double width, int current, int total) : width_(width) {
    placeSymbol(*this, "AchievementBarTrack", 0, 0, width, kBarHeight);
    fill_ = placeSymbol(*this, "AchievementBar", 0, 0, width, kBarHeight);
    count_ = addLabel(*this, "", {.width = width, .size = 12, .align = TextAlign::Center, .name = "count"});
    update(current, total);
}

void AchieveBar::update(int current, int total) {
    // A total of zero or less counts as an empty bar, which avoids a division by zero, and a
    // current above the total stops at a full one.
    const double share = total > 0 ? std::clamp(static_cast<double>(current) / total, 0.0, 1.0) : 0.0;
    fill_->setVisible(share > 0);
    // The width never falls below 1: on a bar 230 wide, 1 of 500 gives 0.46 and is drawn as 1. At
    // a share of zero the fill is hidden, so that last unit does not show.
    fill_->setWidth(std::max(1.0, width_ * share));
    count_->setText(countText(current, total));
}

AchieveTotalItem::AchieveTotalItem(std::string_view label) {
    placeSymbol(*this, "AchievementTotalItemBg", 0, 0, kWidth, kHeight);
    addLabel(*this, label, {.x = 8, .y = 10, .width = 60, .color = kGold, .bold = true});
    points_ = addLabel(*this, "", {.x = 70, .y = 11, .width = 70, .size = 14, .name = "points"});
    bar_ = place<AchieveBar>(*this, 146, 12, kWidth - 156, 0, 0);
    update(0, 0, 0);
}

void AchieveTotalItem::update(int point, int current, int total) {
    points_->setText(number::toText(point) + "点");
    bar_->update(current, total);
}

AchieveRecentlyCellRenderer::AchieveRecentlyCellRenderer() {
    setColumns({170, 110, 300}, 14);
}

void AchieveRecentlyCellRenderer::show(const RecentAchievement& recent) {
    const AchievementVo* const found = AchievementModel::getInstance().definition(recent.id);
    // An id without a definition still gets a row, showing the bare number in the first column.
    if (found == nullptr) {
        showColumns({std::to_string(recent.id)});
        return;
    }
    showColumns({"<font color='#FFCC00'>" + text::escapeMarkup(found->name) + "</font>",
                 "成就点+" + number::toText(found->point), found->info});
}

AchieveDetailCellRenderer::AchieveDetailCellRenderer() {
    setColumns({130, 215, 80, 70}, 14);
}

void AchieveDetailCellRenderer::show(const AchieveListVo& achievement) {
    const bool isDone = achievement.complete == kCompleted;
    // The name is escaped before the colour tag goes round it, so that markup characters in a name
    // show as text.
    const std::string name = text::escapeMarkup(achievement.name);
    showColumns(
        {isDone ? "<font color='#FFCC00'>" + name + "</font>" : name, achievement.info,
         isDone ? "<font color='#00FF00'>已完成</font>" : countText(achievement.current, achievement.total),
         number::toText(achievement.point) + "点"});
}

} // namespace korivan
