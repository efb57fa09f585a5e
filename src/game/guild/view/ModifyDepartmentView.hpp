/// The dialog that renames the guild's four departments.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <optional>

namespace korivan {

class CustomButton;
class CustomTextInput;
struct DepartmentData;

class ModifyDepartmentView : public PopContainer {
public:
    static constexpr int kDepartments = 4;

    ModifyDepartmentView();

    /// Without departments the buttons have no names.
    void update(const std::optional<DepartmentData>& departments);
    void clearUp() {}

private:
    void choose(int place);
    void select(int place);
    void confirm();
    void cancel();

    std::array<Ref<CustomButton>, kDepartments> buttons_;
    Ref<CustomTextInput> name_;
    int selected_ = 0;
};

} // namespace korivan
