/*
 * Fills one liveness row and derives a state from the role's level and today's count; the state
 * sets the row's colour and its sort score. Fields and buttons are made once in the constructor,
 * and setData fills them. Clicks go to model.onLink with the button's index and the entry.
 */
#include "game/daily/view/DailyActivityInfoItem.hpp"

#include "game/daily/DailyModel.hpp"
#include "game/role/ownRole.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTextY = 16;
// Indexed by State, so the order must match the enum: white for open, green for done, grey for
// locked.
constexpr std::uint32_t kStateColors[] = {0xFFFFFF, 0x00FF33, 0x808080};

} // namespace

DailyActivityInfoItem::DailyActivityInfoItem(const Ref<DailyTaskVo>& entry, std::optional<int> doneCount) {
    name_ = createTextField(165);
    name_->setName("name");
    name_->move(8, kTextY);
    time_ = createTextField(90);
    time_->setName("time");
    time_->move(175, kTextY);
    count_ = createTextField(60);
    count_->setName("count");
    count_->move(272, kTextY);
    points_ = createTextField(50);
    points_->setName("points");
    points_->move(320, kTextY);
    for (int position = 0; position < 2; ++position) {
        buttons_[position] = createOperateButton(position);
        buttons_[position]->move(position == 0 ? 350 : 430, 9);
        // Index and entry are looked up at the click, so one listener stays right after setData
        // changes them.
        buttons_[position]->addEventListener(MouseEvent::CLICK, this,
                                             [this, position](const MouseEvent& tap) {
                                                 tap.stopPropagation();
                                                 model.onLink(buttons_[position]->index, entry_);
                                             });
    }
    setData(entry, doneCount);
}

void DailyActivityInfoItem::setData(const Ref<DailyTaskVo>& entry, std::optional<int> doneCount) {
    entry_ = entry;
    name_->setText(entry->name);
    time_->setText(entry->time);
    points_->setText(entry->activity);
    // The count is shown only if it is known and within the limit: 3 of 5 gives 3/5, while 6 of 5
    // stays blank, yet still counts as done below.
    const bool counts = doneCount && *doneCount <= entry->enterNum;
    count_->setText(counts ? fmt::format("{}/{}", *doneCount, entry->enterNum) : "");
    labelButtons(entry->operateArr, buttons_, 20);

    // The level is tested first, so a row above the role is locked even when its count is full. An
    // unknown count is taken as 0.
    if (ownRole().lev() < entry->level) {
        state_ = kLocked;
    } else if (doneCount.value_or(0) >= entry->enterNum) {
        state_ = kDone;
    } else {
        state_ = kOpen;
    }
    // With id 7 an open row scores 7, a done one 107 and a locked one 207. The states stay in
    // separate bands as long as the ids lie less than 100 apart.
    score = state_ * 100 + entry->id;
    colour();
}

void DailyActivityInfoItem::colour() {
    const std::uint32_t color = kStateColors[state_];
    for (const Ref<CustomTextfield>& field : {name_, time_, count_, points_}) {
        field->setTextColor(color);
    }
    if (state_ != kOpen) {
        for (const Ref<CustomButton>& button : buttons_) {
            button->setTextFormat({.size = 16.0, .color = color, .underline = true});
        }
    }
}

} // namespace korivan
