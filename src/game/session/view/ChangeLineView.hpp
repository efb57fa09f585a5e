/// The window in which the player chooses a line. It stands above the loading screen.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class ChangeLineView : public PopContainer {
public:
    ChangeLineView();

    Ref<Sprite> ownLayer() const override;

private:
    void refill();

    Ref<DisplayObject> panel_;
    Ref<Sprite> rows_;
};

} // namespace korivan
