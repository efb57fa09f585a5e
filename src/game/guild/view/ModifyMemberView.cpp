/*
 * Shows a guild member's name, level and career, and sends the post, department and title chosen
 * for that member as one event. updateMemberInfo() fills the dialog, and its member id and
 * department names are kept for later. The entries of the department list depend on the post, so
 * fillDepartments() rebuilds them whenever the post changes. The same index therefore means
 * different departments for different posts, and both updateMemberInfo() and assign() have to
 * convert it.
 */
#include "game/guild/view/ModifyMemberView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/guildTexts.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "ui/controls/Control.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kCaption = 0x00CC33;
constexpr double kValueX = 120;
constexpr const char* kNone = "无";

// Draws a caption and a box with an empty text field over it, and returns the field so that the
// member's value can be set later.
Ref<CustomTextfield> addValue(PopContainer& dialog, std::string_view caption, double y) {
    addLabel(dialog, caption, {.x = 30, .y = y + 4, .color = kCaption});
    placeSymbol(dialog, "commonTxtBg1", kValueX, y, 180, 28);
    return addLabel(dialog, "", {.x = kValueX + 4, .y = y + 3, .width = 172});
}

} // namespace

ModifyMemberView::ModifyMemberView() {
    setName("modifyMemberView");
    setSize(340, 330);
    setImageTitle("MemberViewTitle");
    placeSymbol(*this, "commonBg1", 10, 8, 320, 264);
    name_ = addValue(*this, "名称:", 20);
    level_ = addValue(*this, "等级:", 58);
    career_ = addValue(*this, "职业:", 96);
    addLabel(*this, "称号:", {.x = 30, .y = 214, .color = kCaption});
    title_ = place<CustomTextInput>(*this, kValueX, 210);
    title_->setName("titleInput");
    title_->setSize(180, 28);
    // In line with the values above it.
    title_->setAlign(TextAlign::Left);
    addLabel(*this, "分堂选择:", {.x = 30, .y = 176, .color = kCaption});
    department_ = place<CustomComboBox>(*this, kValueX, 172);
    department_->setName("departmentBox");
    department_->setSize(180, 28);
    addLabel(*this, "职务:", {.x = 30, .y = 138, .color = kCaption});
    duty_ = place<CustomComboBox>(*this, kValueX, 134);
    duty_->setName("dutyBox");
    duty_->setSize(180, 28);
    std::vector<ListItem> posts;
    for (const std::string_view post : DutyData::data) {
        posts.push_back({.label = std::string(post)});
    }
    duty_->setItems(posts);
    // A new post brings a new set of entries, in which the old index could stand for another
    // department, so the choice goes back to the first entry.
    duty_->addEventListener(Control::CHANGE, this, [this] {
        fillDepartments(duty_->selectedIndex());
        department_->setSelectedIndex(0);
    });
    assign_ = addButton(*this, "设置职务", {.x = 128, .y = 282, .name = "assignButton"},
                        {this, &ModifyMemberView::assign});
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void ModifyMemberView::reset() {
    name_->setText("");
    level_->setText("");
    career_->setText("");
    title_->setText("");
    department_->removeAll();
    // Zero stands for no member, and assign() sends nothing while it is set.
    memberId_ = 0;
}

void ModifyMemberView::updateMemberInfo(const SCMDMemberInfo& member,
                                        const std::optional<DepartmentData>& departments) {
    reset();
    memberId_ = member.a_id;
    // The names have to be stored before fillDepartments() runs, because it builds the list from
    // departments_ and not from its argument.
    departments_ = departments ? departments->data : std::vector<std::string>{};
    name_->setText(member.b_name);
    level_->setText(number::toText(member.e_level.value));
    career_->setText(RoleManager::careerName(member.d_classes));
    const int postClass = DutyData::getDutyIndex(member.g_duty);
    duty_->setSelectedIndex(postClass);
    fillDepartments(postClass);
    // Counts from 0; without departments it is -1.
    const int place = departments ? departments->getDepartmentIndex(member.l_department) : -1;
    if (postClass == kHallMaster) {
        // A hall master's list has no entry for "none", so the place is the index, and -1 becomes
        // the first department.
        department_->setSelectedIndex(std::max(place, 0));
    } else if (postClass == kDisciple) {
        // The "none" entry comes first and shifts the departments by one: place 2 is index 3, and
        // -1 becomes index 0, which is "none".
        department_->setSelectedIndex(place + 1);
    } else {
        department_->setSelectedIndex(0);
    }
    title_->setText(member.k_title);
}

// A hall master gets the departments alone, an elder gets "none" alone, and a disciple gets "none"
// followed by the departments.
void ModifyMemberView::fillDepartments(int postClass) {
    std::vector<ListItem> entries;
    if (postClass != kHallMaster) {
        entries.push_back({.label = kNone});
    }
    if (postClass != kElder) {
        for (const std::string& name : departments_) {
            entries.push_back({.label = name});
        }
    }
    department_->setItems(entries);
}

void ModifyMemberView::assign() {
    const int postClass = duty_->selectedIndex();
    const int chosen = department_->selectedIndex();
    // Both lists need a choice: an index below 0 would otherwise be turned into a wrong post or
    // department number.
    if (memberId_ == 0 || postClass < 0 || chosen < 0) {
        return;
    }
    // Posts are sent counting from 1, so a disciple, class 2, goes out as 3.
    AssignmentData assignment{
        .guildId = ownRole().bangID, .playerId = memberId_, .duty = postClass + 1, .title = title_->text()};
    // Both branches give the department's number from 1. The third department is index 2 for a
    // hall master and is sent as 2 + 1, but index 3 for a disciple, where "none" has already
    // shifted it.
    if (postClass == kHallMaster) {
        assignment.departmentId = chosen + 1;
    } else if (postClass == kDisciple && chosen > 0) {
        assignment.departmentId = chosen;
    }
    if (assignment.departmentId != DepartmentData::kNoDepartment) {
        assignment.newDepartmentName = department_->text();
    }
    bus().dispatchEvent(EventName::GUILD_ASSIGNMENT, assignment);
}

} // namespace korivan
