/// The layered dungeon's page of the task tracker: the layer, its rewards so far, its timer and two buttons.
#pragma once

#include "base/Callback.hpp"
#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

class CustomButton;
class CustomTextfield;

class DungenoPanel : public Sprite {
public:
    static constexpr double kWidth = 200;

    DungenoPanel(const Callback<>& onPoints, const Callback<>& onNextLayer);
    ~DungenoPanel() override;

    void showRewards(int layer, int exp, int sprite, int honor);
    void showTime(double left, double spent);
    void setNextLayerVisible(bool visible);

    const Ref<CustomButton>& nextLayerButton() const { return next_; }

private:
    Ref<CustomTextfield> addLine(double y, std::uint32_t color, std::string_view name);

    Ref<CustomButton> points_;
    Ref<CustomButton> next_;
    Ref<CustomTextfield> layer_;
    Ref<CustomTextfield> exp_;
    Ref<CustomTextfield> sprite_;
    Ref<CustomTextfield> honor_;
    Ref<CustomTextfield> left_;
    Ref<CustomTextfield> spent_;
};

} // namespace korivan
