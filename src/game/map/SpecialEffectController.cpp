#include "game/map/SpecialEffectController.hpp"

#include "display/Bitmap.hpp"
#include "display/Sprite.hpp"
#include "game/map/MapManager.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kBannerTop = 100;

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
    banner_->setX(std::trunc((StageProxy::width() - banner_->width()) / 2));
    banner_->setY(kBannerTop);
}

} // namespace korivan
