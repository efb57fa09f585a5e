/// The icon of the triple-reward escort period in the activity strip, with the time that is left.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class PopNotification;
class TextField;
class TransportRemindView;
struct TransportDartVo;

class TransportDartTipView : public Sprite {
public:
    TransportDartTipView();

    void show(const TransportDartVo& period);
    /// Also ends the period in the quest model.
    void hide();

private:
    void tick();
    void showTime();
    void invite();
    void openRules();

    Ref<TextField> time_;
    Ref<TransportRemindView> rules_;
    Weak<PopNotification> invitation_;
    int secondsLeft_ = 0;
};

} // namespace korivan
