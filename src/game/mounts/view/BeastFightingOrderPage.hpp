/// The first twenty mounts of the arena's ladder, refilled whenever the server sends the ladder.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class Sprite;
struct TextEvent;

class BeastFightingOrderPage : public PopContainer {
public:
    BeastFightingOrderPage();
    ~BeastFightingOrderPage() override;

    void setIsPop(bool shown) override;
    void dispose() override;

private:
    void refill();
    void onLink(const TextEvent& link);

    Ref<Sprite> rows_;
};

} // namespace korivan
