/*
 * Fills one icon from a skill record, dulls it at level 0 and lights a glow when the next level is
 * within reach. `setData` also puts a copy of the picture on the record, and `beginDrag` takes a
 * newer one for the drag. `dispose` ends the drag, the glow and the dulling but keeps the
 * children, so the icon can be filled again.
 */
#include "game/skills/view/SkillItem.hpp"

#include "core/GameDispatcher.hpp"
#include "display/BitmapData.hpp"
#include "display/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "game/shell/effects/looks.hpp"
#include "game/skills/SkillVo.hpp"
#include "game/skills/events.hpp"
#include "game/skills/view/SkillPicture.hpp"
#include "ui/place.hpp"

namespace korivan {

SkillItem::SkillItem() : drag_(make<SkillDrag>(*this, OverPaneName::OVER_11_SKILL)) {
    picture_ = add<SkillPicture>();
    picture_->addEventListener(MouseEvent::MOUSE_DOWN, this, &SkillItem::beginDrag);
    const auto mark = placeSymbol<Sprite>(*this, "skillselectBg");
    // The mark is added after the picture, whose presses start the drag, so it must not take them
    // itself.
    mark->setTouchable(false);
    selectionMark_ = mark;
    setSelected(false);
}

SkillItem::~SkillItem() = default;

int SkillItem::id() const {
    return skill_ ? skill_->id : 0;
}

void SkillItem::setData(const Ref<SkillVo>& skill) {
    skill_ = skill;
    picture_->show(skill->id);
    skill->bitmapData = picture_->copy();
    if (skill->level() == 0) {
        ColorEffect::addDull(picture_);
    } else {
        ColorEffect::removeDull(picture_);
    }
    if (canBeRaised()) {
        glow_.beginGlow(this);
        GameDispatcher::getInstance().dispatchEvent(EventName::SKILL_GROW_EFFECT, 1);
    }
}

bool SkillItem::canBeRaised() const {
    const LevelVo* const next = skill_->getLevelVo(skill_->level() + 1);
    // Only a skill at level 0 needs the book: from level 3 to 4 the bag is not asked.
    const bool lacksBook = skill_->level() == 0 && !GoodsListManage::getInstance().getGoodsByType(skill_->id);
    return next != nullptr && next->needs().areMet() && !lacksBook;
}

void SkillItem::beginDrag() {
    if (skill_ && skill_->level() > 0) {
        // The picture may still have been the placeholder when `setData` copied it.
        skill_->bitmapData = picture_->copy();
        drag_->begin(skill_->id, skill_->bitmapData);
    }
}

void SkillItem::dispose() {
    drag_->cancel();
    glow_.endGlow();
    ColorEffect::removeDull(picture_);
    removeFromParent();
}

} // namespace korivan
