/*
 * Creates the map window in `init`, then toggles it on each SHOW_UI_MAP event.
 */
#include "game/map/MapController.hpp"

#include "game/map/events.hpp"
#include "game/map/view/MapView.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

// Defined here, where `MapView` is a complete type; the header only declares it.
MapController::MapController() = default;
MapController::~MapController() = default;

void MapController::init() {
    view_ = makeScaled<MapView>();
    dispatcher.addEventListener(EventName::SHOW_UI_MAP, this, [this] { view_->togglePop(); });
}

} // namespace korivan
