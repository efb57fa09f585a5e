/// The dialog that gives another member a post, a department and a title.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <optional>

namespace korivan {

class CustomButton;
class CustomComboBox;
class CustomTextInput;
class CustomTextfield;
struct DepartmentData;
struct SCMDMemberInfo;

class ModifyMemberView : public PopContainer {
public:
    /// The post classes of the post list.
    static constexpr int kElder = 0;
    static constexpr int kHallMaster = 1;
    static constexpr int kDisciple = 2;

    ModifyMemberView();

    /// Without departments, those of a hall master or a disciple have no names yet.
    void updateMemberInfo(const SCMDMemberInfo& member, const std::optional<DepartmentData>& departments);
    void reset();
    int memberId() const { return memberId_; }
    void clearUp() {}

private:
    void fillDepartments(int postClass);
    void assign();

    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> level_;
    Ref<CustomTextfield> career_;
    Ref<CustomComboBox> duty_;
    Ref<CustomComboBox> department_;
    Ref<CustomTextInput> title_;
    Ref<CustomButton> assign_;
    std::vector<std::string> departments_;
    int memberId_ = 0;
};

} // namespace korivan
