/// A row of the loot pack window: an item's picture, name and count. It takes a tap as one piece.
#pragma once

#include "display/Sprite.hpp"
#include "game/bag/DropPackManager.hpp"

namespace korivan {

class DropItem : public Sprite {
public:
    DropItem();

    const DropVo& dropVo() const { return dropVo_; }
    void setDropVo(const DropVo& entry);
    /// The entry's template.
    int id() const { return dropVo_.id; }

private:
    DropVo dropVo_;
};

} // namespace korivan
