/*
 * Carries a skill picture along with the pointer and hands the release to the drop router. begin
 * puts listeners on the stage, the first move shows the picture and turns the panels' mouse
 * handling off, and cancel undoes all of that. A press without movement therefore causes no drop.
 */
#include "game/shell/drop/SkillDrag.hpp"

#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "game/shell/drop/OverPanelManage.hpp"

namespace korivan {

SkillDrag::SkillDrag(DisplayObject& icon, std::string_view kind) : icon_(&icon), kind_(kind) {}

SkillDrag::~SkillDrag() = default;

void SkillDrag::begin(int id, const Ref<BitmapData>& picture) {
    // Ends an earlier drag first, so that its listeners and picture do not stay behind.
    cancel();
    stage_ = icon_->stage();
    if (!stage_ || !picture) {
        return;
    }
    id_ = id;
    image_ = make<Bitmap>(picture);
    image_->setName("draggedSkill");
    stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &SkillDrag::onMove);
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &SkillDrag::onRelease);
}

void SkillDrag::cancel() {
    if (stage_) {
        stage_->removeEventListeners(this);
    }
    if (const Ref<Bitmap> image = std::exchange(image_, nullptr)) {
        image->removeFromParent();
    }
    // Only a drag that has moved switched anything, so only then is it switched back.
    if (std::exchange(hasMoved_, false)) {
        OverPanelManage::getInstance().setMousechild(true);
        icon_->bubbleEvent(DRAGGING, false);
    }
}

void SkillDrag::onMove(const MouseEvent& event) {
    if (!std::exchange(hasMoved_, true)) {
        OverPanelManage::getInstance().setMousechild(false);
        icon_->bubbleEvent(DRAGGING, true);
    }
    image_->move(event.stageX - image_->width() / 2, event.stageY - image_->height() / 2);
    stage_->addChild(image_);
}

void SkillDrag::onRelease(const MouseEvent& event) {
    if (const auto* const target = event.targetAs<DisplayObject>(); target != nullptr && hasMoved_) {
        OverPanelManage::getInstance().goodsMove(id_, target->name(), event.localX, event.localY, kind_);
    }
    cancel();
}

} // namespace korivan
