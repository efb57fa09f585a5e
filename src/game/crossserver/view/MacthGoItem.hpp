/// One seat of the championship bracket: the player's name and home server.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
struct BracketEntry;

class MacthGoItem : public Sprite {
public:
    static constexpr double kWidth = 72;
    static constexpr double kHeight = 30;

    MacthGoItem();
    void setData(const BracketEntry& entry);
    void clean();

private:
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> server_;
};

} // namespace korivan
