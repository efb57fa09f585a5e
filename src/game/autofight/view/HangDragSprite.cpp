/*
 * Draws auto-fight's skill slots as a row of `HangGood` icons and enters itself in the sprite list
 * of `OverPanelManage`. `buidlerSkill` replaces the whole row each time.
 */
#include "game/autofight/view/HangDragSprite.hpp"

#include "display/Graphics.hpp"
#include "game/autofight/view/HangGood.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr Point kSize{300, 60};
constexpr double kSlotPitch = 65;

} // namespace

HangDragSprite::HangDragSprite(std::string name) {
    setName(std::move(name));
    // The fill is fully transparent: it gives the strip its area even where slots are empty.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, kSize.x, kSize.y);
    graphics().endFill();
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
}

void HangDragSprite::buidlerSkill(const HangSlotList& slots) {
    for (const Ref<HangGood>& icon : std::exchange(icons_, {})) {
        icon->dispose();
        icon->removeFromParent();
    }
    for (const std::optional<HangSkillVO>& slot : slots) {
        if (slot) {
            // The position comes from the skill's own `sitIndex`, so gaps stay open: index 2
            // stands at x 130.
            icons_.push_back(place<HangGood>(*this, slot->sitIndex * kSlotPitch, 1, *slot));
        }
    }
}

} // namespace korivan
