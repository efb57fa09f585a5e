/// The icon in a slot of the shortcut bar: its picture, its count and the sweep of its cool-down.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MovieClip;
class ShortInfoVo;
class TextField;
struct CoolDownChange;

class ShortCutItem : public Sprite {
public:
    /// The slot must be filled.
    explicit ShortCutItem(int slot);
    ~ShortCutItem() override;

    /// An item that has run out turns grey.
    void showCount();
    const std::string& tips() const { return tips_; }
    void updateTip();
    bool isCoolingDown() const;
    void dispose() override;

    /// Only an item has one.
    Ref<TextField> numText;

private:
    void onCoolDownChange(const CoolDownChange& change);
    void sweep(int ticksLeft, int ticksInAll);
    void showAutoMark();

    Ref<ShortInfoVo> entry_;
    Ref<Sprite> face_;
    Ref<MovieClip> sweep_;
    Ref<DisplayObject> autoMark_;
    std::string tips_;
};

} // namespace korivan
