/*
 * Follows one finger from press to release on a single slot and decides whether it was a tap, a
 * hold or a drag. onPress() starts the hold timer and listens on the stage; then either onHeld()
 * fires, or onMove() turns the gesture into a drag once the finger has gone far enough.
 * onRelease() reads the outcome, clears the state through endGesture() and acts on it. The slot's
 * content stays in ShortListManage and is looked up afresh at each step.
 */
#include "game/hud/view/ShortCutBtn.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ShortCutItem.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/skills/SkillManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/LayerManager.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kHoldTime = 600;
constexpr double kDragThreshold = 22;
/// A thumb that slips in a fight must not empty the slot.
constexpr double kClearDistance = 90;
constexpr int kDraggedSize = 44;

// Switching off writes id 0 along with the false flag, so no skill id is left behind.
void switchAutoCasting(const SkillVo& skill) {
    ShortListManage& model = ShortListManage::getInstance();
    const bool on = !model.castsByItself(skill.id);
    model.setAutoUseSkillId(on ? skill.id : 0);
    model.setIsAutoUseSkill(on);
    Message::show(fmt::format("已{}自动施放【{}】", on ? "开启" : "关闭", skill.name));
}

// The type is checked as well as the lookup, because shortID need not belong to a skill: another
// kind of entry could carry the same number. Null means that the hold shows a tooltip instead.
Ref<SkillVo> assistSkillOf(const ShortInfoVo& entry) {
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(entry.shortID);
    return entry.shortType == ShortInfoVo::kSkill && skill && skill->skillType == SkillVo::kAssist ? skill
                                                                                                   : nullptr;
}

void announce(const ShortCutChange& change) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHORT_CUT_CHANGE, change);
}

} // namespace

ShortCutBtn::ShortCutBtn(int slot, const Ref<Sprite>& clip) : slot_(slot), clip_(clip) {
    clip_->setMouseChildren(false);
    clip_->setButtonMode(true);
    clip_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ShortCutBtn::onPress);
}

ShortCutBtn::~ShortCutBtn() = default;

void ShortCutBtn::onPress(const MouseEvent& event) {
    // Clears whatever an earlier gesture left, for instance when its release never arrived, so
    // listeners and dragged pictures do not accumulate.
    endGesture();
    if (!ShortListManage::getInstance().getShortCut(slot_)) {
        return;
    }
    pressedAt_ = event.stagePoint();
    showPressed(true);
    hold_.start(kHoldTime, {this, &ShortCutBtn::onHeld});
    // Moves and the release are heard on the stage, since the finger may leave the slot before it
    // lifts.
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &ShortCutBtn::onMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &ShortCutBtn::onRelease);
}

void ShortCutBtn::onHeld() {
    const Ref<ShortInfoVo> entry = ShortListManage::getInstance().getShortCut(slot_);
    // The slot held something at the press but may have been emptied since. isHeld_ then stays
    // false.
    if (!entry) {
        return;
    }
    isHeld_ = true;
    if (const Ref<SkillVo> skill = assistSkillOf(*entry)) {
        switchAutoCasting(*skill);
    } else {
        const auto icon = ShortCutView::getInstance().iconOf(slot_);
        TipsCanvas::getInstance().displayTipBeside(icon->stageBounds(), icon->tips(), {}, {}, {}, this);
    }
}

// Once a drag has begun it stays one, even if the finger comes back to where it started.
void ShortCutBtn::onMove(const MouseEvent& event) {
    const Point at = event.stagePoint();
    if (!dragged_ && Point::distance(at, pressedAt_) > hudScale::uniform(kDragThreshold)) {
        beginDrag();
    }
    // Tested again because beginDrag() creates no picture when the slot has become empty.
    if (!dragged_) {
        return;
    }
    dragged_->move(at);
    ShortCutView& view = ShortCutView::getInstance();
    // The page turns on entering the button, not while the finger rests on it; to turn again, the
    // finger must leave and return.
    const bool wasOver = std::exchange(isOverPageButton_, view.isPageButtonAt(at));
    if (isOverPageButton_ && !wasOver) {
        view.changePage();
    }
}

void ShortCutBtn::beginDrag() {
    // A drag that starts in time must not also count as a hold.
    hold_.cancel();
    const Ref<ShortInfoVo> entry = ShortListManage::getInstance().getShortCut(slot_);
    if (!entry) {
        return;
    }
    dragged_ = LayerManager::ensureTopLayer()->add<Sprite>();
    dragged_->setTouchable(false);
    // The picture is laid out at 44 and the sprite scaled to the HUD: if uniform(44) were 66, the
    // scale would be 1.5. The offsets of -22 put its middle under the finger.
    dragged_->setScale(hudScale::uniform(kDraggedSize) / static_cast<double>(kDraggedSize));
    place<PicLoadingContent>(*dragged_, -kDraggedSize / 2.0, -kDraggedSize / 2.0, entry->pic, nullptr,
                             kDraggedSize, kDraggedSize);
}

void ShortCutBtn::onRelease(const MouseEvent& event) {
    // Both states are read first because endGesture() resets them. pressedAt_ survives it, and
    // dropAt() still needs it.
    const bool wasDragged = static_cast<bool>(dragged_);
    const bool wasHeld = isHeld_;
    endGesture();
    if (wasDragged) {
        dropAt(event.stagePoint());
    } else if (!wasHeld) {
        ShortCutView::getInstance().shortIndex(slot_);
    }
}

void ShortCutBtn::dropAt(Point stagePoint) const {
    const ShortCutView& view = ShortCutView::getInstance();
    // A slot under the finger takes precedence over the distance. With no slot there, the entry is
    // removed only beyond kClearDistance and away from the page button: at a HUD scale of 1,
    // letting go 60 away changes nothing and 120 away empties the slot. The list is changed before
    // the announcement, so listeners find the new state.
    if (const std::optional<int> target = view.slotAt(stagePoint)) {
        ShortListManage::getInstance().changeItem(slot_, *target);
        announce({.myChange = ShortCutChange::kSwap, .mySit1 = slot_, .mySit2 = *target});
    } else if (!view.isPageButtonAt(stagePoint) &&
               Point::distance(stagePoint, pressedAt_) > hudScale::uniform(kClearDistance)) {
        ShortListManage::getInstance().deleteItem(slot_);
        announce({.myChange = ShortCutChange::kClear, .mySit = slot_});
    }
}

// May be called at any time, also with no gesture running: each exchange leaves the state cleared,
// so a repeat finds nothing to undo. The press listener sits on the clip, not on the stage, and
// therefore stays.
void ShortCutBtn::endGesture() {
    Stage::getInstance().removeEventListeners(this);
    hold_.cancel();
    showPressed(false);
    isOverPageButton_ = false;
    if (std::exchange(isHeld_, false)) {
        TipsCanvas::getInstance().cancelTip();
    }
    if (const Ref<Sprite> picture = std::exchange(dragged_, nullptr)) {
        picture->removeFromParent();
    }
}

// Adds 45 to each colour channel while pressed; the default transform restores the clip's own
// colours.
void ShortCutBtn::showPressed(bool pressed) const {
    constexpr double kLight = 45;
    clip_->setColorTransform(
        pressed ? ColorTransform{.redOffset = kLight, .greenOffset = kLight, .blueOffset = kLight}
                : ColorTransform{});
}

} // namespace korivan
