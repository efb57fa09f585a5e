/// Builds, starts, re-enters and tears down the scene view as the scene model asks.
#pragma once

#include "game/scene/SceneParts.hpp"

namespace korivan {

class BgBitmap4;
class BitmapData;

/// A built scene stays hidden, without role or step, until its background picture has arrived.
class SceneLifeCycle final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// Empty until the background picture has arrived.
    Ref<BitmapData> smallBitmapData() const;

protected:
    void init() override;

private:
    void build();
    void start();
    void reenter();
    void tearDown();
    void keepLastView();
    void clearAllElement();

    Ref<BgBitmap4> background_;
    bool isLive_ = false;
};

} // namespace korivan
