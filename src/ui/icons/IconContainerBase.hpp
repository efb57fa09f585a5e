/// Holds icons and lets the player drag one out: letting go anywhere else pulls it out.
#pragma once

#include "ui/icons/IIconContainer.hpp"

namespace korivan {

class Bitmap;
class IconBase;

class IconContainerBase : public IIconContainer {
public:
    explicit IconContainerBase(std::string name, const Ref<DisplayObject>& background = {},
                               bool showBackground = true);
    ~IconContainerBase() override;

    bool locked() const override { return locked_; }
    void setLocked(bool locked) override;
    bool isDisplayBackground() const override { return isDisplayBackground_; }
    void setIsDisplayBackground(bool shown) override;
    int putIn(const Ref<IIcon>& icon) override;
    Ref<IIcon> pullOut(int index) override;
    /// Takes a held icon out whole, with its count, tooltip and data, for another container to put in; raises
    /// no event. Gives an empty reference for a bad index.
    virtual Ref<IIcon> liftOut(int index);
    const std::vector<Ref<IIcon>>& items() const override { return items_; }
    void clear() override;
    void dispose() override;

    /// The index of a held icon, or -1.
    int indexOf(const Ref<IIcon>& icon) const;
    /// Off for a grid whose icons are only tapped.
    void setDraggable(bool draggable) { draggable_ = draggable; }

protected:
    /// A held icon was pressed; starts the drag.
    virtual void onIconPress(const MouseEvent& event);

private:
    void onDragMove(const MouseEvent& event);
    void onDragRelease(const MouseEvent& event);
    void endDrag();
    void release(const Ref<IIcon>& icon);
    void detach(const Ref<IIcon>& icon);

    Ref<DisplayObject> background_;
    std::vector<Ref<IIcon>> items_;
    Ref<IconBase> movableIcon_;
    Ref<Bitmap> movableIconBitmap_;
    double restingAlpha_ = 1;
    bool isDisplayBackground_ = true;
    bool locked_ = false;
    bool draggable_ = true;
};

} // namespace korivan
