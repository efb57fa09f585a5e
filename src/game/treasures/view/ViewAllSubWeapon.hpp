/// The overview of every treasure grade: its name, its picture and the skills it carries, a page a grade.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomPages;
class CustomTextfield;
class SubWeaponItem;

class ViewAllSubWeapon : public PopContainer {
public:
    static constexpr int kGrades = 7;

    ViewAllSubWeapon();
    ~ViewAllSubWeapon() override;

    /// Nothing here follows the own treasure.
    void initData() {}
    int page() const { return page_; }
    void showPage(int page);

private:
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> grade_;
    Ref<SubWeaponItem> item_;
    std::array<Ref<Sprite>, 4> skills_{};
    Ref<CustomPages> pages_;
    int page_ = 1;
};

} // namespace korivan
