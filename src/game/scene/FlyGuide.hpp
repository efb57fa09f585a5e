/// The flight tutorial: it shows the swipe and holds the quest walk back until the role has flown.
#pragma once

#include "base/Instances.hpp"
#include "game/map/FindVo.hpp"

#include <optional>

namespace korivan {

class BitmapMovieClip;

class FlyGuide final : public Object, public Single<FlyGuide> {
public:
    /// Whether the tutorial is running; asking builds nothing.
    static bool isRunning();

    /// Without `guide` only the animation shows.
    void show(bool guide);
    bool isGuide() const { return isGuide_; }
    /// The own role has landed: the tutorial ends and the quest walk goes on.
    void removeQingGong();

    /// Where the quest walk wanted to go while the tutorial ran.
    std::optional<FindVo> findVO;

private:
    void showAnimation();

    Ref<BitmapMovieClip> animation_;
    bool isGuide_ = false;
};

} // namespace korivan
