/*
 * Fills one row from an entry and passes its button taps on to the model. The constructors place
 * the fields and buttons, and setData writes the entry into them. setEnterMapNum can later replace
 * the times with counts in the same field, and setAllTextColor recolours all three fields.
 */
#include "game/daily/view/DailySimpleInfoItem.hpp"

#include "base/text.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/ownRole.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr double kRowHeight = 55;
constexpr double kTextY = 16;
constexpr double kPlaceX = 150;
constexpr double kTimeX = 240;
constexpr double kFirstButtonX = 350;
constexpr double kSecondButtonX = 430;
constexpr std::uint32_t kLocked = 0x808080;
constexpr double kHourLeading = -3;

} // namespace

DailySimpleInfoItem::DailySimpleInfoItem(const Ref<DailyTaskVo>& entry, Unfilled) : entry_(entry) {
    name_ = createTextField(150);
    name_->setName("name");
    name_->move(8, kTextY);
    place_ = createTextField(82);
    place_->setName("place");
    place_->move(kPlaceX, kTextY);
    time_ = addLabel(
        *this, "",
        {.x = kTimeX, .y = kTextY, .width = 112, .align = TextAlign::Center, .wrap = true, .name = "time"});
    for (int position = 0; position < 2; ++position) {
        buttons_[position] = createOperateButton(position);
        buttons_[position]->move(position == 0 ? kFirstButtonX : kSecondButtonX, (kRowHeight - 36) / 2);
        buttons_[position]->addEventListener(MouseEvent::CLICK, this,
                                             [this, position](const MouseEvent& tap) {
                                                 // The list selects a row on a click that reaches it,
                                                 // so the tap ends at the button.
                                                 tap.stopPropagation();
                                                 operate(position);
                                             });
    }
}

DailySimpleInfoItem::DailySimpleInfoItem(const Ref<DailyTaskVo>& entry)
    : DailySimpleInfoItem(entry, Unfilled{}) {
    // Within a constructor this runs this class's setData even if a subclass overrides it. Such a
    // subclass can start from the Unfilled constructor and fill itself.
    setData(entry);
}

void DailySimpleInfoItem::setData(const Ref<DailyTaskVo>& entry) {
    entry_ = entry;
    showNameAndButtons();
    const bool byTheHour = entry->time.find(';') != std::string::npos;
    // Hours stand one a line, from the top of the row, packed so that three of them fit in it.
    time_->setLeading(byTheHour ? kHourLeading : 0);
    time_->setText(timeText());
    // Text 39 high starts at (55 - 39) / 2 = 8; text taller than the row starts at 0 instead of
    // above it.
    time_->setY(byTheHour ? std::max(0.0, (kRowHeight - time_->textHeight()) / 2) : kTextY);
}

void DailySimpleInfoItem::showNameAndButtons() {
    name_->setText(entry_->name);
    place_->setText(entry_->place + entry_->levelStr);
    labelButtons(entry_->operateArr, buttons_, 10);
}

std::string DailySimpleInfoItem::timeText() const {
    if (entry_->time.find(';') == std::string::npos) {
        return entry_->time;
    }
    // "12;18;21" becomes "12:00", "18:00" and "21:00" on three lines; the last hour has no
    // semicolon after it and gets its ending here.
    return text::replaceAll(entry_->time, ";", ":00\n") + ":00";
}

void DailySimpleInfoItem::setEnterMapNum(const SCMDCopyMapUseNode& node) {
    // setData may have left the packed layout of hours, so leading and y go back to those of a
    // single line.
    time_->setLeading(0);
    time_->setText(fmt::format("{}/{}", node.b_useNum.value, node.c_maxUseNum.value));
    time_->setY(kTextY);
}

void DailySimpleInfoItem::setAllTextColor() {
    const bool locked = ownRole().lev() < entry_->level;
    for (const Ref<CustomTextfield>& field : {name_, place_, time_}) {
        field->setTextColor(locked ? kLocked : 0xFFFFFF);
    }
}

void DailySimpleInfoItem::operate(int position) {
    model.onLink(buttons_[position]->index, entry_);
    if (TaskController::getInstance().isFightingGuide) {
        // Closing the hub disposes of its lists and this row with them, so it comes after the link
        // has used the button and the entry.
        DailyTaskController::getInstance().dailyTaskView()->setIsPop(false);
    }
}

} // namespace korivan
