/// One gift of the timed present: the large item icon over its cell, and the item's name under it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class AwardItem;
class CustomTextfield;

class PresentsItem : public Sprite {
public:
    PresentsItem(const std::string& name, int typeId, int count);

    int typeId() const { return typeId_; }

private:
    Ref<AwardItem> icon_;
    Ref<CustomTextfield> caption_;
    int typeId_;
};

} // namespace korivan
