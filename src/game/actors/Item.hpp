/// A drop on the floor: a plain pack, or a boss's item with its name.
#pragma once

#include "game/actors/SceneElement.hpp"
#include "game/map/SceneVos.hpp"
#include "platform/Loop.hpp"

namespace korivan {

class ArtPicture;

class Item : public SceneElement {
public:
    explicit Item(const Ref<ItemVo>& record);
    void dispose() override;

    /// The item's template; 0 for a plain pack.
    int goodId() const { return record_->goodId; }
    /// Seconds on the floor.
    int removeTime() const { return record_->removeTime; }
    bool isBossDropItem() const { return goodId() != 0; }
    /// The scene keeps the delay of the drop's removal here.
    DelayId itemTimeId = 0;

    int id() const override { return record_->id; }
    std::string_view type() const override { return ElementType::kItem; }
    bool isInteractive() const override { return true; }
    bool isHit() const override { return isPointerInBounds(); }
    bool hitTest(Point /*point*/) const override { return true; }
    void setGlow(bool on, int /*kind*/ = 0) override { setFilters(pointerGlow(on)); }

    /// The boss's item's name over the drop, where it stands unraised, in the actor's space; empty for a
    /// pack.
    Rect unliftedLabelBox() const;
    /// Raises the name over the drop, so that it clears the names of the drops beside it.
    void setLabelLift(double lift);
    /// Moves the name by that much from its place over the chest, in the actor's space, off a panel of the
    /// HUD that would cut it.
    void setLabelOffset(Point offset);
    /// How far the name stands moved from its place now.
    Point labelOffset() const { return labelOffset_; }
    /// The chest's picture, or the plain pack's, on the stage; empty before either is drawn.
    Rect chestBounds() const;
    /// The boss's item's name; none for a pack.
    const Ref<DisplayObject>& nameLabel() const { return label_; }

private:
    void showBossDrop();

    Ref<ItemVo> record_;
    Ref<DisplayObject> pack_;
    Ref<ArtPicture> picture_;
    Ref<DisplayObject> label_;
    double labelX_ = 0;
    double lift_ = 0;
    Point labelOffset_;
};

} // namespace korivan
