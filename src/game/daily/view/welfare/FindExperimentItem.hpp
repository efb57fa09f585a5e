/// One missed activity of the find-experience page: what it gives back, and the ways to recover it.
#pragma once

#include "display/Sprite.hpp"
#include "game/daily/records.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class FindExperimentView;

class FindExperimentItem : public Sprite {
public:
    static constexpr double kWidth = 172;
    static constexpr double kHeight = 113;

    explicit FindExperimentItem(FindExperimentView& owner);

    void ResetData(const Ref<DisplayObject>& picture, const findExperimentMsg& entry);
    int index = 0;

private:
    void recover(int findType);

    FindExperimentView* owner_;
    findExperimentMsg entry_{};
    Ref<Sprite> pictureHolder_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> details_;
    Ref<CustomButton> free_;
    Ref<CustomButton> paid_;
};

} // namespace korivan
