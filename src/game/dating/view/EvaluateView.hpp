/// The end of a date: a verdict on the partner, and perhaps a bouquet of roses that raises the partner's
/// charm.
#pragma once

#include "game/dating/LoveModel.hpp"
#include "game/dating/view/LoveView.hpp"

#include <optional>

namespace korivan {

class CustomCheckBox;
class CustomTextfield;

class EvaluateView : public LoveView {
public:
    EvaluateView();

    void setvo(const SCMD30812& request);
    void dispose() override;

private:
    void pickVerdict(int index);
    void pickRose(int index);
    void send();

    Ref<CustomTextfield> question_;
    Ref<CustomCheckBox> verdicts_[3];
    Ref<CustomCheckBox> roses_[3];
    std::optional<LoverVo> vo_;
};

} // namespace korivan
