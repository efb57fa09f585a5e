#include "game/map/SpecialEffectController.hpp"

#include "display/Bitmap.hpp"
#include "display/Sprite.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/map/MapManager.hpp"
#include "game/scene/Scene.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace korivan {
namespace {

constexpr double kBannerTop = 100;
/// Where the activity strip is so full that it reaches the banner's place, the banner goes down to the first
/// free place above the role's name, or else to the first under the role's feet.
constexpr double kBelowFeet = 4;
/// The banner is placed this far clear of the role's name, and placed again once the name comes within half
/// of it: it moves a frame after the role, and a name walking towards it would otherwise run under its edge
/// first.
constexpr double kNameMargin = 6;

/// The name's box grown by `margin` on each side.
Rect around(const Rect& name, double margin) {
    return {name.x - margin, name.y - margin, name.width + 2 * margin, name.height + 2 * margin};
}

/// The own role's name, and the point of its feet, where `layer` shows them.
std::optional<std::pair<Rect, Point>> ownRoleOn(const DisplayObject& layer) {
    const Scene* const world = Scene::existing();
    const Ref<Player> own = world != nullptr ? world->role() : nullptr;
    if (!own || !own->isOnStage() || !own->nameLayer->isOnStage() || !layer.isOnStage()) {
        return std::nullopt;
    }
    const Rect shown = own->nameLayer->stageBounds();
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    const Point corner = layer.globalToLocal(shown.topLeft());
    const Point across = layer.globalToLocal({shown.right(), shown.bottom()});
    const Rect name{corner.x, corner.y, across.x - corner.x, across.y - corner.y};
    return std::pair(name, layer.globalToLocal(own->localToGlobal({0, 0})));
}

} // namespace

void SpecialEffectController::init() {
    banner_ = make<Bitmap>(TembriBitMapData::getBitMapDataByKey("autoFindPath2"));
    banner_->setName("autoPathBanner");
    MapManager& walk = MapManager::getInstance();
    walk.addEventListener(MapManager::INIT, this, &SpecialEffectController::showBanner);
    walk.addEventListener(MapManager::CANCEL, this, &SpecialEffectController::hideBanner);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SpecialEffectController::placeBanner);
}

void SpecialEffectController::showBanner() {
    placeBanner();
    LayerManager::guideLayer()->addChild(banner_);
    if (!banner_->hasEventListener(DisplayObject::ENTER_FRAME)) {
        banner_->addEventListener(DisplayObject::ENTER_FRAME, this, &SpecialEffectController::keepOffTheName);
    }
}

void SpecialEffectController::hideBanner() {
    banner_->removeEventListener(DisplayObject::ENTER_FRAME, this, &SpecialEffectController::keepOffTheName);
    banner_->removeFromParent();
}

// Where the camera stops at a map's edge the role walks on across the screen, and its name can come under
// the banner after it was placed.
void SpecialEffectController::keepOffTheName() {
    const Ref<Sprite> layer = LayerManager::guideLayer();
    const std::optional<std::pair<Rect, Point>> role = layer ? ownRoleOn(*layer) : std::nullopt;
    if (role && Rect{banner_->x(), banner_->y(), banner_->width(), banner_->height()}.intersects(
                    around(role->first, kNameMargin / 2))) {
        placeBanner();
    }
}

void SpecialEffectController::placeBanner() {
    const double x = std::trunc((StageProxy::width() - banner_->width()) / 2);
    // Nor over the role's name, which it would hide where the strip pushes it down to the middle.
    const Ref<Sprite> layer = LayerManager::guideLayer();
    const std::optional<std::pair<Rect, Point>> role = layer ? ownRoleOn(*layer) : std::nullopt;
    const auto freeAt = [&](double y) {
        const Rect place{x, y, banner_->width(), banner_->height()};
        return !ActivityController::stripMeets(place) &&
               !(role && place.intersects(around(role->first, kNameMargin)));
    };
    const double middle = std::trunc(StageProxy::height() / 2);
    const double feet = role ? std::max(role->first.bottom(), role->second.y) : middle;
    const double ceiling = role ? role->first.top() : middle;
    const auto firstFree = [&](double from, double to, const auto& isFree) -> std::optional<double> {
        for (double y = from; y <= to; ++y) {
            if (isFree(y)) {
                return y;
            }
        }
        return std::nullopt;
    };
    // Above the name, else the first free place under the feet, else the first that the strip leaves above
    // them.
    const auto clearOfTheStrip = [&](double y) {
        return !ActivityController::stripMeets({x, y, banner_->width(), banner_->height()});
    };
    std::optional<double> y = firstFree(kBannerTop, ceiling - banner_->height(), freeAt);
    if (!y) {
        y = firstFree(feet + kBelowFeet, StageProxy::height() - banner_->height(), freeAt);
    }
    if (!y) {
        y = firstFree(kBannerTop, feet, clearOfTheStrip);
    }
    banner_->move(x, y.value_or(kBannerTop));
}

} // namespace korivan
