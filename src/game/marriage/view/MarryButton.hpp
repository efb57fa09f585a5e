/// The wedding button on the activity strip, with the banquet's countdown under it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class TipHelps;

class MarryButton : public Sprite {
public:
    MarryButton();

    /// Starts the countdown again at so many seconds.
    void setTime(int seconds);
    int count() const { return count_; }
    void dispose() override;

private:
    void tick();
    void onPress();

    Ref<DisplayObject> button_;
    Ref<CustomTextfield> text_;
    Ref<TipHelps> tip_;
    Callback<> step_{this, &MarryButton::tick};
    int count_ = 0;
};

} // namespace korivan
