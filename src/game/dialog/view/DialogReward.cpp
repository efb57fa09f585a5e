/*
 * Lists a quest's reward as one block of text with a row of item icons below it. Calls to show add
 * children without removing the earlier ones, so clear has to come between two quests.
 */
#include "game/dialog/view/DialogReward.hpp"

#include "game/quests/TaskVO.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kIconGap = 10;
constexpr double kFirstIconX = 8;
constexpr double kIconPitch = 50;

struct Amount {
    int TaskVO::* field;
    std::string_view label;
};

// The lines appear in this order, and a new amount needs just a row here.
constexpr Amount kAmounts[] = {
    {&TaskVO::experience, "经验："},
    {&TaskVO::gold, "金币："},
    {&TaskVO::copper, "铜钱："},
    {&TaskVO::spiritualPower, "灵力："},
    {&TaskVO::cultivation, "修为："},
    {&TaskVO::bingdingOfCopper, "绑定铜："},
    {&TaskVO::gangContribution, "帮派贡献："},
    {&TaskVO::gangFund, "帮派资金："},
    {&TaskVO::gangExperience, "帮派经验："},
    {&TaskVO::honor, "荣誉："},
    {&TaskVO::realmHonor, "阵营荣誉："},
};

} // namespace

void DialogReward::show(const TaskVO& quest) {
    std::string html = "<font color='#FF33FF'>【任务奖励】</font>";
    for (const auto& [field, label] : kAmounts) {
        // Amounts of zero or less get no line.
        if (quest.*field > 0) {
            html += fmt::format("\n  {}<font color='#D9D919'>{}</font>", label, quest.*field);
        }
    }
    const auto amounts = addHtmlLabel(*this, html, {.size = 18, .leading = 5});
    // The icons stand at x = 8, 58, 108 and so on, in one row that does not wrap.
    double x = kFirstIconX;
    for (const GoodVO& item : quest.fixedGoods) {
        place<AwardItem>(*this, x, amounts->textHeight() + kIconGap)->setData(item.id, item.count);
        x += kIconPitch;
    }
}

void DialogReward::clear() {
    for (const Ref<DisplayObject>& child : children()) {
        // The icons are disposed of while they are still children, since no other list of them is
        // kept.
        if (const auto icon = child.as<AwardItem>()) {
            icon->dispose();
        }
    }
    removeChildren();
}

} // namespace korivan
