/// Owns the map window, which exists from the start so that its minimap follows the scene while it is closed.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class MapView;

class MapController : public Controller, public Single<MapController> {
public:
    MapController();
    ~MapController() override;

protected:
    void init() override;

private:
    Ref<MapView> view_;
};

} // namespace korivan
