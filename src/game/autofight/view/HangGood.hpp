/// The icon in one of auto-fight's skill slots. It can be dragged to another slot, or off the strip.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ISkillIcon;
class SkillDrag;
struct HangSkillVO;

class HangGood : public Sprite {
public:
    explicit HangGood(const HangSkillVO& entry);

    /// Its slot.
    int order() const { return order_; }
    void dispose() override;

private:
    void beginDrag();

    int order_;
    Ref<ISkillIcon> icon_;
    Ref<SkillDrag> drag_;
};

} // namespace korivan
