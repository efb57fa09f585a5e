/// Hides layers of the game view for a full-screen mode, and shows them again.
#pragma once

#include "base/Instances.hpp"

#include <vector>

namespace korivan {

class GameView;
class Sprite;

class GameViewManager : public Object, public Single<GameViewManager> {
public:
    /// Only through `getInstance()`.
    GameViewManager();

    Ref<GameView> view() const { return view_; }
    void setView(const Ref<GameView>& view) { view_ = view; }

    /// Whatever is not a layer of the view is ignored.
    void hideSomeLayers(const std::vector<Ref<Sprite>>& layers);
    /// Shows every layer hidden here, also one that was invisible before.
    void recoverLayers();

private:
    Ref<GameView> view_;
    std::vector<Ref<Sprite>> hidden_;
};

} // namespace korivan
