/*
 * Shows an action's picture with its tip and starts a drag on each mouse press. The type chosen at
 * construction settles the name, the picture, the tip and what the drag carries.
 */
#include "game/skills/view/SkillActionItem.hpp"

#include "display/BitmapData.hpp"
#include "display/events.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "game/skills/SkillManager.hpp"

#include <fmt/format.h>

namespace korivan {

SkillActionItem::SkillActionItem(int type) : drag_(make<SkillDrag>(*this, OverPaneName::OVER_11_ACTION)) {
    setName(fmt::format("action_{}", type));
    show(type);
    setTips(SkillManager::actionTip(type));
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this, type] { drag_->begin(type, copy()); });
}

SkillActionItem::~SkillActionItem() = default;

void SkillActionItem::dispose() {
    // Ends a drag that may still be under way before the listeners go.
    drag_->cancel();
    removeEventListeners(this);
}

} // namespace korivan
