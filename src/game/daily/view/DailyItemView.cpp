/*
 * Supplies the parts a row is assembled from: text fields the mouse passes through, hidden operate
 * buttons, and the step that fills those buttons from an entry's operations. Buttons start
 * invisible and labelButtons shows them, so a row creates both first and then calls it. That call
 * also stores each operation's type in the button's index, where a row's click handler can read it
 * back.
 */
#include "game/daily/view/DailyItemView.hpp"

#include "base/text.hpp"
#include "display/text/TextField.hpp"
#include "game/daily/DailyModel.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr std::uint32_t kFirstButtonColor = 0xEEEE00;
constexpr double kButtonBaseWidth = 65;
constexpr double kLabelSize = 16;
/// Room left on each side of a label.
constexpr double kLabelMargin = 8;

/// The width of a label at the buttons' size.
double labelWidth(const std::string& label) {
    TextField probe;
    probe.setDefaultTextFormat({.size = kLabelSize});
    probe.setText(label);
    return probe.textWidth();
}

} // namespace

DailyItemView::DailyItemView() : model(DailyModel::getInstance()) {}

Ref<CustomTextfield> DailyItemView::createTextField(double width) {
    const auto field = add<CustomTextfield>();
    field->setWidth(width);
    field->setSize(16.0);
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

Ref<CustomButton> DailyItemView::createOperateButton(int position) {
    const auto button = add<CustomButton>(24);
    button->setName("operate" + std::to_string(position));
    button->setTextFormat(
        {.size = kLabelSize, .color = position == 0 ? kFirstButtonColor : 0xFFFFFF, .underline = true});
    button->setVisible(false);
    return button;
}

void DailyItemView::labelButtons(const std::vector<OperateDailyTaskVo>& operates,
                                 const Ref<CustomButton> (&buttons)[2], double widthPerCharacter) {
    // Both go dark first, so a row that is filled again loses a button its new entry has no
    // operation for.
    for (const Ref<CustomButton>& button : buttons) {
        button->setVisible(false);
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(operates.size(), 2); ++i) {
        const Ref<CustomButton>& button = buttons[i];
        button->setLabel(operates[i].name);
        button->setVisible(true);
        button->index = operates[i].type;
        // Wider by character, and never narrower than its label, which would otherwise shrink to its edges.
        const double byCharacter =
            kButtonBaseWidth + (text::length(operates[i].name) - 2) * widthPerCharacter;
        // At 10 per character, a label of four characters asks for 65 + 2 * 10 = 85; the measured
        // text plus 16 wins when it is wider than that.
        button->setWidth(std::max(byCharacter, labelWidth(operates[i].name) + 2 * kLabelMargin));
    }
}

} // namespace korivan
