/// One row of the fragment repair window's list of chosen materials: the material's name and a button that
/// takes it out again.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class BuildGood;
class CustomTextfield;

class SelectedGoodsCom : public Sprite {
public:
    static constexpr Event<> REMOVE_MATERIAL{"removeMaterial"};
    static constexpr double kRowHeight = 27;
    static constexpr double kWidth = 170;

    SelectedGoodsCom();

    void setData(const Ref<BuildGood>& cell);
    void clean();
    const Ref<BuildGood>& data() const { return data_; }
    double height() const override { return kRowHeight; }

private:
    Ref<BuildGood> data_;
    Ref<CustomTextfield> name_;
};

} // namespace korivan
