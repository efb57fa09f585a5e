/// The god-evil event's counter of the bound copper picked up, which rolls from one figure to the next.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomNumber;

class GodEvilGoldNumbers : public Sprite {
public:
    GodEvilGoldNumbers();

    int value() const { return _curValue; }
    /// During a roll only the latest of the values set is rolled to, once the roll has ended.
    void setValue(int value);

private:
    void roll();
    void rolled();

    int _curValue = 0;
    bool _isChanging = false;
    bool _hasNewValue = false;
    Ref<CustomNumber> curNumber;
    Ref<CustomNumber> tmpNumber;
};

} // namespace korivan
