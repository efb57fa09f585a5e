#include "ui/navigation/CustomDownMenu.hpp"

#include "display/Stage.hpp"
#include "platform/Timer.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kButtonStyle = 24;
constexpr int kChoiceWidth = 79;
constexpr int kChoiceHeight = 36;
constexpr int kColumns = 3;
constexpr Point kFirstChoice{5, 12};
constexpr Point kPitch{90, 55};
constexpr double kEmptyWidth = 89;
constexpr double kExtraHeight = 20;
constexpr double kBackgroundAlpha = 0.8;
constexpr double kLifetime = 6000;

void showHover(CustomButton& choice, bool hovered) {
    choice.setTextFormat({.font = "Arial", .size = 14, .color = hovered ? 0x00FF00 : 0xFFFFFF});
}

} // namespace

CustomDownMenu::CustomDownMenu()
    : background_(placeSymbol(*this, "commonBg1", 0, 0, kEmptyWidth)), timer_(make<Timer>(kLifetime, 1)) {
    background_->setAlpha(kBackgroundAlpha);
    timer_->onComplete({this, &CustomDownMenu::onTimeUp});
    addEventListener(MouseEvent::ROLL_OVER, this, &CustomDownMenu::onPointerEnter);
}

void CustomDownMenu::setBtn(const std::vector<std::string>& labels) {
    const int count = static_cast<int>(labels.size());
    if (count == 0) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        addChoice(labels[index], index);
    }
    const int rows = (count + kColumns - 1) / kColumns;
    background_->setWidth(kPitch.x * kColumns + kFirstChoice.x);
    background_->setHeight(kExtraHeight + rows * kPitch.y);
}

void CustomDownMenu::addChoice(const std::string& label, int index) {
    const int row = index / kColumns;
    const Point at = kFirstChoice + Point(kPitch.x * (index % kColumns), kPitch.y * row);
    CustomButton* const choice =
        place<CustomButton>(*this, at.x, at.y, kButtonStyle, "", kChoiceWidth, kChoiceHeight).get();
    choice->setName(fmt::format("b_{}", index));
    choice->setLabel(label);
    showHover(*choice, false);
    choice->addEventListener(MouseEvent::ROLL_OVER, this, [choice] { showHover(*choice, true); });
    choice->addEventListener(MouseEvent::ROLL_OUT, this, [choice] { showHover(*choice, false); });
    choice->addEventListener(MouseEvent::CLICK, this, [this, index] {
        dispatchEvent(DOWN_MENU_CHANGE, index);
        removeThis();
    });
}

void CustomDownMenu::setTimer() {
    if (!timer_->running()) {
        timer_->reset();
        timer_->start();
    }
}

double CustomDownMenu::height() const {
    return background_->height();
}

void CustomDownMenu::openOver(const DisplayObject& owner, Point at) {
    PopManage& windows = PopManage::getInstance();
    const Point origin = owner.localToGlobal(at);
    const Point unit = owner.localToGlobal(at + Point(1, 1)) - origin;
    const Point layerUnit = windows.layer->localToGlobal({1, 1}) - windows.layer->localToGlobal({0, 0});
    setScaleX(unit.x / layerUnit.x);
    setScaleY(unit.y / layerUnit.y);
    move(windows.layer->globalToLocal(origin));
    windows.removeContainer(this);
    windows.addContainer(this);
}

void CustomDownMenu::removeThis() {
    // A menu shown again counts its six seconds afresh, rather than going with the count of an earlier
    // showing that was taken away before the pointer came.
    timer_->stop();
    removeEventListener(MouseEvent::ROLL_OUT, this, &CustomDownMenu::onPointerLeave);
    PopManage::getInstance().removeContainer(this);
    removeFromParent();
}

bool CustomDownMenu::closeOnEscape() {
    removeThis();
    return true;
}

void CustomDownMenu::onTimeUp() {
    // A menu is put up to be tapped next, so a finger may be on its way to an entry from wherever it was as
    // the time runs out: that press goes to nobody, even off the pointer.
    Stage::getInstance().guardPresses(*this, PopManage::kReachMilliseconds, false);
    removeThis();
}

void CustomDownMenu::onPointerEnter() {
    timer_->stop();
    removeEventListener(MouseEvent::ROLL_OUT, this, &CustomDownMenu::onPointerLeave);
    addEventListener(MouseEvent::ROLL_OUT, this, &CustomDownMenu::onPointerLeave);
}

void CustomDownMenu::onPointerLeave() {
    // Something that came up over the menu under a pointer that lies still has not been left for: what came
    // later stands in front, to be answered first, and the menu waits behind it, counting its six seconds
    // again until the pointer comes back to it.
    Stage& stage = Stage::getInstance();
    const Point pointer = stage.pointer();
    const Ref<InteractiveObject> there = stage.targetAt(pointer);
    if (isOnStage() && stageBounds().contains(pointer) && there.get() != this && !contains(there)) {
        timer_->reset();
        timer_->start();
        return;
    }
    // A mouse on its way to an entry may slip past the menu's edge for a moment: the menu goes, as it
    // should, and a click that comes back onto its place at once was still meant for an entry. It goes to
    // nobody, rather than walking the role to the spot under the menu.
    if (isOnStage()) {
        stage.guardPresses(*this, PopManage::kReachMilliseconds, false);
    }
    removeThis();
}

void CustomDownMenu::dispose() {
    const Ref<CustomDownMenu> self = this;
    timer_->stop();
    removeThis();
    removeEventListener(MouseEvent::ROLL_OVER, this, &CustomDownMenu::onPointerEnter);
    for (const Ref<DisplayObject>& child : children()) {
        child->removeEventListeners(this);
    }
    removeChildren();
}

} // namespace korivan
