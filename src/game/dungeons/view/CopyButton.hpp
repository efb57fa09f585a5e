/// One chapter in the column of the solo story's window: its label and title, its lock and its highlight.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

class CopyButton : public Sprite {
public:
    static constexpr double kWidth = 120;
    static constexpr double kHeight = 92;

    explicit CopyButton(int key);
    ~CopyButton() override;

    const int index;
    bool lock() const { return lock_; }
    void setLock(bool locked);
    bool choose() const { return choose_; }
    void setChoose(bool chosen);
    /// The chapter has just been opened.
    void playMc();

private:
    Ref<DisplayObject> chosen_;
    Ref<DisplayObject> lockMark_;
    Ref<DisplayObject> unlockEffect_;
    Ref<CustomTextfield> label_;
    bool lock_ = true;
    bool choose_ = false;
};

} // namespace korivan
