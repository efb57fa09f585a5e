/*
 * Offers the two potion orders as radio buttons. A button's index is itself the stored value, so
 * the buttons must be added in the order of `kWeakestFirst` and `kStrongestFirst`.
 */
#include "game/autofight/view/HangStyleSelector.hpp"

#include "game/autofight/HangSetVO.hpp"
#include "ui/widgets/CustomRadioButton.hpp"

namespace korivan {
namespace {

constexpr double kRowPitch = 40;

} // namespace

HangStyleSelector::HangStyleSelector() : hangStyle_(make<RadioButtonGroup>()) {
    addRadioButton(*this, hangStyle_, "从低到高自动使用药品", {0, 0});
    addRadioButton(*this, hangStyle_, "从高到低自动使用药品", {0, kRowPitch});
}

int HangStyleSelector::value() const {
    return hangStyle_->selectedIndex();
}

void HangStyleSelector::setValue(int order) {
    // Any other number leaves the selection as it is.
    if (order == HangSetVO::kWeakestFirst || order == HangSetVO::kStrongestFirst) {
        hangStyle_->setSelectedIndex(order);
    }
}

} // namespace korivan
