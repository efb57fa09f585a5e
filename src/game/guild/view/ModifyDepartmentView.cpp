/*
 * Lets a player pick one of the guild's departments and type a new name for it. A click on a
 * department button copies its label into the input and marks the button, and confirm() then sends
 * the marked place and the typed text as one event. Nothing is renamed here: the labels change
 * only when update() is called. The number in selected_ and the highlighted button stay in step
 * because select() sets both.
 */
#include "game/guild/view/ModifyDepartmentView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"

namespace korivan {
namespace {

/// The look of the department being renamed.
constexpr const char* kChosenLook = "Button_OverSkin24";

} // namespace

ModifyDepartmentView::ModifyDepartmentView() {
    setName("modifyDepartmentView");
    setSize(300, 340);
    setImageTitle("DepartmentViewTitle");
    placeSymbol(*this, "commonBg1", 10, 8, 280, 276);
    for (int place = 0; place < kDepartments; ++place) {
        // Places count from 0, so the buttons lie at y 20, 66, 112 and 158, and the last ends at
        // 194. The lambda copies place, as the loop variable is gone by the time of a click.
        buttons_[static_cast<std::size_t>(place)] = addButton(*this, "",
                                                              {.x = 90,
                                                               .y = 20.0 + 46 * place,
                                                               .width = 120,
                                                               .height = 36,
                                                               .name = "department" + number::toText(place)},
                                                              {this, [this, place] { choose(place); }});
    }
    placeSymbol(*this, "InputDepartmentNameBg", 40, 206, 220, 24);
    name_ = korivan::place<CustomTextInput>(*this, 60, 238);
    name_->setName("departmentNameInput");
    name_->setSize(180, 28);
    // Under the department buttons, centred as their labels are.
    name_->setAlign(TextAlign::Center);
    addButton(*this, "确定", {.x = 50, .y = 292, .name = "confirmButton"},
              {this, &ModifyDepartmentView::confirm});
    addButton(*this, "取消", {.x = 166, .y = 292, .name = "cancelButton"},
              {this, &ModifyDepartmentView::cancel});
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void ModifyDepartmentView::update(const std::optional<DepartmentData>& departments) {
    for (int place = 0; place < kDepartments; ++place) {
        buttons_[static_cast<std::size_t>(place)]->setLabel(departments ? departments->nameAt(place) : "");
    }
    // The input has to show the name of the button that select(0) marks, since confirm() sends the
    // two together.
    name_->setText(departments ? departments->nameAt(0) : "");
    select(0);
}

void ModifyDepartmentView::choose(int place) {
    // Text typed for the department chosen before is overwritten and lost.
    name_->setText(buttons_[static_cast<std::size_t>(place)]->label());
    select(place);
}

void ModifyDepartmentView::select(int place) {
    selected_ = place;
    for (int each = 0; each < kDepartments; ++each) {
        buttons_[static_cast<std::size_t>(each)]->setSelected(kChosenLook, each == place);
    }
}

void ModifyDepartmentView::confirm() {
    // An empty name sends no event, and the dialog stays open.
    if (name_->text().empty()) {
        return;
    }
    // The id is the place counted from 0, unlike the departmentId that ModifyMemberView sends,
    // which counts from 1.
    bus().dispatchEvent(EventName::GUILD_MODIFY_DEPARTMENT, {.id = selected_, .name = name_->text()});
}

void ModifyDepartmentView::cancel() {
    name_->setText("");
    select(0);
    setIsPop(false);
}

} // namespace korivan
