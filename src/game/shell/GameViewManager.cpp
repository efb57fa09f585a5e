/*
 * Hides layers on request and remembers them in `hidden_`, so that one `recoverLayers` undoes all
 * the hiding since the last one.
 */
#include "game/shell/GameViewManager.hpp"

#include "base/SingleGuard.hpp"
#include "game/shell/GameView.hpp"

#include <algorithm>

namespace korivan {

GameViewManager::GameViewManager() {
    guardSingle(typeid(GameViewManager), "非法创建实例");
}

void GameViewManager::hideSomeLayers(const std::vector<Ref<Sprite>>& layers) {
    if (!view_) {
        return;
    }
    for (const Ref<Sprite>& layer : layers) {
        // Only direct children of the view pass; null references and nested sprites are skipped.
        const bool isLayer = layer && layer->parent() == view_;
        // Overlapping requests list a layer only once.
        if (isLayer && std::find(hidden_.begin(), hidden_.end(), layer) == hidden_.end()) {
            layer->setVisible(false);
            hidden_.push_back(layer);
        }
    }
}

void GameViewManager::recoverLayers() {
    for (const Ref<Sprite>& layer : hidden_) {
        layer->setVisible(true);
    }
    hidden_.clear();
}

} // namespace korivan
