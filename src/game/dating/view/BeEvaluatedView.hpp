/// What the partner thought of the date: one of three verdicts, in the words for the player's own sex.
#pragma once

#include "game/dating/LoveModel.hpp"
#include "game/dating/view/LoveView.hpp"

#include <optional>

namespace korivan {

class CustomTextfield;

class BeEvaluatedView : public LoveView {
public:
    BeEvaluatedView();

    void setvo(const SCMD30811& evaluation);
    void dispose() override;

private:
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> caption_;
    Ref<CustomTextfield> verdict_;
    std::optional<LoverVo> vo_;
};

} // namespace korivan
