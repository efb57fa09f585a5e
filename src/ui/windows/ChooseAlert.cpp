/*
 * Fills and lays out a single shared pop-up with a text, a column of check boxes and two buttons.
 * show stores the callbacks, rebuilds the options from the content, sets the initial tick and then
 * opens the pop-up. Clicks on options go through tick, which keeps currentClickIndex and the boxes
 * in step, and both buttons go through answer, which passes that index on.
 */
#include "ui/windows/ChooseAlert.hpp"

#include "ui/AssetManagement.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr double kInfoY = 30;
constexpr double kGap = 10;
constexpr double kOptionPitch = 35;
constexpr double kButtonRise = 28;
constexpr double kButtonRowHeight = 50;
constexpr double kLeastHeight = 210;
/// The title stands this much lower than a pop-up's usual title.
constexpr double kTitleDrop = 8;
/// Of three options or more, this one starts ticked.
constexpr int kPresetOption = 2;

/// The width, and the height by which the buttons are placed.
Point sizeOf(int style) {
    switch (style) {
    case 1: return {275, 175};
    case 2:
    case 3: return {338, 300};
    case 4: return {310, 180};
    default: return {255, 155};
    }
}

} // namespace

ChooseAlert::ChooseAlert() {
    setName("chooseAlert");
    // The width of 1 is provisional; layOut sets the real position and width for each style.
    info_ = addHtmlLabel(*this, "", {.y = kInfoY, .width = 1, .align = TextAlign::Center, .wrap = true});
    info_->setFont("Tahoma");
    const ButtonSpec button{.width = 72, .style = 9};
    ok_ = addButton(*this, "确 定", button, {this, [this] { answer(onOk_); }});
    cancel_ = addButton(*this, "取 消", button, {this, [this] { answer(onCancel_); }});
    AssetManagement::scaleDisPlay(*this);
}

void ChooseAlert::show(const ChooseAlertVo& content, std::string_view title, const Callback<int>& onOk,
                       const Callback<int>& onCancel, int style) {
    ChooseAlert& alert = getInstance();
    alert.onOk_ = onOk;
    alert.onCancel_ = onCancel;
    alert.layOut(content, sizeOf(style));
    alert.setTextTitle(title, kTitleDrop);
    // Must follow layOut, which creates the boxes to be ticked. With three options the third
    // starts ticked; with two, none does.
    alert.tick(std::ssize(content.chooseArr) > kPresetOption ? kPresetOption : kNoOption);
    alert.setIsPop(true);
}

void ChooseAlert::layOut(const ChooseAlertVo& content, Point size) {
    const double middle = size.x / 2;
    info_->setX(size.x / 8);
    info_->setWidth(size.x - size.x / 4 + kGap);
    info_->setHtmlText(content.info);

    for (const Ref<CustomCheckBox>& option : std::exchange(options_, {})) {
        option->removeFromParent();
    }
    double y = kInfoY + info_->textHeight() + kGap;
    for (const ChooseAlertItemVo& item : content.chooseArr) {
        const int index = static_cast<int>(options_.size());
        options_.push_back(
            addCheckBox(*this, item.label, {middle - 40, y}, {this, [this, index] { tick(index); }}));
        options_.back()->setWidth(size.x - 100);
        y += kOptionPitch;
    }

    // The buttons and the frame make way for a long text.
    const double buttonY = std::max(size.y - kButtonRise, y);
    ok_->move(middle - 80, buttonY);
    cancel_->move(middle + 8, buttonY);
    setSize(size.x, std::max(kLeastHeight, buttonY + kButtonRowHeight));
}

// A click on the ticked option leaves it ticked, and kNoOption matches no box and so clears them
// all.
void ChooseAlert::tick(int index) {
    currentClickIndex = index;
    for (int each = 0; each < std::ssize(options_); ++each) {
        options_[each]->setSelected(each == index);
    }
}

// The callback is taken by value because it may call show again, which overwrites onOk_ and
// onCancel_ while it is still running.
void ChooseAlert::answer(Callback<int> callback) {
    setIsPop(false);
    callback(currentClickIndex);
}

} // namespace korivan
