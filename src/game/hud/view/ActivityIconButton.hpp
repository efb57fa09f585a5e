/// An icon of the activity strip, with a countdown under it and a tooltip that follows the countdown.
#pragma once

#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"

namespace korivan {

class TextField;
class Timer;
class TipHelps;

/// Icons are drawn 56 x 56. The button fits itself to the screen.
class ActivityIconButton : public ActivityIcon {
public:
    /// `iconName` is a picture's path or a symbol's name, as `ActivityIconType::isCreateByPic` says.
    ActivityIconButton(int type, const std::string& iconName, std::string_view text = {}, int x = 0,
                       int y = 0);
    ~ActivityIconButton() override;

    void setCallback(Callback<const MouseEvent&> callback) override { onClick_ = std::move(callback); }
    void setTimeOutCallback(Callback<> callback) override { onTimeOut_ = std::move(callback); }
    void restartByNewTime(std::uint32_t seconds) override;

    void setTipStr(std::string text) override { tipStr_ = std::move(text); }
    const std::string& tips() const { return tips_; }
    void setTips(std::string text) override;
    void setTimeTextVisible(bool visible) override;
    /// The picture, else the clip, else the button.
    Ref<InteractiveObject> getTipDisplayObject();

    // For a clip; a picture has the one frame.
    int currentFrame() const override;
    void gotoAndStop(int frame) override;
    void gotoPlay();
    void stopMC() override;

    /// Takes the icon and its tooltip away, so that nothing can be tapped. The countdown runs on.
    void dispose() override;
    /// Gives a disposed button its icon back; the strip does so when it shows the button again.
    void restore();

    int iconType;

private:
    void onTick();
    void holdPressesOnText();
    void onCountdownOver();
    std::string stateLine() const;
    std::string tipFor(const std::string& timeText) const;

    Ref<InteractiveObject> icon_;
    Ref<TextField> timeText_;
    Ref<Timer> timer_;
    Ref<TipHelps> tipHelps_;
    Callback<const MouseEvent&> onClick_;
    Callback<> onTimeOut_;
    std::string tips_;
    std::string tipStr_;
    int seconds_ = 0;
};

} // namespace korivan
