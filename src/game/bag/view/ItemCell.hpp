/// What every cell of an item grid shows: picture, count, cool-down sweep and selection glow.
#pragma once

#include "display/Sprite.hpp"
#include "game/items/GoodsInfo.hpp"
#include "ui/services.hpp"

namespace korivan {

class Bitmap;
class CustomTextfield;
class MovieClip;
class PicLoadingContent;

/// It takes touches as one piece. The slot behind it belongs to the window's art.
class ItemCell : public Sprite, public IShowsOwnTooltip {
public:
    ItemCell(const Ref<GoodsInfo>& item, double side);
    ~ItemCell() override;

    /// Blank for 1.
    void setNum(int count);
    void setGlowing(bool glowing);
    bool isGlowing() const;
    /// A drag picture exists.
    bool isHasCopy() const { return static_cast<bool>(dragPicture_); }
    void dispose() override;

    const Ref<GoodsInfo> myInfo;
    /// The template and the count when the cell was built.
    const int TypeID;
    const int myNumber;

protected:
    /// The count as it is, even 1.
    void showCount();
    /// Strengthened equipment shows its level in place of the count.
    void showStrengthening();

    /// The drag picture shows from its first move on, above everything.
    void takeDragPicture();
    void moveDragPicture(Point stagePoint);
    void freeDragPicture();
    /// From now on the stage's moves bring the drag picture along; the first takes the drop router's pointer.
    void followMoves();
    /// Stops hearing the stage, frees the drag picture and, after a move, gives the drop router its pointer
    /// back.
    void endDrag();
    /// The press has moved since `followMoves`.
    bool hasMoved() const { return hasMoved_; }

private:
    void onStageMove(const MouseEvent& event);

    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> label_;
    Ref<MovieClip> bgGlow_;
    Ref<Bitmap> dragPicture_;
    bool hasMoved_ = false;
};

} // namespace korivan
