/// What the solo story shows in the quest trackers' place while a chapter is fought: the chapter, its aim,
/// the time left and its hint, with a button to tuck it away.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomLabel;
class CustomTextfield;

class SingleNotice : public Sprite {
public:
    SingleNotice();
    ~SingleNotice() override;

    /// Names the chapter, if the chapter file has it.
    void setCurrentCopy(int key);
    int currentCopy() const { return currentCopy_; }
    /// Counts down from the seconds; a negative value stops the count and keeps the text.
    void updateTxt(int seconds);
    /// Stops the count, brings the quest trackers back and leaves the screen.
    void allClear();
    void placeOnScreen();

    const Ref<DisplayObject>& btnShow() const { return btnShow_; }
    const Ref<DisplayObject>& btnHide() const { return btnHide_; }
    const Ref<CustomLabel>& title() const { return title_; }
    const Ref<CustomTextfield>& text() const { return txt_; }

private:
    void tick();
    void stopCount();
    void hideNotice();
    void showNotice();
    /// Lengthens the background under a text that has grown past it.
    void fitBackground();

    Ref<DisplayObject> background_;
    double backgroundHeight_ = 0;
    Ref<CustomLabel> title_;
    Ref<CustomTextfield> txt_;
    Ref<DisplayObject> btnHide_;
    Ref<DisplayObject> btnShow_;
    int time_ = 0;
    int currentCopy_ = 0;
};

} // namespace korivan
