/// The completion strip: one achievement's picture, name, points, goal and title, near the bottom of the
/// screen, for five seconds. A tap closes it; its button first puts the title on.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class Bitmap;
class CustomButton;
class CustomTextfield;

class AchievementFrame : public Sprite {
public:
    static constexpr double kY = 380;
    /// In sight.
    static constexpr double kShownMs = 5000;

    AchievementFrame();
    ~AchievementFrame() override;

    bool isPop() const { return isPop_; }
    /// Builds the contents and shows them, or takes them away; the same value again does nothing.
    void setIsPop(bool shown);
    /// Fills the shown strip for that achievement; an id without a definition changes nothing.
    void updateInfo(int id);
    /// 0 while none is shown.
    int id() const { return id_; }

private:
    void build();
    double restingY() const;
    void release();
    void onTap();
    void countTimeInSight();
    bool isCovered() const;

    bool isPop_ = false;
    int id_ = 0;
    Ref<Bitmap> logo_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> points_;
    Ref<CustomTextfield> goal_;
    Ref<CustomButton> titleBtn_;
    bool titleTapped_ = false;
    static constexpr double kLookMs = 250;
    double seenMs_ = 0;
    OneShot closeTimer_;
};

} // namespace korivan
