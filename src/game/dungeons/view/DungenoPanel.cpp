/*
 * Shows a layered dungeon's layer number, accumulated rewards and times, with a button on either
 * side. The constructor creates the six lines empty, and showRewards and showTime later replace
 * their texts independently. The panel keeps no numbers of its own and acts on nothing itself:
 * taps go to the two callbacks given at construction, and the owner decides when the next-layer
 * button is visible.
 */
#include "game/dungeons/view/DungenoPanel.hpp"

#include "base/number.hpp"
#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <string>

namespace korivan {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x00CCFF;
constexpr double kButtonWidth = 70;
constexpr double kButtonHeight = 32;
constexpr double kLineHeight = 19;
constexpr double kTextSize = 14;
/// The layer sits between the buttons, the other lines below them.
constexpr double kLayerY = 5;
// One pixel below the buttons, at 33. The five lower lines then follow 19 apart, at 33, 52, 71, 90
// and 109.
constexpr double kFirstLowerY = kButtonHeight + 1;

std::string withNumber(std::string_view label, int value) {
    return std::string(label) + number::toText(value);
}

} // namespace

DungenoPanel::DungenoPanel(const Callback<>& onPoints, const Callback<>& onNextLayer) {
    // The buttons pass a mouse event that the callbacks don't take, so a lambda drops it. It holds
    // its own copy of the callback, as the constructor's reference may not outlive the call.
    points_ =
        addButton(*this, "积分", {.width = kButtonWidth, .height = kButtonHeight, .name = "dungenoPoints"},
                  {this, [onPoints](const MouseEvent&) { onPoints(); }});
    next_ = addButton(*this, "下一层",
                      {.x = kWidth - kButtonWidth,
                       .width = kButtonWidth,
                       .height = kButtonHeight,
                       .name = "dungenoNextLayer"},
                      {this, [onNextLayer](const MouseEvent&) { onNextLayer(); }});
    layer_ = addLine(kLayerY, kYellow, "dungenoLayer");
    exp_ = addLine(kFirstLowerY, kGreen, "dungenoExp");
    sprite_ = addLine(kFirstLowerY + kLineHeight, kBlue, "dungenoSprite");
    honor_ = addLine(kFirstLowerY + (2 * kLineHeight), kYellow, "dungenoHonor");
    left_ = addLine(kFirstLowerY + (3 * kLineHeight), kGreen, "dungenoTimeLeft");
    spent_ = addLine(kFirstLowerY + (4 * kLineHeight), kGreen, "dungenoTimeSpent");
}

DungenoPanel::~DungenoPanel() = default;

// Each line spans the whole panel and centres its text, so the layer number at the top stands
// midway between the two buttons.
Ref<CustomTextfield> DungenoPanel::addLine(double y, std::uint32_t color, std::string_view name) {
    return addLabel(*this, "",
                    {.y = y,
                     .width = kWidth,
                     .size = kTextSize,
                     .color = color,
                     .align = TextAlign::Center,
                     .name = std::string(name)});
}

void DungenoPanel::showRewards(int layer, int exp, int sprite, int honor) {
    layer_->setText(StringTool::changeTxt("第{0}层", layer));
    exp_->setText(withNumber("累计经验奖励：", exp));
    sprite_->setText(withNumber("累计灵力奖励：", sprite));
    honor_->setText(withNumber("累计荣誉奖励：", honor));
}

// Both values are passed to DateUtil unchanged, so the caller supplies them in the unit
// getBiaoString takes.
void DungenoPanel::showTime(double left, double spent) {
    left_->setText("本层剩余时间：" + DateUtil::getBiaoString(left));
    spent_->setText("本层累计时间：" + DateUtil::getBiaoString(spent));
}

void DungenoPanel::setNextLayerVisible(bool visible) {
    next_->setVisible(visible);
}

} // namespace korivan
