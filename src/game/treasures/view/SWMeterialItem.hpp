/// The picture of a material that a treasure window asks for, with its tooltip.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class AwardItem;

class SWMeterialItem : public Sprite {
public:
    SWMeterialItem();

    /// Shows that item; 0 shows the empty cell.
    void setData(int typeId);
    int typeId() const { return typeId_; }
    void dispose() override;

private:
    Ref<AwardItem> item_;
    int typeId_ = 0;
};

} // namespace korivan
