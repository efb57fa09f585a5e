/// The strip of auto-fight's skill slots, which takes skills dropped on it.
#pragma once

#include "display/Sprite.hpp"
#include "game/autofight/HangSlots.hpp"

namespace korivan {

class HangGood;

class HangDragSprite : public Sprite {
public:
    /// The drop router knows the strip by its name.
    explicit HangDragSprite(std::string name);

    void buidlerSkill(const HangSlotList& slots);

private:
    std::vector<Ref<HangGood>> icons_;
};

} // namespace korivan
