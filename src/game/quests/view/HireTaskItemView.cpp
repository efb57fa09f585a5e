/*
 * Shows one offer of a hired quest as a row of seven cells, with a button to accept or to withdraw
 * it. The captions and the cells are laid out from one table of columns, so they stay in line. A
 * row starts blank and can be refilled: setData stores the offer and decides which button, if
 * either, is visible. Both buttons ask for confirmation and then send their event over the game
 * dispatcher.
 */
#include "game/quests/view/HireTaskItemView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

constexpr double kFontSize = 14;
constexpr std::uint32_t kCaptionColor = 0x00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x808080;

struct Column {
    std::string_view caption;
    double width;
};

// The order must match the texts in setData. The widths add up to 674, which leaves the buttons
// room from 676 on.
constexpr Column kColumns[] = {{"名称", 120},   {"等级", 48},    {"雇佣期限", 68}, {"当前状态", 68},
                               {"奖励一", 132}, {"奖励二", 132}, {"奖励三", 106}};

Ref<CustomTextfield> addCell(DisplayObjectContainer& parent, Point at, double width, std::string_view text,
                             std::uint32_t color) {
    return addLabel(parent, text,
                    {.x = at.x,
                     .y = at.y,
                     .width = width,
                     .size = kFontSize,
                     .color = color,
                     .align = TextAlign::Center});
}

std::string itemReward(int typeId, int count) {
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(typeId);
    // An item that is not found reads as none, whatever the count.
    return item ? fmt::format("{}({})", item->goods_name, count) : "无";
}

} // namespace

void HireTaskItemView::addCaptions(DisplayObjectContainer& parent, double x, double y) {
    placeSymbol(parent, "task_hire_title_bg", x, y, kWidth);
    for (const auto& [caption, width] : kColumns) {
        addCell(parent, {x, y + 2}, width, caption, kCaptionColor);
        // `x` is a copy that moves along by each width: from 0, the first three captions stand at
        // 0, 120 and 168.
        x += width;
    }
}

HireTaskItemView::HireTaskItemView() {
    placeSymbol(*this, "batchQuestRowBg", 0, 0, kWidth, kHeight - 1);
    double x = 0;
    for (const Column& column : kColumns) {
        cells_.push_back(addCell(*this, {x, 5}, column.width, "", kWhite));
        x += column.width;
    }
    // Both buttons take the same place, so no more than one may be visible at a time.
    const ButtonSpec button{.x = 676, .y = 1, .width = 60, .height = 28};
    accept_ = addButton(*this, "接受", button, {this, &HireTaskItemView::askToAccept});
    withdraw_ = addButton(*this, "删除", button, {this, &HireTaskItemView::askToWithdraw});
    clear();
}

void HireTaskItemView::setData(const HireTaskVo& offer) {
    offer_ = offer;
    // One text for each column: the array takes its size from kColumns, so an extra text would not
    // compile, while a missing one would leave a blank cell. A state other than kBeingDone reads
    // as open to acceptance.
    const std::array<std::string, std::size(kColumns)> texts{
        offer.d_taskName,
        fmt::format("{}级", int{offer.e_level}),
        fmt::format("{}小时", int{offer.f_time}),
        offer.g_state == HireTaskVo::kBeingDone ? "完成中" : "可接",
        itemReward(offer.h_rewardsId1, offer.i_rewardsNum1),
        itemReward(offer.j_rewardsId2, offer.k_rewardsNum2),
        std::to_string(offer.m_rewardsMoneyNum) +
            (offer.l_rewardsMoneyType == HireMoney::kGold ? "(元宝)" : " (铜)"),
    };
    const bool isOfOthers = offer.type == HireTaskVo::Type::OfOthers;
    // An offer of level 40 is too high for a role of level 39 but not for one of level 40. The
    // player's own offers are never greyed.
    const bool isTooHigh = isOfOthers && offer.e_level > ownRole().lev();
    for (std::size_t column = 0; column < texts.size(); ++column) {
        // Set on every refill, as the offer shown before may have left the cell grey.
        cells_[column]->setColor(isTooHigh ? kGrey : kWhite);
        cells_[column]->setText(texts.at(column));
    }
    const bool isOpen = offer.g_state == HireTaskVo::kOpen;
    // The two conditions ask for different types of offer, so they cannot both hold. An offer that
    // is not open shows neither button.
    accept_->setVisible(isOpen && isOfOthers && !isTooHigh);
    withdraw_->setVisible(isOpen && offer.type == HireTaskVo::Type::Published);
}

// The stored offer stays, but with both buttons hidden nothing can be asked about it.
void HireTaskItemView::clear() {
    for (const Ref<CustomTextfield>& cell : cells_) {
        cell->setText("");
    }
    accept_->setVisible(false);
    withdraw_->setVisible(false);
}

// A new board may refill the row while its question is open, so both take the offer along.

void HireTaskItemView::askToAccept() {
    const HireAccept choice{.index = offer_.a_indexs, .taskId = offer_.c_taskId};
    // The deposit appears in the question and is not sent; the event carries the index and the
    // task id.
    askToConfirm(
        fmt::format(
            "您确定花费<font color='#FF0000'>{}交易铜</font>当押金接受此任务？如果成功则退还押金，如果失败则会被扣除!",
            int{offer_.p_depositNum}),
        {this, [choice] { GameDispatcher::getInstance().dispatchEvent(EventName::HIRE_ACCEPT, choice); }});
}

void HireTaskItemView::askToWithdraw() {
    // The index alone tells which offer to withdraw.
    const int index = offer_.a_indexs;
    askToConfirm(
        "一天总共可以发布<font color='#FF0000'>三次</font>雇佣任务,您确定放弃发布本雇佣任务?",
        {this, [index] { GameDispatcher::getInstance().dispatchEvent(EventName::HIRE_DELETE, index); }});
}

} // namespace korivan
