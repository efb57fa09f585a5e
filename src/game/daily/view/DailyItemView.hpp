/// The base of the daily hub's rows: their text format and the model that runs their buttons.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class DailyModel;
struct OperateDailyTaskVo;

class DailyItemView : public Sprite {
public:
    DailyItemView();

protected:
    /// A white 16-point label with a thin black edge, sized from the left.
    Ref<CustomTextfield> createTextField(double width = 60);
    /// One of the two operate buttons of a row: yellow, or white for the second.
    Ref<CustomButton> createOperateButton(int position);
    /// Shows the first two operate entries on the buttons, each `widthPerCharacter` wider by character.
    static void labelButtons(const std::vector<OperateDailyTaskVo>& operates,
                             const Ref<CustomButton> (&buttons)[2], double widthPerCharacter);

    DailyModel& model;
};

} // namespace korivan
