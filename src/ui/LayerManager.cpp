/*
 * Keeps one sprite reference for each layer in a shared table, indexed by the enumerator's value.
 */
#include "ui/LayerManager.hpp"

#include "display/Stage.hpp"

#include <array>

namespace korivan {
namespace {

struct LayerTable : Object, Single<LayerTable> {
    // Sized by the last enumerator. A layer added after `Plot` would make `at` throw unless the
    // size changes with it.
    std::array<Ref<Sprite>, static_cast<std::size_t>(Layer::Plot) + 1> layers;
};

Ref<Sprite>& slotOf(Layer which) {
    return LayerTable::getInstance().layers.at(static_cast<std::size_t>(which));
}

} // namespace

Ref<Sprite> LayerManager::layer(Layer which) {
    return slotOf(which);
}

void LayerManager::setLayer(Layer which, const Ref<Sprite>& container) {
    slotOf(which) = container;
}

Ref<Sprite> LayerManager::ensureTopLayer() {
    if (!topLayer()) {
        setLayer(Layer::Top, Stage::getInstance().add<Sprite>());
        topLayer()->setMouseEnabled(false);
    }
    return topLayer();
}

} // namespace korivan
