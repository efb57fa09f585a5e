/// An owned pearl that is not worn: its icon and name. A tap puts it on.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class IItemIcon;

class PearlIcon : public Sprite {
public:
    static constexpr double kWidth = 140;
    static constexpr double kHeight = 62;

    PearlIcon(int id, int typeId);

    int itemId() const { return id_; }
    int typeId() const { return typeId_; }
    double width() const override { return kWidth; }
    double height() const override { return kHeight; }
    void dispose() override;

private:
    int id_;
    int typeId_;
    Ref<IItemIcon> icon_;
};

} // namespace korivan
