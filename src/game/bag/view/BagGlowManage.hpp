/// Keeps the selection glow on one cell of the bag at a time.
#pragma once

#include "base/Instances.hpp"
#include "game/bag/view/ItemCell.hpp"

namespace korivan {

class BagGlowManage : public Object, public Single<BagGlowManage> {
public:
    /// With no cell, none glows.
    void setGlow(const Ref<ItemCell>& cell) {
        if (glowing_) {
            glowing_->setGlowing(false);
        }
        glowing_ = cell;
        if (cell) {
            cell->setGlowing(true);
        }
    }

private:
    Weak<ItemCell> glowing_;
};

} // namespace korivan
