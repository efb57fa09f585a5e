/*
 * Shows the skill icon of one slot and starts a `SkillDrag` with its skill id and bitmap when the
 * mouse goes down on it.
 */
#include "game/autofight/view/HangGood.hpp"

#include "game/autofight/HangSlots.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"

namespace korivan {
namespace {

/// Centres the icon in its cell.
constexpr Point kInset{2.5, 2.5};

} // namespace

HangGood::HangGood(const HangSkillVO& entry)
    : order_(entry.sitIndex),
      icon_(IconFactory::createSkillIcon(entry.id)),
      drag_(make<SkillDrag>(*this, OverPaneName::OVER_16_HANG_SKILL)) {
    icon_->move(kInset);
    addChild(icon_);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &HangGood::beginDrag);
}

void HangGood::beginDrag() {
    drag_->begin(icon_->skillId(), icon_->iconBitmapData());
}

void HangGood::dispose() {
    // The drag goes first, as it was started with the bitmap of the icon that is disposed of next.
    drag_->cancel();
    icon_->dispose();
    Sprite::dispose();
}

} // namespace korivan
