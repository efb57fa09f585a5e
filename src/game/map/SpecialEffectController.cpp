#include "game/map/SpecialEffectController.hpp"

#include "display/Bitmap.hpp"
#include "display/Sprite.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/map/MapManager.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kBannerTop = 100;
/// Where the activity strip is so full that it reaches the banner's place, the banner goes down to the first
/// free place above the role's feet, at the middle of the screen, or else just under them.
constexpr double kBelowFeet = 4;
} // namespace

void SpecialEffectController::init() {
    banner_ = make<Bitmap>(TembriBitMapData::getBitMapDataByKey("autoFindPath2"));
    MapManager& walk = MapManager::getInstance();
    walk.addEventListener(MapManager::INIT, this, &SpecialEffectController::showBanner);
    walk.addEventListener(MapManager::CANCEL, this, &SpecialEffectController::hideBanner);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SpecialEffectController::placeBanner);
}

void SpecialEffectController::showBanner() {
    placeBanner();
    LayerManager::guideLayer()->addChild(banner_);
}

void SpecialEffectController::hideBanner() {
    banner_->removeFromParent();
}

void SpecialEffectController::placeBanner() {
    const double x = std::trunc((StageProxy::width() - banner_->width()) / 2);
    const auto freeAt = [&](double y) {
        return !ActivityController::stripMeets({x, y, banner_->width(), banner_->height()});
    };
    const double feet = std::trunc(StageProxy::height() / 2);
    double y = kBannerTop;
    while (!freeAt(y) && y < feet) {
        ++y;
    }
    if (!freeAt(y)) {
        y = freeAt(feet + kBelowFeet) ? feet + kBelowFeet : kBannerTop;
    }
    banner_->move(x, y);
}

} // namespace korivan
