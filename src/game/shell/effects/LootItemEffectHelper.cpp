/*
 * Stacks the icons of one win in a single sprite on the window layer and moves that sprite to the
 * bottom panel, where it removes itself. The panel's position is looked up at the start of each
 * flight, so a panel that is provided later serves the next one.
 */
#include "game/shell/effects/LootItemEffectHelper.hpp"

#include "base/Instances.hpp"
#include "display/Tween.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan::LootItemEffectHelper {
namespace {

constexpr double kFlightSeconds = 2;
constexpr Point kFanStep{-10, -10};

// From the corners of the bottom panel's parts.
constexpr Point kBagButton{130, 40};
constexpr Point kHeadPicture{40, 40};
constexpr Point kPetPicture{300, 118};

Point destinationOf(int moveType) {
    const ILootDestinations* const panel = Instances::service<ILootDestinations>();
    if (panel == nullptr) {
        return {StageProxy::width() / 2, StageProxy::height()};
    }
    // Only the horizontal offset goes through the asset scaling; the vertical one is used as it
    // is.
    const auto scaled = [](Point offset) { return Point(AssetManagement::getWidth(offset.x), offset.y); };
    if (moveType == PET_MOVE_TYPE) {
        return panel->smallPicturePosition() + scaled(kPetPicture);
    }
    return panel->buttonStripPosition() + scaled(moveType == HEAD_MOVE_TYPE ? kHeadPicture : kBagButton);
}

} // namespace

void addItem(const std::vector<int>& ids, double x, double y, bool big, int moveType) {
    const auto flight = place<Sprite>(*LayerManager::windowLayer(), x, y);
    flight->setName("lootFlight");
    flight->setTouchable(false);
    for (const int id : ids) {
        const Ref<IItemIcon> icon = moveType == PET_MOVE_TYPE
                                        ? IconFactory::createPetIcon(id, id, "", "")
                                        : IconFactory::createItemIcon(id, id, "", "", "", {}, big);
        // The child count is read before the icon is added, so the icons stand at (0, 0), (-10,
        // -10), (-20, -20), and each goes in behind those before it.
        icon->move(kFanStep * flight->numChildren());
        flight->addChildAt(icon, 0);
    }
    Point destination = destinationOf(moveType);
    // The pet's spot is measured from the map frame, and so would lie beyond the right edge.
    destination.x = std::min(destination.x, StageProxy::width() - flight->width());
    // The limit above needs the finished stack's width: on a stage 1000 wide, a stack of 60 goes
    // no further than x 940.
    Tween::to(flight, kFlightSeconds,
              {.x = destination.x, .y = destination.y, .onComplete = {flight, &Sprite::removeFromParent}});
}

} // namespace korivan::LootItemEffectHelper
